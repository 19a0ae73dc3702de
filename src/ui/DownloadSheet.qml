import QtQuick
import Tessaly
import QtQuick.Controls

// "DOWNLOAD": the platforms the editor is offered for, as plain labels.
SheetFrame {
    objectName: "downloadSheet"
    title: "DOWNLOAD"

    Column {
        Label {
            objectName: "windowsLabel"
            text: "WINDOWS"
        }
        Label {
            objectName: "macLabel"
            text: "macOS"
        }
    }
}
