pragma ComponentBehavior: Bound

import QtQuick
import Tessaly
import QtQuick.Controls

// A file's menu, from its head in the file strip: the file as the source,
// and its texts out to translators and back.
Menu {
    id: root

    required property SetEditor editor
    required property ExchangeController exchange
    property int file: -1

    component ExportItem: MenuItem {
        property int format: ExchangeController.Xliff
        property bool missingOnly: false

        objectName: "menuExportItem"
        onTriggered: root.exchange.exportFile(root.file, format, missingOnly)
    }

    objectName: "headMenu"
    // Wide enough for "Export for translation…" in full.
    width: 280

    MenuItem {
        objectName: "menuUseAsSource"
        text: qsTr("Use as source")
        enabled: root.file > 0
        onTriggered: root.editor.useAsSource(root.file)
    }
    MenuSeparator {}
    // The language's texts for translators, saved where the user says.
    Menu {
        objectName: "menuExport"
        width: 240
        title: qsTr("Export for translation…")
        enabled: root.file > 0

        ExportItem {
            text: qsTr("XLIFF, all strings")
            format: ExchangeController.Xliff
        }
        ExportItem {
            text: qsTr("XLIFF, missing only")
            format: ExchangeController.Xliff
            missingOnly: true
        }
        ExportItem {
            text: qsTr("CSV, all strings")
            format: ExchangeController.Csv
        }
        ExportItem {
            text: qsTr("CSV, missing only")
            format: ExchangeController.Csv
            missingOnly: true
        }
    }
    MenuItem {
        objectName: "menuImport"
        text: qsTr("Import translation…")
        enabled: root.file > 0
        onTriggered: root.exchange.importFile(root.file)
    }
}
