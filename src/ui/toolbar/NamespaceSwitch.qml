import QtQuick
import Tessaly
import QtQuick.Controls

// The namespace shown, of a folder of several, and the others to go to;
// each is saved to its own files.
ComboBox {
    id: root

    required property LoadController loader
    required property CloseGuard closeGuard
    property bool tipsShown: true

    objectName: "namespaceSwitch"
    width: 200
    model: loader.namespaces
    currentIndex: loader.currentNamespace
    Accessible.name: qsTr("Namespace")
    ToolTip.visible: tipsShown && hovered
    ToolTip.delay: 600
    ToolTip.text: qsTr("The namespace shown; each is saved to its own files")
    onActivated: index => {
        closeGuard.requestNamespace(index)
        // Until the namespace opens, the box shows the one that is.
        currentIndex = Qt.binding(() => loader.currentNamespace)
    }
}
