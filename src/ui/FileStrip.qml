pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// The band over the grid: the key column with "+ lang" and the unsaved
// mark, pinned at the left, then the file columns with their names, each
// one cell wide, scrolling sideways with the string rows.
Rectangle {
    id: root

    required property TranslationSet set
    required property LoadController loader
    required property TranslationProgress progress
    required property GridColumns grid
    required property ColorScheme theme
    property bool tipsShown: true

    objectName: "fileStrip"
    height: 50
    color: theme.stripColor

    Item {
        id: keyColumn

        objectName: "stripKeyColumn"
        width: root.grid.cellWidth
        height: parent.height

        Row {
            anchors.centerIn: parent
            spacing: 4

            Label {
                objectName: "unsavedMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.set.hasUnsavedChanges
                text: "(*)"
                color: Colors.white
            }
            RaisedButton {
                objectName: "addLanguageButton"
                text: qsTr("+ lang")
                backgroundColor: root.theme.buttonBackground
                enabled: root.loader.addLanguageEnabled
                onClicked: root.loader.addLanguage()
            }
        }
    }

    FileColumns {
        id: columns

        objectName: "fileStripColumns"
        anchors.left: keyColumn.right
        anchors.right: parent.right
        height: parent.height
        grid: root.grid

        cell: Item {
            id: column

            required property int index
            readonly property int file: columns.grid.fileInSlot(index, columns.grid.firstVisibleFile,
                columns.grid.slotCount)

            x: file * columns.grid.cellWidth
            width: columns.grid.cellWidth
            height: columns.height

            Rectangle {
                id: bar
                objectName: "columnBar"
                x: 10
                width: 5
                height: parent.height
                color: root.theme.columnBarColor
            }
            // The name, and under it how much of the source the file holds.
            Label {
                objectName: "fileProgress"
                anchors.left: bar.right
                anchors.right: parent.right
                anchors.top: name.bottom
                horizontalAlignment: Text.AlignHCenter
                visible: text !== ""
                text: root.progress.labels[column.file] ?? ""
                color: Colors.white
                font.pixelSize: 11
                opacity: 0.85
            }
            Label {
                id: name
                objectName: "fileName"
                anchors.left: bar.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: root.progress.labels.length > 0 ? -7 : 0
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: root.set.fileNames[column.file] ?? ""
                textFormat: Text.PlainText
                color: Colors.white
                font.bold: true

                // The name is the path's end; hovering shows where the file is.
                HoverHandler {
                    id: nameHover
                }
                ToolTip.visible: root.tipsShown && nameHover.hovered
                ToolTip.delay: 600
                ToolTip.text: root.set.filePaths[column.file] ?? ""
            }
        }
    }

    // Over the strip, any turn of the wheel scrolls the columns sideways.
    GridWheel {
        grid: root.grid
        verticalToo: true
    }
    GridWheel {
        grid: root.grid
        orientation: Qt.Horizontal
    }
}
