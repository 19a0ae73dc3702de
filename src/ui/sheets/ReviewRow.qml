import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// One row of the review before a save into the sources: a file's name, or
// one change in it with where it stands and its text before (struck out)
// and after, as a diff shows them.
Item {
    id: root

    required property int kind
    required property string fileName
    required property string change
    required property string path
    required property string oldPath
    required property string oldText
    required property string newText

    readonly property bool isFile: kind === ReviewRowsModel.FileRow

    objectName: isFile ? "reviewFileRow" : "reviewChangeRow"
    width: ListView.view.width
    height: isFile ? fileLabel.implicitHeight + 14 : texts.y + texts.height + 6

    Label {
        id: fileLabel
        objectName: "reviewFileName"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        visible: root.isFile
        text: root.fileName
        font.bold: true
        font.pixelSize: 16
    }

    Label {
        id: changeLabel
        objectName: "reviewChange"
        x: 16
        y: 4
        width: 130
        visible: !root.isFile
        text: root.change
        font.italic: true
        color: Material.hintTextColor
    }
    Label {
        id: pathLabel
        objectName: "reviewPath"
        anchors.left: changeLabel.right
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 4
        visible: !root.isFile
        text: root.oldPath !== "" ? root.oldPath + " \u2192 " + root.path : root.path
        elide: Text.ElideRight
        font.bold: true
    }
    Column {
        id: texts
        anchors.left: changeLabel.right
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: pathLabel.y + pathLabel.height + 2
        visible: !root.isFile

        Label {
            objectName: "reviewOldText"
            width: parent.width
            visible: root.oldText !== ""
            text: "\u2212 " + root.oldText
            font.strikeout: true
            color: Material.hintTextColor
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Label {
            objectName: "reviewNewText"
            width: parent.width
            visible: root.newText !== ""
            text: "+ " + root.newText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
