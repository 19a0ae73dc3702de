import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// What a drawn string row tells beyond its pixels: the tooltip over a cell,
// the room around a text whichever side it reads from, and what a screen
// reader hears of a row whose key or texts show cut short.
WindowTestCase {
    id: testCase

    readonly property string longText: "A text far too long for its cell, so that the cell cuts it with an "
        + "ellipsis and the whole of it shows only when asked for"
    readonly property string longKey: "a.key.that.is.far.too.long.for.its.cell.so.that.the.cell.cuts.it.with.an.ellipsis"

    // Opens the files (name: content) and the first group, in a narrow window.
    function openGroup(files) {
        const paths = Object.keys(files).map(name => TestSupport.writeTempFile(name, files[name]))
        TestSupport.setPickedFiles(paths)
        loaded.clear()
        mouseClick(findChild(app.contentItem, "openButton"))
        loaded.wait(10000)
        verify(state.set.open, "the set opened")
        state.list.toggleGroup(0)
        waitForRendering(app.contentItem)
    }

    function stringRow(position) {
        const row = Probe.headerRow(state.list.model, 0) + 1 + position
        list().positionViewAtIndex(row, ListView.Contain)
        list().forceLayout()
        tryVerify(() => list().itemAtIndex(row), 5000)
        const item = list().itemAtIndex(row)
        tryVerify(() => Probe.textsShown(item), 5000)
        return item
    }

    function moveInto(row, rect) {
        mouseMove(row, rect.x + rect.width / 2, rect.y + rect.height / 2)
    }

    function init() {
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState(), width: 1000})
        verify(app)
        state = app.state
        loaded.target = state.loader
        waitForRendering(app.contentItem)
    }

    name: "Rows"
    when: windowShown

    Component {
        id: appComponent
        MyApp {}
    }

    SignalSpy {
        id: loaded
        signalName: "loadFinished"
    }

    // The tooltip that shows is the one asked for, with its words, however
    // the mouse came: from a part with nothing to say, from outside the
    // row, or straight from another part with a tooltip of its own.
    function test_aCellsTooltipShowsItsWords_data() {
        return [
            {tag: "a placeholder note, from the key", from: "key", to: 1},
            {tag: "a placeholder note, from outside", from: "outside", to: 1},
            {tag: "a placeholder note, from a cell without one", from: 2, to: 1},
            {tag: "a cut text, from outside", from: "outside", to: 0, row: 1},
            {tag: "a note, straight from another note", from: 3, to: 1},
        ]
    }
    function test_aCellsTooltipShowsItsWords(data) {
        openGroup({
            "en.json": JSON.stringify({"menu": {"open": "Open {file}", "cut": longText}}),
            "de.json": JSON.stringify({"menu": {"open": "Öffne {datei}", "cut": "Kurz"}}),
            "fr.json": JSON.stringify({"menu": {"open": "Ouvrir {file}", "cut": "Court"}}),
            "es.json": JSON.stringify({"menu": {"open": "Abrir {fichero}", "cut": "Corto"}}),
        })
        const row = stringRow(data.row ?? 0)
        const tip = findChild(row, "rowTip")
        const expected = data.to === 0 ? longText : Probe.cellNotes(row.content)[data.to]
        verify(expected !== "")
        if (data.from === "outside")
            mouseMove(app.contentItem, 1, 1)
        else
            moveInto(row, Probe.cellRect(row, data.from === "key" ? -1 : data.from))
        if (typeof data.from === "number" && Probe.cellNotes(row.content)[data.from] !== "") {
            tryVerify(() => tip.ToolTip.toolTip.visible, 5000, "the first note's tooltip shows")
            compare(tip.ToolTip.toolTip.text, Probe.cellNotes(row.content)[data.from])
        } else {
            wait(700)
        }
        moveInto(row, Probe.cellRect(row, data.to))
        tryVerify(() => Probe.hoveredText(row) === expected)
        // What the shared tooltip shows, not only what it was told.
        tryVerify(() => tip.ToolTip.toolTip.visible && tip.ToolTip.toolTip.text === expected, 5000,
            "the tooltip shows \"" + expected + "\", not \"" + tip.ToolTip.toolTip.text + "\"")
        verify(tip.ToolTip.toolTip.contentItem.implicitWidth > 0, "the tooltip's box holds its words")
        mouseMove(app.contentItem, 1, 1)
        tryVerify(() => !tip.ToolTip.toolTip.visible, 5000)
    }

    // A text read from the right keeps from its cell's right edge the room a
    // text read from the left keeps from the cell's bar.
    function test_rightToLeftTextsKeepTheirCellsPadding() {
        openGroup({
            "en.json": JSON.stringify({"menu": {"open": "Open"}}),
            "he.json": JSON.stringify({"menu": {"open": "פתח קובץ"}}),
            "ar.json": JSON.stringify({"menu": {"open": "فتح ملف"}}),
        })
        const row = stringRow(0)
        const cellOf = file => Probe.cellRect(row, file)
        // StringRowItem::barWidth
        const barWidth = 5
        const leftRoom = Probe.textRect(row, 0).x - (cellOf(0).x + barWidth)
        verify(leftRoom > 0, "a left-to-right text stands clear of its bar")
        for (const file of [1, 2]) {
            const text = Probe.textRect(row, file)
            verify(text.width > 0)
            const rightRoom = cellOf(file).x + cellOf(file).width - (text.x + text.width)
            fuzzyCompare(rightRoom, leftRoom, 1, "file " + file + " keeps the same room at its right")
        }
    }

    // A screen reader hears what the row shows cut short whole: the key, and
    // each text cut with an ellipsis; what shows whole is not repeated.
    function test_cutKeysAndTextsAreWholeInTheRowsDescription() {
        openGroup({
            "en.json": JSON.stringify({"menu": {[longKey]: longText, "short": "Hi"}}),
            "de.json": JSON.stringify({"menu": {[longKey]: "Kurz", "short": longText + " (de)"}}),
        })
        const cut = stringRow(0)
        verify(Probe.truncated(cut, -1) && Probe.truncated(cut, 0) && !Probe.truncated(cut, 1))
        tryVerify(() => cut.Accessible.description !== "", 5000, "the row is described once it stands")
        const described = cut.Accessible.description
        verify(described.indexOf(longKey) >= 0, "the whole key: " + described)
        verify(described.indexOf(longText) >= 0, "the whole text: " + described)
        verify(described.indexOf("Kurz") < 0, "a text shown whole is not repeated: " + described)

        const fits = stringRow(1)
        verify(!Probe.truncated(fits, -1) && !Probe.truncated(fits, 0) && Probe.truncated(fits, 1))
        tryCompare(fits.Accessible, "description", longText + " (de)")
    }
}
