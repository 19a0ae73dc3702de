pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// The band over the grid: the key column with "+ lang", the languages shown
// and the unsaved mark, and the source's head, pinned at the left; then the
// heads of the other files shown, scrolling sideways with the string rows.
Rectangle {
    id: root

    required property TranslationSet set
    required property LoadController loader
    required property TranslationProgress progress
    required property ShownLanguages languages
    required property SetEditor editor
    required property ExchangeController exchange
    required property GridColumns grid
    required property ColorScheme theme
    property bool tipsShown: true
    // Set once the window has drawn its first frame.
    property bool windowShown: false

    // The list of languages to show was asked for.
    signal languagesRequested()

    // The head of a file shown, or null.
    function headOf(file) {
        // A list property has a JavaScript array's methods, which this qmllint does not know.
        const at = grid.shownFiles.indexOf(file) // qmllint disable type
        if (at < 0)
            return null
        if (at === 0)
            return pinnedHead.itemAt(0)
        for (let i = 0; i < scrollingHeads.count; ++i) {
            const head = scrollingHeads.itemAt(i)
            if (head.file === file)
                return head
        }
        return null
    }

    objectName: "fileStrip"
    height: 50
    color: theme.stripColor

    // A file's head, at its position among the files shown.
    component Head: ColumnHeader {
        required property int position

        x: root.grid.lefts[position] ?? 0
        width: root.grid.widths[position] ?? 0
        height: root.height
        fileName: root.set.fileNames[file] ?? ""
        filePath: root.set.filePaths[file] ?? ""
        languageName: root.languages.languageNames[file] ?? ""
        progress: root.progress.labels[file] ?? ""
        grid: root.grid
        theme: root.theme
        tipsShown: root.tipsShown
        onMenuRequested: (x, y) => {
            const menu = headMenu.ready()
            menu.file = file
            menu.popup(this, x, y)
        }
    }

    Item {
        id: keyColumn

        objectName: "stripKeyColumn"
        width: root.grid.keyWidth
        height: parent.height

        Row {
            anchors.centerIn: parent
            spacing: 4

            Label {
                objectName: "unsavedMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.set.hasUnsavedChanges
                text: "(*)"
                color: Colors.white
            }
            RaisedButton {
                objectName: "addLanguageButton"
                text: qsTr("+ lang")
                backgroundColor: root.theme.buttonBackground
                enabled: root.loader.addLanguageEnabled
                onClicked: root.loader.addLanguage()
            }
            ToolButton {
                id: languagesButton
                objectName: "languagesButton"
                readonly property int hidden: root.languages.hiddenCount

                anchors.verticalCenter: parent.verticalCenter
                // Read once the window has shown, neither on the way to its
                // first frame nor in the event that opens a set.
                icon.source: root.windowShown ? Qt.resolvedUrl("../icons/languages.svg") : ""
                icon.color: Colors.white
                icon.width: 20
                icon.height: 20
                ToolTip.visible: root.tipsShown && hovered
                ToolTip.delay: 600
                ToolTip.text: hidden === 0 ? qsTr("Choose the languages shown")
                    : hidden === 1 ? qsTr("1 language hidden: choose the languages shown")
                    : qsTr("%1 languages hidden: choose the languages shown").arg(hidden)
                Accessible.name: ToolTip.text
                onClicked: root.languagesRequested()

                // How many languages the grid leaves out.
                Rectangle {
                    objectName: "hiddenCount"
                    visible: languagesButton.hidden > 0
                    x: parent.width - width - 2
                    y: 4
                    width: Math.max(height, count.implicitWidth + 6)
                    height: 16
                    radius: 8
                    color: Colors.orange

                    Label {
                        id: count
                        anchors.centerIn: parent
                        text: languagesButton.hidden
                        color: Colors.black
                        font.pixelSize: 10
                        font.bold: true
                    }
                }
            }
        }
        ColumnResizeEdge {
            grid: root.grid
            column: GridColumns.KeyColumn
        }
    }

    // The heads of the scrolling files in view, moved together by the
    // offset and clipped to the right of the pinned ones: a set of many
    // languages opens on a handful of heads, and scrolling builds those
    // that come into view.
    Item {
        objectName: "fileStripColumns"
        x: root.grid.pinnedWidth
        width: Math.max(0, root.width - x)
        height: parent.height
        clip: true

        Item {
            x: -root.grid.offset - root.grid.pinnedWidth
            height: parent.height

            Repeater {
                id: scrollingHeads
                objectName: "scrollingHeads"
                model: root.grid.columnsInView
                delegate: Head {}
            }
        }
    }
    Repeater {
        id: pinnedHead
        objectName: "pinnedHead"
        // A list property has a JavaScript array's methods, which this qmllint does not know.
        model: root.grid.shownFiles.slice(0, 1) // qmllint disable type
        delegate: Head {
            required property int modelData

            file: modelData
            position: 0
        }
    }

    // A file's menu, from its head, built behind the window's first frames.
    DeferredLoader {
        id: headMenu
        file: Qt.resolvedUrl("HeadMenu.qml")
        initial: ({parent: root, editor: root.editor, exchange: root.exchange})
        started: root.windowShown
    }

    // Over the strip, any turn of the wheel scrolls the columns sideways.
    GridWheel {
        grid: root.grid
        verticalToo: true
    }
    GridWheel {
        grid: root.grid
        orientation: Qt.Horizontal
    }
}
