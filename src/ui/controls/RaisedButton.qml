import QtQuick
import Tessaly
import QtQuick.Templates as T

// A raised button whose label shows as written: Material would capitalise it.
// Built on the template with Material's sizes and its light theme's colours
// (the window's only theme), out of plain items: Material's button brings
// its layered face and shadow effect along, and each style property read
// on a button costs it a style object of its own.
T.Button {
    id: root

    // Material's raised buttons take the theme's primary colour for their label.
    property color labelColor: Colors.themeSeed
    property color backgroundColor: Colors.white
    // A colour set on the label itself stays when the button is disabled;
    // otherwise the label takes the disabled look.
    property bool labelKeepsColor: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        implicitContentHeight + topPadding + bottomPadding)
    topInset: 6
    bottomInset: 6
    padding: 12
    horizontalPadding: padding - 4
    font.capitalization: Font.MixedCase

    // Material shades the button that has the keys, which a dark button
    // hides: a frame in the label's colour shows it on any background.
    Rectangle {
        objectName: "buttonFocusFrame"
        anchors.fill: root.background
        visible: root.visualFocus
        color: "transparent"
        radius: 2
        border.width: 2
        border.color: root.labelColor
    }

    background: ButtonFace {
        button: root
        implicitWidth: 64
        implicitHeight: 36
        color: root.enabled ? root.backgroundColor : Colors.black12
    }

    contentItem: ButtonLabel {
        text: root.text
        font: root.font
        color: root.enabled || root.labelKeepsColor ? root.labelColor : Colors.black38
    }
}
