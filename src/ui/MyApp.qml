import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// The application window: title, theme and the only screen.
ApplicationWindow {
    id: root

    property alias page: page

    width: 1280
    height: 800
    visible: true
    title: "tessaly"

    // One light theme from the seed colour; the darkmode toggle never changes it.
    Material.theme: Material.Light
    Material.primary: Colors.themeSeed
    Material.accent: Colors.themeSeed

    onClosing: close => close.accepted = closeGuard.mayClose()

    MyHomePage {
        id: page
        anchors.fill: parent
        promptOpen: closePrompt.visible
        onResetRequested: closeGuard.requestReset()
    }

    CloseGuard {
        id: closeGuard
        state: page.state
        onPromptRequested: closePrompt.open()
        onCloseApproved: root.close()
    }

    ClosePrompt {
        id: closePrompt
        guard: closeGuard
    }

    // Files dropped onto the window open like files picked in the dialog.
    DropArea {
        anchors.fill: parent
        enabled: page.state.openEnabled
        onDropped: drop => {
            if (drop.hasUrls) {
                page.state.openUrls(drop.urls)
                drop.accept(Qt.CopyAction)
            }
        }
    }

    // The window is the application's only one; the shortcuts hold in its popups too.
    Shortcut {
        sequence: "Ctrl+O"
        context: Qt.ApplicationShortcut
        enabled: page.state.openEnabled
        onActivated: page.state.open()
    }
    Shortcut {
        sequence: "Ctrl+S"
        context: Qt.ApplicationShortcut
        enabled: page.state.saveEnabled
        onActivated: page.state.save()
    }
    // Outside a text field, whose own undo comes first, and while no sheet is open.
    Shortcut {
        sequences: [StandardKey.Undo]
        context: Qt.ApplicationShortcut
        enabled: page.state.canUndo && !page.sheetOpen && !closePrompt.visible
        onActivated: page.state.undo()
    }
    Shortcut {
        sequences: [StandardKey.Redo, "Ctrl+Y"]
        context: Qt.ApplicationShortcut
        enabled: page.state.canRedo && !page.sheetOpen && !closePrompt.visible
        onActivated: page.state.redo()
    }
    Shortcut {
        sequence: "Ctrl+F"
        context: Qt.ApplicationShortcut
        enabled: page.state.searchEnabled
        onActivated: page.state.findShortcut()
    }
}
