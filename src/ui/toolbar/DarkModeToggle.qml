import QtQuick
import Tessaly
import QtQuick.Controls

// The darkmode switch: the whole rounded box is one tappable area; its
// checkbox only shows the mode and passes taps on to the box. It takes
// the keys as one control too.
Rectangle {
    id: root

    required property ColorScheme theme

    objectName: "darkModeToggle"
    implicitWidth: content.width + 12
    implicitHeight: content.height
    radius: 20
    color: theme.buttonBackground
    // Reached with Tab, and switched with Space or Enter.
    activeFocusOnTab: true
    border.width: activeFocus ? 2 : 0
    border.color: theme.focusColor
    Accessible.role: Accessible.CheckBox
    Accessible.name: qsTr("darkmode")
    Accessible.checkable: true
    Accessible.checked: theme.darkMode
    Keys.onSpacePressed: theme.toggleDarkMode()
    Keys.onReturnPressed: theme.toggleDarkMode()
    Keys.onEnterPressed: theme.toggleDarkMode()

    TapArea {
        anchors.fill: parent
        clipRadius: root.radius
        onClicked: root.theme.toggleDarkMode()
    }

    Row {
        id: content

        CheckBox {
            objectName: "darkModeCheckBox"
            enabled: false
            checked: root.theme.darkMode
        }
        Label {
            objectName: "darkModeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("darkmode")
            font.pixelSize: 12
            color: root.theme.darkModeLabelColor
        }
    }
}
