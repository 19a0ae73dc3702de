/*
 * Holds one field's text, selection and composing range, each starting at -1 for none. setText()
 * is the program's way in: it replaces the text, clears both ranges and signals only what actually
 * changed. edit() is the field's report of a user edit; it keeps the given selection and emits
 * edited() only when the text really differs.
 */
#include "TextController.h"

namespace tessaly {

TextController::TextController(QObject *parent)
    : QObject(parent)
{
}

void TextController::setText(const QString &text)
{
    const bool textDiffers = text != m_text;
    // A range counts as present if either end is set, so a half-set range is still cleared with a
    // signal.
    const bool hadSelection = m_selectionStart >= 0 || m_selectionEnd >= 0;
    const bool hadComposing = m_composingStart >= 0 || m_composingEnd >= 0;
    m_text = text;
    m_selectionStart = m_selectionEnd = -1;
    m_composingStart = m_composingEnd = -1;
    if (textDiffers)
        emit textChanged();
    if (hadSelection)
        emit selectionChanged();
    if (hadComposing)
        emit composingChanged();
}

void TextController::edit(const QString &text, int selectionStart, int selectionEnd)
{
    const bool textDiffers = text != m_text;
    m_text = text;
    // A caret move with unchanged text still updates and signals the selection, but emits neither
    // textChanged nor edited.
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
    // The same range reported again emits nothing.
    if (start == m_composingStart && end == m_composingEnd)
        return;
    m_composingStart = start;
    m_composingEnd = end;
    emit composingChanged();
}

}  // namespace tessaly
