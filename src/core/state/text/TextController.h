#pragma once

#include <QObject>
#include <QString>

namespace tessaly {

// The editing state of one text field (text, selection, composing region),
// shared by the editor state and the field that shows it. The field reports
// the user's edits through edit(); the program replaces the text with setText().
class TextController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int length READ length NOTIFY textChanged)
    // Too long for a text field to stay responsive: see largeTextLength.
    Q_PROPERTY(bool large READ isLarge NOTIFY textChanged)

public:
    // Past about this many characters a wrapping text field lays out for
    // seconds at each change and takes gigabytes: such a text is edited in
    // a plain view instead (PlainTextPieces).
    static constexpr qsizetype largeTextLength = 100'000;

    explicit TextController(QObject *parent = nullptr);

    QString text() const { return m_text; }
    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }
    int composingStart() const { return m_composingStart; }
    int composingEnd() const { return m_composingEnd; }
    bool hasSelection() const { return m_selectionStart >= 0; }
    int length() const { return int(m_text.size()); }
    bool isLarge() const { return m_text.size() > largeTextLength; }

    // Replaces the whole text and leaves no selection and no composing region.
    void setText(const QString &text);

    // What the user did in the field: its new text, selection and preedit range.
    Q_INVOKABLE void edit(const QString &text, int selectionStart = -1, int selectionEnd = -1);
    void setComposing(int start, int end);
    // A paste into the field over [start, end): when the clipboard's text
    // would make the text large, it goes into the text here, not through
    // the field, and true says so; otherwise the field pastes as usual.
    Q_INVOKABLE bool pasteIfLarge(int start, int end);

signals:
    void textChanged();
    // The program replaced the text (setText, a large paste): the field shows the new one.
    void replaced();
    void selectionChanged();
    void composingChanged();
    // Only user edits, never setText(): the search field reacts to typing alone.
    void edited(const QString &text);

private:
    QString m_text;
    int m_selectionStart = -1;
    int m_selectionEnd = -1;
    int m_composingStart = -1;
    int m_composingEnd = -1;
};

}  // namespace tessaly
