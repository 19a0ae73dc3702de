import QtQuick
import Tessaly
import QtQuick.Controls

// The thin "tap to expand ..." strip below a collapsed group's header.
// Tapping it expands the group.
Rectangle {
    id: root

    required property GroupListController list
    required property ColorScheme theme
    required property int groupIndex
    required property string headerLabel

    // A tap makes the row the list's current one.
    signal tapped()
    // A right click asks for the row's context menu, at the pointer.
    signal menuRequested(real x, real y)

    objectName: "collapsedStrip"
    color: theme.accent200
    Accessible.role: Accessible.ListItem
    Accessible.name: qsTr("tap to expand %1").arg(headerLabel)

    TapArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton) {
                root.menuRequested(mouse.x, mouse.y)
                return
            }
            root.tapped()
            root.list.toggleGroup(root.groupIndex)
        }
    }

    Label {
        objectName: "tapToExpand"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("tap to expand ...")
        color: Colors.white
        font.italic: true
        font.pixelSize: 10
    }
}
