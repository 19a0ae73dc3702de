import QtQuick
import Tessaly

// The file columns right of the key column, as the strip and every string
// row show them: one item made from `cell` for each visible column, all
// moved together by the grid's sideways offset. A cell reads the file it
// shows with fileInSlot() and stands at that file's column.
Item {
    id: root

    required property GridColumns grid
    property alias cell: slots.delegate

    // The item showing the file, or null while the file is out of view.
    function cellOf(file) {
        const slot = grid.slotOfFile(file)
        const item = slot >= 0 ? slots.itemAt(slot) : null
        return item && item.file === file ? item : null
    }

    clip: grid.scrolls

    Item {
        x: -root.grid.offset
        height: parent.height

        Repeater {
            id: slots
            model: root.grid.slotCount
        }
    }
}
