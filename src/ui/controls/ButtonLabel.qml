import QtQuick

// A button's label laid out as Material's icon label lays out a text alone:
// at its own size, centred where it fits, elided at the right where it does not.
Item {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "buttonLabel"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        width: Math.min(implicitWidth, root.width)
        height: Math.min(implicitHeight, root.height)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
