import QtQuick
import QtQuick.Templates as T

// The face of a raised button as Material draws it, out of plain items:
// Material's own puts every face through a layer and a shadow effect, which
// costs more to build than the rest of a group's header.
Rectangle {
    id: root

    required property T.AbstractButton button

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
    ButtonRipple {
        anchors.fill: parent
        button: root.button
        clipRadius: 2
    }
}
