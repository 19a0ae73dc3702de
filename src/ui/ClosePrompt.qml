import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// Asks what to do with unsaved changes when the window is closed.
Dialog {
    id: root

    required property CloseGuard guard

    objectName: "closePrompt"
    anchors.centerIn: parent
    modal: true
    title: "Unsaved changes"
    closePolicy: Popup.CloseOnEscape

    onRejected: guard.answer(CloseGuard.Cancel)

    Label {
        text: "The files have changes that are not saved yet."
    }

    footer: DialogButtonBox {
        RaisedButton {
            objectName: "closePromptSave"
            text: "Save"
            onClicked: {
                root.close()
                root.guard.answer(CloseGuard.Save)
            }
        }
        RaisedButton {
            objectName: "closePromptDiscard"
            text: "Discard"
            onClicked: {
                root.close()
                root.guard.answer(CloseGuard.Discard)
            }
        }
        RaisedButton {
            objectName: "closePromptCancel"
            text: "Cancel"
            onClicked: root.reject()
        }
    }
}
