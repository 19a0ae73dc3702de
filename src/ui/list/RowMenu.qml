pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// The context menu of a row of the group list: a string's entries or a
// group header's, for the row it was last opened on.
Menu {
    id: root

    required property EditSheetController editController
    required property AddSheetController addController
    required property RenameSheetController renameController
    required property SetEditor editor
    property int groupIndex: -1
    property bool isString: false
    property bool topLevel: false
    property var path: []

    // An entry of a string or of a header, the other kind's hidden, and
    // disabled too, for the arrows to pass it over.
    component RowMenuItem: MenuItem {
        property bool forString: true
        property bool available: true

        visible: root.isString === forString
        enabled: visible && available
        height: visible ? implicitHeight : 0
    }

    objectName: "rowMenu"

    RowMenuItem {
        objectName: "menuEdit"
        text: qsTr("Edit")
        onTriggered: root.editController.open(root.groupIndex, root.path)
    }
    RowMenuItem {
        objectName: "menuDuplicate"
        text: qsTr("Duplicate")
        onTriggered: root.addController.openDuplicate(root.groupIndex, root.path)
    }
    RowMenuItem {
        objectName: "menuDelete"
        text: qsTr("Delete")
        onTriggered: root.editor.deleteItem(root.groupIndex, root.path)
    }
    RowMenuItem {
        objectName: "menuAddString"
        forString: false
        text: qsTr("+ String")
        onTriggered: root.addController.openForString(root.groupIndex)
    }
    RowMenuItem {
        objectName: "menuRenameGroup"
        forString: false
        available: !root.topLevel
        text: qsTr("Rename group")
        onTriggered: root.renameController.open(root.groupIndex)
    }
}
