import QtQuick
import QtQuick.Templates as T

// A round icon button of a group's header, drawn as Material draws a tool
// button, out of plain items for the reason HeaderButton gives. The icon
// is drawn in its own colours, with no tint to work out for each button.
T.AbstractButton {
    id: root

    property url iconSource
    property int iconSize: 18

    implicitWidth: 48
    implicitHeight: 48

    contentItem: Image {
        source: root.iconSource
        sourceSize.width: root.iconSize
        sourceSize.height: root.iconSize
        fillMode: Image.Pad
    }

    // Material's round ripple, half the button's height across.
    background: Item {
        ButtonRipple {
            anchors.centerIn: parent
            width: parent.height / 2
            height: parent.height / 2
            button: root
        }
    }
}
