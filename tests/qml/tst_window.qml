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
        compare(state.search.searchText, "---**")
        const open = findChild(app.contentItem, "openButton")
        verify(open.enabled)
        compare(open.text, "open")
        compare(findChild(app.contentItem, "topBar").color, Qt.color("#0d47a1"))
        compare(findChild(app.contentItem, "screenBackground").color, Qt.color("#dd000000"))
    }
}
