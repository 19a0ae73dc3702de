import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// The edit sheet on a plural's row, on the real window: a field per form
// each language needs, labelled with its category; Tab walks them and
// Ctrl+Enter saves them.
WindowTestCase {
    id: testCase

    function open(languages) {
        loaded.clear()
        Probe.openFiles(state.loader, languages.map(language => TestSupport.writeTempFile("plurals/" + language + ".json",
            TestSupport.readFile(TestSupport.fixture("pluralwin/" + language + ".json")))))
        loaded.wait(10000)
        verify(state.set.open)
    }

    // Every value row of the open sheet, built: [file, form, text].
    function valueRows(popup) {
        const rows = item("valueRows", popup.contentItem)
        rows.forceLayout()
        const shown = []
        for (let i = 0; i < rows.count; ++i) {
            rows.positionViewAtIndex(i, ListView.Contain)
            const row = rows.itemAtIndex(i)
            shown.push([row.file, item("valueForm", row).visible ? item("valueForm", row).text : "",
                item("valueArea", row).text])
        }
        return shown
    }

    function init() {
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        app.page.finishSheets()
        state = app.state
        waitForRendering(app.contentItem)
    }

    name: "Plurals"
    when: windowShown

    Component {
        id: appComponent
        MyApp {}
    }

    SignalSpy {
        id: loaded
        target: testCase.state?.loader ?? null
        signalName: "loadFinished"
    }

    function test_theSheetOfAPluralGivesRussianFourFieldsAndJapaneseOne() {
        open(["en", "ru", "ja"])
        state.editController.open(0, ["items_other"])
        const edit = app.page.editSheet
        tryVerify(() => edit.opened, 3000)
        compare(item("sheetTitle", edit.contentItem).text, "EDIT PLURAL")
        compare(item("editStringKey", edit.contentItem).text, "items")
        verify(item("editStringKey", edit.contentItem).readOnly)
        const rows = valueRows(edit)
        compare(rows.filter(row => row[0] === 1).map(row => row[1]), ["one", "few", "many", "other"])
        compare(rows.filter(row => row[0] === 2).map(row => row[1]), ["other"])
        compare(rows.filter(row => row[0] === 2)[0][2], "{{count}} 個")

        // The cursor starts in Russian's lacking "many"; typing there and Ctrl+Enter saves it.
        const list = item("valueRows", edit.contentItem)
        const many = list.itemAtIndex(state.editController.focusRow)
        compare(item("valueForm", many).text, "many")
        tryVerify(() => item("valueArea", many).activeFocus, 2000)
        for (const character of "x")
            keyClick(character)
        keyClick(Qt.Key_Tab)
        verify(item("valueArea", list.itemAtIndex(state.editController.focusRow + 1)).activeFocus, "Tab goes to Russian's other")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryVerify(() => !edit.visible, 3000)
        verify(state.editor.canUndo, "saved as a step on the history")
    }
}
