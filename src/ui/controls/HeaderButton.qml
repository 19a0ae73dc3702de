import QtQuick
import QtQuick.Templates as T

// A raised button of a group's header, drawn as Material draws one, out
// of plain items: the list builds a header for every group that comes
// into view, and there a Material button (its icon label and the style's
// bindings) costs more than the rest of the header.
T.AbstractButton {
    id: root

    property color faceColor
    property color labelColor

    implicitWidth: Math.max(64, implicitContentWidth + 16)
    implicitHeight: 48
    topInset: 6
    bottomInset: 6
    font.capitalization: Font.MixedCase

    contentItem: Text {
        text: root.text
        font: root.font
        color: root.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: ButtonFace {
        button: root
        color: root.faceColor
    }
}
