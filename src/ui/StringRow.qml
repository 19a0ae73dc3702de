pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// One string: the key cell with the delete button, then one text cell per
// file under that file's column, scrolling sideways on its own. A tap
// outside the delete button opens the string's edit sheet.
Item {
    id: root

    required property MyHomePageState state
    required property int groupIndex
    required property string groupKey
    required property string stringKey
    // The keys from the group down to the string: one, or more for a nested string.
    required property var stringPath
    // One entry per file: its text, or null where the file has none.
    required property var cells
    required property color rowColor

    objectName: "stringRow"
    height: 45

    Rectangle {
        id: band

        objectName: "rowBand"
        y: 2.5
        width: parent.width
        height: 40
        color: root.rowColor

        TapArea {
            anchors.fill: parent
            onClicked: root.state.editString(root.groupIndex, root.stringPath)
        }

        Rectangle {
            id: keyCell

            objectName: "keyCell"
            width: root.state.cellWidth
            height: parent.height
            color: root.state.accent200
            clip: true

            TapArea {
                id: deleteButton
                objectName: "deleteButton"
                width: 40
                height: 40
                clipRadius: 20
                onClicked: root.state.deleteString(root.groupIndex, root.stringPath)

                Image {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    sourceSize: Qt.size(20, 20)
                    source: "icons/delete.svg"
                    opacity: 0.87
                }
            }
            Label {
                id: keyLabel
                objectName: "stringKey"
                anchors.left: deleteButton.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.stringKey
                textFormat: Text.PlainText
                font.bold: true
                font.italic: true
                maximumLineCount: 1
                elide: Text.ElideRight

                // A key cut short shows whole on hover.
                HoverHandler {
                    id: keyHover
                }
                ToolTip.visible: keyHover.hovered && truncated
                ToolTip.delay: 600
                ToolTip.text: text
            }
        }

        ListView {
            id: texts

            objectName: "textCells"
            anchors.left: keyCell.right
            anchors.right: parent.right
            height: parent.height
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            // The cells fill the row exactly unless the window is too narrow.
            interactive: contentWidth > width + 1
            reuseItems: true
            // One cell per file. The count stays when the row is reused for
            // another string, so the cells stay too and only their texts change.
            model: root.cells.length

            ScrollBar.horizontal: AppScrollBar {}

            // A text cut short shows whole on hover. One handler for the
            // row's cells keeps rows cheap to build with many files.
            readonly property Item hoveredCell: textsHover.hovered
                ? itemAt(textsHover.point.position.x + contentX, textsHover.point.position.y) : null

            HoverHandler {
                id: textsHover
            }
            ToolTip.visible: hoveredCell !== null && hoveredCell.truncated
            ToolTip.delay: 600
            ToolTip.text: hoveredCell ? hoveredCell.text : ""

            delegate: Text {
                id: cell

                required property int index
                readonly property var cellText: root.cells[index]
                readonly property bool missing: cellText == null

                objectName: "textCell"
                width: root.state.cellWidth
                height: 40
                leftPadding: 9
                verticalAlignment: Text.AlignVCenter
                text: missing ? "missing" : cellText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: keyLabel.font.family
                font.pixelSize: keyLabel.font.pixelSize
                font.italic: missing
                // The mark is muted; the bar keeps its colour.
                color: missing ? Qt.rgba(keyLabel.color.r, keyLabel.color.g, keyLabel.color.b, 0.4) : keyLabel.color

                Rectangle {
                    width: 5
                    height: parent.height
                    color: root.state.columnBarColor
                }
            }
        }
    }
}
