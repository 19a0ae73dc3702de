import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// The notices' message at the bottom of the window, above the screen
// without blocking it, and the action a message may offer beside it.
Rectangle {
    id: root

    required property Notices notices
    // Set once the window has drawn its first frame.
    property bool windowShown: false

    objectName: "messageBar"
    visible: notices.showing
    height: Math.max(48, label.implicitHeight + 28)
    radius: 4
    color: "#323232"

    Label {
        id: label
        objectName: "messageText"
        anchors.left: parent.left
        anchors.right: actions.visible ? actions.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: "white"
        text: root.notices.text
    }

    // The action and its dismissal: their file and Material's buttons load
    // behind the window's first frame, and at once if an action is offered
    // before.
    DeferredLoader {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        file: Qt.resolvedUrl("MessageActions.qml")
        initial: ({notices: root.notices})
        started: root.windowShown
        visible: root.notices.actionText !== ""
    }

    // An action offered before the window's first frame is built at once; an
    // offer's takes the keys, so that Return or Space takes it.
    Connections {
        target: root.notices
        function onActionChanged() {
            if (root.notices.actionText !== "")
                actions.ready()
        }
        function onOffered() { actions.ready().takeFocus() }
    }
}
