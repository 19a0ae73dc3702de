pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// One file's head in the strip: the bar that opens its column, its name,
// its language and how much of the source it holds; its right edge drags
// the column wider or narrower.
Item {
    id: root

    required property int file
    required property string fileName
    required property string filePath
    required property string languageName
    required property string progress
    required property GridColumns grid
    required property ColorScheme theme
    property bool tipsShown: true

    // A right click, or the head's menu button: the file's menu is due.
    signal menuRequested(real x, real y)

    objectName: "columnHeader"

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => root.menuRequested(eventPoint.position.x, eventPoint.position.y)
    }

    Rectangle {
        id: bar
        objectName: "columnBar"
        width: 5
        height: parent.height
        color: root.theme.columnBarColor
    }
    Column {
        anchors.left: bar.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter

        Label {
            id: name
            objectName: "fileName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.fileName
            textFormat: Text.PlainText
            color: Colors.white
            font.bold: true

            // The name is the path's end; hovering shows where the file is.
            HoverHandler {
                id: nameHover
            }
            ToolTip.visible: root.tipsShown && nameHover.hovered
            ToolTip.delay: 600
            ToolTip.text: root.filePath
        }
        // The language under the name, and how much of the source the file holds.
        Label {
            objectName: "fileProgress"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            visible: text !== ""
            text: root.languageName !== "" && root.progress !== "" ? root.languageName + " \u00b7 " + root.progress
                : root.languageName + root.progress
            color: Colors.white
            font.pixelSize: 11
            opacity: 0.85
        }
    }

    ColumnResizeEdge {
        grid: root.grid
        column: root.file
    }
}
