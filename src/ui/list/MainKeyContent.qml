import QtQuick
import Tessaly
import QtQuick.Controls

// A group's header: "+ String", the pencil that renames the group, its
// numbered key and the arrow. Tapping it outside the buttons toggles the
// group. While searching, a collapsed header says how many of its strings
// match.
Rectangle {
    id: root

    required property GroupListController list
    required property AddSheetController addController
    required property RenameSheetController renameController
    required property ColorScheme theme
    required property int groupIndex
    required property string headerLabel
    required property bool expanded
    required property bool topLevel
    required property int matchingRows
    property bool tipsShown: true

    // A tap makes the row the list's current one.
    signal tapped()
    // A right click asks for the row's context menu, at the pointer.
    signal menuRequested(real x, real y)

    objectName: "groupHeader"
    color: theme.accent200
    Accessible.role: Accessible.ListItem
    Accessible.name: headerLabel + (expanded ? qsTr(", expanded") : qsTr(", collapsed"))
    Accessible.description: matchingRows > 0 ? qsTr("%n strings match the search", "", matchingRows) : ""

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

    HeaderButton {
        id: addString
        objectName: "addStringButton"
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("+ String")
        labelColor: root.theme.accent
        faceColor: root.theme.buttonBackground
        Accessible.name: qsTr("Add a string to %1").arg(root.headerLabel)
        // The list keeps the keys: from the keyboard, the header's menu offers the same.
        focusPolicy: Qt.NoFocus
        onClicked: root.addController.openForString(root.groupIndex)
    }
    HeaderIconButton {
        id: rename
        objectName: "renameGroupButton"
        anchors.left: addString.right
        visible: !root.topLevel
        anchors.verticalCenter: parent.verticalCenter
        iconSource: Qt.resolvedUrl("../icons/edit.svg")
        ToolTip.visible: root.tipsShown && hovered
        ToolTip.delay: 600
        ToolTip.text: qsTr("Rename the group")
        Accessible.name: qsTr("Rename the group %1").arg(root.headerLabel)
        focusPolicy: Qt.NoFocus
        onClicked: root.renameController.open(root.groupIndex)
    }
    // Centred between the buttons and the arrow, as two equal gaps would put it.
    Label {
        id: label
        objectName: "headerLabel"
        x: rename.x + rename.width + (arrow.x - rename.x - rename.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        text: root.headerLabel
        textFormat: Text.PlainText
        color: Colors.white
    }
    // Made only while the group has matches: most headers never show one.
    Loader {
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        active: root.matchingRows > 0
        sourceComponent: matchBadge
    }
    Component {
        id: matchBadge
        Rectangle {
            objectName: "matchBadge"
            width: Math.max(height, badgeCount.implicitWidth + 12)
            height: 20
            radius: 10
            color: Colors.red

            Label {
                id: badgeCount
                objectName: "matchBadgeCount"
                anchors.centerIn: parent
                // Through the file's context: this Qt refuses to make a bound component
                // (ComponentBehavior) from a Loader inside a list's delegate.
                text: root.matchingRows // qmllint disable unqualified
                color: Colors.white
                font.pixelSize: 12
                font.bold: true
            }
        }
    }
    Image {
        id: arrow
        objectName: "groupArrow"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        sourceSize.width: 24
        sourceSize.height: 24
        source: Qt.resolvedUrl(root.expanded ? "../icons/arrow-up.svg" : "../icons/arrow-down.svg")
    }
}
