import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// The message bar's action, and beside it the button that dismisses an
// offer no time limit takes away.
Row {
    id: root

    required property Notices notices

    // The action takes the keys, so that Return or Space takes it.
    function takeFocus() {
        actionButton.forceActiveFocus()
    }

    ToolButton {
        objectName: "messageDismiss"
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2715"
        Material.foreground: Colors.white
        Accessible.name: qsTr("Dismiss")
        onClicked: root.notices.withdrawAction()
    }
    Button {
        id: actionButton
        objectName: "messageAction"
        anchors.verticalCenter: parent.verticalCenter
        flat: true
        // A suggestion leaves the keys where they were, even when clicked.
        focusPolicy: root.notices.actionStays ? Qt.StrongFocus : Qt.NoFocus
        text: root.notices.actionText
        font.capitalization: Font.MixedCase
        Material.foreground: Colors.orange
        Accessible.name: text
        onClicked: root.notices.runAction()
        Keys.onReturnPressed: root.notices.runAction()
        Keys.onEnterPressed: root.notices.runAction()
        Keys.onEscapePressed: root.notices.withdrawAction()
    }
}
