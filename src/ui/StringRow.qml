import QtQuick
import Tessaly
import QtQuick.Controls

// One string: the key cell with the delete button, pinned at the left, then
// the text cells under the file columns, scrolling sideways with the grid.
// A tap anywhere outside the delete button opens the string's edit sheet.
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
    property bool tipsShown: true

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
                ToolTip.visible: root.tipsShown && keyHover.hovered && truncated
                ToolTip.delay: 600
                ToolTip.text: text
            }
        }

        TextCells {
            anchors.left: keyCell.right
            anchors.right: parent.right
            height: parent.height
            state: root.state
            cells: root.cells
            textFont: keyLabel.font
            textColor: keyLabel.color
            tipsShown: root.tipsShown
        }
    }
}
