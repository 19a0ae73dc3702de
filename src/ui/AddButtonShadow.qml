import QtQuick.Controls.Material.impl

// The floating "+"'s shadow, as Material draws it under a raised surface.
ElevationEffect {
    elevation: 20
}
