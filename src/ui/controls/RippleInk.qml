import QtQuick

// Material's ink over a pressed or hovered surface, out of plain items: a
// tint within the surface's rounded corners while active, and while
// pressed a wave spreading from the press across the surface's box, as
// Material's ripple spreads it, corners included.
Item {
    id: root

    property bool pressed: false
    property bool active: false
    // Where the press landed, in this item's coordinates.
    property point pressPoint: Qt.point(width / 2, height / 2)
    property real clipRadius: 0
    property color color

    Rectangle {
        anchors.fill: parent
        radius: root.clipRadius
        color: root.color
        opacity: root.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }
    }
    // The wave: a circle from the press, cut to the surface's box.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            id: wave

            // The farthest corner from the press, which the wave reaches as it ends.
            readonly property real reach: Math.hypot(Math.max(root.pressPoint.x, root.width - root.pressPoint.x),
                Math.max(root.pressPoint.y, root.height - root.pressPoint.y))
            property real grown: 0

            visible: opacity > 0
            opacity: root.pressed ? 1 : 0
            x: root.pressPoint.x - width / 2
            y: root.pressPoint.y - height / 2
            width: 2 * reach * grown
            height: width
            radius: width / 2
            color: root.color

            Behavior on opacity {
                NumberAnimation { duration: 300 }
            }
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
