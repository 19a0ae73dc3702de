import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import QtQuick.Templates as T

// A raised button whose label shows as written: Material would capitalise it.
// Built on the template with Material's sizes, not on Material's button,
// whose file would bring its layered face and shadow effect along unused.
T.Button {
    id: root

    // Material's raised buttons take the theme's primary colour for their label.
    property color labelColor: Colors.themeSeed
    // Fed back into Material.background, Material.buttonColor would come out
    // transparent; a raised button of the light theme is white.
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
    spacing: 6
    icon.width: 24
    icon.height: 24
    icon.color: enabled ? Material.foreground : Material.hintTextColor
    highlighted: false
    font.capitalization: Font.MixedCase
    // Material's colours for a button follow its elevation, as on Material's own.
    Material.elevation: flat ? down || (enabled && hovered) ? 2 : 0 : down ? 8 : 2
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
