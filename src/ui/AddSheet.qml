import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "ADD GROUP" from the floating "+", "ADD STRING" from a group's
// "+ String": the keys and one value row per file. "Add" adds and keeps the
// sheet open for the next entry; "close" and every dismissal add nothing.
SheetFrame {
    id: root

    readonly property bool forString: state.addStringMode

    objectName: "addSheet"
    title: forString ? "ADD STRING" : "ADD GROUP"
    onOpened: (forString ? stringKeyField : groupKeyField).forceActiveFocus()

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
            }
        }
        RowLayout {
            Label {
                text: "String key:"
            }
            KeyField {
                id: stringKeyField
                objectName: "stringKeyField"
                Layout.fillWidth: true
                controller: root.state.stringKeyController
                forString: root.forString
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
                objectName: "sheetAddButton"
                text: "Add"
                onClicked: root.state.addGroupOrString()
            }
            SheetButton {
                objectName: "sheetCloseButton"
                text: "close"
                onClicked: root.close()
            }
        }
    }
}
