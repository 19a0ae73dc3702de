import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// Material's ripple over a button, made only once the button is first
// hovered, pressed or given the keys: most buttons of a list never are.
Loader {
    id: root

    required property T.AbstractButton button
    property real clipRadius: 0
    property bool touched: false
    readonly property bool wanted: button.hovered || button.pressed || button.visualFocus

    onWantedChanged: if (wanted) touched = true
    active: touched
    sourceComponent: Ripple {
        clipRadius: root.clipRadius
        pressed: root.button.pressed
        anchor: root.button
        active: root.button.enabled && (root.button.down || root.button.visualFocus || root.button.hovered)
        color: root.button.Material.rippleColor
    }
}
