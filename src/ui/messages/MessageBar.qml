import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// A transient message at the bottom of the window, shown for four seconds
// above the screen without blocking it. A message may offer one action
// beside it: then it stays until the action is taken, the offer dismissed
// or withdrawn, or another message comes.
Rectangle {
    id: root

    property alias text: label.text
    readonly property bool showing: hideTimer.running || (actionText !== "" && actionStays)
    property string actionText: ""
    property var action: null
    // An offer stays until answered; a suggestion goes with its message.
    property bool actionStays: true
    // Set once the window has drawn its first frame.
    property bool windowShown: false

    function show(message) {
        label.text = message
        actionText = ""
        action = null
        hideTimer.restart()
    }

    // Offers an action beside the message now showing; the action takes the
    // keys, so that Return or Space takes it.
    function offer(text, run) {
        actions.ready()
        actionText = text
        action = run
        actionStays = true
        actions.item.takeFocus()
    }

    // Shows the message with an action beside it for as long as the
    // message shows, leaving the keys where they are.
    function suggest(message, text, run) {
        show(message)
        actions.ready()
        actionText = text
        action = run
        actionStays = false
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
        anchors.right: actions.visible ? actions.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: "white"
    }

    // The action and its dismissal: their file and Material's buttons load
    // behind the window's first frame, and at once if an action is offered
    // before.
    DeferredLoader {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        file: Qt.resolvedUrl("MessageActions.qml")
        initial: ({bar: root})
        started: root.windowShown
        visible: root.actionText !== ""
    }

    Timer {
        id: hideTimer
        interval: 4000
    }
}
