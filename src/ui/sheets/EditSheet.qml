import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "EDIT STRING": the string's keys, its own key editable, and one value row
// per file; "EDIT PLURAL" for an i18next plural, a row per form each
// language needs, the plural's name as its key. "Save changes" (or Ctrl+Enter) stores the fields' texts and the
// key; "Cancel" and every dismissal store nothing.
SheetFrame {
    id: root

    required property EditSheetController controller

    // A refused key keeps the sheet open, with the reason in the message bar.
    function save() {
        if (root.controller.save())
            root.close()
    }

    objectName: "editSheet"
    title: root.controller.pluralMode ? qsTr("EDIT PLURAL") : qsTr("EDIT STRING")
    // The cursor goes where a translator starts: the first language shown that lacks the text.
    onOpened: {
        if (controller.focusRow >= 0)
            valueRows.focusRow(controller.focusRow)
        else
            stringKeyField.forceActiveFocus()
    }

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
                text: qsTr("Group key:")
            }
            Label {
                objectName: "editGroupKey"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.controller.groupKey
                font.pixelSize: 20
                font.bold: true
            }
        }
        RowLayout {
            Label {
                text: qsTr("String key:")
            }
            // The objects a nested string stands in; its own key follows.
            Label {
                objectName: "editParentKeys"
                visible: text !== ""
                text: root.controller.parentKeys === "" ? "" : root.controller.parentKeys + " \u203a"
                font.bold: true
                font.italic: true
            }
            KeyField {
                id: stringKeyField
                objectName: "editStringKey"
                Layout.fillWidth: true
                controller: root.controller.fields.stringKeyController
                forString: true
                // A plural's forms keep their keys.
                readOnly: root.controller.pluralMode
                Accessible.name: qsTr("String key")
            }
        }
        // What the source says of the string for its translators.
        Label {
            objectName: "editContext"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.controller.context
            wrapMode: Text.Wrap
            font.italic: true
            opacity: 0.8
        }
        ValueRows {
            id: valueRows
            Layout.fillWidth: true
            Layout.fillHeight: true
            fields: root.controller.fields
            shown: root.visible
            sheetHeight: root.height
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            spacing: 10

            SheetButton {
                objectName: "saveChangesButton"
                text: qsTr("Save changes")
                onClicked: root.save()
            }
            SheetButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: root.close()
            }
        }
    }
}
