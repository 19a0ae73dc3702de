#pragma once

#include "document/KeyPath.h"
#include "edit/StringEdits.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaly {

class PluralFields;
class ProjectSuggestions;
class SetEditor;
class ShownLanguages;
class TextController;
class TranslationSet;
class ValueRowsModel;

Q_MOC_INCLUDE("state/text/TextController.h")
Q_MOC_INCLUDE("state/sheets/ValueRowsModel.h")

// The sheets over the screen: which one was opened last and for which group
// or string, the key fields and the value fields (one per file of the open
// set) they show, and what their buttons do: "Save changes" of the edit
// sheet and "Add" of the add sheet.
class SheetController : public QObject {
    Q_OBJECT
    Q_PROPERTY(SheetKind kind READ kind NOTIFY sheetChanged)
    Q_PROPERTY(QString groupKey READ groupKey NOTIFY sheetChanged)
    Q_PROPERTY(QString stringKey READ stringKey NOTIFY sheetChanged)
    Q_PROPERTY(QString parentKeys READ parentKeys NOTIFY sheetChanged)
    // What the source says of the edited string for its translators, or empty.
    Q_PROPERTY(QString context READ context NOTIFY sheetChanged)
    Q_PROPERTY(bool addStringMode READ addStringMode NOTIFY sheetChanged)
    Q_PROPERTY(bool renameGroupMode READ renameGroupMode NOTIFY sheetChanged)
    Q_PROPERTY(tessaly::TextController *groupKeyController READ groupKeyController CONSTANT)
    Q_PROPERTY(tessaly::TextController *stringKeyController READ stringKeyController CONSTANT)
    Q_PROPERTY(tessaly::ValueRowsModel *valueRows READ valueRows CONSTANT)
    Q_PROPERTY(QList<tessaly::TextController *> valueControllers READ valueControllerList NOTIFY valueControllersChanged)
    // Whether the source's field may be typed into; it starts read-only at every opening.
    Q_PROPERTY(bool sourceEditable READ sourceEditable WRITE setSourceEditable NOTIFY sourceEditableChanged)
    // The value row whose field takes the cursor when the edit sheet opens:
    // the first language shown that lacks the text; -1 for the key field.
    Q_PROPERTY(int focusRow READ focusRow NOTIFY sheetChanged)
    // The edit sheet edits a plural string, one field per form each
    // language needs; its key, the plural's name, stays as it is.
    Q_PROPERTY(bool pluralMode READ pluralMode NOTIFY sheetChanged)

public:
    enum SheetKind { EditString, AddGroup, AddString, Download, RenameGroup };
    Q_ENUM(SheetKind)

    // The sheets show a field for each language shown, the source first.
    SheetController(TranslationSet *set, const ShownLanguages *languages, SetEditor *editor, QObject *parent = nullptr);

    TextController *groupKeyController() const { return m_groupKeyController; }
    TextController *stringKeyController() const { return m_stringKeyController; }
    ValueRowsModel *valueRows() const { return m_valueRows; }
    // One value field for each file of the open set; none while nothing is open.
    const std::optional<QList<TextController *>> &valueControllers() const { return m_valueControllers; }
    QList<TextController *> valueControllerList() const { return m_valueControllers.value_or(QList<TextController *>{}); }
    SheetKind kind() const { return m_kind; }
    QString groupKey() const { return m_groupKey; }
    // The edited string's keys as the screen shows them.
    QString stringKey() const { return displayPath(m_path); }
    // The keys of the objects the edited (or added) string stands in, as
    // the screen shows them before its own key field; empty for none.
    QString parentKeys() const;
    QString context() const;
    bool sourceEditable() const { return m_sourceEditable; }
    void setSourceEditable(bool editable);
    int focusRow() const { return m_focusRow; }
    bool addStringMode() const { return m_kind == AddString; }
    bool renameGroupMode() const { return m_kind == RenameGroup; }
    bool pluralMode() const;

    // The floating "+": an empty group key, then the add sheet for a group.
    Q_INVOKABLE void openAddGroupSheet();
    // "+ String" of a group: its key in the group key field, then the add sheet for a string in it.
    Q_INVOKABLE void openAddStringSheet(int groupIndex);
    // The add sheet with empty fields; a group index for a string in that group, -1 for a new group.
    Q_INVOKABLE void rowAddNewGroupOrString(int groupIndex);
    // The edit sheet, each value field holding its file's stored text and
    // the string key field its own key. On a form's row of an i18next
    // plural ("items_one"), the sheet edits the plural ("items") instead:
    // each file's fields are those of its language's forms (see PluralFields).
    Q_INVOKABLE void editItemDialog(int groupIndex, const QStringList &path);
    // The add sheet for a string beside this one, filled in with its texts
    // and its key with " copy" appended; what travels with it (an ARB
    // description) goes with the copy.
    Q_INVOKABLE void duplicateString(int groupIndex, const QStringList &path);
    // The add sheet's group key field, to give the group another key.
    Q_INVOKABLE void openRenameGroupSheet(int groupIndex);
    Q_INVOKABLE void downloadDialog();
    // Empties the string key field and every value field; the group key field stays.
    Q_INVOKABLE void clearEditTexts();
    // "Save changes" of the edit sheet: the value fields' texts go into the
    // documents at once, with the string renamed where another key was typed;
    // the unsaved mark shows a moment later (see DocumentRevision::bump).
    // Of a plural: each form's text into its key in its file, a form a file
    // lacked created beside its siblings, as one step; a changed key is refused.
    // Of the rename sheet: the group takes the typed key. False, with the
    // reason shown, when refused: the sheet stays open.
    Q_INVOKABLE bool saveChanges();
    // "Add": adds the group or the string in every document, or says why not.
    Q_INVOKABLE bool addGroupOrString();
    // How a text's placeholders differ from its source's, for a value field; empty when they agree.
    Q_INVOKABLE QString placeholderNote(const QString &source, const QString &text) const;
    // The same for a field of a plural's form, against the source's forms.
    Q_INVOKABLE QString formPlaceholderNote(const QString &text) const;
    // The file's field takes the project's suggestion at this place of its list.
    Q_INVOKABLE void takeSuggestion(int file, int suggestion);

signals:
    // A sheet is to open over the screen.
    void sheetRequested(tessaly::SheetController::SheetKind kind);
    void sheetChanged();
    void valueControllersChanged();
    void sourceEditableChanged();
    void messageShown(const QString &text);

private:
    void setShownFiles(const QList<int> &files);
    void request(SheetKind kind, int groupIndex, const KeyPath &path);
    QStringList valueTexts() const;
    // The fields' texts into the value fields, in file order; with
    // editableOnly, only those of values that can be edited.
    void fillValueTexts(const std::vector<EditField> &fields, bool editableOnly);
    std::vector<EditField> editFields(int groupIndex, const KeyPath &path) const;
    // A set opened or went: one value field per file, or none.
    void onDocumentsReplaced();
    // Files joined the set: an open edit sheet shows their values too, so
    // "Save changes" never stores an empty field over a text.
    void onFilesJoined(int count);
    QList<TextController *> newControllers(qsizetype count);
    // The project's translations for the edited string's missing texts, into the value rows.
    void offerSuggestions();
    QStringList languageNames(int first) const;
    // The plural's fields for the edited row, when it is a form of one; whether it is.
    bool openPluralFields(int groupIndex, const KeyPath &path);
    // The plural's fields into the value rows.
    void showPluralFields();
    bool savePlural();

    TranslationSet *m_set;
    SetEditor *m_editor;
    TextController *m_groupKeyController;
    TextController *m_stringKeyController;
    ValueRowsModel *m_valueRows;
    std::optional<QList<TextController *>> m_valueControllers;
    SheetKind m_kind = Download;
    int m_groupIndex = -1;
    QString m_groupKey;  // as the sheet shows it
    KeyPath m_path;
    KeyPath m_copiedFrom;  // a duplicate's original
    bool m_sourceEditable = false;
    int m_focusRow = -1;
    QList<int> m_shownFiles;
    ProjectSuggestions *m_suggestions;
    PluralFields *m_pluralFields;
};

}  // namespace tessaly
