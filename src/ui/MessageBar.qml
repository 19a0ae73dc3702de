import QtQuick
import Tessaly
import QtQuick.Controls

// A transient message at the bottom of the window, shown for four seconds
// above the screen without blocking it.
Rectangle {
    id: root

    property alias text: label.text
    readonly property bool showing: hideTimer.running

    function show(message) {
        label.text = message
        hideTimer.restart()
    }

    objectName: "messageBar"
    visible: showing
    height: Math.max(48, label.implicitHeight + 28)
    radius: 4
    color: "#323232"

    Label {
        id: label
        objectName: "messageText"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: "white"
    }

    Timer {
        id: hideTimer
        interval: 4000
    }
}
