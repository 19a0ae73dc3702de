import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// A round icon button of a group's header, drawn as Material draws a tool
// button, out of plain items for the reason HeaderButton gives. The icon
// is drawn in its own colours, with no tint to work out for each button.
T.AbstractButton {
    id: root

    property url iconSource
    property int iconSize: 18
    property bool touched: false

    implicitWidth: 48
    implicitHeight: 48
    onHoveredChanged: touched = true
    onPressedChanged: touched = true

    contentItem: Image {
        source: root.iconSource
        sourceSize: Qt.size(root.iconSize, root.iconSize)
        fillMode: Image.Pad
    }

    // Material's round ripple, half the button's height across.
    background: Item {
        Loader {
            anchors.centerIn: parent
            width: parent.height / 2
            height: parent.height / 2
            active: root.touched
            sourceComponent: ripple
        }
    }
    Component {
        id: ripple
        Ripple {
            pressed: root.pressed
            anchor: root
            active: root.down || root.hovered
            color: root.Material.rippleColor
        }
    }
}
