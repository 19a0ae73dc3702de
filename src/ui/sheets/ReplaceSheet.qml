pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "FIND AND REPLACE" (Ctrl+H): what to find and what to put in its place,
// in the texts of the languages ticked or in the keys, and a preview of
// every change (file, string, old → new) before anything changes.
// "Replace" (or Ctrl+Enter) makes them one step on the history.
SheetFrame {
    id: root

    required property ReplaceController replacer

    function confirm() {
        if (root.replacer.replace())
            root.close()
    }

    objectName: "replaceSheet"
    title: qsTr("FIND AND REPLACE")
    onOpened: {
        needleField.forceActiveFocus()
        needleField.selectAll()
    }
    onClosed: root.replacer.finish()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.opened
        onActivated: root.confirm()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        GridLayout {
            Layout.fillWidth: true
            columns: 2

            Label {
                text: qsTr("Find:")
            }
            TextField {
                id: needleField
                objectName: "replaceNeedle"
                Layout.fillWidth: true
                text: root.replacer.needle
                onTextEdited: root.replacer.needle = text
                Accessible.name: qsTr("Find")
                KeyNavigation.tab: replacementField
            }
            Label {
                text: qsTr("Replace with:")
            }
            TextField {
                id: replacementField
                objectName: "replaceReplacement"
                Layout.fillWidth: true
                text: root.replacer.replacement
                onTextEdited: root.replacer.replacement = text
                Accessible.name: qsTr("Replace with")
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 4

            CheckBox {
                objectName: "replaceCase"
                text: qsTr("Match case")
                checked: root.replacer.caseSensitive
                onToggled: root.replacer.caseSensitive = checked
            }
            CheckBox {
                objectName: "replaceWholeWords"
                text: qsTr("Whole words")
                checked: root.replacer.wholeWords
                onToggled: root.replacer.wholeWords = checked
            }
            RadioButton {
                objectName: "replaceInTexts"
                text: qsTr("In texts")
                checked: !root.replacer.inKeys
                onToggled: root.replacer.inKeys = !checked
            }
            RadioButton {
                objectName: "replaceInKeys"
                text: qsTr("In keys")
                checked: root.replacer.inKeys
                onToggled: root.replacer.inKeys = checked
            }
        }
        // The languages whose texts change; a key is every file's. Fifty of them take three lines and scroll.
        RowLayout {
            Layout.fillWidth: true
            visible: !root.replacer.inKeys

            Label {
                text: qsTr("In the texts of:")
            }
            Button {
                objectName: "replaceAll"
                flat: true
                text: qsTr("all")
                onClicked: root.replacer.chooseAll(true)
            }
            Button {
                objectName: "replaceNone"
                flat: true
                text: qsTr("none")
                onClicked: root.replacer.chooseAll(false)
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Flickable {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(languages.implicitHeight, 96)
            visible: !root.replacer.inKeys
            clip: true
            contentHeight: languages.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar {}

            Flow {
                id: languages

                objectName: "replaceLanguages"
                width: parent.width
                spacing: 2

                Repeater {
                    // Built while the sheet shows: a closed one has no boxes to keep up to date.
                    model: root.visible ? root.replacer.choices : []

                    CheckBox {
                        required property var modelData

                        height: 32
                        topPadding: 0
                        bottomPadding: 0
                        text: modelData.name
                        checked: modelData.chosen
                        onToggled: root.replacer.setFileChosen(modelData.file, checked)
                        ToolTip.visible: hovered
                        ToolTip.delay: 600
                        ToolTip.text: modelData.fileName
                    }
                }
            }
        }
        Label {
            objectName: "replaceSummary"
            Layout.fillWidth: true
            text: root.replacer.summary
            font.bold: true
        }
        Label {
            objectName: "replaceRefusal"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.replacer.refusal
            color: Colors.red
            wrapMode: Text.Wrap
        }
        ListView {
            id: preview

            objectName: "replacePreview"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.replacer.preview
            ScrollBar.vertical: AppScrollBar {}

            delegate: RowLayout {
                id: change

                required property string fileName
                required property string place
                required property string before
                required property string after

                width: ListView.view.width
                spacing: 8

                Label {
                    Layout.preferredWidth: 140
                    text: change.fileName
                    elide: Text.ElideMiddle
                    font.bold: true
                }
                Label {
                    Layout.preferredWidth: 220
                    text: change.place
                    elide: Text.ElideMiddle
                    font.italic: true
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: change.before
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Label {
                    text: "\u2192"
                }
                Label {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: change.after
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            spacing: 10

            SheetButton {
                objectName: "replaceButton"
                text: qsTr("Replace")
                enabled: root.replacer.canReplace
                onClicked: root.confirm()
            }
            SheetButton {
                objectName: "replaceCloseButton"
                text: qsTr("close")
                onClicked: root.close()
            }
        }
    }
}
