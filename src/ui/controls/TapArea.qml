import QtQuick
import QtQuick.Controls.Material

// A tappable area with the theme's tap feedback, kept inside its corners.
MouseArea {
    id: root

    property real clipRadius: 0
    // The feedback is made at the area's first press, not with every area.
    property bool pressedOnce: false

    onPressedChanged: pressedOnce = pressedOnce || pressed

    Loader {
        anchors.fill: parent
        active: root.pressedOnce
        // The ink reads the area through this file's context: this Qt refuses
        // to make a bound component (ComponentBehavior) from a Loader inside a
        // list's delegate, where most areas stand.
        // qmllint disable unqualified
        sourceComponent: RippleInk {
            clipRadius: root.clipRadius
            pressed: root.pressed
            pressPoint: Qt.point(root.mouseX, root.mouseY)
            active: root.pressed
            color: root.Material.rippleColor
        }
        // qmllint enable unqualified
    }
}
