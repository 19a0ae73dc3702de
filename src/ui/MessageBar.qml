import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// A transient message at the bottom of the window, shown for four seconds
// above the screen without blocking it. A message may offer one action
// beside it, for as long as it shows.
Rectangle {
    id: root

    property alias text: label.text
    readonly property bool showing: hideTimer.running
    property string actionText: ""
    property var action: null

    function show(message) {
        label.text = message
        actionText = ""
        action = null
        hideTimer.restart()
    }

    // Offers an action beside the message now showing.
    function offer(text, run) {
        actionText = text
        action = run
    }

    // The action no longer applies; the message stays.
    function withdrawAction() {
        actionText = ""
        action = null
    }

    function runAction() {
        const run = action
        hideTimer.stop()
        actionText = ""
        action = null
        run()
    }

    objectName: "messageBar"
    visible: showing
    height: Math.max(48, label.implicitHeight + 28)
    radius: 4
    color: "#323232"

    Label {
        id: label
        objectName: "messageText"
        anchors.left: parent.left
        anchors.right: actionButton.visible ? actionButton.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: "white"
    }

    Button {
        id: actionButton
        objectName: "messageAction"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.actionText !== ""
        flat: true
        text: root.actionText
        font.capitalization: Font.MixedCase
        Material.foreground: Colors.orange
        Accessible.name: text
        onClicked: root.runAction()
    }

    Timer {
        id: hideTimer
        interval: 4000
    }
}
