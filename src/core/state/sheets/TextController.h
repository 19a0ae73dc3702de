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
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionChanged)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionChanged)
    Q_PROPERTY(int composingStart READ composingStart NOTIFY composingChanged)
    Q_PROPERTY(int composingEnd READ composingEnd NOTIFY composingChanged)

public:
    explicit TextController(QObject *parent = nullptr);

    QString text() const { return m_text; }
    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }
    int composingStart() const { return m_composingStart; }
    int composingEnd() const { return m_composingEnd; }
    bool hasSelection() const { return m_selectionStart >= 0; }

    // Replaces the whole text and leaves no selection and no composing region.
    void setText(const QString &text);

    // What the user did in the field: its new text, selection and preedit range.
    Q_INVOKABLE void edit(const QString &text, int selectionStart = -1, int selectionEnd = -1);
    Q_INVOKABLE void setComposing(int start, int end);

signals:
    void textChanged();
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
