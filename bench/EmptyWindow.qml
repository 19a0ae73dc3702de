import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The reference of the startup benchmark: an empty Qt Quick Controls window
// of the editor's size and style.
ApplicationWindow {
    id: root

    width: 1280
    height: 800
    visible: true
    title: "empty"

    Material.theme: Material.Light
}
