import QtQuick
import QtQuick.Controls
import QtTest
import Tessaly
import TessalyTest

// The main screen driven as a user would: files opened through the real
// open path, then taps and keys on the toolbar, the strip and the rows.
WindowTestCase {
    id: testCase
    property var paths: []

    // Sheets open in the window's overlay.
    function sheetTitle() {
        const title = find("sheetTitle", app.Overlay.overlay)
        return title && title.visible ? title.text : ""
    }

    function openFiles(paths) {
        TestSupport.setPickedFiles(paths)
        loaded.clear()
        mouseClick(find("openButton"))
        loaded.wait(10000)
        verify(state.set.open, "the set opened")
        waitForRendering(app.contentItem)
    }

    // en, de and es: de lacks menu/open, es holds a number under menu/count.
    function openThreeLanguages() {
        paths = ["en", "de", "es"].map(language => TestSupport.writeTempFile(language + ".json",
            TestSupport.readFile(TestSupport.fixture("screen/" + language + ".json"))))
        openFiles(paths)
    }

    function openNumberedGroups(groupCount, stringsPerGroup) {
        openFiles([TestSupport.writeTempFile("numbered.json", numberedGroups(groupCount, stringsPerGroup))])
    }

    function headerOf(group) {
        return rowItem(Probe.headerRow(state.list.model, group))
    }

    function stringRow(group, position) {
        return rowItem(Probe.headerRow(state.list.model, group) + 1 + position)
    }

    // A tap in the middle of a part of a string row, given by its rect: the
    // delete button, the key or a file's cell.
    function tapIn(row, rect) {
        verify(rect.width > 0, "the part is in view")
        mouseClick(row, rect.x + rect.width / 2, rect.y + rect.height / 2)
    }

    function init() {
        app = createTemporaryObject(appComponent, testCase, {state: TestSupport.newState()})
        verify(app)
        state = app.state
        sheetRequests.clear()
        waitForRendering(app.contentItem)
    }

    name: "MainScreen"
    when: windowShown

    Component {
        id: appComponent
        MyApp {}
    }

    TextMetrics {
        id: metrics
    }

    SignalSpy {
        id: loaded
        target: testCase.state?.loader ?? null
        signalName: "loadFinished"
    }

    SignalSpy {
        id: sheetRequests
        target: testCase.state?.sheetRouter ?? null
        signalName: "sheetRequested"
    }

    function test_toolbarFollowsTheThreeStates() {
        const enabled = () => ["openButton", "saveButton", "resetButton", "searchButton"].map(n => find(n).enabled)
        compare(enabled(), [true, false, false, false], "nothing open")
        verify(!find("searchBox"), "the search box is built when the search first shows")
        openThreeLanguages()
        compare(enabled(), [false, false, true, true], "loaded")
        mouseClick(headerOf(0))
        tapIn(stringRow(0, 0), Probe.deleteButtonRect(stringRow(0, 0)))
        compare(enabled(), [false, true, true, true], "unsaved changes")
        // Reset over unsaved work asks first; the label colours stay on the disabled buttons.
        mouseClick(find("resetButton"))
        compare(enabled(), [false, true, true, true], "asked, not yet reset")
        const discard = findChild(app.Overlay.overlay, "closePromptDiscard")
        tryVerify(() => discard && discard.visible, 2000, "the prompt asks")
        mouseClick(discard)
        compare(enabled(), [true, false, false, false], "after reset")
        compare(find("buttonLabel", find("saveButton")).color, Qt.color("#ff9800"))
        compare(find("buttonLabel", find("resetButton")).color, Qt.color("#f44336"))
    }

    function test_searchToggleOpensTheBuiltGroupsAndTheFieldKeepsSearchNone() {
        openThreeLanguages()
        headerOf(3)  // every group built
        mouseClick(find("searchButton"))
        verify(find("searchBox").visible)
        compare(find("searchField").text, "")
        for (let g = 0; g < 4; ++g)
            verify(Probe.isGroupExpanded(state.list.model, g), "group " + g + " opened")

        const field = find("searchField")
        mouseClick(field)
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_A)
        compare(Probe.searchText(state.search), "ha")
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Backspace)
        compare(Probe.searchText(state.search), "---**")

        keyClick(Qt.Key_X)
        mouseClick(find("searchButton"))
        verify(!find("searchBox").visible)
        compare(Probe.searchText(state.search), "---**")
        compare(state.search.searchController.text, "")
        for (let g = 0; g < 4; ++g)
            verify(!Probe.isGroupExpanded(state.list.model, g), "group " + g + " closed")
        mouseClick(find("searchButton"))
        compare(find("searchField").text, "")
    }

    function test_aFolderOfNamespacesSwitchesBetweenThem() {
        verify(!find("namespaceSwitch"), "no switch while nothing is open")
        let folder = ""
        for (const language of ["en", "de"]) {
            for (const name of ["common", "menu"]) {
                const path = TestSupport.writeTempFile("namespaces/" + language + "/" + name + ".json",
                    '{"' + name + '": {"title": "' + language + " " + name + '"}}')
                folder = path.slice(0, path.lastIndexOf("/" + language + "/"))
            }
        }
        TestSupport.setPickedFolder(folder)
        loaded.clear()
        mouseClick(find("openFolderButton"))
        loaded.wait(10000)
        const box = find("namespaceSwitch")
        verify(box && box.visible, "the switch shows for a folder of two namespaces")
        compare(box.count, 2)
        compare(box.currentText, state.loader.namespaces[state.loader.currentNamespace])

        const other = 1 - state.loader.currentNamespace
        loaded.clear()
        box.activated(other)
        loaded.wait(10000)
        compare(state.loader.currentNamespace, other, "the other namespace opened")
        compare(box.currentIndex, other, "the switch shows it")
    }

    function test_darkModeToggleByBoxLabelAndCheckBox() {
        const box = find("darkModeToggle")
        const label = find("darkModeLabel")
        const checkBox = find("darkModeCheckBox")
        verify(checkBox.checked)
        compare(label.color, Qt.color("white"))
        compare(box.color, Qt.color("black"))
        mouseClick(label)
        verify(!state.theme.darkMode)
        verify(!checkBox.checked)
        compare(label.color, Qt.color("black"))
        compare(box.color, Qt.color("#f5f5f5"))
        mouseClick(checkBox)
        verify(state.theme.darkMode)
        mouseClick(box, box.width - 3, box.height / 2)
        verify(!state.theme.darkMode)
    }

    function test_frameColoursByMode_data() {
        return [
            {tag: "dark", dark: true, accent: "#0d47a1", background: "#dd000000", button: "#000000"},
            {tag: "light", dark: false, accent: "#1e88e5", background: "#ffffff", button: "#f5f5f5"},
        ]
    }

    function test_frameColoursByMode(data) {
        openThreeLanguages()
        if (state.theme.darkMode !== data.dark)
            mouseClick(find("darkModeLabel"))
        compare(find("topBar").color, Qt.color(data.accent))
        compare(find("bottomBar").color, Qt.color(data.accent))
        compare(find("screenBackground").color, Qt.color(data.background))
        const add = find("addButton")
        compare(add.background.color, Qt.color(data.button))
        compare(add.contentItem.color, Qt.color(data.accent))
        compare(add.background.border.color, Qt.color("#0d47a1"), "the outline stays accentDark")
        compare(headerOf(0).color, Qt.color(data.accent.replace("#", "#c8")))
    }

    function test_addButtonOnlyWhileASetIsOpen() {
        verify(!find("addButton").visible)
        openThreeLanguages()
        const add = find("addButton")
        verify(add.visible)
        verify(add.enabled)
        state.sheetFields.groupKeyController.text = "typed before"
        mouseClick(add)
        compare(state.sheetFields.groupKeyController.text, "")
        compare(sheetTitle(), "ADD GROUP")
        keyClick(Qt.Key_Escape)
        tryVerify(() => sheetTitle() === "", 2000, "Escape dismisses the sheet")
        mouseClick(find("resetButton"))
        verify(!find("addButton").visible)
    }

    function test_fileStripColumnsAndUnsavedMark() {
        openThreeLanguages()
        const strip = find("fileStrip")
        const columns = find("fileStrip")
        compare(state.grid.shownFiles.length, 3)
        compare(Probe.cellWidth(state.grid), app.width / 4)
        const second = columns.headOf(1)
        compare(second.width, app.width / 4)
        compare(second.mapToItem(null, 0, 0).x, 2 * app.width / 4)
        compare(find("fileName", second).text, "de.json", "the name is what follows the path's last slash")
        verify(!find("gridScrollBar").visible, "three files fit")
        compare(strip.color, Qt.color("#0d47a1"))
        verify(!find("unsavedMark").visible)

        mouseClick(headerOf(1))
        tapIn(stringRow(1, 0), Probe.deleteButtonRect(stringRow(1, 0)))
        compare(strip.color, Qt.color("#b71c1c"))
        verify(find("unsavedMark").visible)
        mouseClick(find("darkModeLabel"))
        compare(strip.color, Qt.color("#f44336"))
        compare(find("columnBar", second).color, Qt.color("white"))
    }

    function test_headerLabelToggleAndBodyHeight() {
        openNumberedGroups(12, 3)
        compare(find("headerLabel", headerOf(11)).text, "(12)  group11")
        const strip = rowItem(Probe.headerRow(state.list.model, 11) + 1)
        compare(strip.objectName, "collapsedStrip")
        compare(find("groupArrow", headerOf(11)).source.toString().slice(-14), "arrow-down.svg")

        mouseClick(strip)
        verify(Probe.isGroupExpanded(state.list.model, 11))
        const header = Probe.headerRow(state.list.model, 11)
        const last = rowItem(header + 3)
        const body = last.y + last.height - (rowItem(header).y + rowItem(header).height)
        compare(body, 3 * 45, "the body is 45 per string")
        compare(find("groupArrow", headerOf(11)).source.toString().slice(-12), "arrow-up.svg")

        mouseClick(headerOf(11), 200, 10)
        verify(!Probe.isGroupExpanded(state.list.model, 11))
        compare(rowItem(Probe.headerRow(state.list.model, 11) + 1).objectName, "collapsedStrip")

        // "+ String" opens the add sheet for its group and leaves the panel as it was.
        mouseClick(find("addStringButton", headerOf(2)))
        compare(state.sheetFields.groupKeyController.text, "group2")
        compare(sheetTitle(), "ADD STRING")
        verify(!Probe.isGroupExpanded(state.list.model, 2))
    }

    function test_flagsGrowWhenTheListJumpsToGroup40Of60() {
        openNumberedGroups(60, 3)
        const builtBefore = Probe.flagCount(state.list.model)
        verify(builtBefore < 40, "only the first screenful is built: " + builtBefore)
        list().positionViewAtIndex(Probe.headerRow(state.list.model, 40), ListView.Beginning)
        list().forceLayout()
        verify(Probe.flagCount(state.list.model) >= 41)
        let highestBuilt = -1
        const built = list().contentItem.children
        for (let i = 0; i < built.length; ++i) {
            if (built[i].groupIndex !== undefined)
                highestBuilt = Math.max(highestBuilt, built[i].groupIndex)
        }
        compare(Probe.flagCount(state.list.model), highestBuilt + 1, "flags reach the highest group built")
        for (let g = 10; g <= 40; ++g)
            verify(!Probe.isGroupExpanded(state.list.model, g))
        compare(rowItem(Probe.headerRow(state.list.model, 40) + 1).objectName, "collapsedStrip")
    }

    function test_rowColoursFollowTheSearch() {
        openThreeLanguages()
        mouseClick(headerOf(0))
        const colour = position => Probe.rowColor(stringRow(0, position).content)
        compare(colour(0), Qt.color("#9e9e9e"))
        mouseClick(find("searchButton"))
        mouseClick(find("searchField"))
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_L)
        compare(colour(0), Qt.color("#f44336"), "Hallo")
        compare(colour(2), Qt.color("#f44336"), "the key HALT")
        compare(colour(1), Qt.color("#9e9e9e"))
        mouseClick(find("darkModeLabel"))
        compare(colour(1), Qt.color("#bdbdbd"))
        mouseClick(find("searchButton"))
        mouseClick(headerOf(0))
        compare(colour(0), Qt.color("#bdbdbd"), "search off")
    }

    // The row draws itself: its band, key cell and column bars in the colours of the mode and the search.
    function test_aRowDrawsItsPartsInTheirColours_data() {
        return [
            {tag: "dark", dark: true, search: false, band: "#9e9e9e", key: "#c80d47a1", bar: "#000000"},
            {tag: "light", dark: false, search: false, band: "#bdbdbd", key: "#c81e88e5", bar: "#ffffff"},
            {tag: "search hit", dark: true, search: true, band: "#f44336", key: "#c80d47a1", bar: "#000000"},
        ]
    }

    function test_aRowDrawsItsPartsInTheirColours(data) {
        openThreeLanguages()
        if (state.theme.darkMode !== data.dark)
            mouseClick(find("darkModeLabel"))
        mouseClick(headerOf(0))
        if (data.search) {
            mouseClick(find("searchButton"))
            mouseClick(find("searchField"))
            keyClick(Qt.Key_T)
        }
        const row = stringRow(0, 0)
        waitForRendering(row)
        // The test's grab takes the window's content; a point of the row is found in it.
        const window = grabImage(app.contentItem)
        const pixel = (x, y) => {
            const at = row.mapToItem(null, x, y)
            return window.pixel(at.x, at.y)
        }
        // The key cell's alpha over the band, the screen's background over the window's white.
        const over = (top, under) => {
            const a = top.a
            return Qt.rgba(top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1)
        }
        const near = (pixel, expected, what) => {
            for (const channel of ["r", "g", "b"])
                fuzzyCompare(pixel[channel], expected[channel], 0.02, what + " " + channel)
        }
        const background = over(Qt.color(state.theme.screenBackground), Qt.rgba(1, 1, 1, 1))
        const band = Qt.color(data.band)
        const cell = Probe.cellRect(row, 1)
        near(pixel(cell.x + cell.width - 3, 4), band, "band")
        near(pixel(Probe.cellRect(row, -1).x + Probe.cellRect(row, -1).width - 3, 4), over(Qt.color(data.key), band), "key cell")
        near(pixel(cell.x + 2, 20), Qt.color(data.bar), "bar")
        near(pixel(cell.x + 2, 1), background, "the gap above the band")
    }

    function test_everyTextStaysUnderItsOwnFile() {
        openThreeLanguages()
        mouseClick(headerOf(0))
        const cellTexts = row => {
            const result = []
            for (let file = 0; file < 3; ++file) {
                compare(Probe.cellRect(row, file).width, Probe.cellWidth(state.grid))
                result.push(Probe.cells(row.content)[file])
            }
            return result
        }
        compare(cellTexts(stringRow(0, 0)), ["Hello", "Hallo", "Hola"])
        compare(cellTexts(stringRow(0, 1)), ["Open a file", null, "Abrir un archivo"], "de lacks open")
        compare(cellTexts(stringRow(0, 3)), ["Count", "Anzahl", null], "es holds a number")
        compare(Probe.shownText(stringRow(0, 1), 1), "missing")
        compare(Probe.shownText(stringRow(0, 1), 2), "Abrir un archivo")
        // The Spanish cell stands under the Spanish file's column.
        const row = stringRow(0, 1)
        const spanishColumn = find("fileStrip").headOf(2)
        compare(row.mapToItem(null, Probe.cellRect(row, 2).x, 0).x, spanishColumn.mapToItem(null, 0, 0).x)
    }

    // A key cut to one line and a text to two, each ending in an ellipsis; a text that fits shows whole.
    function test_longKeysAndTextsAreCutWithAnEllipsis() {
        const threeLines = "The first line of the text\nthe second line of it\nand a third line"
        const longText = "A text far too long for its cell, so that its two lines show only its start, and all the rest"
            + " of it, which goes on and on, stays in the tooltip"
        openFiles([TestSupport.writeTempFile("long.json", JSON.stringify({"menu": {
            "a.key.that.is.far.too.long.for.its.cell.so.it.is.cut": longText, "short": threeLines}}))])
        app.width = 640
        tryVerify(() => Probe.cellWidth(state.grid) === 320)
        mouseClick(headerOf(0))
        const cut = stringRow(0, 0)
        verify(Probe.truncated(cut, -1))
        verify(Probe.shownText(cut, -1).endsWith("\u2026"), Probe.shownText(cut, -1))
        verify(Probe.shownText(cut, -1).indexOf("\n") < 0, "one line")
        verify(Probe.truncated(cut, 0))
        const lines = Probe.shownText(cut, 0).split("\n")
        compare(lines.length, 2)
        verify(lines[1].endsWith("\u2026"), lines[1])
        verify(longText.startsWith(lines[0]), lines[0])

        const three = stringRow(0, 1)
        verify(!Probe.truncated(three, -1))
        compare(Probe.shownText(three, -1), "short")
        compare(Probe.shownText(three, 0), "The first line of the text\nthe second line of it\u2026")
        verify(Probe.truncated(three, 0))
    }

    // Keys and texts are shown as typed, never as markup.
    function test_markupShowsAsTyped() {
        openFiles([TestSupport.writeTempFile("markup.json", '{"<b>g</b>": {"<i>k</i>": "<u>t</u>"}}')])
        mouseClick(headerOf(0))
        const header = find("headerLabel", headerOf(0))
        metrics.font = header.font
        metrics.text = "(1)  <b>g</b>"
        fuzzyCompare(header.implicitWidth - header.leftPadding - header.rightPadding, metrics.advanceWidth, 1)
        const row = stringRow(0, 0)
        compare(Probe.shownText(row, -1), "<i>k</i>")
        compare(Probe.shownText(row, 0), "<u>t</u>")
        // Drawn as wide as the plain characters are, with the glyphs' margin of 3 at each side.
        metrics.font = Qt.font({family: row.font.family, pixelSize: row.font.pixelSize, bold: true, italic: true})
        metrics.text = "<i>k</i>"
        fuzzyCompare(Probe.textRect(row, -1).width - 6, metrics.advanceWidth, 2)
        metrics.font = row.font
        metrics.text = "<u>t</u>"
        fuzzyCompare(Probe.textRect(row, 0).width - 6, metrics.advanceWidth, 2)
    }

    function test_deleteRemovesTheRowAndOpensNoSheet() {
        openThreeLanguages()
        mouseClick(headerOf(0))
        sheetRequests.clear()
        const rowsBefore = list().count
        tapIn(stringRow(0, 1), Probe.deleteButtonRect(stringRow(0, 1)))
        compare(sheetRequests.count, 0)
        compare(sheetTitle(), "")
        compare(list().count, rowsBefore - 1)
        compare(stringRow(0, 1).content.stringKey, "HALT")
        verify(state.set.hasUnsavedChanges)
        verify(find("unsavedMark").visible)

        // A tap on the row itself opens the edit sheet.
        tapIn(stringRow(0, 1), Probe.cellRect(stringRow(0, 1), -1))
        compare(sheetRequests.count, 1)
        compare(state.editController.stringKey, "HALT")
        compare(sheetTitle(), "EDIT STRING")
    }

    // The offset is measured from the list's top as the rows' heights add
    // up, not where the list estimates the rows it has not built.
    function test_listKeepsItsOffsetWhenSearchLaysItOutAgain() {
        openNumberedGroups(60, 3)
        list().contentY = list().originY + 400
        fuzzyCompare(state.list.scrollPosition.offset, 400, 1)
        // Collapsed, a group is a header of 48 and a strip of 15: 400 is in the seventh header.
        const topRow = () => list().indexAt(0, list().contentY)
        compare(topRow(), Probe.headerRow(state.list.model, 6))
        mouseClick(find("searchButton"))
        list().forceLayout()
        fuzzyCompare(state.list.scrollPosition.offset, 400, 1)
        // Expanded, a group is a header and three rows of 45: 400 is 34 into the third header.
        compare(topRow(), Probe.headerRow(state.list.model, 2))
        fuzzyCompare(list().itemAtIndex(topRow()).y - list().contentY, -34, 1)
    }

    function test_narrowWindowScrollsTheToolbar() {
        app.width = 320
        const toolbar = find("toolbar")
        tryVerify(() => toolbar.contentWidth > toolbar.width)
        verify(toolbar.interactive)
        toolbar.contentX = toolbar.contentWidth - toolbar.width
        mouseClick(find("darkModeLabel"))
        verify(!state.theme.darkMode, "the control scrolled into view works")
    }

    function test_versionLinkOpensTheDownloadSheet() {
        mouseClick(find("titleLabel"))
        mouseClick(find("creditLabel"))
        compare(sheetRequests.count, 0)
        mouseClick(find("downloadIcon"))
        compare(sheetTitle(), "DOWNLOAD")
        compare(find("sheetHeader", app.Overlay.overlay).color, Qt.color("#0d47a1"))
        compare(find("sheetBody", app.Overlay.overlay).color, Qt.color("#9e9e9e"))
    }

    // Sixty languages: one file per language, each holding its own number.
    function openManyLanguages(count) {
        paths = []
        for (let f = 0; f < count; ++f) {
            paths.push(TestSupport.writeTempFile("many/" + f + ".json", JSON.stringify(
                {"menu": {"title": "T" + f, "open": "O" + f}, "help": {"about": "A" + f}})))
        }
        openFiles(paths)
    }

    // The window's x of a file's column in the strip and in a row, and the row's key cell.
    function columnXs(row, file) {
        const stripCell = find("fileStrip").headOf(file)
        const rowCell = Probe.cellRect(row, file)
        verify(stripCell && rowCell.width > 0, "file " + file + " is in view")
        compare(Probe.shownText(row, file), "T" + file)
        return {strip: stripCell.mapToItem(null, 0, 0).x, row: row.mapToItem(null, rowCell.x, 0).x,
                key: row.mapToItem(null, 0, 0).x}
    }

    // A frame draws only so many texts it has not drawn before; the rows in
    // view show the rest in the frames after it, with nothing else to prompt them.
    function test_textsAFrameHadNoTimeForShowInTheFramesAfterIt() {
        const words = ["open", "Größe", "日本語", "Ωmega", "ñandú", "settings", "window"]
        paths = []
        for (let f = 0; f < 12; ++f) {
            const strings = {}
            for (let s = 0; s < 40; ++s) {
                const text = []
                for (let w = 0; w < 30; ++w)
                    text.push(words[(f * 7 + s * 3 + w) % words.length])
                strings["key" + s] = f + "." + s + " " + text.join(" ")
            }
            paths.push(TestSupport.writeTempFile("long/" + f + ".json", JSON.stringify({"strings": strings})))
        }
        openFiles(paths)
        mouseClick(headerOf(0))
        list().forceLayout()
        const inView = []
        for (let s = 0; s < 40; ++s) {
            const loader = list().itemAtIndex(1 + s)
            if (loader && loader.y - list().contentY < list().height)
                inView.push(loader)
        }
        verify(inView.length > 5, "the rows fill the view")
        tryVerify(() => inView.every(row => Probe.textsShown(row)), 5000, "every row in view shows all its texts")
        const row = inView[inView.length - 1]
        const position = inView.length - 1
        verify(Probe.shownText(row, 1).startsWith("1." + position + " "), Probe.shownText(row, 1))
        verify(Probe.truncated(row, 1))
    }

    function test_manyFilesScrollSidewaysTogetherUnderThePinnedKeyColumn() {
        openManyLanguages(60)
        mouseClick(headerOf(0))
        const grid = state.grid
        compare(Probe.cellWidth(state.grid), 160, "columns keep a readable width")
        const bar = find("gridScrollBar")
        verify(bar.visible)
        const row = stringRow(0, 0)
        const start = columnXs(row, 1)
        compare(start.row, start.strip)
        compare(start.row, 2 * 160)
        compare(columnXs(row, 0).strip, 160)
        compare(find("scrollingHeads").count, Probe.visibleFiles(grid).length, "the strip builds the heads in view only")

        // The scroll bar's thumb dragged, Shift and the wheel, a sideways swipe.
        const moves = [
            () => mouseDrag(bar, bar.contentItem.x + 10, bar.height / 2, 300, 0),
            () => mouseWheel(list(), 300, 20, 0, -120, Qt.NoButton, Qt.ShiftModifier),
            () => mouseWheel(list(), 300, 20, -120, 0),
        ]
        for (let i = 0; i < moves.length; ++i) {
            const offsetBefore = grid.offset
            const listY = list().contentY
            moves[i]()
            verify(grid.offset > offsetBefore, "move " + i + " scrolls sideways")
            compare(list().contentY, listY, "move " + i + " leaves the list where it was")
            const file = Probe.columnAt(grid, 2 * 160 + 200)
            const xs = columnXs(stringRow(0, 0), file)
            compare(xs.row, xs.strip, "move " + i + ": the row's cell stands under its file's name")
            fuzzyCompare(xs.row, 2 * 160 + (file - 1) * 160 - grid.offset, 0.5)
            compare(columnXs(stringRow(0, 0), 0).row, 160, "the source stays beside the keys")
            compare(xs.key, 0, "the key column stays at the left edge")
            compare(find("stripKeyColumn").mapToItem(null, 0, 0).x, 0)
            const header = headerOf(1)
            compare(header.mapToItem(null, 0, 0).x, 0, "a group header stays put")
            compare(header.width, list().width)
        }
        // The far end shows the last file whole, right of the key column.
        grid.offset = Probe.maxOffset(grid)
        waitForRendering(app.contentItem)
        const last = columnXs(stringRow(0, 0), 59)
        fuzzyCompare(last.row + 160, app.width, 0.5)
        compare(last.strip, last.row, "the last file's head stands over its cells")
        compare(find("scrollingHeads").count, Probe.visibleFiles(grid).length)
    }

    function test_namesTellFilesOfTheSameNameApart() {
        const names = [["en/messages.json", "en/messages.json"], ["de/messages.json", "de/messages.json"],
                       ["win\\fr.json", "fr.json"]]
        paths = names.map(([file]) => TestSupport.writeTempFile("names/" + file, '{"menu": {"title": "x"}}'))
        openFiles(paths)
        const columns = find("fileStrip")
        for (let f = 0; f < names.length; ++f) {
            const label = find("fileName", columns.headOf(f))
            compare(label.text, names[f][1])
            compare(label.ToolTip.text, paths[f], "the tooltip keeps the full path")
        }
    }

    function test_rightToLeftTextsStandAtTheRightOfTheirCellsAndFields() {
        const texts = [["en", "Hello world"], ["ar", "مرحبا بالعالم"], ["he", "שלום עולם"]]
        paths = texts.map(([language, text]) => TestSupport.writeTempFile("rtl/" + language + ".json",
            JSON.stringify({"menu": {"title": text}})))
        openFiles(paths)
        mouseClick(headerOf(0))
        const row = stringRow(0, 0)
        const aligned = [Text.AlignLeft, Text.AlignRight, Text.AlignRight]
        for (let f = 0; f < 3; ++f) {
            // Left to right, the text starts after the cell's padding of 9; right to left, it ends as far
            // from the cell's end as a text starts from the bar (9 - 5).
            const cell = Probe.cellRect(row, f)
            const text = Probe.textRect(row, f)
            const rightToLeft = aligned[f] === Text.AlignRight
            const gap = rightToLeft ? cell.x + cell.width - 4 - (text.x + text.width) : text.x - (cell.x + 9)
            verify(Math.abs(gap + 3) <= 2, texts[f][0] + " cell: " + gap)
            verify(rightToLeft ? text.x > cell.x + cell.width / 3 : text.x + text.width < cell.x + cell.width * 2 / 3,
                texts[f][0] + " cell stands at its side")
        }

        tapIn(row, Probe.cellRect(row, 0))
        compare(sheetTitle(), "EDIT STRING")
        const rows = find("valueRows", app.page.editSheet.contentItem)
        tryVerify(() => rows.height > 1, 1000, "the rows are laid out")
        rows.forceLayout()
        for (let f = 0; f < 3; ++f) {
            const area = find("valueArea", rows.itemAtIndex(f))
            compare(area.text, texts[f][1])
            compare(area.effectiveHorizontalAlignment, aligned[f], texts[f][0] + " field")
        }
    }

    // Every point of a row but its delete button opens the edit sheet, down to its lowest pixel row.
    function test_aTapOnARowsLowestPixelsOpensTheEditSheet_data() {
        return [
            {tag: "text cell", file: 0},
            {tag: "last text cell", file: 2},
            {tag: "key"},
        ]
    }

    function test_aTapOnARowsLowestPixelsOpensTheEditSheet(data) {
        openThreeLanguages()
        mouseClick(headerOf(0))
        const row = stringRow(0, 0)
        const target = data.file === undefined ? Probe.cellRect(row, -1) : Probe.cellRect(row, data.file)
        mouseClick(row, target.x + target.width - 12, target.y + target.height - 1)
        compare(sheetRequests.count, 1)
        compare(sheetTitle(), "EDIT STRING")
    }

    // The free pixels above and below the band belong to no row: a tap there opens nothing.
    function test_aTapAboveOrBelowTheBandOpensNoSheet() {
        openThreeLanguages()
        mouseClick(headerOf(0))
        const row = stringRow(0, 0)
        const cell = Probe.cellRect(row, 0)
        mouseClick(row, cell.x + 20, cell.y - 1)
        mouseClick(row, cell.x + 20, cell.y + cell.height + 1)
        compare(sheetRequests.count, 0)
    }
    // The keys of the string rows the list shows, in order.
    function shownStringKeys() {
        const keys = []
        for (let row = 0; row < list().count; ++row) {
            const shown = rowItem(row)
            if (shown.objectName === "stringRow")
                keys.push(shown.content.stringKey)
        }
        return keys
    }

    // "missing" shows what is left to translate, "problems" adds the texts
    // whose placeholders differ, a third tap shows everything; a differing
    // text is marked at its bar and named on hover.
    function test_missingToggleNarrowsTheListAndMarksPlaceholderProblems() {
        openFiles(["en", "de", "fr"].map(language => TestSupport.writeTempFile(language + ".json",
            TestSupport.readFile(TestSupport.fixture("checks/" + language + ".json")))))
        const button = find("missingButton")
        compare(button.text, "missing")
        mouseClick(button)
        compare(button.text, "missing")
        compare(shownStringKeys(), ["count", "title", "about"])
        compare(state.list.reviewedRowCount, 3)
        mouseClick(button)
        compare(button.text, "problems")
        compare(shownStringKeys(), ["open", "count", "greet", "title", "about"])

        const open = stringRow(0, 0)
        compare(open.content.stringKey, "open")
        verify(Probe.cellNotes(open.content)[1] !== "", "de names {datei} where en has {file}")
        compare(Probe.cellNotes(open.content)[2], "", "fr keeps {file}")
        const cell = Probe.cellRect(open, 1)
        mouseMove(open, cell.x + cell.width / 2, cell.y + cell.height / 2)
        tryVerify(() => Probe.hoveredText(open) === Probe.cellNotes(open.content)[1])
        mouseMove(open, Probe.cellRect(open, 2).x + 20, cell.y + cell.height / 2)
        tryVerify(() => Probe.hoveredText(open) === "")

        mouseClick(button)
        verify(!state.review.active)
        for (let group = 0; group < 2; ++group)
            mouseClick(headerOf(group))
        compare(shownStringKeys(), ["open", "count", "greet", "title", "about"])
    }
    // Tab goes round every control of the screen, and each one names itself;
    // the buttons of a group's header are in its menu, which the list opens.
    function test_tabReachesEveryControlAndEachCarriesAName() {
        openThreeLanguages()
        const reached = []
        for (let step = 0; step < 40; ++step) {
            keyClick(Qt.Key_Tab)
            const focused = app.activeFocusItem
            verify(focused, "something has the keys")
            // A control with a label is named by it, unless it names itself.
            verify(focused.Accessible.name || focused.text, (focused.objectName || String(focused)) + " has a name")
            if (focused.objectName !== "")
                reached.push(focused.objectName)
        }
        // "open" and "save" are disabled here, so Tab passes them.
        for (const name of ["resetButton", "searchButton", "missingButton", "darkModeToggle",
                 "addLanguageButton", "groupList", "addButton", "versionLink"])
            verify(reached.indexOf(name) >= 0, name + " is reached with Tab")
    }
}
