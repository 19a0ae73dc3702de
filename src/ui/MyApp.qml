import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Controls.Material

// The application window: title, theme and the only screen.
ApplicationWindow {
    id: root

    property alias page: page

    width: 1280
    height: 800
    visible: true
    title: "tessaly"

    // One light theme from the seed colour; the darkmode toggle never changes it.
    Material.theme: Material.Light
    Material.primary: Colors.themeSeed
    Material.accent: Colors.themeSeed

    MyHomePage {
        id: page
        anchors.fill: parent
    }
}
