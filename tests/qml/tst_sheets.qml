import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// The three sheets and "+ lang", driven with clicks and keys on the real
// window: what the sheets show, what their buttons store, and that every
// dismissal stores nothing.
WindowTestCase {
    id: testCase

    function sheet(name) {
        return app.page[name]
    }

    // Files named behind a backslash show their short names.
    function languageFile(language) {
        return TestSupport.writeTempFile("set\\" + language + ".json",
            TestSupport.readFile(TestSupport.fixture("screen/" + language + ".json")))
    }

    function open(languages) {
        loaded.clear()
        Probe.openFiles(state.loader, languages.map(languageFile))
        loaded.wait(10000)
        verify(state.set.open)
    }

    // The string row at `position` of group 0, expanded and built.
    function menuRow(position) {
        if (!Probe.isGroupExpanded(state.list.model, 0))
            state.list.toggleGroup(0)
        const list = item("groupList")
        list.positionViewAtIndex(1 + position, ListView.Contain)
        list.forceLayout()
        return list.itemAtIndex(1 + position)
    }

    // The value fields of an open sheet, in file order.
    function valueAreas(popup) {
        const rows = item("valueRows", popup.contentItem)
        rows.forceLayout()
        const areas = []
        for (let i = 0; i < rows.count; ++i) {
            rows.positionViewAtIndex(i, ListView.Contain)
            areas.push(item("valueArea", rows.itemAtIndex(i)))
        }
        return areas
    }

    function typeInto(field, text) {
        mouseClick(field)
        keySequence(StandardKey.SelectAll)
        for (const character of text)
            keyClick(character)
    }

    // The first file's text that a string row of group 0 shows.
    function firstCell(position) {
        return Probe.cells(menuRow(position).content)[0]
    }

    // A tap on a string row's key opens its edit sheet.
    function tapKey(row) {
        const key = Probe.cellRect(row, -1)
        mouseClick(row, key.x + key.width / 2, key.y + key.height / 2)
    }

    function init() {
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        app.page.finishSheets()
        state = app.state
        waitForRendering(app.contentItem)
    }

    name: "Sheets"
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

    SignalSpy {
        id: languagesAdded
        target: testCase.state?.loader ?? null
        signalName: "addLanguageFinished"
    }

    // A set just opened has the closed edit sheet's rows built over the
    // frames that follow, out of view, as many as the sheet shows; the
    // sheet then opens on those rows.
    function test_theClosedEditSheetBuildsItsRowsAheadAndOpensOnThem() {
        const languages = ["en", "de", "es", "fr", "it", "nl", "pt", "sv", "da", "fi", "pl", "cs"]
        const edit = sheet("editSheet")
        const rows = item("valueRows", edit.contentItem)
        let builtAsItOpened = -1
        const countBuilt = () => {
            builtAsItOpened = 0
            for (let row = 0; row < rows.count; ++row)
                builtAsItOpened += rows.itemAtIndex(row) !== null ? 1 : 0
        }
        state.loader.loadFinished.connect(countBuilt)
        loaded.clear()
        Probe.openFiles(state.loader, languages.map(language => TestSupport.writeTempFile("ahead/" + language + ".json",
            JSON.stringify({"menu": {"open": "Open in " + language}}))))
        loaded.wait(10000)
        state.loader.loadFinished.disconnect(countBuilt)
        compare(rows.count, languages.length)
        verify(builtAsItOpened <= 1, builtAsItOpened + " rows built in the frame that opened the set")
        const shown = [0, 1, 2, 3, 4, 5]
        tryVerify(() => shown.every(row => rows.itemAtIndex(row) !== null), 2000, "the rows the sheet shows are built")
        const built = shown.map(row => rows.itemAtIndex(row))
        tapKey(menuRow(0))
        waitOpen(edit)
        compare(shown.map(row => rows.itemAtIndex(row)), built)
        compare(item("valueArea", built[3]).text, "Open in fr")
    }

    function test_editSheetShowsEveryFileAndSaveChangesMarksLater() {
        open(["en", "de", "es"])
        tapKey(menuRow(1))
        const edit = sheet("editSheet")
        waitOpen(edit)
        compare(item("sheetTitle", edit.contentItem).text, "EDIT STRING")
        compare(item("editGroupKey", edit.contentItem).text, "menu")
        compare(item("editStringKey", edit.contentItem).text, "open")
        compare(edit.height, app.height * 0.8)
        compare(item("sheetHeader", edit.contentItem).height, 50)
        compare(item("sheetHeader", edit.contentItem).color, Qt.color("#0d47a1"))
        compare(item("sheetBody", edit.contentItem).color, Qt.color("#9e9e9e"))

        const areas = valueAreas(edit)
        compare(areas.map(area => area.text), ["Open a file", "", "Abrir un archivo"])
        const rows = item("valueRows", edit.contentItem)
        const german = rows.itemAtIndex(1)
        compare(item("valueLabel", german).text, "de.json")
        verify(item("valueNote", german).visible, "de lacks the string")
        compare(item("valueNote", german).text, "missing")
        verify(item("valueHint", german).visible)
        compare(item("valueHint", german).font.pixelSize, 12)
        const field = item("valueField", german)
        compare(field.x + field.width, german.width - 20)
        // A field is as high as its text: one line, with room for a text of many.
        verify(field.height < 60, "a row of one line is short: " + field.height)
        verify(german.activeFocus || item("valueArea", german).activeFocus, "the cursor starts where the text is missing")
        verify(areas[0].readOnly, "the source is read-only until asked for")
        mouseClick(item("editSourceButton", rows.itemAtIndex(0)))
        verify(!areas[0].readOnly)

        typeInto(areas[0], "Open!")
        compare(state.sheetFields.valueControllers[0].text, "Open!")
        mouseClick(item("saveChangesButton", edit.contentItem))
        waitClosed(edit)
        compare(firstCell(1), "Open!")
        verify(!state.set.hasUnsavedChanges, "the mark waits half a second")
        tryVerify(() => state.set.hasUnsavedChanges, 2000)
        verify(item("unsavedMark").visible)
    }

    function test_dismissingTheEditSheetStoresNothing_data() {
        return [{tag: "Cancel"}, {tag: "Escape"}, {tag: "tap outside"}, {tag: "drag down"}]
    }

    function test_dismissingTheEditSheetStoresNothing(data) {
        open(["en", "de", "es"])
        const edit = sheet("editSheet")
        tapKey(menuRow(0))
        waitOpen(edit)
        typeInto(valueAreas(edit)[0], "typed")
        if (data.tag === "Cancel") {
            mouseClick(item("cancelButton", edit.contentItem))
        } else if (data.tag === "Escape") {
            keyClick(Qt.Key_Escape)
        } else if (data.tag === "tap outside") {
            mouseClick(app.contentItem, app.width / 2, 20)
        } else {
            const header = item("sheetHeader", edit.contentItem)
            mouseDrag(header, header.width / 2, 10, 0, app.height * 0.6)
        }
        waitClosed(edit)
        compare(firstCell(0), "Hello")
        wait(700)
        verify(!state.set.hasUnsavedChanges)

        // Opening again shows the stored text, not what was typed.
        tapKey(menuRow(0))
        waitOpen(edit)
        compare(valueAreas(edit)[0].text, "Hello")
    }

    function test_addGroupAddsKeepsTheSheetOpenAndEmptiesItsFields() {
        open(["en", "de", "es"])
        mouseClick(item("addButton"))
        const add = sheet("addSheet")
        waitOpen(add)
        compare(item("sheetTitle", add.contentItem).text, "ADD GROUP")
        const groupKey = item("groupKeyField", add.contentItem)
        const stringKey = item("stringKeyField", add.contentItem)
        verify(groupKey.enabled)
        verify(groupKey.activeFocus, "the group key is the first to type")
        compare(groupKey.font.weight, Font.Normal)
        verify(!groupKey.font.italic)
        compare(groupKey.horizontalAlignment, TextInput.AlignHCenter)
        compare(groupKey.inputMethodHints & Qt.ImhNoPredictiveText, Qt.ImhNoPredictiveText)

        typeInto(groupKey, "help")
        typeInto(stringKey, "about")
        typeInto(valueAreas(add)[1], "Uber")
        mouseClick(item("sheetAddButton", add.contentItem))

        compare(item("messageText", app.Overlay.overlay).text, 'Added the group "help" with the string "about"')
        verify(add.visible, "the sheet stays open for the next entry")
        compare(stringKey.text, "")
        compare(valueAreas(add).map(area => area.text), ["", "", ""])
        compare(groupKey.text, "help")
        verify(state.set.hasUnsavedChanges)
        compare(Probe.headerRow(state.list.model, 4), state.list.model.rowCount() - 2, "the new group is the last")
        mouseClick(item("sheetCloseButton", add.contentItem))
        waitClosed(add)
    }

    function test_addStringModeShowsTheGroupAndRefusesATakenKey() {
        open(["en", "de", "es"])
        const list = item("groupList")
        mouseClick(item("addStringButton", list.itemAtIndex(0)))
        const add = sheet("addSheet")
        waitOpen(add)
        compare(item("sheetTitle", add.contentItem).text, "ADD STRING")
        const groupKey = item("groupKeyField", add.contentItem)
        const stringKey = item("stringKeyField", add.contentItem)
        compare(groupKey.text, "menu")
        verify(!groupKey.enabled, "the group is given")
        verify(stringKey.activeFocus)
        for (const field of [groupKey, stringKey]) {
            compare(field.font.weight, Font.Bold)
            verify(field.font.italic)
        }
        mouseClick(groupKey)
        verify(!groupKey.activeFocus)

        typeInto(stringKey, "title")
        typeInto(valueAreas(add)[0], "Title")
        mouseClick(item("sheetAddButton", add.contentItem))
        compare(item("messageText", app.Overlay.overlay).text, 'Not supported: the string key "title" already exists')
        compare(stringKey.text, "title", "a refusal keeps the typing")
        verify(!state.set.hasUnsavedChanges)

        // What was typed is gone at the next opening.
        keyClick(Qt.Key_Escape)
        waitClosed(add)
        mouseClick(item("addStringButton", list.itemAtIndex(0)))
        waitOpen(add)
        compare(stringKey.text, "")
        compare(valueAreas(add)[0].text, "")
    }

    function test_downloadSheetOpensWithOrWithoutASet_data() {
        return [{tag: "nothing open", languages: []}, {tag: "a set open", languages: ["en"]}]
    }

    function test_downloadSheetOpensWithOrWithoutASet(data) {
        if (data.languages.length > 0)
            open(data.languages)
        mouseClick(item("downloadIcon"))
        const download = sheet("downloadSheet")
        waitOpen(download)
        compare(item("sheetTitle", download.contentItem).text, "DOWNLOAD")
        const windows = item("windowsLabel", download.contentItem)
        compare(windows.text, "WINDOWS")
        compare(item("macLabel", download.contentItem).text, "macOS")
        compare(windows.mapToItem(item("sheetBody", download.contentItem), 0, 0), Qt.point(10, 10))
        mouseClick(windows)
        verify(download.opened, "a label is no button")
        keyClick(Qt.Key_Escape)
        waitClosed(download)
    }

    function test_addLanguageJoinsAPassingFileAndRefusesAnOpenOne() {
        open(["en", "de"])
        TestSupport.setPickedFiles([languageFile("es")])
        languagesAdded.clear()
        mouseClick(item("addLanguageButton"))
        languagesAdded.wait(10000)
        const columns = item("fileStrip")
        tryVerify(() => state.grid.shownFiles.length === 3)
        compare(item("fileName", columns.headOf(2)).text, "es.json")
        compare([0, 1, 2].map(file => Probe.cells(menuRow(0).content)[file]), ["Hello", "Hallo", "Hola"])
        verify(!state.set.hasUnsavedChanges)

        TestSupport.setPickedFiles([languageFile("en")])
        languagesAdded.clear()
        mouseClick(item("addLanguageButton"))
        languagesAdded.wait(10000)
        compare(item("messageText", app.Overlay.overlay).text, "Not supported: en.json is already open")
        compare(state.grid.shownFiles.length, 3)
    }

    // The source ahead of its translation: refused by position, then opened
    // by key through the message bar's action; a nested string's row opens
    // its edit sheet with its keys joined.
    function test_openAnywayOpensTheRefusedSetAndANestedRowEdits() {
        const paths = ["en", "de"].map(language => TestSupport.writeTempFile("aligned\\" + language + ".json",
            TestSupport.readFile(TestSupport.fixture("aligned/" + language + ".json"))))
        loaded.clear()
        Probe.openFiles(state.loader, paths)
        loaded.wait(10000)
        verify(!state.set.open)
        const action = item("messageAction", app.Overlay.overlay)
        tryVerify(() => action.visible, 2000, "the refusal offers to open anyway")
        compare(action.text, "Open anyway")
        loaded.clear()
        mouseClick(action)
        loaded.wait(10000)
        verify(state.set.open)
        verify(!action.visible, "the action went with its use")
        verify(Probe.headerRow(state.list.model, 2) > 0, "the source's third group shows")

        tapKey(menuRow(2))
        const edit = sheet("editSheet")
        waitOpen(edit)
        compare(item("editParentKeys", edit.contentItem).text, "link \u203a edit \u203a")
        compare(item("editStringKey", edit.contentItem).text, "title")
        compare(valueAreas(edit).map(area => area.text), ["Edit link", "Link bearbeiten"])
    }
    // The offer stays past the message's four seconds, until taken; Return takes it.
    function test_openAnywayStaysUntilTakenAndTakesReturn() {
        const paths = ["en", "de"].map(language => TestSupport.writeTempFile("aligned\\" + language + ".json",
            TestSupport.readFile(TestSupport.fixture("aligned/" + language + ".json"))))
        loaded.clear()
        Probe.openFiles(state.loader, paths)
        loaded.wait(10000)
        const action = item("messageAction", app.Overlay.overlay)
        tryVerify(() => action.visible, 2000)
        wait(4500)
        verify(action.visible, "the offer outlasts the message's time")
        verify(action.activeFocus, "the offer takes the keys")
        loaded.clear()
        keyClick(Qt.Key_Return)
        loaded.wait(10000)
        verify(state.set.open)
        verify(!item("messageBar", app.Overlay.overlay).visible)
    }

    // A file's head offers to make it the source: it moves to the first
    // column and every share is measured against it.
    function test_useAsSourceFromAHeadsMenu() {
        open(["en", "de", "es"])
        const strip = item("fileStrip")
        const spanish = strip.headOf(2)
        mouseClick(spanish, spanish.width / 2, 10, Qt.RightButton)
        const menu = item("headMenu", strip)
        tryVerify(() => menu.opened, 2000)
        mouseClick(item("menuUseAsSource", menu.contentItem))
        compare(state.set.fileNames, ["es.json", "en.json", "de.json"])
        tryCompare(item("fileProgress", strip.headOf(0)), "text", "Spanish \u00b7 source")
        compare(item("fileName", strip.headOf(0)).text, "es.json")
        compare(Probe.cells(menuRow(0).content)[0], "Hola")
        keySequence(StandardKey.Undo)
        compare(state.set.fileNames, ["en.json", "de.json", "es.json"])
    }

    // A set edited without the mouse: the list takes the keys once it opens,
    // Enter opens the current string, Ctrl+Enter saves the sheet, Delete
    // deletes, Ctrl+Z brings the string back, Ctrl+S writes the files.
    function test_aSetIsEditedAndSavedWithTheKeyboardAlone() {
        const paths = ["en", "de", "es"].map(languageFile)
        loaded.clear()
        Probe.openFiles(state.loader, paths)
        loaded.wait(10000)
        const list = item("groupList")
        tryVerify(() => list.activeFocus, 2000, "the list has the keys")

        keyClick(Qt.Key_Down)
        compare(state.keyboard.currentRow, 0)
        keyClick(Qt.Key_Right)
        verify(Probe.isGroupExpanded(state.list.model, 0))
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(list.itemAtIndex(state.keyboard.currentRow).content.stringKey, "open")
        verify(item("focusFrame", list.itemAtIndex(2)).visible, "the current row shows its frame")
        verify(!item("focusFrame", list.itemAtIndex(1)).visible)

        keyClick(Qt.Key_Return)
        const edit = sheet("editSheet")
        waitOpen(edit)
        const german = valueAreas(edit)[1]
        tryVerify(() => german.activeFocus, 2000, "the German text, which is missing, has the cursor")
        for (const character of "Datei aufmachen")
            keyClick(character)
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        waitClosed(edit)
        tryVerify(() => list.activeFocus, 2000, "the list has the keys again")

        keyClick(Qt.Key_Down)
        compare(list.itemAtIndex(state.keyboard.currentRow).content.stringKey, "HALT")
        keyClick(Qt.Key_Delete)
        compare(list.itemAtIndex(state.keyboard.currentRow).content.stringKey, "count")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(list.itemAtIndex(state.keyboard.currentRow).content.stringKey, "HALT")

        saved.clear()
        keyClick(Qt.Key_S, Qt.ControlModifier)
        saved.wait(10000)
        compare(saved.signalArguments[0][0], "")
        const germanFile = JSON.parse(TestSupport.readFile(paths[1] + ".1.json"))
        compare(germanFile.menu.open, "Datei aufmachen")
        // The German file lacked "open": the string it gained stands at the end of its group.
        compare(Object.keys(germanFile.menu), ["title", "HALT", "count", "about", "open"])
        compare(Object.keys(JSON.parse(TestSupport.readFile(paths[0] + ".1.json")).menu),
            ["title", "open", "HALT", "count", "about"])
    }

    // A right click on a string offers "Duplicate", which fills the add
    // sheet with the string's texts; the header's pencil renames its group.
    function test_aRowsMenuDuplicatesAndAHeadersPencilRenames() {
        open(["en", "de", "es"])
        const row = menuRow(1)
        const key = Probe.cellRect(row, -1)
        mouseClick(row, key.x + 20, key.y + 10, Qt.RightButton)
        const menu = item("rowMenu", item("groupList"))
        tryVerify(() => menu.opened, 3000, "the row's menu opens")
        verify(!item("menuRenameGroup", menu.contentItem).visible, "a string's menu holds no group actions")
        mouseClick(item("menuDuplicate", menu.contentItem))
        const add = sheet("addSheet")
        waitOpen(add)
        compare(item("sheetTitle", add.contentItem).text, "ADD STRING")
        compare(item("stringKeyField", add.contentItem).text, "open copy")
        compare(valueAreas(add).map(area => area.text), ["Open a file", "", "Abrir un archivo"])
        mouseClick(item("sheetCloseButton", add.contentItem))
        waitClosed(add)

        mouseClick(item("renameGroupButton", item("groupList").itemAtIndex(0)))
        waitOpen(add)
        compare(item("sheetTitle", add.contentItem).text, "RENAME GROUP")
        compare(item("groupKeyField", add.contentItem).text, "menu")
        verify(item("groupKeyField", add.contentItem).enabled, "a string's sheet before leaves the group key typable")
    }

    SignalSpy {
        id: saved
        target: testCase.state?.saver ?? null
        signalName: "saveFinished"
    }
}
