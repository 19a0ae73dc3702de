import QtQuick
import Tessaly
import QtQuick.Controls

// The group list: one lazily built list over the flat rows of every group
// (headers, collapsed strips, string rows), so only the rows in or near the
// view exist, however many strings the expanded groups hold. Its offset is
// kept in the state's scroll position. Sideways the rows follow the grid's
// offset, as the file strip does.
ListView {
    id: root

    required property MyHomePageState state
    property bool tipsShown: true

    function followOffset() {
        const offset = state.groupScrollController.offset
        if (Math.abs(contentY - originY - offset) < 0.5)
            return
        contentY = originY + offset
        returnToBounds()
    }

    objectName: "groupList"
    clip: true
    reuseItems: true
    boundsBehavior: Flickable.StopAtBounds
    model: state.groupList
    onContentYChanged: state.groupScrollController.offset = contentY - originY

    ScrollBar.vertical: AppScrollBar {
        objectName: "groupScrollBar"
    }

    // Shift and the wheel, or a sideways swipe, scroll the file columns.
    GridWheel {
        grid: root.state.gridColumns
        acceptedModifiers: Qt.ShiftModifier
        verticalToo: true
    }
    GridWheel {
        grid: root.state.gridColumns
        orientation: Qt.Horizontal
    }

    // The fonts of every file's script load while the list waits for its
    // first tap: a text of each file, laid out in the cells' font and drawn
    // nowhere, so the first group to open finds its fonts at hand.
    Repeater {
        id: fontPreload

        model: []

        Text {
            required property string modelData

            opacity: 0
            font: Qt.font({family: fontSource.font.family, pixelSize: fontSource.font.pixelSize})
            text: modelData
            textFormat: Text.PlainText
        }
    }
    // The keys' bold italic face.
    Label {
        id: fontSource
        opacity: 0
        text: fontPreload.count > 0 ? "key" : ""
        font.bold: true
        font.italic: true
    }
    Timer {
        id: preloadFonts
        interval: 50
        onTriggered: fontPreload.model = root.state.groupList.sampleTexts()
    }

    Connections {
        target: root.state
        function onFilesChanged() {
            fontPreload.model = []
            preloadFonts.restart()
        }
    }

    Connections {
        target: root.state.groupScrollController
        function onOffsetChanged() { root.followOffset() }
    }

    delegate: Loader {
        id: row

        required property int kind
        required property int groupIndex
        required property string groupKey
        required property string headerLabel
        required property bool expanded
        required property string stringKey
        required property var stringPath
        required property var cells
        required property color rowColor

        width: ListView.view.width
        sourceComponent: kind === GroupListModel.String ? stringRow : keyContent

        // The list builds one of the group's rows: from now on the group has its flag.
        Component.onCompleted: root.state.ensureGroupFlag(groupIndex)
        ListView.onReused: root.state.ensureGroupFlag(groupIndex)

        Component {
            id: stringRow
            StringRow {
                state: root.state
                groupIndex: row.groupIndex
                groupKey: row.groupKey
                stringKey: row.stringKey
                stringPath: row.stringPath
                cells: row.cells
                rowColor: row.rowColor
                tipsShown: root.tipsShown
            }
        }
        Component {
            id: keyContent
            MainKeyContent {
                state: root.state
                kind: row.kind
                groupIndex: row.groupIndex
                headerLabel: row.headerLabel
                expanded: row.expanded
            }
        }
    }
}
