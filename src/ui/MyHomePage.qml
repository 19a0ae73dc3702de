import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The single screen: creates the one editor state and lays out the frame.
Item {
    id: root

    readonly property MyHomePageState state: homeState

    MyHomePageState {
        id: homeState
        onMessageShown: text => messageBar.show(text)
    }

    Rectangle {
        objectName: "screenBackground"
        anchors.fill: parent
        color: homeState.darkMode ? Colors.black87 : Colors.white
    }

    Rectangle {
        id: topBar
        objectName: "topBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 56
        color: homeState.accent

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            spacing: 8
            RaisedButton {
                objectName: "openButton"
                text: "open"
                enabled: homeState.openEnabled
                backgroundColor: homeState.buttonBackground
                onClicked: homeState.open()
            }
            Item { Layout.fillWidth: true }
        }
    }

    Rectangle {
        id: bottomBar
        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 30
        color: homeState.accent
    }

    MessageBar {
        id: messageBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        anchors.margins: 8
        z: 100
    }
}
