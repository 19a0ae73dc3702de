pragma ComponentBehavior: Bound
import QtQuick
import Tessaly
import QtQuick.Controls
import Qt.labs.qmlmodels

// The group list: one lazily built list over the flat rows of every group
// (headers, collapsed strips, string rows), so only the rows in view exist,
// however many strings the expanded groups hold. Its offset is kept in the
// state's scroll position, measured from the rows' own heights: the list
// only estimates where the rows it has not built stand, so its content
// coordinates shift as it builds rows, and a restored offset would drift.
// Sideways the rows follow the grid's offset, as the file strip does.
ListView {
    id: root

    required property TranslationSet set
    required property GroupListController list
    required property ListKeyboard keyboard
    required property SetEditor editor
    required property EditSheetController editController
    required property AddSheetController addController
    required property RenameSheetController renameController
    required property GridColumns grid
    required property ColorScheme theme
    property bool tipsShown: true
    // The rows' font: the labels' family and size, whatever the preload sets.
    readonly property font rowFont: Qt.font({family: rowLabel.font.family, pixelSize: rowLabel.font.pixelSize})
    readonly property real headerHeight: 48
    readonly property real stripHeight: 15
    // 40 for the band, 2.5 free above and below it.
    readonly property real stringRowHeight: 45
    // Set once the window has drawn its first frame.
    property bool windowShown: false

    // How far the view's top stands below the top of the list.
    function offsetOfView() {
        const row = indexAt(0, contentY)
        const item = row >= 0 ? itemAtIndex(row) : null
        if (!item)
            return contentY - originY
        return list.rowTop(row, headerHeight, stripHeight, stringRowHeight) + contentY - item.y
    }

    function followOffset() {
        const offset = list.scrollPosition.offset
        if (Math.abs(offsetOfView() - offset) < 0.5)
            return
        const row = list.rowAt(offset, headerHeight, stripHeight, stringRowHeight)
        if (row < 0)
            return
        positionViewAtIndex(row, ListView.Beginning)
        contentY += offset - list.rowTop(row, headerHeight, stripHeight, stringRowHeight)
        returnToBounds()
    }

    // How many string rows a screen holds, for Page Up and Page Down.
    function pageRows() {
        return Math.max(1, Math.floor(height / stringRowHeight))
    }

    function makeCurrent(row) {
        keyboard.currentRow = row
        forceActiveFocus()
    }

    // A right click on a row: it becomes current and shows its menu at the pointer.
    function rowMenuRequested(row, x, y) {
        makeCurrent(row)
        openRowMenu(row, x, y)
    }

    // The row's context menu, under the pointer or, from the keyboard, at the row's key.
    function openRowMenu(row, x, y) {
        const entry = itemAtIndex(row)
        if (!entry)
            return
        const rowMenu = rowMenuLoader.ready()
        // Each of the three delegates has these properties; the list gives its row as an Item.
        rowMenu.groupIndex = entry.groupIndex // qmllint disable type
        rowMenu.isString = entry.kind === GroupListModel.String
        rowMenu.topLevel = entry.topLevel
        rowMenu.path = rowMenu.isString ? entry.content.stringPath : []
        rowMenu.popup(entry, x ?? 40, y ?? entry.height)
        // From the keyboard, the first entry is chosen, so that the arrows and Return work at once.
        if (x === undefined)
            rowMenu.currentIndex = 0
    }

    objectName: "groupList"
    // The list takes the keys; a tap on a row makes it current and gives the list the focus.
    focus: true
    activeFocusOnTab: true
    keyNavigationEnabled: false
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Groups and strings")
    Keys.onPressed: event => {
        event.accepted = keyboard.keyPressed(event.key, event.modifiers, pageRows())
        if (event.accepted && keyboard.currentRow >= 0)
            positionViewAtIndex(keyboard.currentRow, ListView.Contain)
    }
    clip: true
    reuseItems: true
    // Rows are built as they come into view: a jump of the scroll bar builds a screenful, not three.
    cacheBuffer: 0
    boundsBehavior: Flickable.StopAtBounds
    model: list.model
    onContentYChanged: list.scrollPosition.offset = offsetOfView()

    // The list only estimates the heights of the rows it has not built, so
    // a quick drag of the thumb can leave it laid out around a gap: where
    // the drag ends, the view goes to the offset the thumb points at by the
    // rows' real heights, the end staying the end.
    function settleAt(position, size) {
        const total = list.rowTop(count, headerHeight, stripHeight, stringRowHeight)
        const last = Math.max(0, total + bottomMargin - height)
        list.scrollPosition.offset = position + size >= 1 - 1e-6 ? last : Math.min(last, position * (total + bottomMargin))
        followOffset()
    }

    ScrollBar.vertical: AppScrollBar {
        objectName: "groupScrollBar"
        onPressedChanged: if (!pressed) root.settleAt(position, size)
    }

    // Shift and the wheel, or a sideways swipe, scroll the file columns.
    GridWheel {
        grid: root.grid
        acceptedModifiers: Qt.ShiftModifier
        verticalToo: true
    }
    GridWheel {
        grid: root.grid
        orientation: Qt.Horizontal
    }

    // The fonts of every file's script load while the list waits for its
    // first tap: a text of each file, laid out in the cells' font and drawn
    // nowhere, so the first group to open finds its fonts at hand.
    Repeater {
        id: fontPreload

        model: []

        Item {
            required property string modelData

            opacity: 0

            Text {
                font: root.rowFont
                text: parent.modelData
                textFormat: Text.PlainText
            }
            // The edit sheet's fields, Material's text areas, take the same family at 16 px.
            Text {
                font: Qt.font({family: rowLabel.font.family, pixelSize: 16})
                text: parent.modelData
                textFormat: Text.PlainText
            }
        }
    }
    // The font and colour of the theme's labels, which the string rows draw their keys and texts in;
    // with a text, the keys' bold italic face loads with the others.
    Label {
        id: rowLabel
        opacity: 0
        text: fontPreload.count > 0 ? "key" : ""
        font.bold: fontPreload.count > 0
        font.italic: fontPreload.count > 0
    }
    Timer {
        id: preloadFonts
        interval: 50
        onTriggered: fontPreload.model = root.list.sampleTexts()
    }

    Connections {
        target: root.set
        function onFilesChanged() {
            fontPreload.model = []
            preloadFonts.restart()
        }
    }

    Connections {
        target: root.list.scrollPosition
        function onOffsetChanged() { root.followOffset() }
    }

    Connections {
        target: root.keyboard
        function onContextMenuRequested(row) { root.openRowMenu(row) }
    }

    // The rows' context menu, built behind the window's first frames.
    DeferredLoader {
        id: rowMenuLoader
        file: Qt.resolvedUrl("RowMenu.qml")
        initial: ({parent: root, editController: root.editController, addController: root.addController,
            renameController: root.renameController, editor: root.editor})
        started: root.windowShown
    }

    // Each kind of row is its own delegate, so that the list keeps a pool
    // of each: a row that scrolls out is reused for a row of its kind, and
    // a header never has to be built again where a string row left.
    delegate: DelegateChooser {
        role: "kind"

        DelegateChoice {
            roleValue: GroupListModel.String

            StringRow {
                id: stringEntry

                required property int index
                required property int kind
                required property int groupIndex
                required property bool topLevel
                required content

                width: ListView.view.width
                height: root.stringRowHeight
                font: root.rowFont
                textColor: rowLabel.color
                keyCellColor: root.theme.accent200
                barColor: root.theme.columnBarColor
                warningColor: Colors.orange
                markColor: root.theme.matchMarkColor
                currentMarkColor: root.theme.currentMatchMarkColor
                columns: root.grid
                tipsShown: root.tipsShown
                onDeleteRequested: root.editor.deleteItem(content.groupIndex, content.stringPath)
                onEditRequested: root.editController.open(content.groupIndex, content.stringPath)
                onPressedChanged: if (pressed) root.makeCurrent(index)
                onMenuRequested: (x, y) => root.rowMenuRequested(index, x, y)
                Component.onCompleted: root.list.model.ensureGroupFlag(groupIndex)
                ListView.onReused: root.list.model.ensureGroupFlag(groupIndex)

                CurrentRowFrame { row: stringEntry.index }
            }
        }
        DelegateChoice {
            roleValue: GroupListModel.Header

            MainKeyContent {
                id: headerEntry

                required property int index
                required property int kind

                width: ListView.view.width
                height: root.headerHeight
                list: root.list
                addController: root.addController
                renameController: root.renameController
                theme: root.theme
                tipsShown: root.tipsShown
                onTapped: root.makeCurrent(index)
                onMenuRequested: (x, y) => root.rowMenuRequested(index, x, y)
                Component.onCompleted: root.list.model.ensureGroupFlag(groupIndex)
                ListView.onReused: root.list.model.ensureGroupFlag(groupIndex)

                CurrentRowFrame { row: headerEntry.index }
            }
        }
        DelegateChoice {
            roleValue: GroupListModel.CollapsedStrip

            CollapsedStrip {
                id: stripEntry

                required property int index
                required property int kind
                required property bool topLevel

                width: ListView.view.width
                height: root.stripHeight
                list: root.list
                theme: root.theme
                onTapped: root.makeCurrent(index)
                onMenuRequested: (x, y) => root.rowMenuRequested(index, x, y)
                Component.onCompleted: root.list.model.ensureGroupFlag(groupIndex)
                ListView.onReused: root.list.model.ensureGroupFlag(groupIndex)

                CurrentRowFrame { row: stripEntry.index }
            }
        }
    }

    // The current row's frame, while the list has the keys.
    component CurrentRowFrame: FocusFrame {
        required property int row

        objectName: "focusFrame"
        anchors.fill: parent
        z: 1
        theme: root.theme
        visible: root.activeFocus && root.keyboard.currentRow === row
    }
}
