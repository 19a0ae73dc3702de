pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// The languages the grid and the sheets show: a filter field and a check
// box for each file; the source always shows. A click on a language's name
// brings its column into view.
Popup {
    id: root

    required property ShownLanguages languages
    required property GridColumns grid

    objectName: "languagesPopup"
    modal: true
    focus: true
    width: 360
    height: Math.min(parent ? parent.height - 120 : 480, 520)
    padding: 8
    onOpened: filterField.forceActiveFocus()
    onClosed: languages.filter = ""

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        TextField {
            id: filterField
            objectName: "languagesFilter"
            Layout.fillWidth: true
            placeholderText: qsTr("Filter languages")
            text: root.languages.filter
            onTextEdited: root.languages.filter = text
            Keys.onDownPressed: list.forceActiveFocus()
        }
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: root.languages.hiddenCount > 0 ? qsTr("%1 hidden").arg(root.languages.hiddenCount)
                                                     : qsTr("All shown")
                opacity: 0.7
            }
            Button {
                objectName: "showAllLanguages"
                flat: true
                text: qsTr("Show all")
                enabled: root.languages.hiddenCount > 0
                onClicked: root.languages.showAll()
            }
        }
        ListView {
            id: list
            objectName: "languagesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Built while the popup shows: a closed one has no rows to keep up to date.
            model: root.visible ? root.languages : null
            keyNavigationEnabled: true
            ScrollBar.vertical: AppScrollBar {}

            delegate: ItemDelegate {
                id: entry

                required property int index
                required property int file
                required property string fileName
                required property string languageName
                required property bool shown
                required property bool source

                objectName: "languageEntry"
                width: ListView.view.width
                text: languageName !== "" ? fileName + "  \u2014  " + languageName : fileName
                highlighted: ListView.isCurrentItem
                Accessible.name: text + (source ? qsTr(", the source") : "")
                onClicked: root.grid.reveal(file)
                // The box's own toggle() would flip it without a word to the languages.
                Keys.onSpacePressed: {
                    if (!source)
                        root.languages.setShown(file, !shown)
                }

                indicator: CheckBox {
                    objectName: "languageShown"
                    x: entry.width - width - entry.rightPadding
                    anchors.verticalCenter: parent.verticalCenter
                    checked: entry.shown
                    enabled: !entry.source
                    onToggled: root.languages.setShown(entry.file, checked)
                }
            }
        }
    }
}
