import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// The face of a raised button as Material draws it, out of plain items:
// Material's own puts every face through a layer and a shadow effect, which
// costs more to build than the rest of a group's header. The ripple is made
// when the button is first hovered, pressed or given the keys.
Rectangle {
    id: root

    required property T.AbstractButton button
    property bool touched: false
    readonly property bool wanted: button.hovered || button.pressed || button.visualFocus

    onWantedChanged: if (wanted) touched = true
    radius: 2

    // Material's shadow under the face, in two soft steps; a disabled button has none.
    Rectangle {
        z: -1
        visible: root.button.enabled
        x: -0.5
        y: root.button.down ? 3 : 1
        width: parent.width + 1
        height: parent.height + 1
        radius: 3
        color: Qt.rgba(0, 0, 0, 0.07)
    }
    Rectangle {
        z: -1
        visible: root.button.enabled
        y: root.button.down ? 2 : 1
        width: parent.width
        height: parent.height
        radius: 2
        color: Qt.rgba(0, 0, 0, 0.16)
    }
    Loader {
        anchors.fill: parent
        active: root.touched
        sourceComponent: Ripple {
            clipRadius: 2
            pressed: root.button.pressed
            anchor: root.button
            active: root.button.enabled && (root.button.down || root.button.visualFocus || root.button.hovered)
            color: root.button.Material.rippleColor
        }
    }
}
