import QtQuick

// Material's ink over a pressed or hovered surface, out of plain items: a
// tint while active, and while pressed a wave spreading from the press to
// the far corner, both within the surface's rounded corners.
Item {
    id: root

    property bool pressed: false
    property bool active: false
    // Where the press landed, in this item's coordinates.
    property point pressPoint: Qt.point(width / 2, height / 2)
    property real clipRadius: 0
    property color color

    clip: clipRadius === 0

    Rectangle {
        anchors.fill: parent
        radius: root.clipRadius
        color: root.color
        opacity: root.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }
    Rectangle {
        id: wave

        // The farthest corner from the press, which the wave reaches as it ends.
        readonly property real reach: Math.hypot(Math.max(root.pressPoint.x, root.width - root.pressPoint.x),
            Math.max(root.pressPoint.y, root.height - root.pressPoint.y))
        property real grown: 0

        visible: opacity > 0
        opacity: root.pressed ? 1 : 0
        x: root.clipRadius > 0 ? (root.width - width) / 2 : root.pressPoint.x - width / 2
        y: root.clipRadius > 0 ? (root.height - height) / 2 : root.pressPoint.y - height / 2
        // Kept within rounded corners, it grows as the surface's own shape.
        width: root.clipRadius > 0 ? root.width * grown : 2 * reach * grown
        height: root.clipRadius > 0 ? root.height * grown : 2 * reach * grown
        radius: root.clipRadius > 0 ? Math.min(root.clipRadius, height / 2) : width / 2
        color: root.color

        Behavior on opacity {
            NumberAnimation { duration: 300 }
        }
    }
    NumberAnimation {
        id: spread
        target: wave
        property: "grown"
        from: 0
        to: 1
        duration: 300
        easing.type: Easing.OutQuad
    }

    onPressedChanged: if (pressed) spread.restart()
}
