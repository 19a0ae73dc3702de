import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// A source changed on disk while the set is open: the window says so, its
// reload keeps the user's edits, and where a string changed on both sides
// the conflict sheet asks which text stays. Then the save into the sources,
// reviewed first, writes exactly that.
WindowTestCase {
    id: testCase
    property int run: 0

    // en.json and de.json in a folder of their own, open in a new window.
    function openSet() {
        run += 1
        const folder = "disk" + run + "/"
        const paths = [
            TestSupport.writeTempFile(folder + "en.json", '{\n  "menu": {\n    "open": "Open",\n    "quit": "Quit"\n  }\n}\n'),
            TestSupport.writeTempFile(folder + "de.json", '{\n  "menu": {\n    "open": "Öffnen",\n    "quit": "Beenden"\n  }\n}\n'),
        ]
        TestSupport.setLaunchFiles(paths)
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        app.page.finishSheets()
        state = app.state
        tryVerify(() => state.set.open, 5000)
        waitForRendering(app.contentItem)
        return paths
    }

    // The text the edit sheet shows for menu/`key` in file `file`, its sheet closed again.
    function shownText(key, file) {
        state.editController.open(Probe.groupIndex(state.set, "menu"), [key])
        const text = state.sheetFields.valueControllers[file].text
        app.page.editSheet.close()
        tryVerify(() => !app.page.editSheet.visible)
        return text
    }

    function editText(key, file, text) {
        state.editController.open(Probe.groupIndex(state.set, "menu"), [key])
        state.sheetFields.valueControllers[file].text = text
        verify(state.editController.save())
        app.page.editSheet.close()
        tryVerify(() => !app.page.editSheet.visible)
    }

    // Ctrl+Shift+S, the review, then Ctrl+Enter: the save into the sources.
    function saveIntoSources(expectedRows) {
        keySequence("Ctrl+Shift+S")
        const sheet = app.page.saveReviewSheet
        tryVerify(() => sheet.opened, 5000, "the review opens")
        const list = itemInWindow("reviewList", sheet.contentItem)
        compare(list.count, expectedRows)
        finished.clear()
        keySequence("Ctrl+Return")
        tryVerify(() => !sheet.visible)
        finished.wait(5000)
        compare(finished.signalArguments[0][0], "")
    }

    name: "ChangesOnDisk"
    when: windowShown

    Component {
        id: appComponent
        MyApp {}
    }

    SignalSpy {
        id: finished
        target: testCase.state ? testCase.state.saver : null
        signalName: "saveFinished"
    }

    function test_aChangeOnDiskIsReloadedWithTheEditKept() {
        const paths = openSet()
        const bar = itemInWindow("diskChangeBar")
        verify(!bar.visible)
        editText("open", 0, "Open…")

        verify(TestSupport.replaceFile(paths[0], '{\n  "menu": {\n    "open": "Open",\n    "quit": "Exit"\n  }\n}\n'))
        tryVerify(() => bar.visible, 5000, "the window says so")
        compare(itemInWindow("diskChangeText").text,
            "en.json changed on disk since it was read. Reload it to see the change, with your edits kept.")
        verify(bar.height > 0)

        mouseClick(itemInWindow("reloadButton"))
        tryVerify(() => !bar.visible, 5000)
        verify(!app.page.conflictSheet.visible, "nothing to pick")
        compare(shownText("open", 0), "Open…")
        compare(shownText("quit", 0), "Exit")
        verify(Probe.modified(state.set), "the edit is still to be saved")

        // The review lists the edit alone: the pulled text is the file's own now.
        saveIntoSources(2)
        compare(TestSupport.readFile(paths[0]), '{\n  "menu": {\n    "open": "Open…",\n    "quit": "Exit"\n  }\n}\n')
        verify(!Probe.modified(state.set))
        wait(500)
        verify(!bar.visible, "the window's own save is no change on disk")
    }

    function test_aConflictingEditWaitsForAPick() {
        const paths = openSet()
        editText("open", 1, "Öffnen…")
        verify(TestSupport.replaceFile(paths[1], '{"menu": {"open": "Datei öffnen", "quit": "Ende"}}'))
        const bar = itemInWindow("diskChangeBar")
        tryVerify(() => bar.visible, 5000)

        const sheet = app.page.conflictSheet
        for (const dismiss of [true, false]) {
            mouseClick(itemInWindow("reloadButton"))
            tryVerify(() => sheet.opened, 5000, "the conflict sheet opens")
            const list = itemInWindow("conflictList", sheet.contentItem)
            compare(list.count, 1)
            list.forceLayout()
            const row = list.itemAtIndex(0)
            compare(itemInWindow("conflictPath", row).text, 'de.json  \u00b7  "menu" \u203a "open"')
            const mine = itemInWindow("pickMine", row)
            const theirs = itemInWindow("pickTheirs", row)
            compare(mine.text, "Öffnen…")
            compare(theirs.text, "Datei öffnen")
            verify(!mine.checked && !theirs.checked, "nothing is picked for the user")
            const reload = itemInWindow("conflictReloadButton", sheet.contentItem)
            verify(!reload.enabled)
            if (dismiss) {
                keyClick(Qt.Key_Escape)
                tryVerify(() => !sheet.visible)
                verify(bar.visible, "still changed on disk")
                compare(shownText("quit", 1), "Beenden", "nothing reloaded")
                continue
            }
            mouseClick(mine)
            verify(mine.checked)
            verify(reload.enabled)
            mouseClick(reload)
            tryVerify(() => !sheet.visible)
        }
        tryVerify(() => !bar.visible, 5000)
        compare(shownText("open", 1), "Öffnen…")
        compare(shownText("quit", 1), "Ende")
        saveIntoSources(2)
        compare(TestSupport.readFile(paths[1]), '{"menu": {"open": "Öffnen…", "quit": "Ende"}}')
    }
}
