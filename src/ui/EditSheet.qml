import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "EDIT STRING": the string's keys, its own key editable, and one value row
// per file. "Save changes" (or Ctrl+Enter) stores the fields' texts and the
// key; "Cancel" and every dismissal store nothing.
SheetFrame {
    id: root

    // A refused key keeps the sheet open, with the reason in the message bar.
    function save() {
        if (root.state.saveChanges())
            root.close()
    }

    objectName: "editSheet"
    title: "EDIT STRING"
    onOpened: stringKeyField.forceActiveFocus()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.opened
        onActivated: root.save()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Label {
                text: "Group key:"
            }
            Label {
                objectName: "editGroupKey"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.state.sheetGroupKey
                font.pixelSize: 20
                font.bold: true
            }
        }
        RowLayout {
            Label {
                text: "String key:"
            }
            // The objects a nested string stands in; its own key follows.
            Label {
                objectName: "editParentKeys"
                visible: text !== ""
                text: root.state.sheetParentKeys === "" ? "" : root.state.sheetParentKeys + " \u203a"
                font.bold: true
                font.italic: true
            }
            KeyField {
                id: stringKeyField
                objectName: "editStringKey"
                Layout.fillWidth: true
                controller: root.state.stringKeyController
                forString: true
                Accessible.name: "String key"
            }
        }
        ValueRows {
            Layout.fillWidth: true
            Layout.fillHeight: true
            state: root.state
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            spacing: 10

            SheetButton {
                objectName: "saveChangesButton"
                text: "Save changes"
                onClicked: root.save()
            }
            SheetButton {
                objectName: "cancelButton"
                text: "Cancel"
                onClicked: root.close()
            }
        }
    }
}
