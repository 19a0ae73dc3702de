import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// Under the file strip while sources changed on disk since they were read:
// says which, and offers to reload them with the user's edits kept.
Rectangle {
    id: root

    required property ReloadController reloader

    objectName: "diskChangeBar"
    visible: reloader.notice !== ""
    height: visible ? Math.max(48, noticeLabel.implicitHeight + 20) : 0
    color: Colors.orange

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16

        Label {
            id: noticeLabel
            objectName: "diskChangeText"
            Layout.fillWidth: true
            text: root.reloader.notice
            color: Colors.black87
            wrapMode: Text.Wrap
        }
        RaisedButton {
            objectName: "reloadButton"
            text: qsTr("Reload")
            enabled: root.reloader.reloadEnabled
            Accessible.name: qsTr("Reload the files changed on disk")
            onClicked: root.reloader.reload()
        }
    }
}
