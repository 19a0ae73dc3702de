import QtQuick
import Tessaly
import QtQuick.Controls
import QtQuick.Layouts

// The band at the bottom: the credit, the title and the version link, which
// opens the download sheet.
Rectangle {
    id: root

    required property ColorScheme theme

    // The version link was tapped, or taken with Enter or Space.
    signal downloadRequested()

    objectName: "bottomBar"
    height: 30
    color: theme.accent

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 0

        Label {
            objectName: "creditLabel"
            text: qsTr("made with care by the tessaly developers")
            font.italic: true
            font.pixelSize: 12
        }
        Item { Layout.fillWidth: true }
        Label {
            objectName: "titleLabel"
            text: qsTr("the parvel editor")
            font.bold: true
        }
        Item { Layout.fillWidth: true }
        Item {
            objectName: "versionLink"
            Layout.fillHeight: true
            implicitWidth: link.width
            // Reached with Tab too, and opened with Enter or Space.
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Download tessaly")
            Keys.onReturnPressed: root.downloadRequested()
            Keys.onEnterPressed: root.downloadRequested()
            Keys.onSpacePressed: root.downloadRequested()

            FocusFrame {
                anchors.fill: parent
                theme: root.theme
                visible: parent.activeFocus
            }

            TapArea {
                anchors.fill: parent
                onClicked: root.downloadRequested()
            }
            Row {
                id: link
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Label {
                    objectName: "versionLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "- v" + Qt.application.version + " -"
                    font.pixelSize: 12
                }
                Image {
                    objectName: "downloadIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 15
                    height: 15
                    sourceSize.width: 15
                    sourceSize.height: 15
                    source: "icons/download.svg"
                    // Read behind the first frame, as the SVG reader loads with it.
                    asynchronous: true
                }
            }
        }
    }
}
