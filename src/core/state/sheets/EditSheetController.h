#pragma once

#include "document/KeyPath.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tessaly {

class SetEditor;
class SheetFields;
class TranslationSet;

Q_MOC_INCLUDE("state/sheets/SheetFields.h")

// The edit sheet: a string's texts in the shared fields, its own key
// editable, and "Save changes". A form of an i18next plural opens the
// plural instead, a field per form each language needs: the sheet edits
// the string on the row either way, and saves it in one step.
class EditSheetController : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaly::SheetFields *fields READ fields CONSTANT)
    Q_PROPERTY(QString groupKey READ groupKey NOTIFY sheetChanged)
    Q_PROPERTY(QString stringKey READ stringKey NOTIFY sheetChanged)
    Q_PROPERTY(QString parentKeys READ parentKeys NOTIFY sheetChanged)
    // What the source says of the edited string for its translators, or empty.
    Q_PROPERTY(QString context READ context NOTIFY sheetChanged)
    // The value row whose field takes the cursor when the sheet opens:
    // the first language shown that lacks the text; -1 for the key field.
    Q_PROPERTY(int focusRow READ focusRow NOTIFY sheetChanged)
    // The sheet edits a plural string, one field per form each language
    // needs; its key, the plural's name, stays as it is.
    Q_PROPERTY(bool pluralMode READ pluralMode NOTIFY sheetChanged)

public:
    EditSheetController(TranslationSet *set, SheetFields *fields, SetEditor *editor, QObject *parent = nullptr);

    SheetFields *fields() const { return m_fields; }
    QString groupKey() const { return m_groupKey; }
    // The edited string's keys as the screen shows them.
    QString stringKey() const;
    // The keys of the objects the edited string stands in, as the screen
    // shows them before its own key field; empty for none.
    QString parentKeys() const;
    QString context() const;
    int focusRow() const { return m_focusRow; }
    bool pluralMode() const;

    // The edit sheet, each value field holding its file's stored text and
    // the string key field its own key. On a form's row of an i18next
    // plural ("items_one"), the sheet edits the plural ("items") instead:
    // each file's fields are those of its language's forms (see PluralFields).
    Q_INVOKABLE void open(int groupIndex, const QStringList &path);
    // "Save changes": the value fields' texts go into the documents at once,
    // with the string renamed where another key was typed; the unsaved mark
    // shows a moment later (see DocumentRevision::bump). Of a plural: each
    // form's text into its key in its file, a form a file lacked created
    // beside its siblings, as one step; a changed key is refused. False,
    // with the reason shown, when refused: the sheet stays open.
    Q_INVOKABLE bool save();

signals:
    void sheetRequested();
    void sheetChanged();
    void messageShown(const QString &text);

private:
    // The plural's fields for the edited row, when it is a form of one; whether it is.
    bool openPluralFields(int groupIndex, const KeyPath &path);
    bool savePlural();

    TranslationSet *m_set;
    SheetFields *m_fields;
    SetEditor *m_editor;
    QString m_groupKey;  // as the sheet shows it
    int m_focusRow = -1;
};

}  // namespace tessaly
