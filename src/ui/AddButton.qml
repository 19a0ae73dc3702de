import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T

// The floating "+": a raised pill outlined in the dark accent, with the
// same background, shadow and shape in every state, disabled included.
// Built on the template with Material's sizes: Material's button, and the
// shadow's effect until the first frame has shown, would load files unused
// on the way to that frame.
T.Button {
    id: root

    required property ColorScheme theme
    // Set once the window has drawn its first frame: the shadow's effect is
    // built then, neither on the way to that frame nor as a set opens.
    property bool windowShown: false

    objectName: "addButton"
    text: "+"
    Accessible.name: qsTr("Add a group")
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    padding: 12
    horizontalPadding: 8

    contentItem: Label {
        text: root.text
        font: root.font
        color: root.theme.accent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        objectName: "addButtonBackground"
        implicitWidth: 64
        implicitHeight: root.Material.buttonHeight
        radius: 30
        color: root.theme.buttonBackground
        border.width: 1
        border.color: root.theme.accentDark
        layer.enabled: root.windowShown
        layer.effect: root.windowShown ? Qt.createComponent("AddButtonShadow.qml") : null

        ButtonRipple {
            anchors.fill: parent
            button: root
            clipRadius: height / 2
            // As it always was, the "+" shows no tint while it has the keys.
            showsFocus: false
        }
    }
}
