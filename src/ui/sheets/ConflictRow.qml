import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// One string changed on disk and in the editor: where it stands, then the
// editor's text and the disk's side by side, the one picked checked.
Rectangle {
    id: root

    required property int index
    required property string fileName
    required property string path
    required property string mineText
    required property string theirsText
    required property bool mineMissing
    required property bool theirsMissing
    required property int pick

    // A tap on one side: `mine` for the editor's.
    signal picked(int row, bool mine)

    objectName: "conflictRow"
    width: ListView.view.width
    height: column.implicitHeight + 16
    radius: 4
    color: Qt.rgba(1, 1, 1, 0.35)
    border.color: Qt.rgba(0, 0, 0, 0.12)

    component Side: RadioButton {
        id: side

        property bool missing

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        Accessible.name: text
        contentItem: Label {
            leftPadding: side.indicator.width + side.spacing
            text: side.text
            font.italic: side.missing
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    ColumnLayout {
        id: column

        x: 8
        y: 8
        width: parent.width - 16
        spacing: 2

        Label {
            objectName: "conflictPath"
            Layout.fillWidth: true
            text: root.fileName + "  \u00b7  " + root.path
            font.bold: true
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            Label {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("In the editor")
                color: Material.hintTextColor
            }
            Label {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: qsTr("On disk")
                color: Material.hintTextColor
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            Side {
                objectName: "pickMine"
                text: root.mineText
                missing: root.mineMissing
                checked: root.pick === ConflictRowsModel.PickedMine
                onClicked: root.picked(root.index, true)
            }
            Side {
                objectName: "pickTheirs"
                text: root.theirsText
                missing: root.theirsMissing
                checked: root.pick === ConflictRowsModel.PickedTheirs
                onClicked: root.picked(root.index, false)
            }
        }
    }
}
