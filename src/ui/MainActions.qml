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
            text: "open"
            enabled: root.state.openEnabled
            backgroundColor: root.state.buttonBackground
            onClicked: root.state.open()
        }
        RaisedButton {
            objectName: "saveButton"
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
            onClicked: root.state.reset()
        }
        RaisedButton {
            objectName: "searchButton"
            text: "search"
            enabled: root.state.searchEnabled
            labelColor: Colors.blue
            labelKeepsColor: true
            backgroundColor: root.state.buttonBackground
            onClicked: root.state.toggleSearch()
        }
        SearchBox {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.state.searchMode
            controller: root.state.searchController
        }
        DarkModeToggle {
            anchors.verticalCenter: parent.verticalCenter
            state: root.state
        }
    }
}
