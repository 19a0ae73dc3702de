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

    readonly property bool forString: state.addStringMode
    readonly property bool renaming: state.renameGroupMode

    function confirm() {
        if (!renaming)
            root.state.addGroupOrString()
        else if (root.state.saveChanges())
            root.close()
    }

    objectName: "addSheet"
    title: renaming ? "RENAME GROUP" : forString ? "ADD STRING" : "ADD GROUP"
    onOpened: (forString ? stringKeyField : groupKeyField).forceActiveFocus()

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
                text: "Group key:"
            }
            KeyField {
                id: groupKeyField
                objectName: "groupKeyField"
                Layout.fillWidth: true
                controller: root.state.groupKeyController
                forString: root.forString
                // The group of a new string is the one whose "+ String" opened the sheet.
                enabled: !root.forString
                Accessible.name: "Group key"
            }
        }
        RowLayout {
            visible: !root.renaming

            Label {
                text: "String key:"
            }
            // A duplicate of a nested string stands in the same objects.
            Label {
                objectName: "addParentKeys"
                visible: text !== ""
                text: root.state.sheetParentKeys === "" ? "" : root.state.sheetParentKeys + " \u203a"
                font.bold: true
                font.italic: true
            }
            KeyField {
                id: stringKeyField
                objectName: "stringKeyField"
                Layout.fillWidth: true
                controller: root.state.stringKeyController
                forString: root.forString
                Accessible.name: "String key"
            }
        }
        ValueRows {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.renaming
            state: root.state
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
                text: "Add"
                onClicked: root.confirm()
            }
            SheetButton {
                objectName: "sheetRenameButton"
                visible: root.renaming
                text: "Save changes"
                onClicked: root.confirm()
            }
            SheetButton {
                objectName: "sheetCloseButton"
                text: "close"
                onClicked: root.close()
            }
        }
    }
}
