import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.Material

// Material's ripple over a button, made only once the button is first
// hovered, pressed or given the keys: most buttons of a list never are.
Loader {
    id: root

    required property T.AbstractButton button
    property real clipRadius: 0
    property bool showsFocus: true
    property bool touched: false
    readonly property bool wanted: button.hovered || button.pressed || button.visualFocus

    onWantedChanged: if (wanted) touched = true
    active: touched
    // The ripple reads the button through this file's context: this Qt refuses
    // to make a bound component (ComponentBehavior) from a Loader in a
    // control's background or a list's delegate, where every ripple stands.
    // qmllint disable unqualified
    sourceComponent: RippleInk {
        clipRadius: root.clipRadius
        pressed: root.button.pressed
        pressPoint: mapFromItem(root.button, root.button.pressX, root.button.pressY)
        active: root.button.enabled && (root.button.down || (root.showsFocus && root.button.visualFocus) || root.button.hovered)
        color: root.button.Material.rippleColor
    }
    // qmllint enable unqualified
}
