import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// What a desktop editor does beyond its screen: files from the command line,
// keyboard shortcuts, and no lost work when the window is closed.
WindowTestCase {
    id: testCase

    function tempSet(files) {
        return Object.keys(files).map(name => TestSupport.writeTempFile(name, files[name]))
    }

    function createApp() {
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        state = app.state
        messages.target = state.notices
        loaded.target = state.loader
        // The launch files load off the GUI thread: nothing has arrived yet.
        messages.clear()
        loaded.clear()
    }

    function openWithUnsavedChange() {
        TestSupport.setLaunchFiles(tempSet({"en.json": '{"menu": {"open": "Open", "quit": "Quit"}}'}))
        createApp()
        tryVerify(() => state.set.open, 5000)
        state.editor.deleteItem(Probe.groupIndex(state.set, "menu"), ["open"])
        verify(state.set.hasUnsavedChanges)
    }

    name: "Desktop"
    when: windowShown

    Component {
        id: appComponent
        MyApp {}
    }

    SignalSpy {
        id: messages
        signalName: "messageShown"
    }

    SignalSpy {
        id: loaded
        signalName: "loadFinished"
    }

    function test_filesFromTheCommandLine_data() {
        return [
            {tag: "good set", files: {"en.json": '{"a": {}}', "de.json": '{"a": {}}'}, open: true, message: ""},
            {tag: "bad set", files: {"en.json": '{"a": {}}', "fr.json": '{"b": {}}'}, open: false,
                message: () => 'Not supported: the files dont match\nfr.json has "b" where en.json has "a" (group 1)'},
            {tag: "no arguments", files: {}, open: false, message: ""},
        ]
    }

    function test_filesFromTheCommandLine(data) {
        const paths = tempSet(data.files)
        TestSupport.setLaunchFiles(paths)
        createApp()
        if (paths.length > 0)
            tryCompare(loaded, "count", 1, 5000)
        compare(state.set.open, data.open)
        if (data.open)
            compare(state.set.fileNames.length, paths.length)
        compare(messages.count, data.message ? 1 : 0)
        if (!data.message)
            return
        compare(messages.signalArguments[0][0], data.message(paths))
        // Both lines show whole in the message bar.
        const bar = findInWindow("messageBar")
        const text = findInWindow("messageText")
        verify(bar.visible)
        verify(text.lineCount >= 2)
        verify(!text.truncated)
        verify(bar.height >= text.contentHeight, "the bar grows with its lines")
    }

    function test_shortcutsOnlyWhileTheirButtonIsEnabled() {
        TestSupport.setLaunchFiles([])
        createApp()
        waitForRendering(app.contentItem)
        TestSupport.setPickedFiles(tempSet({"en.json": '{"menu": {"open": "Open"}}'}))

        keySequence("Ctrl+F")
        verify(!state.search.searchMode, "search is disabled with nothing open")
        keySequence("Ctrl+S")
        verify(!Probe.saving(state.saver))
        keySequence("Ctrl+O")
        loaded.wait(5000)
        verify(state.set.open)

        loaded.clear()
        keySequence("Ctrl+O")
        wait(50)
        compare(loaded.count, 0, "open is disabled while a set is open")

        // One Ctrl+F turns search on and takes what is typed next.
        keySequence("Ctrl+F")
        verify(state.search.searchMode)
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_A)
        compare(Probe.searchText(state.search), "ha")
        // With search on, Ctrl+F brings the cursor back from elsewhere.
        findInWindow("groupList").forceActiveFocus()
        keySequence("Ctrl+F")
        verify(state.search.searchMode, "a second Ctrl+F keeps search on")
        verify(findInWindow("searchField").activeFocus)
        keyClick(Qt.Key_L)
        compare(Probe.searchText(state.search), "hal")

        state.editor.deleteItem(Probe.groupIndex(state.set, "menu"), ["open"])
        keySequence("Ctrl+S")
        tryVerify(() => !state.set.hasUnsavedChanges, 5000)
        compare(TestSupport.readFile(state.set.filePaths[0] + ".1.json"), '{\n    "menu": {}\n}')
    }

    function test_closingAsksOnlyWithUnsavedChanges() {
        TestSupport.setLaunchFiles([])
        createApp()
        app.close()
        verify(!app.visible, "nothing to lose: closes at once")

        openWithUnsavedChange()
        app.close()
        verify(app.visible)
        const prompt = findInWindow("closePrompt")
        tryVerify(() => prompt.opened)
        mouseClick(findInWindow("closePromptCancel"))
        tryVerify(() => !prompt.visible)
        verify(app.visible, "Cancel stays")
        verify(state.set.hasUnsavedChanges)

        app.close()
        tryVerify(() => prompt.opened)
        mouseClick(findInWindow("closePromptSave"))
        tryVerify(() => !app.visible, 5000)
        verify(TestSupport.exists(state.set.filePaths[0] + ".1.json"), "Save wrote the files before closing")
    }

    function test_fileNameShowsItsFullPathOnHover() {
        const paths = tempSet({"en.json": '{"a": {}}'})
        TestSupport.setLaunchFiles(paths)
        createApp()
        tryCompare(loaded, "count", 1, 5000)
        waitForRendering(app.contentItem)
        const name = findChild(findChild(app.contentItem, "fileStrip").headOf(0), "fileName")
        verify(name && name.visible)
        mouseMove(name, name.width / 2, name.height / 2)
        tryVerify(() => name.ToolTip.visible, 3000)
        compare(name.ToolTip.text, paths[0])
    }

    function test_cutKeysAndTextsShowWholeOnHover() {
        const longText = "A text far too long for its cell, so that the cell cuts it with an ellipsis "
            + "and the whole of it shows only in the tooltip"
        TestSupport.setLaunchFiles(tempSet({"en.json": JSON.stringify({"menu": {
            "a.key.that.is.far.too.long.for.its.cell.so.it.is.cut": longText, "short": "Hi"}})}))
        createApp()
        tryCompare(loaded, "count", 1, 5000)
        app.width = 500
        state.list.toggleGroup(0)
        const list = findChild(app.contentItem, "groupList")
        const rowOf = position => {
            const row = Probe.headerRow(state.list.model, 0) + 1 + position
            list.positionViewAtIndex(row, ListView.Contain)
            list.forceLayout()
            tryVerify(() => list.itemAtIndex(row), 10000)
            return list.itemAtIndex(row)
        }
        waitForRendering(app.contentItem)
        const cases = [
            {position: 0, part: "key", shows: true, text: "a.key.that.is.far.too.long.for.its.cell.so.it.is.cut"},
            {position: 0, part: "text", shows: true, text: longText},
            {position: 1, part: "key", shows: false},
            {position: 1, part: "text", shows: false},
        ]
        for (const c of cases) {
            const row = rowOf(c.position)
            const part = c.part === "key" ? Probe.cellRect(row, -1) : Probe.cellRect(row, 0)
            const tip = findChild(row, "rowTip")
            mouseMove(row, part.x + part.width / 2, part.y + part.height / 2)
            if (c.shows) {
                tryVerify(() => tip.ToolTip.visible, 10000, c.part)
                compare(tip.ToolTip.text, c.text)
                // The tooltip stands over the part it names.
                compare(tip.mapToItem(row, 0, 0), Qt.point(part.x, part.y))
            } else {
                wait(800)
                verify(!tip.ToolTip.visible, c.part + " fits and shows no tooltip")
            }
            mouseMove(app.contentItem, 1, 1)
            tryVerify(() => !tip.ToolTip.visible, 10000)
        }
    }

    // A tooltip goes with its control's hover, with its control's enabling
    // and when a sheet covers the screen, wherever the mouse stays.
    function test_tooltipsGoWhenTheirControlIsDisabledOrASheetOpens() {
        TestSupport.setLaunchFiles([])
        createApp()
        waitForRendering(app.contentItem)
        const open = findInWindow("openButton")
        // The offscreen platform turns the controls' hover effects off.
        open.hoverEnabled = true
        mouseMove(open, open.width / 2, open.height / 2)
        tryVerify(() => open.ToolTip.visible, 3000)
        Probe.openFiles(state.loader, tempSet({"en.json": '{"menu": {"open": "Open"}}'}))
        tryCompare(loaded, "count", 1, 5000)
        verify(!open.enabled)
        tryVerify(() => !open.ToolTip.toolTip.visible, 3000, "a disabled control shows no tooltip")

        waitForRendering(app.contentItem)
        const name = findChild(findInWindow("fileStrip").headOf(0), "fileName")
        mouseMove(name, name.width / 2, name.height / 2)
        tryVerify(() => name.ToolTip.visible, 3000)
        state.sheetRouter.showDownload()
        tryVerify(() => !name.ToolTip.toolTip.visible, 3000, "a sheet covers the tooltip's control")
    }

    // A row whose tooltip shows can go from under the mouse (its group
    // collapses, the list lets it go); the tooltip goes with it, quietly.
    function test_aShownTooltipGoesWithItsRow() {
        const longText = "A text far too long for its cell, so that the cell cuts it with an ellipsis "
            + "and the whole of it shows only in the tooltip"
        TestSupport.setLaunchFiles(tempSet({"en.json": JSON.stringify({"menu": {"k": longText}})}))
        createApp()
        tryCompare(loaded, "count", 1, 5000)
        app.width = 500
        state.list.toggleGroup(0)
        const list = findChild(app.contentItem, "groupList")
        list.forceLayout()
        tryVerify(() => list.itemAtIndex(1), 5000)
        waitForRendering(app.contentItem)
        const row = list.itemAtIndex(1)
        const tip = findChild(row, "rowTip")
        const cell = Probe.cellRect(row, 0)
        mouseMove(row, cell.x + cell.width / 2, cell.y + cell.height / 2)
        tryVerify(() => tip.ToolTip.visible, 5000)
        state.list.toggleGroup(0)
        waitForRendering(app.contentItem)
        tryVerify(() => !tip.ToolTip.toolTip.visible, 3000)
        app.close()
    }
}
