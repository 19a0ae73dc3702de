pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// A string row's texts, one cell under each visible file's column: a bar at
// its left, then the text on at most two lines, or a muted "missing" where
// the file has none. Each text keeps its own direction, so a right-to-left
// text stands at the right of its cell.
FileColumns {
    id: root

    required property MyHomePageState state
    // One entry per file: its text, or null where the file has none.
    required property var cells
    required property font textFont
    required property color textColor
    property bool tipsShown: true
    // The texts take the family and size of textFont, upright and of normal
    // weight; shared by the cells, so that each binds one font and one colour.
    readonly property font cellFont: Qt.font({family: textFont.family, pixelSize: textFont.pixelSize})
    readonly property font missingFont: Qt.font({family: textFont.family, pixelSize: textFont.pixelSize,
        italic: true})
    readonly property color missingColor: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.4)

    // A text cut short shows whole on hover. One handler for the row's
    // cells keeps rows cheap to build with many files.
    readonly property Item hoveredCell: textsHover.hovered ? cellOf(grid.fileAt(textsHover.point.position.x)) : null

    objectName: "textCells"
    grid: state.gridColumns

    HoverHandler {
        id: textsHover
    }
    ToolTip.visible: tipsShown && hoveredCell !== null && hoveredCell.truncated
    ToolTip.delay: 600
    ToolTip.text: hoveredCell ? hoveredCell.text : ""

    cell: Text {
        id: cell

        required property int index
        readonly property int file: root.grid.fileInSlot(index, root.grid.firstVisibleFile, root.grid.slotCount)
        readonly property var cellText: file >= 0 ? root.cells[file] : null
        readonly property bool missing: cellText == null

        objectName: "textCell"
        x: file * root.grid.cellWidth
        width: root.grid.cellWidth
        height: root.height
        leftPadding: 9
        verticalAlignment: Text.AlignVCenter
        text: missing ? "missing" : cellText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: missing ? root.missingFont : root.cellFont
        // The mark is muted; the bar keeps its colour.
        color: missing ? root.missingColor : root.textColor

        Rectangle {
            width: 5
            height: parent.height
            color: root.state.columnBarColor
        }
    }
}
