import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The value rows of the edit and add sheets: one per language shown, the
// source first, each with its name and language as label and a multi-line
// outlined field bound to the file's value controller, as high as its text
// (up to ten lines). The source's field is read-only until asked for. For
// a plural, a language has a row per form it needs, each labelled with its
// category; the first names the file.
// Under a missing text, what the project already holds for it, each taken
// with a click or Alt and its number. Built lazily; scrolls.
ListView {
    id: root

    required property SheetFields fields
    // Whether the sheet shows. While it does not, no row is in view and the
    // rows of a set just opened are built in the list's buffer instead, a
    // row at a time over the frames that follow, rather than all in the
    // frame that opens the set: the sheet opens on rows already built.
    required property bool shown
    required property real sheetHeight
    // The list's height when the sheet last showed, at first a guess.
    property real shownHeight: sheetHeight * 0.7
    // Rows just out of view are built ahead, so that Tab finds them. A
    // closed sheet's buffer holds the rows it will show and no more: each
    // row built takes its text as the sheet opens.
    readonly property int bufferHeight: shown && height > 1 ? 400 : Math.max(100, shownHeight)

    // Tab and Shift+Tab move between the fields, as in any form: from row
    // `index` to the next or the one before, built first if it is not yet,
    // and past the last or first to the sheet's other controls.
    function focusAfter(index, forward) {
        let next = index + (forward ? 1 : -1)
        const area = itemAtIndex(index)?.area
        if (next < 0 || next >= count) {
            area?.nextItemInFocusChain(forward)?.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            return
        }
        focusRow(next, forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // A closed sheet is never laid out, and the list goes on filling its
    // buffer only as it lays out: each row built meanwhile moves it on to
    // the next, through the buffer's setter.
    function fillBuffer() {
        if (!shown)
            cacheBuffer = cacheBuffer === bufferHeight ? bufferHeight + 1 : bufferHeight
    }
    onBufferHeightChanged: cacheBuffer = bufferHeight
    onHeightChanged: if (shown && height > 1) shownHeight = height
    // Whether a row is still being built in a closed sheet's buffer: the
    // rows built so far end short of the buffer's end.
    function filling() {
        if (shown)
            return false
        let built = 0
        while (built < count && itemAtIndex(built))
            ++built
        return built < count && (built === 0 || itemAtIndex(built - 1).y < bufferHeight)
    }
    // A row being built when the rows change under it would be called off
    // by its old place, which the list warns is out of range: the list lets
    // go of the model first, then.
    Connections {
        target: root.fields.valueRows
        function onModelAboutToBeReset() {
            if (root.filling())
                root.model = null
        }
        function onModelReset() {
            if (root.model === null)
                root.model = root.fields.valueRows
        }
    }

    // The row's field takes the cursor, the row brought into view first.
    function focusRow(row, reason) {
        positionViewAtIndex(row, ListView.Contain)
        forceLayout()
        itemAtIndex(row)?.area.forceActiveFocus(reason ?? Qt.OtherFocusReason)
    }

    objectName: "valueRows"
    clip: true
    spacing: 6
    boundsBehavior: Flickable.StopAtBounds
    model: fields.valueRows
    // Closed, the list is a pixel high with its end margin above that
    // pixel, so that no row is in view: a list of no height builds nothing.
    Layout.maximumHeight: shown ? Infinity : 1
    displayMarginEnd: shown ? 0 : -2
    cacheBuffer: bufferHeight

    ScrollBar.vertical: AppScrollBar {}

    PlainTextView {
        id: plainView
    }

    // The rows and their loaders' components read the list through this
    // file's context: this Qt refuses to make a bound component
    // (ComponentBehavior) from a Loader inside a list's delegate. The linter
    // counts two more under the same category: Qt.callLater, which it takes
    // for a property, and the sheet's list of value controllers, a list of
    // objects it cannot read.
    // qmllint disable unqualified
    delegate: Item {
        id: row

        required property int index
        required property int file
        required property string fileName
        required property string languageName
        required property TextController controller
        required property bool readOnly
        required property bool missing
        required property bool source
        required property var suggestions
        required property string form
        required property bool firstOfFile

        readonly property alias area: area

        objectName: "valueRow"
        Component.onCompleted: Qt.callLater(root.fillBuffer)
        width: ListView.view.width
        height: Math.max(labels.height, (field.visible ? field.height : largeNotice.height) + notes.height + 4) + 8

        Column {
            id: labels
            width: 150

            Label {
                objectName: "valueLabel"
                width: parent.width
                visible: row.firstOfFile
                elide: Text.ElideMiddle
                text: row.fileName
                font.bold: true
            }
            Label {
                objectName: "valueLanguage"
                width: parent.width
                visible: text !== "" && row.firstOfFile
                elide: Text.ElideRight
                text: row.languageName
                font.pixelSize: 12
                opacity: 0.7
            }
            Label {
                objectName: "valueForm"
                visible: row.form !== ""
                text: row.form
                font.pixelSize: 13
                font.italic: true
                color: Material.accentColor
            }
            Label {
                objectName: "valueNote"
                visible: row.missing || (row.readOnly && !row.source)
                text: row.missing ? qsTr("missing") : qsTr("read-only")
                font.italic: true
                font.pixelSize: 12
                opacity: 0.6
            }
            // The source's field opens to typing only when asked for: the
            // button is made for the source's row alone.
            Loader {
                active: row.source && row.readOnly && !row.missing && row.firstOfFile
                sourceComponent: editSourceComponent
            }
        }
        Component {
            id: editSourceComponent

            Button {
                objectName: "editSourceButton"
                flat: true
                padding: 2
                font.pixelSize: 12
                font.capitalization: Font.MixedCase
                text: qsTr("edit the source")
                onClicked: {
                    root.fields.sourceEditable = true
                    area.forceActiveFocus()
                }
            }
        }

        // A text too large for a field says so and opens in the plain view;
        // the notice is made only for such a text.
        Loader {
            id: largeNotice

            x: field.x
            width: field.width
            active: row.controller.large
            visible: active
            sourceComponent: largeNoticeComponent
        }
        Component {
            id: largeNoticeComponent

            Column {
                objectName: "largeTextNotice"
                spacing: 4

                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("This text holds %1 characters: too many to edit in a field without the window stalling.")
                        .arg(row.controller.length.toLocaleString(Qt.locale(), "f", 0))
                }
                Button {
                    objectName: "plainViewButton"
                    text: row.readOnly ? qsTr("read in a plain view") : qsTr("edit in a plain view")
                    font.capitalization: Font.MixedCase
                    onClicked: plainView.edit(row.controller, row.readOnly)
                }
            }
        }

        ScrollView {
            id: field

            objectName: "valueField"
            visible: !row.controller.large
            x: labels.width + 10
            width: row.width - x - 20
            // As high as the text, up to ten lines; a longer one scrolls inside the field.
            height: Math.min(area.implicitHeight, 10 * metrics.lineSpacing + area.topPadding + area.bottomPadding)

            ScrollBar.vertical: AppScrollBar {}

            background: Rectangle {
                objectName: "valueOutline"
                color: "transparent"
                radius: 4
                border.width: area.activeFocus ? 2 : 1
                border.color: area.activeFocus ? field.Material.accentColor : field.Material.hintTextColor
            }

            TextArea {
                id: area

                objectName: "valueArea"
                padding: 5
                Accessible.name: row.form === "" ? row.fileName : row.fileName + " " + row.form
                Keys.onTabPressed: root.focusAfter(row.index, true)
                Keys.onBacktabPressed: root.focusAfter(row.index, false)
                // Alt and a number takes that suggestion.
                Keys.onPressed: event => {
                    // A paste that would make the text large goes into the text, not the field.
                    if (event.matches(StandardKey.Paste) && row.controller.pasteIfLarge(selectionStart, selectionEnd)) {
                        event.accepted = true
                        return
                    }
                    const number = event.key - Qt.Key_1
                    if ((event.modifiers & Qt.AltModifier) && number >= 0 && number < row.suggestions.length) {
                        root.fields.takeSuggestion(row.file, number)
                        event.accepted = true
                    }
                }
                background: null
                wrapMode: TextEdit.Wrap
                // Each text keeps its own direction: a right-to-left one starts at the right.
                readOnly: row.readOnly
                color: row.readOnly ? Material.hintTextColor : Material.foreground
                // Not a binding: each key would write the whole text back into
                // the field. The field takes the text when the program sets it.
                Component.onCompleted: if (!row.controller.large) text = row.controller.text
                Connections {
                    target: row.controller
                    function onReplaced() { area.text = row.controller.large ? "" : row.controller.text }
                }
                // Typing reaches the controller; a text the program set comes back equal.
                onTextChanged: {
                    if (!row.controller.large && text !== row.controller.text)
                        row.controller.edit(text, selectionStart, selectionEnd)
                }

                Label {
                    objectName: "valueHint"
                    x: area.leftPadding
                    y: area.topPadding
                    visible: area.length === 0 && area.preeditText === ""
                    text: row.form === "" ? row.fileName : row.fileName + " \u00b7 " + row.form
                    font.pixelSize: 12
                    color: area.Material.hintTextColor
                }
            }
        }

        Column {
            id: notes

            x: field.x
            y: field.visible ? field.y + field.height + 2 : largeNotice.y + largeNotice.height + 2
            width: field.width

            // While the user types: how the text's placeholders differ from the first file's.
            Label {
                objectName: "placeholderNote"
                width: parent.width
                elide: Text.ElideRight
                visible: text !== ""
                text: row.source || row.readOnly || row.controller.large || (root.fields.valueControllers[0]?.large ?? false) ? ""
                    : row.form !== "" ? root.fields.formPlaceholderNote(row.controller.text)
                    : root.fields.placeholderNote(root.fields.valueControllers[0]?.text ?? "", row.controller.text)
                color: Colors.orange
                font.pixelSize: 12
            }
            // What the project already holds for this text, best first.
            Flow {
                objectName: "suggestions"
                width: parent.width
                spacing: 4
                visible: row.suggestions.length > 0 && row.controller.length === 0

                Repeater {
                    model: row.suggestions

                    delegate: Button {
                        required property int index
                        required property var modelData

                        objectName: "suggestion"
                        flat: true
                        padding: 4
                        font.pixelSize: 12
                        font.capitalization: Font.MixedCase
                        text: (index < 9 ? (index + 1) + "  " : "") + modelData.text
                            + (modelData.exact ? "" : "  (" + Math.round(modelData.score * 100) + "%)")
                        Accessible.name: qsTr("Suggestion %1: %2").arg(index + 1).arg(modelData.text)
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: modelData.exact ? qsTr("The translation of the same text in %1").arg(modelData.from)
                            : qsTr("The translation of a similar text in %1").arg(modelData.from)
                        onClicked: root.fields.takeSuggestion(row.file, index)
                    }
                }
            }
        }

        FontMetrics {
            id: metrics
            font: area.font
        }
    }
    // qmllint enable unqualified
}
