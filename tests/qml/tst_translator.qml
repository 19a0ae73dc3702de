import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// A translator's work in the real window, from the keyboard: the languages
// shown, the next string left to do, the edit sheet, find and replace, the
// messages that say what happened, and the list's own keys and scrolling.
WindowTestCase {
    id: testCase
    property var paths: []

    function open(files) {
        paths = Object.keys(files).map(name => TestSupport.writeTempFile(name + ".json", files[name]))
        loaded.clear()
        Probe.openFiles(state.loader, paths)
        loaded.wait(10000)
        verify(state.set.open, "the set opened")
        tryVerify(() => list().activeFocus, 2000, "the list has the keys")
        waitForRendering(app.contentItem)
    }

    // en, de, fr and ru: de lacks two texts, fr one, ru is complete.
    function openFourLanguages() {
        open({
            en: '{"menu": {"open": "Open", "save": "Save", "quit": "Quit"}, "help": {"about": "About", "faq": "Questions"}}',
            de: '{"menu": {"open": "Öffnen", "save": "", "quit": "Beenden"}, "help": {"about": "Über"}}',
            fr: '{"menu": {"open": "Ouvrir", "save": "Enregistrer", "quit": ""}, "help": {"about": "À propos", "faq": "Questions"}}',
            ru: '{"menu": {"open": "Открыть", "save": "Сохранить", "quit": "Выйти"}, "help": {"about": "О программе", "faq": "Вопросы"}}',
        })
    }

    // Groups of strings, the same in two files, all closed.
    function openManyGroups(groupCount, stringsPerGroup) {
        const content = numberedGroups(groupCount, stringsPerGroup)
        open({en: content, de: content})
    }

    // The file's text of the group's string as its row shows it; undefined
    // when the group has no such row.
    function cell(group, key, file) {
        if (!Probe.isGroupExpanded(state.list.model, group))
            state.list.toggleGroup(group)
        const header = Probe.headerRow(state.list.model, group)
        for (let row = header + 1; row < list().count && Probe.groupOfRow(state.list.model, row) === group; ++row) {
            const content = rowItem(row).content
            if (content.stringKey === key)
                return Probe.cells(content)[file]
        }
        return undefined
    }

    function typeText(text) {
        for (const character of text)
            keyClick(character)
    }

    // A quick drag of the thumb to the bottom: the list jumps over rows it has never built.
    function dragToTheEnd(bar) {
        const thumb = item("scrollThumb", bar)
        const start = thumb.mapToItem(bar, thumb.width / 2, thumb.height / 2)
        mousePress(bar, start.x, start.y)
        mouseMove(bar, start.x, bar.height + 40)
        mouseRelease(bar, start.x, bar.height + 40)
        waitForRendering(app.contentItem)
    }

    function messageText() {
        const bar = item("messageBar", app.Overlay.overlay)
        return bar.visible ? item("messageText", bar).text : ""
    }

    function init() {
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        app.page.finishSheets()
        state = app.state
        waitForRendering(app.contentItem)
    }

    name: "Translator"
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
        id: saved
        target: testCase.state?.saver ?? null
        signalName: "saveFinished"
    }

    // In the languages popup, Space on a language hides it and shows it
    // again, as a tap on its box does; the source's stays.
    function test_spaceInTheLanguagesListHidesAndShowsALanguage() {
        openFourLanguages()
        state.sheetRouter.showLanguages()
        const popup = app.page.languagesPopup
        waitOpen(popup)
        const languages = itemInWindow("languagesList", popup.contentItem)
        languages.forceActiveFocus()
        languages.currentIndex = 0
        keyClick(Qt.Key_Space)
        compare(Probe.shownFiles(state.languages), [0, 1, 2, 3], "the source stays")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Space)
        compare(Probe.shownFiles(state.languages), [0, 2, 3])
        verify(!languages.currentItem.indicator.checked, "the box says it is hidden")
        keyClick(Qt.Key_Space)
        compare(Probe.shownFiles(state.languages), [0, 1, 2, 3])
        verify(languages.currentItem.indicator.checked, "the box says it is shown")
        popup.close()
        waitClosed(popup)
    }

    // German alone beside the source: F8 finds its two gaps in the grid's
    // order, Enter puts the cursor in the German field, and what was typed
    // is saved where it belongs.
    function test_theNextStringLeftToDoIsTranslatedAndSavedFromTheKeyboard() {
        openFourLanguages()
        state.languages.setShown(2, false)
        state.languages.setShown(3, false)
        compare(Probe.shownFiles(state.languages), [0, 1])
        list().forceActiveFocus()

        keyClick(Qt.Key_F8)
        compare(currentKey(), "save")
        keyClick(Qt.Key_Return)
        const edit = app.page.editSheet
        waitOpen(edit)
        const rows = item("valueRows", edit.contentItem)
        tryVerify(() => {
            const area = app.activeFocusItem
            return area && area.objectName === "valueArea" && area.text === ""
        }, 2000, "the empty German text has the cursor")
        // Only the languages shown have a field: the source and German.
        compare(rows.count, 2)
        typeText("Speichern")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        waitClosed(edit)
        tryVerify(() => list().activeFocus, 2000, "the list has the keys again")

        keyClick(Qt.Key_F8)
        compare(currentKey(), "faq")
        keyClick(Qt.Key_Return)
        waitOpen(edit)
        tryVerify(() => app.activeFocusItem && app.activeFocusItem.objectName === "valueArea")
        typeText("Fragen")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        waitClosed(edit)

        keyClick(Qt.Key_F8)
        tryCompare(testCase, "messageShown", true)
        compare(messageText(), "Nothing is left to translate in the languages shown")

        saved.clear()
        keyClick(Qt.Key_S, Qt.ControlModifier)
        saved.wait(10000)
        compare(saved.signalArguments[0][0], "")
        const german = JSON.parse(TestSupport.readFile(paths[1] + ".1.json"))
        compare(german.menu.save, "Speichern")
        compare(german.help.faq, "Fragen")
        // The hidden languages are saved too, untouched.
        compare(JSON.parse(TestSupport.readFile(paths[2] + ".1.json")).menu.quit, "")
    }
    readonly property bool messageShown: app ? messageText() !== "" : false

    // Ctrl+H on a search: the preview lists each change before any is made,
    // the replace is one step that one undo takes back.
    function test_findAndReplaceShowsEveryChangeFirstAndIsOneStep() {
        openFourLanguages()
        keyClick(Qt.Key_H, Qt.ControlModifier)
        const sheet = app.page.replaceSheet
        waitOpen(sheet)
        tryVerify(() => item("replaceNeedle", sheet.contentItem).activeFocus, 2000, "the needle has the cursor")
        typeText("Questions")
        keyClick(Qt.Key_Tab)
        typeText("FAQ")
        const preview = item("replacePreview", sheet.contentItem)
        // The preview follows the fields after a short pause: en and fr hold the word.
        // The source is left out unless ticked: French alone holds the word.
        tryCompare(preview, "count", 1, 3000)
        compare(state.editor.canUndo, false, "nothing changed yet")
        mouseClick(item("replaceButton", sheet.contentItem))
        waitClosed(sheet)
        compare(cell(1, "faq", 0), "Questions")
        compare(cell(1, "faq", 2), "FAQ")

        list().forceActiveFocus()
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(cell(1, "faq", 0), "Questions")
        compare(cell(1, "faq", 2), "Questions")
        verify(!state.editor.canUndo, "the replace was one step")
    }

    // The Menu key opens the current row's menu with its first entry chosen;
    // the arrows move through the entries that show, Return takes one.
    function test_aMenuFromTheKeyboardIsChosenWithTheArrowsAndReturn() {
        openFourLanguages()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Down)
        compare(currentKey(), "open")
        keyClick(Qt.Key_Menu)
        const rowMenu = findChild(list(), "rowMenu")
        tryVerify(() => rowMenu.opened, 2000, "the menu opens")
        compare(rowMenu.currentIndex, 0, "the first entry is chosen")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(rowMenu.itemAt(rowMenu.currentIndex).text, "Delete")
        // The header's entries, hidden, are passed over.
        keyClick(Qt.Key_Down)
        compare(rowMenu.itemAt(rowMenu.currentIndex).text, "Delete")
        keyClick(Qt.Key_Up)
        compare(rowMenu.itemAt(rowMenu.currentIndex).text, "Duplicate")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !rowMenu.visible, 2000, "the menu closes")
        compare(currentKey(), "save", "the string was deleted")
        compare(cell(0, "open", 0), undefined)
    }

    // Each button of the toolbar and the strip shows a frame while it has the
    // keys, in a colour that stands out from its dark background.
    function test_tabbingShowsAFrameOnEachButtonInDarkMode() {
        openFourLanguages()
        verify(state.theme.darkMode)
        for (const name of ["resetButton", "searchButton", "missingButton", "addLanguageButton"]) {
            const button = item(name)
            const frame = item("buttonFocusFrame", button)
            verify(!frame.visible, name + " shows no frame before it has the keys")
            for (let step = 0; step < 20 && app.activeFocusItem !== button; ++step)
                keyClick(Qt.Key_Tab)
            compare(app.activeFocusItem, button, name + " is reached with Tab")
            verify(frame.visible, name + " shows its frame")
            const background = state.theme.buttonBackground
            const distance = Math.abs(frame.border.color.r - background.r) + Math.abs(frame.border.color.g - background.g)
                + Math.abs(frame.border.color.b - background.b)
            verify(distance > 0.6, name + "'s frame stands out from its background")
        }
    }

    // The scroll bar dragged to its end shows the last rows at the bottom,
    // with rows all the way up: no blank band until the wheel turns.
    function test_theScrollBarDraggedToTheEndLeavesNoBlankBand() {
        openManyGroups(40, 15)
        const view = list()
        dragToTheEnd(item("groupScrollBar"))
        verify(view.atYEnd, "the list is at its end")
        const last = view.itemAtIndex(view.count - 1)
        verify(last, "the last row is built")
        for (let y = 0; y < view.height - view.bottomMargin; y += 8)
            verify(view.indexAt(10, view.contentY + y) >= 0, "a row stands " + y + " px below the list's top")
    }

    // "search" shows the field with the cursor in it: what is typed next is searched for.
    function test_theSearchButtonPutsTheCursorInTheField() {
        openFourLanguages()
        mouseClick(item("searchButton"))
        const field = item("searchField")
        tryVerify(() => field.activeFocus, 2000, "the field has the cursor")
        typeText("Quit")
        compare(state.search.searchController.text, "Quit")
    }

    // A deletion says what went and offers to undo it; a save says what it wrote.
    function test_aDeletionAndASaveSayWhatHappened() {
        openFourLanguages()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Delete)
        compare(messageText(), 'Deleted "open" from 4 files')
        const action = item("messageAction", app.Overlay.overlay)
        verify(action.visible)
        compare(action.text, "Undo")
        verify(list().activeFocus, "the list keeps the keys for the next deletion")
        mouseClick(action)
        compare(cell(0, "open", 1), "Öffnen")
        verify(!action.visible, "the offer is taken")

        // Another change after a deletion: its undo would take back the other change, so it goes.
        keyClick(Qt.Key_Delete)
        verify(action.visible)
        keyClick(Qt.Key_Delete)
        compare(messageText(), 'Deleted "save" from 4 files')
        state.editor.undo()
        verify(!action.visible, "an undo from elsewhere takes the offer away")

        saved.clear()
        keyClick(Qt.Key_S, Qt.ControlModifier)
        saved.wait(10000)
        compare(messageText(), "Saved 4 files as \u2026.1.json")
    }

    // The file heads stand over their columns, and the last row scrolls up
    // clear of the floating "+" and the sideways scroll bar.
    function test_headsStandOverTheirColumnsAndTheLastRowIsClearOfTheButton() {
        openManyGroups(3, 20)
        state.list.toggleGroup(2)
        const view = list()
        view.positionViewAtEnd()
        waitForRendering(app.contentItem)
        const last = rowItem(view.count - 1)
        const strip = item("fileStrip")
        for (let file = 0; file < 2; ++file) {
            const head = strip.headOf(file)
            const cell = Probe.cellRect(last, file)
            compare(head.mapToItem(null, 0, 0).x, last.mapToItem(null, cell.x, 0).x, "file " + file + "'s head stands over its cells")
        }
        dragToTheEnd(item("groupScrollBar"))
        verify(view.atYEnd, "the list is at its end")
        waitForRendering(app.contentItem)
        const bottom = last.mapToItem(null, 0, last.height).y
        const plus = item("addButton")
        verify(bottom <= plus.mapToItem(null, 0, plus.topInset).y, "the last row ends above the \"+\"")
    }

    // A text too large for a field opens the sheet at once with a notice in
    // its place; the plain view edits it a line at a time.
    function test_aLargeTextIsEditedInAPlainView() {
        const big = "x".repeat(300000)
        open({en: '{"menu": {"big": "' + big + '", "open": "Open"}}', de: '{"menu": {"big": "", "open": "Öffnen"}}'})
        state.editController.open(0, ["big"])
        const edit = app.page.editSheet
        waitOpen(edit)
        const rows = item("valueRows", edit.contentItem)
        rows.forceLayout()
        const source = rows.itemAtIndex(0)
        verify(item("largeTextNotice", source).visible, "the source's text says it is too large")
        verify(!item("valueField", source).visible)
        compare(item("valueArea", source).length, 0, "the field holds none of it")

        // The source is read until asked for: so it is in the plain view.
        item("plainViewButton", source).clicked()
        const readOnlyView = item("plainTextView", rows)
        tryVerify(() => readOnlyView.opened, 3000, "the plain view opens")
        verify(item("plainTextLines", readOnlyView.contentItem).itemAtIndex(0).readOnly)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !readOnlyView.visible, 3000)
        edit.close()
        waitClosed(edit)

        // German's large text, pasted in, is German's to edit.
        state.editController.open(0, ["big"])
        waitOpen(edit)
        state.sheetFields.valueControllers[1].text = big
        rows.forceLayout()
        const german = rows.itemAtIndex(1)
        verify(item("largeTextNotice", german).visible)
        mouseClick(item("plainViewButton", german))
        const view = item("plainTextView", rows)
        tryVerify(() => view.opened, 3000, "the plain view opens")
        const lines = item("plainTextLines", view.contentItem)
        compare(lines.count, 300)
        lines.forceLayout()
        const first = lines.itemAtIndex(0)
        mouseClick(first)
        keySequence(StandardKey.SelectAll)
        typeText("short")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryVerify(() => !view.visible, 3000, "done closes the plain view")
        compare(state.sheetFields.valueControllers[1].length, 299000 + 5)
        verify(edit.opened, "the sheet stays open")
    }

    // A string F8 stops at for its placeholders opens with the cursor in
    // the text that differs, not in the key, where typing would rename it.
    function test_theCursorStartsInATextWhosePlaceholdersDiffer() {
        open({en: '{"menu": {"hello": "Hello {name}"}}', de: '{"menu": {"hello": "Hallo"}}'})
        keyClick(Qt.Key_F8)
        compare(currentKey(), "hello")
        keyClick(Qt.Key_Return)
        waitOpen(app.page.editSheet)
        tryVerify(() => app.activeFocusItem && app.activeFocusItem.objectName === "valueArea"
            && app.activeFocusItem.text === "Hallo", 2000, "the German text has the cursor")
    }
}
