import QtQuick
import QtQuick.Controls.Material

// A tappable area with the theme's tap feedback, kept inside its corners.
MouseArea {
    id: root

    property real clipRadius: 0

    RippleInk {
        anchors.fill: parent
        clipRadius: root.clipRadius
        pressed: root.pressed
        pressPoint: Qt.point(root.mouseX, root.mouseY)
        active: root.pressed
        color: root.Material.rippleColor
    }
}
