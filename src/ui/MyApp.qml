import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T

// The application window: title, theme and the only screen, over the
// editor state built for it.
ApplicationWindow {
    id: root

    required property MyHomePageState state
    property alias page: page
    // The question before closing on unsaved changes, built when first asked:
    // its file is loaded then too, not on the way to the window's first frame.
    property T.Dialog closePrompt: null
    readonly property bool promptShown: closePrompt?.visible ?? false

    width: 1280
    height: 800
    visible: true
    title: "tessaly"

    // One light theme from the seed colour; the darkmode toggle never changes it.
    Material.theme: Material.Light
    Material.primary: Colors.themeSeed
    Material.accent: Colors.themeSeed

    onClosing: close => close.accepted = root.state.closeGuard.mayClose()

    MyHomePage {
        id: page
        anchors.fill: parent
        state: root.state
        promptOpen: root.promptShown
    }

    Connections {
        target: root.state.closeGuard
        function onPromptRequested() {
            if (!root.closePrompt)
                root.closePrompt = Qt.createComponent("ClosePrompt.qml").createObject(root.contentItem,
                    {guard: root.state.closeGuard})
            root.closePrompt.open()
        }
        function onCloseApproved() { root.close() }
    }

    // Files dropped onto the window open like files picked in the dialog.
    DropArea {
        anchors.fill: parent
        enabled: root.state.loader.openEnabled
        onDropped: drop => {
            if (drop.hasUrls) {
                root.state.loader.openUrls(drop.urls)
                drop.accept(Qt.CopyAction)
            }
        }
    }

    // The window is the application's only one; the shortcuts hold in its popups too.
    Shortcut {
        sequence: "Ctrl+O"
        context: Qt.ApplicationShortcut
        enabled: root.state.loader.openEnabled
        onActivated: root.state.loader.open()
    }
    Shortcut {
        sequence: "Ctrl+Shift+O"
        context: Qt.ApplicationShortcut
        enabled: root.state.loader.openEnabled
        onActivated: root.state.loader.openFolder()
    }
    Shortcut {
        sequence: "Ctrl+S"
        context: Qt.ApplicationShortcut
        enabled: root.state.saver.saveEnabled
        onActivated: root.state.saver.save()
    }
    Shortcut {
        sequence: "Ctrl+Shift+S"
        context: Qt.ApplicationShortcut
        enabled: root.state.saver.saveIntoSourcesEnabled && !page.sheetOpen
        onActivated: root.state.sourceSave.request()
    }
    // Outside a text field, whose own undo comes first, and while no sheet is open.
    // StandardKey, the platform's key sequences, is an enumeration this qmllint does not know.
    Shortcut {
        sequences: [StandardKey.Undo] // qmllint disable unqualified
        context: Qt.ApplicationShortcut
        enabled: root.state.editor.canUndo && !page.sheetOpen && !root.promptShown
        onActivated: root.state.editor.undo()
    }
    Shortcut {
        sequences: [StandardKey.Redo, "Ctrl+Y"] // qmllint disable unqualified
        context: Qt.ApplicationShortcut
        enabled: root.state.editor.canRedo && !page.sheetOpen && !root.promptShown
        onActivated: root.state.editor.redo()
    }
    // The next or previous string left to translate in the languages shown, as the list's current row.
    Shortcut {
        sequence: "F8"
        context: Qt.ApplicationShortcut
        enabled: root.state.set.open && !page.sheetOpen && !root.promptShown
        onActivated: if (root.state.toDo.next()) page.groupList.forceActiveFocus()
    }
    Shortcut {
        sequence: "Shift+F8"
        context: Qt.ApplicationShortcut
        enabled: root.state.set.open && !page.sheetOpen && !root.promptShown
        onActivated: if (root.state.toDo.previous()) page.groupList.forceActiveFocus()
    }
    // Find and replace starts from the text being searched for.
    Shortcut {
        sequence: "Ctrl+H"
        context: Qt.ApplicationShortcut
        enabled: root.state.set.open && !page.sheetOpen && !root.promptShown
        onActivated: root.state.replacer.start(root.state.search.searchController.text)
    }
    // The next and previous match of the search, wherever the keys are.
    Shortcut {
        sequence: "F3"
        context: Qt.ApplicationShortcut
        enabled: root.state.matches.canStep && !page.sheetOpen && !root.promptShown
        onActivated: root.state.matches.next()
    }
    Shortcut {
        sequence: "Shift+F3"
        context: Qt.ApplicationShortcut
        enabled: root.state.matches.canStep && !page.sheetOpen && !root.promptShown
        onActivated: root.state.matches.previous()
    }
    Shortcut {
        sequence: "Ctrl+F"
        context: Qt.ApplicationShortcut
        enabled: root.state.set.open
        onActivated: root.state.search.find()
    }
}
