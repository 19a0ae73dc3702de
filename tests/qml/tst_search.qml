import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// A search in the real window: the count beside the field, Enter and
// Shift+Enter in it, F3 anywhere, the match's row made current and its
// column scrolled into view, its text marked, a closed group's count.
WindowTestCase {
    id: testCase

    // en, de, fr and es; fr, hidden, holds a match that does not count.
    function openFourLanguages() {
        const files = {
            en: '{"menu": {"find": "Find", "open": "Open file"}, "help": {"about": "About find", "faq": "Questions"}}',
            de: '{"menu": {"find": "Suchen", "open": "Datei öffnen"}, "help": {"about": "Über", "faq": "Fragen"}}',
            fr: '{"menu": {"find": "Chercher", "open": "Ouvrir"}, "help": {"about": "find fr", "faq": "Questions"}}',
            es: '{"menu": {"find": "Buscar", "open": "Abrir"}, "help": {"about": "Acerca de find", "faq": "Preguntas"}}',
        }
        const paths = ["en", "de", "fr", "es"].map(language => TestSupport.writeTempFile(language + ".json", files[language]))
        TestSupport.setPickedFiles(paths)
        loaded.clear()
        mouseClick(find("openButton"))
        loaded.wait(10000)
        verify(state.set.open, "the set opened")
        state.languages.setShown(2, false)
        waitForRendering(app.contentItem)
    }

    // Whether the file's whole column shows between the pinned columns and the window's right edge.
    function columnInView(file) {
        const grid = state.grid
        if (!Probe.scrollsSideways(grid, file))
            return true
        const left = Probe.left(grid, file) - grid.offset
        return left >= grid.pinnedWidth - 0.5 && left + grid.width(file) <= grid.viewportWidth + 0.5
    }

    function typeNeedle(text) {
        mouseClick(find("searchField"))
        for (const c of text)
            keyClick(c)
    }

    function init() {
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState(), width: 560})
        verify(app)
        state = app.state
        waitForRendering(app.contentItem)
    }

    name: "Search"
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

    function test_theCountAndTheStepsFromTheFieldAndF3() {
        openFourLanguages()
        verify(state.grid.scrolls, "es lies beyond the window's edge")
        verify(!columnInView(3))
        mouseClick(find("searchButton"))
        typeNeedle("find")
        const count = find("searchCount")
        compare(count.text, "4 matches", "the keys and the shown texts; the hidden fr's not")

        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Return)
        compare(count.text, "2 of 4")
        compare(currentKey(), "find")
        keyClick(Qt.Key_Return, Qt.ShiftModifier)
        compare(count.text, "1 of 4", "the key comes first")
        verify(find("searchField").activeFocus, "the field keeps the keys")

        keyClick(Qt.Key_F3)
        keyClick(Qt.Key_F3)
        compare(count.text, "3 of 4")
        compare(currentKey(), "about")
        keyClick(Qt.Key_F3)
        compare(count.text, "4 of 4")
        tryVerify(() => columnInView(3), 1000, "es scrolled into view")
        // The current match is marked in the es text of the current row.
        const row = rowItem(state.keyboard.currentRow)
        tryVerify(() => Probe.textsShown(row))
        compare(Probe.markRects(row, 3).length, 1)
        keyClick(Qt.Key_F3, Qt.ShiftModifier)
        compare(count.text, "3 of 4")
        keyClick(Qt.Key_F3)
        keyClick(Qt.Key_F3)
        compare(count.text, "1 of 4, on from the top")
        compare(currentKey(), "find")
    }

    // A header makes its badge only while it has one to show.
    function badgeShown(header) {
        const badge = find("matchBadge", header)
        return badge !== null && badge.visible
    }

    function test_aClosedGroupCountsItsMatchingStrings() {
        openFourLanguages()
        mouseClick(find("searchButton"))
        typeNeedle("find")
        const help = Probe.headerRow(state.list.model, 1)
        verify(Probe.isGroupExpanded(state.list.model, 1), "search opened the built groups")
        verify(!badgeShown(rowItem(help)), "an open group shows its rows instead")
        mouseClick(rowItem(help))
        tryVerify(() => badgeShown(rowItem(help)))
        compare(find("matchBadgeCount", find("matchBadge", rowItem(help))).text, "1")
        mouseClick(find("searchButton"))
        verify(!badgeShown(rowItem(help)), "search off")
    }
}
