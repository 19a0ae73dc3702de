import QtQuick
import QtTest
import Tessaly
import TessalyTest

TestCase {
    id: testCase
    name: "Window"
    when: windowShown
    width: 1280
    height: 800

    Component {
        id: appComponent
        MyApp {}
    }

    function test_startsDarkWithNothingOpen() {
        const app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        compare(app.title, "tessaly")
        const state = app.state
        verify(state.theme.darkMode)
        verify(!state.set.open)
        compare(Probe.searchText(state.search), "---**")
        const open = findChild(app.contentItem, "openButton")
        verify(open.enabled)
        compare(open.text, "open")
        compare(findChild(app.contentItem, "topBar").color, Qt.color("#0d47a1"))
        compare(findChild(app.contentItem, "screenBackground").color, Qt.color("#dd000000"))
    }

    // The sheets come after the window's first frame; one asked for before
    // it, or while it is still being built, opens at once, with what it shows.
    function test_aSheetAskedForEarlyOpensAtOnce_data() {
        return [{tag: "before the first frame", frames: 0}, {tag: "while it is built", frames: 1}]
    }

    function test_aSheetAskedForEarlyOpensAtOnce(data) {
        const app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        if (data.frames > 0)
            waitForRendering(app.contentItem)
        app.state.sheetRouter.showDownload()
        const sheet = app.page.downloadSheet
        verify(sheet, "the sheet is built")
        verify(sheet.visible)
        compare(sheet.theme, app.state.theme)
        compare(findChild(sheet.contentItem, "sheetTitle").text, sheet.title)
    }
}
