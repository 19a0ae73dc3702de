/*
 * Holds one field's text, selection and composing range. setText() is the program's replacement:
 * it clears both ranges and emits replaced(). edit() takes the field's user edits and emits
 * edited(). pasteIfLarge() bypasses the field when a paste would make the text exceed
 * largeTextLength.
 */
#include "TextController.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

namespace tessaly {

TextController::TextController(QObject *parent)
    : QObject(parent)
{
}

void TextController::setText(const QString &text)
{
    const bool textDiffers = text != m_text;
    const bool hadSelection = m_selectionStart >= 0 || m_selectionEnd >= 0;
    const bool hadComposing = m_composingStart >= 0 || m_composingEnd >= 0;
    m_text = text;
    m_selectionStart = m_selectionEnd = -1;
    m_composingStart = m_composingEnd = -1;
    if (textDiffers) {
        emit textChanged();
        // Only a real change of text tells the field to reload.
        emit replaced();
    }
    if (hadSelection)
        emit selectionChanged();
    if (hadComposing)
        emit composingChanged();
}

void TextController::edit(const QString &text, int selectionStart, int selectionEnd)
{
    const bool textDiffers = text != m_text;
    m_text = text;
    if (selectionStart != m_selectionStart || selectionEnd != m_selectionEnd) {
        m_selectionStart = selectionStart;
        m_selectionEnd = selectionEnd;
        emit selectionChanged();
    }
    if (textDiffers) {
        emit textChanged();
        emit edited(m_text);
    }
}

void TextController::setComposing(int start, int end)
{
    if (start == m_composingStart && end == m_composingEnd)
        return;
    m_composingStart = start;
    m_composingEnd = end;
    emit composingChanged();
}

bool TextController::pasteIfLarge(int start, int end)
{
    // Without a GUI application there is no clipboard to read.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    const QString pasted = clipboard->text();
    // Out-of-range ends are pulled in: with 10 characters, (-5, 3) becomes (0, 3) and (8, 3)
    // becomes (8, 8), an insertion.
    start = std::clamp(start, 0, length());
    end = std::clamp(end, start, length());
    // Resulting length is current minus replaced plus pasted. For example, 99,990 characters with
    // 10 replaced by 30 gives 100,010, which is over the limit and handled here.
    if (m_text.size() - (end - start) + pasted.size() <= largeTextLength)
        return false;
    QString text = m_text;
    text.replace(start, end - start, pasted);
    // setText() clears the ranges and emits replaced(), so the field shows the new text. edited()
    // is then emitted by hand because setText() never does, so listeners of user edits still see
    // the paste.
    setText(text);
    emit edited(m_text);
    return true;
}

}  // namespace tessaly
