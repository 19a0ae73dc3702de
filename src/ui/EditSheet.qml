import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "EDIT STRING": the string's keys and one value row per file. "Save
// changes" stores the fields' texts; "Cancel" and every dismissal store nothing.
SheetFrame {
    id: root

    objectName: "editSheet"
    title: "EDIT STRING"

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
            Label {
                objectName: "editStringKey"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: root.state.sheetStringKey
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
                onClicked: {
                    root.close()
                    root.state.saveChanges()
                }
            }
            SheetButton {
                objectName: "cancelButton"
                text: "Cancel"
                onClicked: root.close()
            }
        }
    }
}
