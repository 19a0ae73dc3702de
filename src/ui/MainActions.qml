pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// The toolbar: open, save, reset, search, the search box while searching and
// the darkmode toggle, side by side at their natural widths. It scrolls
// sideways when the window is narrower than the controls.
Flickable {
    id: root

    required property MyHomePageState state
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
            ToolTip.text: "Open a set of JSON files (Ctrl+O)"
            text: "open"
            enabled: root.state.openEnabled
            backgroundColor: root.state.buttonBackground
            onClicked: root.state.open()
        }
        RaisedButton {
            objectName: "saveButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: "Save every file as .1.json beside it (Ctrl+S)"
            text: "save"
            enabled: root.state.saveEnabled
            labelColor: Colors.orange
            labelKeepsColor: true
            backgroundColor: root.state.buttonBackground
            onClicked: root.state.save()
        }
        RaisedButton {
            objectName: "resetButton"
            text: "reset"
            enabled: root.state.resetEnabled
            labelColor: Colors.red
            labelKeepsColor: true
            backgroundColor: root.state.buttonBackground
            onClicked: root.resetRequested()
        }
        RaisedButton {
            objectName: "searchButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: "Search keys and texts (Ctrl+F)"
            text: "search"
            enabled: root.state.searchEnabled
            labelColor: Colors.blue
            labelKeepsColor: true
            backgroundColor: root.state.buttonBackground
            onClicked: root.state.toggleSearch()
        }
        // "missing", "problems" or off: what is left to translate, alone.
        RaisedButton {
            objectName: "missingButton"
            ToolTip.visible: root.tipsShown && hovered && enabled
            ToolTip.delay: 600
            ToolTip.text: !root.state.reviewing ? "Show only the strings left to translate"
                : root.state.reviewLabel === "problems"
                ? root.state.reviewedRowCount + " strings left to translate or with placeholder problems"
                : root.state.reviewedRowCount + " strings left to translate"
            text: root.state.reviewLabel
            enabled: root.state.searchEnabled
            labelColor: root.state.reviewing ? Colors.black : Colors.orange
            labelKeepsColor: true
            backgroundColor: root.state.reviewing ? Colors.orange : root.state.buttonBackground
            Accessible.name: root.state.reviewing ? "Showing " + text + " only" : "Show missing only"
            onClicked: root.state.toggleMissing()
        }
        SearchBox {
            id: searchBox
            anchors.verticalCenter: parent.verticalCenter
            visible: root.state.searchMode
            controller: root.state.searchController
        }
        DarkModeToggle {
            anchors.verticalCenter: parent.verticalCenter
            state: root.state
        }
    }

    Connections {
        target: root.state
        function onSearchFocusRequested() {
            searchBox.takeFocus()
        }
    }
}
