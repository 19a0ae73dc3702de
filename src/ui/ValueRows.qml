pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// The value rows of the edit and add sheets: one per file, its name as
// label, then a multi-line outlined field bound to the file's value
// controller. Built lazily; scrolls when the rows do not fit.
ListView {
    id: root

    required property SheetController sheets

    // Tab and Shift+Tab move between the fields, as in any form: from row
    // `index` to the next or the one before, built first if it is not yet,
    // and past the last or first to the sheet's other controls.
    function focusAfter(index, forward) {
        const next = index + (forward ? 1 : -1)
        const area = itemAtIndex(index)?.area
        if (next < 0 || next >= count) {
            area?.nextItemInFocusChain(forward)?.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            return
        }
        positionViewAtIndex(next, ListView.Contain)
        itemAtIndex(next).area.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    objectName: "valueRows"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: sheets.valueRows

    ScrollBar.vertical: AppScrollBar {}

    delegate: Item {
        id: row

        required property int index
        required property string fileName
        required property TextController controller
        required property bool readOnly
        required property bool missing

        readonly property alias area: area

        objectName: "valueRow"
        width: ListView.view.width
        height: 160

        Label {
            id: nameLabel
            objectName: "valueLabel"
            text: row.fileName
        }
        // Under the name, outside the measure of the gap before the field.
        Label {
            objectName: "valueNote"
            anchors.top: nameLabel.bottom
            visible: row.missing || row.readOnly
            text: row.missing ? qsTr("missing") : qsTr("read-only")
            font.italic: true
            font.pixelSize: 12
            opacity: 0.6
        }
        // While the user types: how the text's placeholders differ from the first file's.
        Label {
            objectName: "placeholderNote"
            x: field.x
            y: field.y + field.height + 2
            width: field.width
            elide: Text.ElideRight
            visible: text !== ""
            text: row.index > 0 && !row.readOnly
                ? root.sheets.placeholderNote(root.sheets.valueControllers[0]?.text ?? "", row.controller.text) : ""
            color: Colors.orange
            font.pixelSize: 12
        }

        ScrollView {
            id: field

            objectName: "valueField"
            x: nameLabel.width + 10
            width: row.width - x - 20
            // At most ten lines, and no more than the row leaves above its empty strip.
            height: Math.min(row.height - 20, 10 * metrics.lineSpacing + area.topPadding + area.bottomPadding)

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
                Accessible.name: row.fileName
                Keys.onTabPressed: root.focusAfter(row.index, true)
                Keys.onBacktabPressed: root.focusAfter(row.index, false)
                background: null
                wrapMode: TextEdit.Wrap
                // Each text keeps its own direction: a right-to-left one starts at the right.
                readOnly: row.readOnly
                color: row.readOnly ? Material.hintTextColor : Material.foreground
                text: row.controller.text
                // Typing reaches the controller; a text the program set comes back equal.
                onTextChanged: {
                    if (text !== row.controller.text)
                        row.controller.edit(text, selectionStart, selectionEnd)
                }

                Label {
                    objectName: "valueHint"
                    x: area.leftPadding
                    y: area.topPadding
                    visible: area.length === 0 && area.preeditText === ""
                    text: row.fileName
                    font.pixelSize: 12
                    color: area.Material.hintTextColor
                }
            }
        }

        FontMetrics {
            id: metrics
            font: area.font
        }
    }
}
