import QtQuick
import Tessaly
import QtQuick.Controls

// The frame of every sheet: it rises from the bottom over the screen, 0.8 of
// the window high, with a header in the accent colour and the title in
// white, over a body in the panel colour. While it is open the screen takes
// no input; a tap outside, dragging it down or Escape dismiss it, and
// dismissing runs nothing of the program.
Drawer {
    id: root

    required property ColorScheme theme
    property string title
    default property alias content: body.data

    objectName: "sheet"
    edge: Qt.BottomEdge
    // Only the program opens a sheet: no drag from the window's edge does.
    dragMargin: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.8 : 0
    padding: 0

    background: Rectangle {
        color: root.theme.panelBackground
    }

    Rectangle {
        id: header

        objectName: "sheetHeader"
        width: parent.width
        height: 50
        color: root.theme.accent

        Label {
            objectName: "sheetTitle"
            anchors.centerIn: parent
            text: root.title
            color: Colors.white
        }
    }

    Rectangle {
        objectName: "sheetBody"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: root.theme.panelBackground

        Item {
            id: body
            anchors.fill: parent
            anchors.margins: 10
        }
    }
}
