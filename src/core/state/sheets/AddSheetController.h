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

// The add sheet: a new group with its first string, or a new string in a
// group, typed into the shared fields; "Add" adds it in every document.
class AddSheetController : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaly::SheetFields *fields READ fields CONSTANT)
    // A string goes into an existing group; else a group is added.
    Q_PROPERTY(bool forString READ forString NOTIFY sheetChanged)
    // The keys of the objects the added string stands in (those of a
    // duplicated nested string), as the screen shows them before its own
    // key field; empty for none.
    Q_PROPERTY(QString parentKeys READ parentKeys NOTIFY sheetChanged)

public:
    AddSheetController(TranslationSet *set, SheetFields *fields, SetEditor *editor, QObject *parent = nullptr);

    SheetFields *fields() const { return m_fields; }
    bool forString() const { return m_groupIndex >= 0; }
    QString parentKeys() const { return m_parents.empty() ? QString() : displayPath(m_parents); }

    // The floating "+": an empty group key, then the sheet for a group.
    Q_INVOKABLE void openForGroup();
    // "+ String" of a group: its key in the group key field, then the sheet for a string in it.
    Q_INVOKABLE void openForString(int groupIndex);
    // The sheet for a string beside this one, filled in with its texts
    // and its key with " copy" appended; what travels with it (an ARB
    // description) goes with the copy.
    Q_INVOKABLE void openDuplicate(int groupIndex, const QStringList &path);
    // "Add": adds the group or the string in every document, or says why not.
    Q_INVOKABLE bool add();

signals:
    void sheetRequested();
    void sheetChanged();
    void messageShown(const QString &text);

private:
    // Blank fields, then the sheet for a string in this group, or -1 for a new group.
    void openBlank(int groupIndex);

    TranslationSet *m_set;
    SheetFields *m_fields;
    SetEditor *m_editor;
    int m_groupIndex = -1;
    KeyPath m_parents;
    KeyPath m_copiedFrom;  // a duplicate's original
};

}  // namespace tessaly
