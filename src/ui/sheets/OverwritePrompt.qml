import QtQuick
import Tessaly
import QtQuick.Controls

// Asks before "save" writes over a ".1.json" output that changed on disk
// since this window last read or wrote it.
Dialog {
    id: root

    required property SaveController saver

    objectName: "overwritePrompt"
    anchors.centerIn: parent
    width: Math.min(560, parent ? parent.width - 40 : 560)
    modal: true
    title: qsTr("Changed on disk")
    closePolicy: Popup.CloseOnEscape

    onRejected: saver.cancelOverwrite()

    Label {
        objectName: "overwriteQuestion"
        width: root.availableWidth
        text: root.saver.overwriteQuestion
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        RaisedButton {
            objectName: "overwritePromptOverwrite"
            text: qsTr("Overwrite")
            onClicked: {
                root.close()
                root.saver.overwrite()
            }
        }
        RaisedButton {
            objectName: "overwritePromptCancel"
            text: qsTr("Cancel")
            onClicked: root.reject()
        }
    }
}
