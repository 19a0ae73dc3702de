import QtQuick
import Tessaly
import QtQuick.Controls

// The scroll bar of every list: its thumb always shows, in one blue whatever its state.
ScrollBar {
    id: root

    policy: ScrollBar.AlwaysOn
    minimumSize: 0.05

    // A thumb without a track, as the theme draws its scroll bars.
    background: Item {}

    contentItem: Rectangle {
        objectName: "scrollThumb"
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: Colors.scrollThumb
        visible: root.size < 1.0
    }
}
