import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// A raised button whose label shows as written: Material would capitalise it.
Button {
    id: root

    // Material's raised buttons take the theme's primary colour for their label.
    property color labelColor: Colors.themeSeed
    property color backgroundColor: Material.buttonColor

    highlighted: false
    font.capitalization: Font.MixedCase
    Material.background: enabled ? backgroundColor : undefined
    Material.foreground: labelColor
}
