pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tessaly
import QtQuick.Controls

// A text too large for a field, in a plain view that stays responsive: its
// lines, and the runs of a long line, in a list that lays out only what is
// in view, each edited in place. "done" (Ctrl+Enter) gives the text back to
// its field; Escape or "cancel" leaves the field as it was.
Popup {
    id: root

    property bool readOnly: false

    // Opens on the controller's text; a read-only one is shown, not edited.
    function edit(controller, readOnly) {
        root.readOnly = readOnly
        pieces.edit(controller)
        open()
    }

    // Gives the edited text back to its field.
    function finish() {
        pieces.done()
        close()
    }

    objectName: "plainTextView"
    parent: Overlay.overlay
    x: 40
    y: 40
    width: parent ? parent.width - 80 : 0
    height: parent ? parent.height - 80 : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: if (pieces.open) pieces.cancel()

    PlainTextPieces {
        id: pieces
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.opened && !root.readOnly
        onActivated: root.finish()
    }

    contentItem: ColumnLayout {
        spacing: 8

        Label {
            objectName: "plainTextSummary"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTr("%1 characters, shown a line at a time and long lines in runs of %2 characters; each is edited on its own.")
                .arg(pieces.length.toLocaleString(Qt.locale(), "f", 0)).arg(pieces.pieceLength)
        }
        ListView {
            objectName: "plainTextLines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            reuseItems: true
            model: pieces
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: AppScrollBar {}

            delegate: TextField {
                required property int index
                required property string piece

                objectName: "plainTextLine"
                width: ListView.view.width - 12
                text: piece
                readOnly: root.readOnly
                Accessible.name: qsTr("Line %1").arg(index + 1)
                onTextEdited: pieces.setPiece(index, text)
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "plainTextCancel"
                text: root.readOnly ? qsTr("close") : qsTr("cancel")
                flat: true
                font.capitalization: Font.MixedCase
                onClicked: root.close()
            }
            Button {
                objectName: "plainTextDone"
                visible: !root.readOnly
                text: qsTr("done")
                font.capitalization: Font.MixedCase
                onClicked: root.finish()
            }
        }
    }
}
