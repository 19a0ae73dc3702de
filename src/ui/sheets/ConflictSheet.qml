pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// "CHANGED ON BOTH SIDES": the strings a reload found changed on disk and in
// the editor, each with both texts to pick from. "Reload" (or Ctrl+Enter)
// takes the files in once every string has its pick; "Cancel" and every
// dismissal reload nothing.
SheetFrame {
    id: root

    required property ReloadController reloader

    function confirm() {
        if (!root.reloader.conflicts.allPicked)
            return
        root.reloader.resolve()
        root.close()
    }

    objectName: "conflictSheet"
    title: qsTr("CHANGED ON BOTH SIDES")
    onOpened: conflictList.forceActiveFocus()
    onClosed: root.reloader.dismissConflicts()

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.opened
        onActivated: root.confirm()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Label {
            objectName: "conflictIntro"
            Layout.fillWidth: true
            text: qsTr("These strings were changed on disk and in the editor since the files were read. "
                       + "Pick for each the text that stays; every other edit of yours is kept.")
            wrapMode: Text.Wrap
        }
        ListView {
            id: conflictList

            objectName: "conflictList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 6
            boundsBehavior: Flickable.StopAtBounds
            model: root.reloader.conflicts
            activeFocusOnTab: true

            ScrollBar.vertical: AppScrollBar {}

            delegate: ConflictRow {
                onPicked: (row, mine) => root.reloader.conflicts.pick(row, mine)
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            spacing: 10

            SheetButton {
                objectName: "keepAllMineButton"
                text: qsTr("Keep all mine")
                onClicked: root.reloader.conflicts.pickAll(true)
            }
            SheetButton {
                objectName: "takeAllTheirsButton"
                text: qsTr("Take all from disk")
                onClicked: root.reloader.conflicts.pickAll(false)
            }
            SheetButton {
                objectName: "conflictReloadButton"
                text: qsTr("Reload")
                enabled: root.reloader.conflicts.allPicked
                onClicked: root.confirm()
            }
            SheetButton {
                objectName: "conflictCancelButton"
                text: qsTr("Cancel")
                onClicked: root.close()
            }
        }
    }
}
