import QtQuick
import Tessaly
import QtQuick.Controls

// Asks what to do with unsaved changes when the window is closed.
Dialog {
    id: root

    required property CloseGuard guard

    objectName: "closePrompt"
    anchors.centerIn: parent
    modal: true
    title: qsTr("Unsaved changes")
    closePolicy: Popup.CloseOnEscape

    onRejected: guard.answer(CloseGuard.Cancel)

    Label {
        text: qsTr("The files have changes that are not saved yet.")
    }

    footer: DialogButtonBox {
        RaisedButton {
            objectName: "closePromptSave"
            text: qsTr("Save")
            onClicked: {
                root.close()
                root.guard.answer(CloseGuard.Save)
            }
        }
        RaisedButton {
            objectName: "closePromptDiscard"
            text: qsTr("Discard")
            onClicked: {
                root.close()
                root.guard.answer(CloseGuard.Discard)
            }
        }
        RaisedButton {
            objectName: "closePromptCancel"
            text: qsTr("Cancel")
            onClicked: root.reject()
        }
    }
}
