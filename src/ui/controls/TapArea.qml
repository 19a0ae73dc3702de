import QtQuick
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// A tappable area with the theme's tap feedback, kept inside its corners.
MouseArea {
    id: root

    property real clipRadius: 0

    Ripple {
        anchors.fill: parent
        clip: root.clipRadius === 0
        clipRadius: root.clipRadius
        pressed: root.pressed
        anchor: root
        active: root.pressed
        color: root.Material.rippleColor
    }
}
