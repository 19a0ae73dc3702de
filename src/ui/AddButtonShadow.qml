import QtQuick
import QtQuick.Controls.Material

// The floating "+"'s shadow, as Material draws it under a raised surface: a
// layer effect that sets the pill it is given over the shadow of Material's
// round button at the pill's size, in one layer, as Material's own
// elevation effect sets a surface over its shadow.
Item {
    id: root

    // The pill, as its layer gives it.
    property var source

    Item {
        // Room for the shadow around the pill.
        x: -100
        y: -100
        width: parent.width + 200
        height: parent.height + 200
        layer.enabled: true

        RoundButton {
            x: 100
            y: 100
            width: root.width
            height: root.height
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            radius: 30
            focusPolicy: Qt.NoFocus
            hoverEnabled: false
            Accessible.ignored: true
            // Only its shadow shows: clear, it casts one only when told to,
            // and it passes every press and hover on to the pill.
            Material.elevation: 20
            Material.background: "transparent"
            Component.onCompleted: background.layer.enabled = true
            containmentMask: QtObject {
                function contains(point: point): bool { return false }
            }
        }
        ShaderEffect {
            property var source: root.source

            x: 100
            y: 100
            width: root.width
            height: root.height
        }
    }
}
