import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material

// A raised button whose label shows as written: Material would capitalise it.
Button {
    id: root

    // Material's raised buttons take the theme's primary colour for their label.
    property color labelColor: Colors.themeSeed
    // Fed back into Material.background, Material.buttonColor would come out
    // transparent; a raised button of the light theme is white.
    property color backgroundColor: Colors.white
    // A colour set on the label itself stays when the button is disabled;
    // otherwise the label takes the disabled look.
    property bool labelKeepsColor: false

    highlighted: false
    font.capitalization: Font.MixedCase
    Material.background: enabled ? backgroundColor : undefined
    Material.foreground: labelColor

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
        implicitHeight: root.Material.buttonHeight
        color: root.enabled ? root.Material.buttonColor : root.Material.buttonDisabledColor
    }

    contentItem: IconLabel {
        spacing: root.spacing
        mirrored: root.mirrored
        display: root.display
        icon: root.icon
        text: root.text
        font: root.font
        color: root.enabled || root.labelKeepsColor ? root.labelColor : root.Material.hintTextColor
    }
}
