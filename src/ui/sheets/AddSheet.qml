import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "ADD GROUP" from the floating "+", "ADD STRING" from a group's
// "+ String": the keys and one value row per file. "Add" (or Ctrl+Enter)
// adds and keeps the sheet open for the next entry; "close" and every
// dismissal add nothing. "RENAME GROUP" from a group's header shows the
// group key field alone: "Save changes" gives the group the typed key.
SheetFrame {
    id: root

    required property AddSheetController adder
    required property RenameSheetController renamer
    required property SheetRouter router
    readonly property bool renaming: router.requested === SheetRouter.RenameSheet
    readonly property bool forString: !renaming && adder.forString

    // After an add the cursor goes back to the key, where the next entry starts.
    function confirm() {
        if (!renaming) {
            if (root.adder.add())
                root.focusKey()
        } else if (root.renamer.rename()) {
            root.close()
        }
    }
    function focusKey() { (forString ? stringKeyField : groupKeyField).forceActiveFocus() }

    objectName: "addSheet"
    title: renaming ? qsTr("RENAME GROUP") : forString ? qsTr("ADD STRING") : qsTr("ADD GROUP")
    onOpened: focusKey()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.opened
        onActivated: root.confirm()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Label {
                text: qsTr("Group key:")
            }
            KeyField {
                id: groupKeyField
                objectName: "groupKeyField"
                Layout.fillWidth: true
                controller: root.adder.fields.groupKeyController
                forString: root.forString
                // The group of a new string is the one whose "+ String" opened the sheet.
                enabled: !root.forString
                Accessible.name: qsTr("Group key")
            }
        }
        RowLayout {
            visible: !root.renaming

            Label {
                text: qsTr("String key:")
            }
            // A duplicate of a nested string stands in the same objects.
            Label {
                objectName: "addParentKeys"
                visible: text !== ""
                text: root.adder.parentKeys === "" ? "" : root.adder.parentKeys + " \u203a"
                font.bold: true
                font.italic: true
            }
            KeyField {
                id: stringKeyField
                objectName: "stringKeyField"
                Layout.fillWidth: true
                controller: root.adder.fields.stringKeyController
                forString: root.forString
                Accessible.name: qsTr("String key")
            }
        }
        ValueRows {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.renaming
            fields: root.adder.fields
            shown: root.visible
            sheetHeight: root.height
        }
        Item {
            Layout.fillHeight: true
            visible: root.renaming
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            spacing: 10

            SheetButton {
                objectName: "sheetAddButton"
                visible: !root.renaming
                text: qsTr("Add")
                onClicked: root.confirm()
            }
            SheetButton {
                objectName: "sheetRenameButton"
                visible: root.renaming
                text: qsTr("Save changes")
                onClicked: root.confirm()
            }
            SheetButton {
                objectName: "sheetCloseButton"
                text: qsTr("close")
                onClicked: root.close()
            }
        }
    }
}
