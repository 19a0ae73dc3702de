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
            onClicked: root.state.editItemDialog(root.groupIndex, root.stringKey)
        }

        Rectangle {
            id: keyCell

            objectName: "keyCell"
            width: root.state.cellWidth
            height: parent.height
            color: root.state.accent200
            clip: true

            ToolButton {
                id: deleteButton
                objectName: "deleteButton"
                width: 40
                height: 40
                padding: 8
                icon.source: "icons/delete.svg"
                icon.width: 20
                icon.height: 20
                onClicked: root.state.deleteItem(root.groupKey, root.stringKey)
            }
            Label {
                objectName: "stringKey"
                anchors.left: deleteButton.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.stringKey
                font.bold: true
                font.italic: true
                maximumLineCount: 1
                elide: Text.ElideRight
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
            model: root.cells

            ScrollBar.horizontal: AppScrollBar {}

            delegate: Item {
                id: cell

                required property var modelData
                readonly property bool missing: modelData == null

                objectName: "textCell"
                width: root.state.cellWidth
                height: 40

                Rectangle {
                    id: cellBar
                    width: 5
                    height: parent.height
                    color: root.state.columnBarColor
                }
                Label {
                    objectName: "cellText"
                    anchors.left: cellBar.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: cell.missing ? "missing" : cell.modelData
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.italic: cell.missing
                    opacity: cell.missing ? 0.45 : 1
                }
            }
        }
    }
}
