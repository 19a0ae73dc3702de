import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// One string: the key cell with the delete button, pinned at the left, then
// the text cells under the file columns, scrolling sideways with the grid.
// One item draws the whole row; a tap anywhere outside the delete button
// opens the string's edit sheet.
StringRowItem {
    id: root

    property bool tipsShown: true
    // The tap feedback is made at the row's first press, not with every row.
    property bool pressedOnce: false

    // A right click asks for the row's context menu, at the pointer.
    signal menuRequested(real x, real y)

    objectName: "stringRow"
    onPressedChanged: pressedOnce = pressedOnce || pressed
    Accessible.role: Accessible.ListItem
    Accessible.name: content.stringKey
    Accessible.description: root.description

    // Takes the right button alone: the row itself handles the left one.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => root.menuRequested(mouse.x, mouse.y)
    }

    // A key or text cut short shows whole on hover, over where it stands.
    Item {
        objectName: "rowTip"
        x: root.hoveredRect.x
        y: root.hoveredRect.y
        width: root.hoveredRect.width
        height: root.hoveredRect.height

        // Follows the tooltip's own text, so that the tooltip opens on what it is told, never before;
        // the row gives it once the pointer has rested.
        ToolTip.visible: root.tipsShown && ToolTip.text !== ""
        ToolTip.text: root.tipText
    }

    // The theme's ripple: in the delete button's circle, or across the band.
    Loader {
        active: root.pressedOnce
        y: 2.5
        width: root.deletePressed ? 40 : root.width
        height: 40

        // The ripple reads the row through this file's context: this Qt refuses
        // to make a bound component (ComponentBehavior) from a Loader inside a
        // list's delegate.
        // qmllint disable unqualified
        sourceComponent: RippleInk {
            clipRadius: root.deletePressed ? 20 : 0
            pressed: root.pressed
            active: root.pressed
            color: root.Material.rippleColor
        }
        // qmllint enable unqualified
    }
}
