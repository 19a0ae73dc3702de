import QtQuick
import Tessaly
import QtQuick.Controls

// A group's header ("+ String", its numbered key, the arrow) or, below a
// collapsed header, the thin "tap to expand ..." strip. Tapping either
// outside "+ String" toggles the group.
Rectangle {
    id: root

    required property MyHomePageState state
    required property int kind
    required property int groupIndex
    required property string headerLabel
    required property bool expanded
    readonly property bool isHeader: kind === GroupListModel.Header

    objectName: isHeader ? "groupHeader" : "collapsedStrip"
    color: state.accent200

    TapArea {
        anchors.fill: parent
        onClicked: root.state.toggleGroup(root.groupIndex)
    }

    Item {
        anchors.fill: parent
        visible: root.isHeader

        RaisedButton {
            id: addString
            objectName: "addStringButton"
            anchors.verticalCenter: parent.verticalCenter
            text: "+ String"
            labelColor: root.state.accent
            backgroundColor: root.state.buttonBackground
            onClicked: root.state.openAddStringSheet(root.groupIndex)
        }
        // Centred between the button and the arrow, as two equal gaps would put it.
        Label {
            objectName: "headerLabel"
            x: addString.width + (arrow.x - addString.width - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            text: root.headerLabel
            textFormat: Text.PlainText
            color: Colors.white
        }
        Image {
            id: arrow
            objectName: "groupArrow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            sourceSize: Qt.size(24, 24)
            source: root.expanded ? "icons/arrow-up.svg" : "icons/arrow-down.svg"
        }
    }

    Label {
        objectName: "tapToExpand"
        visible: !root.isHeader
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "tap to expand ..."
        color: Colors.white
        font.italic: true
        font.pixelSize: 10
    }
}
