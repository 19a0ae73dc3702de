import QtQuick
import Tessaly
import QtQuick.Controls

// "DOWNLOAD": the platforms the editor is offered for, as plain labels.
SheetFrame {
    objectName: "downloadSheet"
    title: qsTr("DOWNLOAD")

    Column {
        Label {
            objectName: "windowsLabel"
            text: qsTr("WINDOWS")
        }
        Label {
            objectName: "macLabel"
            text: qsTr("macOS")
        }
    }
}
