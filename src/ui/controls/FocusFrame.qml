import QtQuick
import Tessaly

// The frame around what has the keys, in the mode's strongest contrast.
Rectangle {
    required property ColorScheme theme

    color: "transparent"
    border.width: 2
    border.color: theme.focusColor
}
