import QtQuick
import QtQuick.Controls
import QtTest

// What the tests of the real window share: the window and its state under
// test, the ways to find the window's parts, and its list's rows.
TestCase {
    property var app
    property var state

    // The part named so in `within`, or in the window's content; null when there is none.
    function find(name, within) {
        return findChild(within ?? app.contentItem, name)
    }

    // As find, and else in the window's overlay: its sheets, prompts and message bar.
    function findInWindow(name, within) {
        return find(name, within) ?? findChild(app.Overlay.overlay, name)
    }

    // As find and findInWindow, and the test fails when there is none.
    function item(name, within) {
        return existing(find(name, within), name)
    }

    function itemInWindow(name, within) {
        return existing(findInWindow(name, within), name)
    }

    function existing(part, name) {
        verify(part, name + " exists")
        return part
    }

    function list() {
        return item("groupList")
    }

    // The delegate of a row of the group list, laid out in view.
    function rowItem(row) {
        list().positionViewAtIndex(row, ListView.Contain)
        list().forceLayout()
        const loader = list().itemAtIndex(row)
        verify(loader, "row " + row + " is built")
        return loader
    }

    // The key of the list's current string row, or "none".
    function currentKey() {
        const row = state.keyboard.currentRow
        return row < 0 ? "none" : rowItem(row).content.stringKey
    }

    function waitOpen(popup) {
        tryVerify(() => popup.opened, 3000, popup.objectName + " opens")
    }

    function waitClosed(popup) {
        tryVerify(() => !popup.visible, 3000, popup.objectName + " closes")
    }

    // A file's content of groups "group0", "group1"… each of strings "key0",
    // "key1"… whose texts say where they stand ("text 2.0").
    function numberedGroups(groupCount, stringsPerGroup) {
        const groups = []
        for (let g = 0; g < groupCount; ++g) {
            const strings = []
            for (let s = 0; s < stringsPerGroup; ++s)
                strings.push('"key' + s + '": "text ' + g + "." + s + '"')
            groups.push('"group' + g + '": {' + strings.join(",") + "}")
        }
        return "{" + groups.join(",") + "}"
    }
}
