import QtQuick
import Tessaly
import QtQuick.Controls

// The single screen: creates the one editor state and lays out the frame:
// the top bar with the toolbar, the file strip and the group list, the
// floating "+", the bottom bar and the message bar.
Item {
    id: root

    readonly property MyHomePageState state: homeState
    // The sheets, for the tests and tools that drive them.
    readonly property alias editSheet: editSheet
    readonly property alias addSheet: addSheet
    readonly property alias downloadSheet: downloadSheet
    readonly property alias groupList: groupList
    // Set while a popup of the window, such as the close prompt, is open.
    property bool promptOpen: false
    readonly property bool sheetOpen: editSheet.visible || addSheet.visible || downloadSheet.visible
    // Tooltips go while a sheet or a prompt covers the screen.
    readonly property bool tipsShown: !promptOpen && !sheetOpen

    // "reset" was pressed; the window asks first when there is unsaved work.
    signal resetRequested()

    function sheetFor(kind) {
        switch (kind) {
        case SheetController.EditString:
            return editSheet
        case SheetController.AddGroup:
        case SheetController.AddString:
        case SheetController.RenameGroup:
            return addSheet
        case SheetController.Download:
            return downloadSheet
        }
    }

    Component.onCompleted: homeState.openLaunchFiles()

    MyHomePageState {
        id: homeState
        windowWidth: root.width
        onMessageShown: text => messageBar.show(text)
        onOpenAnywayOffered: messageBar.offer("Open anyway", () => homeState.openAnyway())
        // Another load makes an earlier offer stale.
        onBusyChanged: if (homeState.loading) messageBar.withdrawAction()
        onSheetRequested: kind => root.sheetFor(kind).open()
        onRowRevealRequested: row => groupList.positionViewAtIndex(row, ListView.Contain)
        // A set just opened takes the keys, wherever the pointer opened it from.
        onLoadFinished: if (homeState.fileSetOpen) groupList.forceActiveFocus()
    }

    Rectangle {
        objectName: "screenBackground"
        anchors.fill: parent
        color: homeState.screenBackground
    }

    Rectangle {
        id: topBar

        objectName: "topBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        color: homeState.accent

        MainActions {
            anchors.fill: parent
            anchors.leftMargin: 16
            state: homeState
            tipsShown: root.tipsShown
            onResetRequested: root.resetRequested()
        }
    }

    FileStrip {
        id: fileStrip
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: homeState.hasFileNames
        state: homeState
        tipsShown: root.tipsShown
    }

    GroupList {
        id: groupList
        anchors.top: fileStrip.visible ? fileStrip.bottom : topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        state: homeState
        tipsShown: root.tipsShown
    }

    // One sideways scroll bar for the strip and every row, under the file columns.
    AppScrollBar {
        objectName: "gridScrollBar"
        orientation: Qt.Horizontal
        x: homeState.cellWidth
        width: parent.width - x
        anchors.bottom: groupList.bottom
        visible: homeState.hasFileNames && homeState.gridColumns.scrolls
        size: homeState.gridColumns.scrollBarSize
        position: homeState.gridColumns.scrollBarPosition
        // Only a drag moves the columns; other changes came from them.
        onPositionChanged: {
            if (pressed)
                homeState.gridColumns.scrollBarPosition = position
        }
    }

    Rectangle {
        objectName: "loadProgress"
        anchors.centerIn: parent
        visible: homeState.loadProgress !== ""
        width: progressLabel.implicitWidth + 32
        height: 40
        radius: 4
        color: "#323232"

        Label {
            id: progressLabel
            anchors.centerIn: parent
            text: homeState.loadProgress
            color: Colors.white
        }
    }

    AddButton {
        anchors.right: parent.right
        anchors.rightMargin: 80
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: 16
        visible: homeState.hasFileNames
        enabled: homeState.fileSetOpen
        state: homeState
    }

    BottomBar {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        state: homeState
    }

    EditSheet {
        id: editSheet
        state: homeState
    }
    AddSheet {
        id: addSheet
        state: homeState
    }
    DownloadSheet {
        id: downloadSheet
        state: homeState
    }

    // In the window's overlay, so that a message of the add sheet shows over it.
    MessageBar {
        id: messageBar
        parent: Overlay.overlay
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        anchors.bottomMargin: bottomBar.height + 8
        z: 100
    }
}
