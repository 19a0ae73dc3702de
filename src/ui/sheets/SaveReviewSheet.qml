pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "SAVE INTO THE SOURCES": what the save would change in each file, listed
// before anything is written. "Save into sources" (or Ctrl+Enter) writes
// exactly that; "Cancel" and every dismissal write nothing.
SheetFrame {
    id: root

    required property SourceSaveReview review

    function confirm() {
        root.review.confirm()
        root.close()
    }

    objectName: "saveReviewSheet"
    title: qsTr("SAVE INTO THE SOURCES")
    onOpened: changeList.forceActiveFocus()
    onClosed: root.review.dismiss()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.opened
        onActivated: root.confirm()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "reviewSummary"
            text: qsTr("%1, each file kept in its own layout:").arg(root.review.summary)
            font.bold: true
        }
        ListView {
            id: changeList

            objectName: "reviewList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.review.rows
            activeFocusOnTab: true
            Keys.onUpPressed: flick(0, 800)
            Keys.onDownPressed: flick(0, -800)

            ScrollBar.vertical: AppScrollBar {}

            delegate: ReviewRow {}
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            spacing: 10

            SheetButton {
                objectName: "reviewConfirmButton"
                text: qsTr("Save into sources")
                onClicked: root.confirm()
            }
            SheetButton {
                objectName: "reviewCancelButton"
                text: qsTr("Cancel")
                onClicked: root.close()
            }
        }
    }
}
