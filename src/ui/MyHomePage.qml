pragma ComponentBehavior: Bound
import QtQuick
import Tessaly
import QtQuick.Controls

// The single screen over the editor state: the top bar with the toolbar,
// the file strip, the notice of files changed on disk and the group list,
// the floating "+", the bottom bar and the message bar. Each part gets the
// owners it shows.
Item {
    id: root

    required property MyHomePageState state
    // The sheets, for the tests and tools that drive them: each is null
    // until it is built (see finishSheets).
    readonly property alias editSheet: editSheetLoader.item
    readonly property alias addSheet: addSheetLoader.item
    readonly property alias downloadSheet: downloadSheetLoader.item
    readonly property alias replaceSheet: replaceSheetLoader.item
    readonly property alias saveReviewSheet: saveReviewSheetLoader.item
    readonly property alias conflictSheet: conflictSheetLoader.item
    readonly property alias groupList: groupList
    readonly property alias languagesPopup: languagesPopupLoader.item
    // Set while a popup of the window, such as the close prompt, is open.
    property bool promptOpen: false
    // Set once the window has drawn its first frame: what is not needed for
    // that frame, nor as a set opens, is built from then on.
    property bool windowShown: false
    // A sheet covers the screen, or the page's own question before a save.
    readonly property bool sheetOpen: sheetLoaders.some(loader => loader !== languagesPopupLoader
        && (loader.item?.visible ?? false))
    readonly property var sheetLoaders: [editSheetLoader, addSheetLoader, downloadSheetLoader,
        replaceSheetLoader, saveReviewSheetLoader, conflictSheetLoader, overwritePromptLoader, languagesPopupLoader]
    // Tooltips go while a sheet or a prompt covers the screen.
    readonly property bool tipsShown: !promptOpen && !sheetOpen

    function sheetFor(sheet) {
        switch (sheet) {
        case SheetRouter.EditSheet:
            return editSheetLoader.ready()
        case SheetRouter.AddSheet:
        case SheetRouter.RenameSheet:
            return addSheetLoader.ready()
        case SheetRouter.DownloadSheet:
            return downloadSheetLoader.ready()
        case SheetRouter.ReplaceSheet:
            return replaceSheetLoader.ready()
        case SheetRouter.SaveReviewSheet:
            return saveReviewSheetLoader.ready()
        case SheetRouter.ConflictSheet:
            return conflictSheetLoader.ready()
        case SheetRouter.OverwritePrompt:
            return overwritePromptLoader.ready()
        case SheetRouter.LanguagesPopup:
            return languagesPopupLoader.ready()
        }
    }

    // Every sheet built now, those still on their way at once.
    function finishSheets() {
        for (const loader of sheetLoaders)
            loader.ready()
    }

    // The desktop's dialogs where an export is saved and a returned file picked.
    Component.onCompleted: ExchangeDialogs.installIfNone()

    // The grid's columns split the screen's width.
    Binding {
        target: root.state.grid
        property: "viewportWidth"
        value: root.width
    }

    Connections {
        target: root.state.loader
        // A set just opened takes the keys, wherever the pointer opened it from.
        function onLoadFinished() { if (root.state.set.open) groupList.forceActiveFocus() }
    }
    Connections {
        target: root.state.sheetRouter
        function onSheetRequested(sheet) { root.sheetFor(sheet).open() }
    }
    Connections {
        target: root.state.list
        function onRowRevealRequested(row) { groupList.positionViewAtIndex(row, ListView.Contain) }
    }

    Rectangle {
        objectName: "screenBackground"
        anchors.fill: parent
        color: root.state.theme.screenBackground
    }

    Rectangle {
        id: topBar

        objectName: "topBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        color: root.state.theme.accent

        MainActions {
            anchors.fill: parent
            anchors.leftMargin: 16
            set: root.state.set
            loader: root.state.loader
            saver: root.state.saver
            sourceSave: root.state.sourceSave
            search: root.state.search
            matches: root.state.matches
            review: root.state.review
            list: root.state.list
            closeGuard: root.state.closeGuard
            theme: root.state.theme
            tipsShown: root.tipsShown
            onResetRequested: root.state.closeGuard.requestReset()
        }
    }

    FileStrip {
        id: fileStrip
        windowShown: root.windowShown
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: root.state.set.open
        set: root.state.set
        loader: root.state.loader
        progress: root.state.progress
        languages: root.state.languages
        editor: root.state.editor
        exchange: root.state.exchange
        grid: root.state.grid
        theme: root.state.theme
        tipsShown: root.tipsShown
        onLanguagesRequested: root.state.sheetRouter.showLanguages()
    }

    DiskChangeBar {
        id: diskChangeBar
        anchors.top: fileStrip.visible ? fileStrip.bottom : topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        reloader: root.state.reloader
    }

    GroupList {
        id: groupList
        windowShown: root.windowShown
        anchors.top: diskChangeBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        set: root.state.set
        list: root.state.list
        keyboard: root.state.keyboard
        editor: root.state.editor
        editController: root.state.editController
        addController: root.state.addController
        renameController: root.state.renameController
        grid: root.state.grid
        theme: root.state.theme
        tipsShown: root.tipsShown
        // The last rows scroll up clear of the floating "+" and the sideways scroll bar.
        bottomMargin: bottomBar.y - addButton.y + 8
    }

    // One sideways scroll bar for the strip and every row, under the file columns.
    AppScrollBar {
        objectName: "gridScrollBar"
        orientation: Qt.Horizontal
        x: root.state.grid.pinnedWidth
        width: parent.width - x
        anchors.bottom: groupList.bottom
        visible: root.state.set.open && root.state.grid.scrolls
        size: root.state.grid.scrollBarSize
        position: root.state.grid.scrollBarPosition
        // Only a drag moves the columns; other changes came from them.
        onPositionChanged: {
            if (pressed)
                root.state.grid.scrollBarPosition = position
        }
    }

    Rectangle {
        objectName: "loadProgress"
        anchors.centerIn: parent
        visible: root.state.loader.loadProgress !== ""
        width: progressLabel.implicitWidth + 32
        height: 40
        radius: 4
        color: "#323232"

        Label {
            id: progressLabel
            anchors.centerIn: parent
            text: root.state.loader.loadProgress
            color: Colors.white
        }
    }

    AddButton {
        id: addButton
        windowShown: root.windowShown
        anchors.right: parent.right
        anchors.rightMargin: 80
        anchors.bottom: bottomBar.top
        anchors.bottomMargin: 16
        visible: root.state.set.open
        enabled: root.state.set.open
        theme: root.state.theme
        onClicked: root.state.addController.openForGroup()
    }

    BottomBar {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        theme: root.state.theme
        onDownloadRequested: root.state.sheetRouter.showDownload()
    }

    // The sheets and the languages popup are built behind the window's first frames.
    component SheetLoader: DeferredLoader {
        started: root.windowShown
    }
    Connections {
        id: firstFrame
        target: root.Window.window
        function onFrameSwapped() {
            firstFrame.enabled = false
            root.windowShown = true
        }
    }

    SheetLoader {
        id: editSheetLoader
        file: Qt.resolvedUrl("sheets/EditSheet.qml")
        initial: ({parent: root, controller: root.state.editController, theme: root.state.theme})
    }
    SheetLoader {
        id: addSheetLoader
        file: Qt.resolvedUrl("sheets/AddSheet.qml")
        initial: ({parent: root, adder: root.state.addController, renamer: root.state.renameController,
            router: root.state.sheetRouter, theme: root.state.theme})
    }
    SheetLoader {
        id: downloadSheetLoader
        file: Qt.resolvedUrl("sheets/DownloadSheet.qml")
        initial: ({parent: root, theme: root.state.theme})
    }
    SheetLoader {
        id: replaceSheetLoader
        file: Qt.resolvedUrl("sheets/ReplaceSheet.qml")
        initial: ({parent: root, replacer: root.state.replacer, theme: root.state.theme})
    }
    SheetLoader {
        id: saveReviewSheetLoader
        file: Qt.resolvedUrl("sheets/SaveReviewSheet.qml")
        initial: ({parent: root, review: root.state.sourceSave, theme: root.state.theme})
    }
    SheetLoader {
        id: conflictSheetLoader
        file: Qt.resolvedUrl("sheets/ConflictSheet.qml")
        initial: ({parent: root, reloader: root.state.reloader, theme: root.state.theme})
    }
    SheetLoader {
        id: overwritePromptLoader
        file: Qt.resolvedUrl("sheets/OverwritePrompt.qml")
        initial: ({parent: root, saver: root.state.saver})
    }
    SheetLoader {
        id: languagesPopupLoader
        file: Qt.resolvedUrl("strip/LanguagesPopup.qml")
        initial: ({parent: root, x: 16, languages: root.state.languages, grid: root.state.grid})
    }
    // Under the file strip, which shows once a set is open.
    Binding {
        target: languagesPopupLoader.item
        property: "y"
        value: topBar.height + fileStrip.height
        when: languagesPopupLoader.item !== null
    }

    // In the window's overlay, so that a message of the add sheet shows over it.
    MessageBar {
        notices: root.state.notices
        windowShown: root.windowShown
        parent: Overlay.overlay
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        anchors.bottomMargin: bottomBar.height + 8
        z: 100
    }
}
