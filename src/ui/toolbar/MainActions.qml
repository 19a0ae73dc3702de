import QtQuick
import Tessaly
import QtQuick.Controls

// The toolbar: open, save, save into the sources, reset, search, the search box while searching and
// the darkmode toggle, side by side at their natural widths. It scrolls
// sideways when the window is narrower than the controls.
Flickable {
    id: root

    required property TranslationSet set
    required property LoadController loader
    required property SaveController saver
    required property SourceSaveReview sourceSave
    required property SearchState search
    required property SearchMatches matches
    required property ReviewFilter review
    required property GroupListController list
    required property CloseGuard closeGuard
    required property ColorScheme theme
    property bool tipsShown: true

    signal resetRequested()

    objectName: "toolbar"
    contentWidth: controls.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentWidth > width
    clip: true

    ScrollBar.horizontal: AppScrollBar {
        objectName: "toolbarScrollBar"
    }

    Row {
        id: controls

        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        RaisedButton {
            objectName: "openButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: qsTr("Open a set of JSON files (Ctrl+O)")
            text: qsTr("open")
            enabled: root.loader.openEnabled
            backgroundColor: root.theme.buttonBackground
            onClicked: root.loader.open()
        }
        RaisedButton {
            objectName: "openFolderButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: qsTr("Open a project's locale folder (Ctrl+Shift+O)")
            text: qsTr("open folder")
            enabled: root.loader.openEnabled
            backgroundColor: root.theme.buttonBackground
            onClicked: root.loader.openFolder()
        }
        RaisedButton {
            objectName: "saveButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: qsTr("Save every file as .1.json beside it (Ctrl+S)")
            text: qsTr("save")
            enabled: root.saver.saveEnabled
            labelColor: Colors.orange
            labelKeepsColor: true
            backgroundColor: root.theme.buttonBackground
            onClicked: root.saver.save()
        }
        RaisedButton {
            objectName: "saveIntoSourcesButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: qsTr("Save the changes into the files themselves, each in its own layout, after a review (Ctrl+Shift+S)")
            text: qsTr("save into sources")
            enabled: root.saver.saveIntoSourcesEnabled
            labelColor: Colors.orange
            labelKeepsColor: true
            backgroundColor: root.theme.buttonBackground
            onClicked: root.sourceSave.request()
        }
        RaisedButton {
            objectName: "resetButton"
            text: qsTr("reset")
            enabled: root.set.open
            labelColor: Colors.red
            labelKeepsColor: true
            backgroundColor: root.theme.buttonBackground
            onClicked: root.resetRequested()
        }
        RaisedButton {
            objectName: "searchButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: qsTr("Search keys and texts (Ctrl+F)")
            text: qsTr("search")
            enabled: root.set.open
            labelColor: Colors.blue
            labelKeepsColor: true
            backgroundColor: root.theme.buttonBackground
            onClicked: root.search.toggle()
        }
        // "missing", "problems" or off: what is left to translate, alone.
        RaisedButton {
            objectName: "missingButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: !root.review.active ? qsTr("Show only the strings left to translate")
                : root.review.mode === ReviewFilter.Problems
                ? qsTr("%1 strings left to translate or with placeholder problems").arg(root.list.reviewedRowCount)
                : qsTr("%1 strings left to translate").arg(root.list.reviewedRowCount)
            text: root.review.label
            enabled: root.set.open
            labelColor: root.review.active ? Colors.black : Colors.orange
            labelKeepsColor: true
            backgroundColor: root.review.active ? Colors.orange : root.theme.buttonBackground
            Accessible.name: root.review.active ? qsTr("Showing %1 only").arg(text) : qsTr("Show missing only")
            onClicked: root.review.cycle()
        }
        // A folder of several namespaces: the one shown, and the others to
        // go to. Built for such a folder only, from its file, which is
        // loaded then too, as the search box's is when the search first shows.
        Loader {
            id: namespaceSwitch
            anchors.verticalCenter: parent.verticalCenter
            active: root.loader.namespaces.length > 1
            visible: active
            Component.onCompleted: setSource("NamespaceSwitch.qml", {loader: root.loader, closeGuard: root.closeGuard})
        }
        Binding {
            target: namespaceSwitch.item
            property: "tipsShown"
            value: root.tipsShown
            when: namespaceSwitch.item !== null
        }
        // Built the first time the search shows, and kept from then on.
        Loader {
            id: searchBox
            anchors.verticalCenter: parent.verticalCenter
            active: root.search.searchMode || status !== Loader.Null
            visible: root.search.searchMode
            Component.onCompleted: setSource("SearchBox.qml",
                {controller: root.search.searchController, matches: root.matches})
        }
        DarkModeToggle {
            anchors.verticalCenter: parent.verticalCenter
            theme: root.theme
        }
    }

    Connections {
        target: root.search
        function onFocusRequested() {
            searchBox.item?.takeFocus()
        }
    }
}
