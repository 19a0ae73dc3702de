import QtQuick
import Tessaly
import QtQuick.Controls

// The darkmode switch: the whole rounded box is one tappable area; its
// checkbox only shows the mode and passes taps on to the box. It takes
// the keys as one control too.
Rectangle {
    id: root

    required property MyHomePageState state

    objectName: "darkModeToggle"
    implicitWidth: content.width + 12
    implicitHeight: content.height
    radius: 20
    color: state.buttonBackground
    // Reached with Tab, and switched with Space or Enter.
    activeFocusOnTab: true
    border.width: activeFocus ? 2 : 0
    border.color: state.darkMode ? Colors.white : Colors.black
    Accessible.role: Accessible.CheckBox
    Accessible.name: "darkmode"
    Accessible.checkable: true
    Accessible.checked: state.darkMode
    Keys.onSpacePressed: state.toggleDarkMode()
    Keys.onReturnPressed: state.toggleDarkMode()
    Keys.onEnterPressed: state.toggleDarkMode()

    TapArea {
        anchors.fill: parent
        clipRadius: root.radius
        onClicked: root.state.toggleDarkMode()
    }

    Row {
        id: content

        CheckBox {
            objectName: "darkModeCheckBox"
            enabled: false
            checked: root.state.darkMode
        }
        Label {
            objectName: "darkModeLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: "darkmode"
            font.pixelSize: 12
            color: root.state.darkModeLabelColor
        }
    }
}
