import QtQuick
import Tessaly
import QtQuick.Controls

// The darkmode switch: the whole rounded box is one tappable area; its
// checkbox only shows the mode and passes taps on to the box.
Rectangle {
    id: root

    required property MyHomePageState state

    objectName: "darkModeToggle"
    implicitWidth: content.width + 12
    implicitHeight: content.height
    radius: 20
    color: state.buttonBackground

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
