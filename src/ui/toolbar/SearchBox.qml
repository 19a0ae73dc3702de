import QtQuick
import Tessaly
import QtQuick.Controls

// The search field in its white box, what the search finds beside the
// field ("3 of 12"); what the user types goes to the controller, which sets
// the search text, and Enter or Shift+Enter to the next or previous match.
Rectangle {
    id: root

    required property TextController controller
    required property SearchMatches matches
    property bool focusWanted: false

    // The field takes the keyboard focus now, or as soon as it shows.
    function takeFocus() {
        if (visible)
            field.forceActiveFocus()
        else
            focusWanted = true
    }

    objectName: "searchBox"
    width: 180 + (count.text !== "" ? count.implicitWidth + 12 : 0)
    height: 40
    color: Colors.white
    border.color: Colors.black
    border.width: 1
    radius: 10
    onVisibleChanged: {
        if (visible && focusWanted) {
            focusWanted = false
            field.forceActiveFocus()
        }
    }

    TextField {
        id: field
        objectName: "searchField"
        Accessible.name: qsTr("Search")
        Accessible.description: count.text
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 5
        width: 170
        topPadding: 0
        bottomPadding: 2
        verticalAlignment: TextInput.AlignVCenter
        text: root.controller.text
        onTextEdited: root.controller.edit(text, selectionStart, selectionEnd)
        Keys.onReturnPressed: event => event.accepted = root.matches.keyPressed(event.key, event.modifiers)
        Keys.onEnterPressed: event => event.accepted = root.matches.keyPressed(event.key, event.modifiers)
    }

    Label {
        id: count
        objectName: "searchCount"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.matches.countLabel
        textFormat: Text.PlainText
        color: Colors.black87
        font.pixelSize: 12
    }
}
