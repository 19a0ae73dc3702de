#pragma once

#include "edit/StringEdits.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariantList>

#include <vector>

namespace tessaly {

class TextController;

// The value rows of the edit and add sheets: one per file shown (the
// source first, then the languages the grid shows), each with the file's
// name and language, its value controller and how its field behaves for
// the string being edited. Every file of the set keeps its controller: a
// hidden one holds its stored text, which "Save changes" stores back as it was.
// For a plural string, a file shown has one row per form its language
// needs instead, each with its form's category and controller.
class ValueRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        FileNameRole = Qt::UserRole,
        ControllerRole,
        ReadOnlyRole,     // a non-text under the key, shown and never overwritten; or the source, unless asked for
        MissingRole,      // the file's group lacks the string
        FileRole,         // the file's place in the set
        LanguageNameRole, // "German (Germany)", or empty
        SourceRole,
        // What the project holds for the missing text: a list of maps with
        // "text", "score" (0.5 to 1), "exact" and "from" (where it comes from).
        SuggestionsRole,
        FormRole,         // a plural's form: its category ("few"); else empty
        FirstOfFileRole,  // the file's first row: the one that names it
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A set was opened or dropped: one editable row per file of
    // `shownFiles` (as setShownFiles takes them), or of every file while no
    // language has been chosen, all in one reset.
    void setFiles(const QStringList &fileNames, const QStringList &languageNames,
        const QList<TextController *> &controllers, const QList<int> &shownFiles);
    // Files joined the set: their rows follow the others.
    void appendFiles(const QStringList &fileNames, const QStringList &languageNames,
        const QList<TextController *> &controllers, const std::vector<EditField> &fields);
    // The set's names changed, as when a file joins with the name of one
    // already open and both grow to tell them apart.
    void setFileNames(const QStringList &fileNames);
    // Which files have a row, in file order; the source always has.
    void setShownFiles(const QList<int> &files);
    // A sheet opened: file i's field behaves as fields[i] says (its text is
    // the controller's business); files beyond the list get plain editable
    // fields, and the source's is read-only unless `sourceEditable`.
    void setFields(const std::vector<EditField> &fields, bool sourceEditable);
    void setSourceEditable(bool editable);
    // What the project offers for each file's missing text, by file.
    void setSuggestions(const std::vector<QVariantList> &suggestions);
    // The edited string is a plural: each file's forms' fields, in file
    // order; none for a string that is not (setFields clears them too).
    struct FormField {
        QString category;
        TextController *controller = nullptr;
        bool missing = false;
    };
    void setFormFields(const std::vector<std::vector<FormField>> &forms);
    // The (first) row that shows the file, or -1.
    int rowOfFile(int file) const;
    // The row of the file's form at this place among its forms, or -1.
    int rowOfForm(int file, int form) const;

private:
    // The files a shown list gives rows to: the source always first.
    static std::vector<int> wantedOf(const QList<int> &files);

    struct File {
        QString fileName;
        QString languageName;
        TextController *controller = nullptr;
        bool readOnly = false;
        bool missing = false;
        QVariantList suggestions;
        std::vector<FormField> forms;
    };
    struct Row {
        int file;
        int form;  // among the file's forms; -1 for the file's own field
        friend bool operator==(const Row &, const Row &) = default;
    };

    const File &fileAt(int row) const { return m_files[std::size_t(m_shown[std::size_t(row)].file)]; }
    void filesChanged(const QList<int> &roles);
    void resetShown();

    std::vector<File> m_files;
    std::vector<int> m_wanted{0};  // the files asked to show; the source always
    std::vector<Row> m_shown;      // of those the set has, in file order
    bool m_sourceEditable = false;
};

}  // namespace tessaly
