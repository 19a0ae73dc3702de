#pragma once

#include <QObject>

namespace tessaly {

class SetEditor;
class SheetFields;
class TranslationSet;

// The rename sheet: a group's key in the shared group key field, and
// "Save changes", which gives the group the typed key.
class RenameSheetController : public QObject {
    Q_OBJECT

public:
    RenameSheetController(TranslationSet *set, SheetFields *fields, SetEditor *editor, QObject *parent = nullptr);

    // A group header's pencil: the group's key into the field, then the sheet.
    Q_INVOKABLE void open(int groupIndex);
    // "Save changes": false, with the reason shown, when refused: the sheet stays open.
    Q_INVOKABLE bool rename();

signals:
    void sheetRequested();
    void messageShown(const QString &text);

private:
    TranslationSet *m_set;
    SheetFields *m_fields;
    SetEditor *m_editor;
    int m_groupIndex = -1;
};

}  // namespace tessaly
