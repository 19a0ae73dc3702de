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
class ShownLanguages;
class TextController;
class TranslationSet;
class ValueRowsModel;

Q_MOC_INCLUDE("state/sheets/ValueRowsModel.h")
Q_MOC_INCLUDE("state/text/TextController.h")

// The fields the edit and add sheets share: the key fields, one value field
// per file of the open set shown as the value rows, the project's
// suggestions for them, and the string whose texts they hold, if any, so
// that files joining the set show that string's texts too.
class SheetFields : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaly::TextController *groupKeyController READ groupKeyController CONSTANT)
    Q_PROPERTY(tessaly::TextController *stringKeyController READ stringKeyController CONSTANT)
    Q_PROPERTY(tessaly::ValueRowsModel *valueRows READ valueRows CONSTANT)
    Q_PROPERTY(QList<tessaly::TextController *> valueControllers READ valueControllerList NOTIFY valueControllersChanged)
    // Whether the source's field may be typed into; it starts read-only at every opening.
    Q_PROPERTY(bool sourceEditable READ sourceEditable WRITE setSourceEditable NOTIFY sourceEditableChanged)

public:
    // A string of the set, as the fields hold its texts.
    struct ShownString {
        int groupIndex = -1;
        KeyPath path;
    };

    // The fields follow the files of the set and the languages shown, the source first.
    SheetFields(TranslationSet *set, const ShownLanguages *languages, QObject *parent = nullptr);

    TextController *groupKeyController() const { return m_groupKeyController; }
    TextController *stringKeyController() const { return m_stringKeyController; }
    ValueRowsModel *valueRows() const { return m_valueRows; }
    PluralFields *pluralFields() const { return m_pluralFields; }
    // One value field for each file of the open set; none while nothing is open.
    const std::optional<QList<TextController *>> &valueControllers() const { return m_valueControllers; }
    QList<TextController *> valueControllerList() const { return m_valueControllers.value_or(QList<TextController *>{}); }
    const QList<int> &shownFiles() const { return m_shownFiles; }
    bool sourceEditable() const { return m_sourceEditable; }
    void setSourceEditable(bool editable);

    // The string whose texts the fields hold; none for a new one.
    const std::optional<ShownString> &shownString() const { return m_shownString; }
    // The fields hold this string's texts (or those of the plural it is a
    // form of), the project's suggestions offered for its missing ones.
    void showString(int groupIndex, const KeyPath &path);
    // The edited string took another key.
    void renameShownString(const QString &key);
    // The fields hold no string's texts: files joining start empty.
    void forgetString();
    // Blank fields for a new string, the group key field as it is; the
    // source's text is typed too.
    void startBlank();

    // Empties the string key field and every value field; the group key field stays.
    void clearTexts();
    std::vector<EditField> editFields(int groupIndex, const KeyPath &path) const;
    // The fields' texts into the value fields, in file order; with
    // editableOnly, only those of values that can be edited.
    void fillValueTexts(const std::vector<EditField> &fields, bool editableOnly);
    QStringList valueTexts() const;
    // The plural's fields into the value rows.
    void showPluralFields();
    // The project's translations for the shown string's missing texts, into the value rows.
    void offerSuggestions();

    // How a text's placeholders differ from its source's, for a value field; empty when they agree.
    Q_INVOKABLE QString placeholderNote(const QString &source, const QString &text) const;
    // The same for a field of a plural's form, against the source's forms.
    Q_INVOKABLE QString formPlaceholderNote(const QString &text) const;
    // The file's field takes the project's suggestion at this place of its list.
    Q_INVOKABLE void takeSuggestion(int file, int suggestion);

signals:
    void shownStringChanged();
    void valueControllersChanged();
    void sourceEditableChanged();

private:
    void setShownFiles(const QList<int> &files);
    // A set opened or went: one value field per file, or none.
    void onDocumentsReplaced();
    // Files joined the set: the shown string's values show in them too, so
    // "Save changes" never stores an empty field over a text.
    void onFilesJoined(int count);
    QList<TextController *> newControllers(qsizetype count);
    QStringList languageNames(int first) const;

    TranslationSet *m_set;
    TextController *m_groupKeyController;
    TextController *m_stringKeyController;
    ValueRowsModel *m_valueRows;
    std::optional<QList<TextController *>> m_valueControllers;
    bool m_sourceEditable = false;
    QList<int> m_shownFiles;
    std::optional<ShownString> m_shownString;
    ProjectSuggestions *m_suggestions;
    PluralFields *m_pluralFields;
};

}  // namespace tessaly
