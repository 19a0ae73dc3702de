import QtQuick
import Tessaly
import QtQuick.Controls

// A key field of the add sheet, bound to its controller: text centred, no
// autocorrection, bold italic while a string is added to a given group.
TextField {
    id: root

    required property TextController controller
    property bool forString: false

    horizontalAlignment: TextInput.AlignHCenter
    verticalAlignment: TextInput.AlignVCenter
    inputMethodHints: Qt.ImhNoPredictiveText
    font.weight: forString ? Font.Bold : Font.Normal
    font.italic: forString
    text: controller.text
    onTextEdited: controller.edit(text, selectionStart, selectionEnd)
}
