#pragma once

#include "save/SaveReview.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaly {

// The rows of the review before a save into the sources: for each file
// that the save changes, a row with its name, then a row for each change,
// in the order the file has them.
class ReviewRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        KindRole = Qt::UserRole,  // FileRow or ChangeRow
        FileNameRole,
        ChangeRole,   // what changed, in words: "string added" ...
        PathRole,     // where it stands now, or stood when gone, as messages quote keys
        OldPathRole,  // a rename: where it stood
        OldTextRole,  // a string changed, deleted or renamed: its text before
        NewTextRole,  // a string added, changed or renamed: its text now
    };
    Q_ENUM(Role)
    enum RowKind { FileRow, ChangeRow };
    Q_ENUM(RowKind)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setReview(const std::vector<FileReview> &review, const QStringList &fileNames);
    int changeCount() const { return int(m_rows.size()) - m_fileCount; }
    int fileCount() const { return m_fileCount; }

private:
    struct Row {
        QString fileName;
        std::optional<ReviewEntry> entry;  // none for a file's row
    };

    static QString changeName(ReviewEntry::Kind kind);

    std::vector<Row> m_rows;
    int m_fileCount = 0;
};

}  // namespace tessaly
