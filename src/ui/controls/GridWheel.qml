import QtQuick
import Tessaly

// A wheel or a touchpad's sideways swipe that scrolls the grid's file
// columns; `verticalToo` lets a plain turn of the wheel scroll them too.
WheelHandler {
    required property GridColumns grid
    property bool verticalToo: false

    onWheel: event => grid.scrollByWheel(event.angleDelta, event.pixelDelta, verticalToo)
}
