/*
 * Flattens the per-file review of a save into a list model. Each file contributes a row carrying
 * only its name, followed by one row per change entry copied from the review. data() answers the
 * kind and file name for any row, and the change's words, quoted paths and texts only for change
 * rows. The file rows are also counted in m_fileCount, which is what changeCount() subtracts from
 * the row count.
 */
#include "ReviewRowsModel.h"

namespace tessaly {

int ReviewRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QHash<int, QByteArray> ReviewRowsModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {FileNameRole, "fileName"},
        {ChangeRole, "change"},
        {PathRole, "path"},
        {OldPathRole, "oldPath"},
        {OldTextRole, "oldText"},
        {NewTextRole, "newText"},
    };
}

QString ReviewRowsModel::changeName(ReviewEntry::Kind kind)
{
    using Kind = ReviewEntry::Kind;
    // Each kind has its words; a value outside the listed kinds falls through to an empty string.
    switch (kind) {
    case Kind::StringAdded: return tr("string added");
    case Kind::StringChanged: return tr("string changed");
    case Kind::StringDeleted: return tr("string deleted");
    case Kind::StringRenamed: return tr("string renamed");
    case Kind::GroupAdded: return tr("group added");
    case Kind::GroupRenamed: return tr("group renamed");
    case Kind::GroupRemoved: return tr("group removed");
    }
    return {};
}

QVariant ReviewRowsModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes, indexes of another model or past the last row, and any index with a
    // parent.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    if (role == KindRole)
        return row.entry ? ChangeRow : FileRow;
    if (role == FileNameRole)
        return row.fileName;
    // A file row has only a kind and a name: every other role gives an empty string.
    if (!row.entry)
        return QString();
    const ReviewEntry &entry = *row.entry;
    using Kind = ReviewEntry::Kind;
    switch (role) {
    case ChangeRole:
        return changeName(entry.kind);
    case PathRole:
        return quotedPath(entry.path);
    case OldPathRole:
        // Empty when the entry carries no old path.
        return entry.oldPath.empty() ? QString() : quotedPath(entry.oldPath);
    case OldTextRole:
        // Only a changed or deleted string shows an old text.
        return entry.kind == Kind::StringChanged || entry.kind == Kind::StringDeleted ? shownValue(entry.oldValue)
                                                                                      : QString();
    case NewTextRole:
        // Only a changed or added string shows a new text.
        return entry.kind == Kind::StringChanged || entry.kind == Kind::StringAdded ? shownValue(entry.newValue)
                                                                                    : QString();
    }
    return {};
}

void ReviewRowsModel::setReview(const std::vector<FileReview> &review, const QStringList &fileNames)
{
    beginResetModel();
    m_rows.clear();
    // Two files with 3 and 1 changes make 6 rows, so changeCount() is 6 − 2 = 4.
    m_fileCount = int(review.size());
    for (const FileReview &file : review) {
        // A file index past the name list gives an empty name rather than failing.
        const QString name = fileNames.value(qsizetype(file.file));
        m_rows.push_back({name, std::nullopt});
        for (const ReviewEntry &entry : file.entries)
            m_rows.push_back({name, entry});
    }
    endResetModel();
}

}  // namespace tessaly
