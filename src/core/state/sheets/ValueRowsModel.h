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
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A set was opened or dropped: one editable row per file.
    void setFiles(const QStringList &fileNames, const QStringList &languageNames,
        const QList<TextController *> &controllers);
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
    // The row that shows the file, or -1.
    int rowOfFile(int file) const;

private:
    struct File {
        QString fileName;
        QString languageName;
        TextController *controller = nullptr;
        bool readOnly = false;
        bool missing = false;
        QVariantList suggestions;
    };

    const File &fileAt(int row) const { return m_files[std::size_t(m_shown[std::size_t(row)])]; }
    void filesChanged(const QList<int> &roles);
    void resetShown();

    std::vector<File> m_files;
    std::vector<int> m_wanted{0};  // the files asked to show; the source always
    std::vector<int> m_shown;      // those the set has, in file order
    bool m_sourceEditable = false;
};

}  // namespace tessaly
