import QtQuick
import Tessaly
import QtQuick.Controls

// The search field in its white box; what the user types goes to the
// controller, which sets the search text.
Rectangle {
    id: root

    required property TextController controller
    property bool focusWanted: false

    // The field takes the keyboard focus now, or as soon as it shows.
    function takeFocus() {
        if (visible)
            field.forceActiveFocus()
        else
            focusWanted = true
    }

    objectName: "searchBox"
    width: 180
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
        anchors.fill: parent
        anchors.margins: 5
        topPadding: 0
        bottomPadding: 2
        verticalAlignment: TextInput.AlignVCenter
        text: root.controller.text
        onTextEdited: root.controller.edit(text, selectionStart, selectionEnd)
    }
}
