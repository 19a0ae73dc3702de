import QtQuick
import Tessaly

// The right edge of a column's head: dragged, the column takes the width it is pulled to.
MouseArea {
    id: root

    required property GridColumns grid
    required property int column
    property real startWidth: 0
    property real startX: 0

    objectName: "columnResizeEdge"
    anchors.right: parent.right
    width: 8
    height: parent.height
    cursorShape: Qt.SplitHCursor
    preventStealing: true
    onPressed: mouse => {
        startWidth = grid.width(column)
        startX = mapToItem(null, mouse.x, 0).x
    }
    onPositionChanged: mouse => {
        if (pressed)
            grid.resize(column, startWidth + mapToItem(null, mouse.x, 0).x - startX)
    }
}
