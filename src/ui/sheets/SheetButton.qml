import QtQuick
import Tessaly

// A raised button of a sheet's button row, which is 30 high, light on the
// panel in either mode.
RaisedButton {
    height: 30
    backgroundColor: Colors.white
    topInset: 0
    bottomInset: 0
}
