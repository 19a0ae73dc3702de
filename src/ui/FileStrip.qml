pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// The band over the grid: the key column with "+ lang" and the unsaved
// mark, then one column per file with its name, each one cell wide.
Rectangle {
    id: root

    required property MyHomePageState state

    objectName: "fileStrip"
    height: 50
    color: state.stripColor

    ListView {
        id: columns

        objectName: "fileStripColumns"
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width + 1
        model: root.state.columnCount

        ScrollBar.horizontal: AppScrollBar {}

        delegate: Item {
            id: column

            required property int index

            width: root.state.cellWidth
            height: columns.height

            Row {
                anchors.centerIn: parent
                spacing: 4
                visible: column.index === 0

                Label {
                    objectName: "unsavedMark"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.state.hasUnsavedChanges
                    text: "(*)"
                    color: Colors.white
                }
                RaisedButton {
                    objectName: "addLanguageButton"
                    text: "+ lang"
                    backgroundColor: root.state.buttonBackground
                    enabled: root.state.addLanguageEnabled
                    onClicked: root.state.addLanguage()
                }
            }

            Rectangle {
                id: bar
                objectName: "columnBar"
                visible: column.index > 0
                x: 10
                width: 5
                height: parent.height
                color: root.state.columnBarColor
            }
            Label {
                objectName: "fileName"
                visible: column.index > 0
                anchors.left: bar.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: column.index > 0 ? root.state.fileNames[column.index - 1] ?? "" : ""
                textFormat: Text.PlainText
                color: Colors.white
                font.bold: true

                // The name is the path's end; hovering shows where the file is.
                HoverHandler {
                    id: nameHover
                }
                ToolTip.visible: nameHover.hovered
                ToolTip.delay: 600
                ToolTip.text: column.index > 0 ? root.state.filePaths[column.index - 1] ?? "" : ""
            }
        }
    }
}
