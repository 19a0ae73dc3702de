/*
 * setConflicts flattens the conflicts of each reloaded file into rows, in file order, all starting
 * Unpicked. pick() and pickAll() set a row's side and emit picksChanged only when allPicked flips.
 * picksOf() collects one file's picks in row order, which is the order of that file's conflicts,
 * so they line up with them again.
 */
#include "ConflictRowsModel.h"

#include "save/SaveReview.h"

#include <algorithm>

namespace tessaly {

int ConflictRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> ConflictRowsModel::roleNames() const
{
    return {
        {FileNameRole, "fileName"},
        {PathRole, "path"},
        {MineTextRole, "mineText"},
        {TheirsTextRole, "theirsText"},
        {MineMissingRole, "mineMissing"},
        {TheirsMissingRole, "theirsMissing"},
        {PickRole, "pick"},
    };
}

QVariant ConflictRowsModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid or child indexes before m_rows is indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    const ReplayConflict &conflict = row.conflict;
    switch (role) {
    case FileNameRole:
        return row.fileName;
    case PathRole:
        return quotedPath(conflict.path);
    case MineTextRole:
        return conflict.mine ? shownValue(*conflict.mine) : tr("deleted in the editor");
    case TheirsTextRole:
        return conflict.theirs ? shownValue(*conflict.theirs) : tr("deleted on disk");
    case MineMissingRole:
        return !conflict.mine;
    case TheirsMissingRole:
        return !conflict.theirs;
    case PickRole:
        return row.pick;
    }
    return {};
}

bool ConflictRowsModel::allPicked() const
{
    // With no rows this is true, since all_of over an empty range holds.
    return std::all_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.pick != Unpicked; });
}

void ConflictRowsModel::setConflicts(const std::vector<std::size_t> &files,
    const std::vector<std::vector<ReplayConflict>> &conflicts, const QStringList &fileNames)
{
    beginResetModel();
    m_rows.clear();
    // Files and conflict lists pair by position and stop at the shorter one. For example, files
    // {0, 2} with conflicts {{a, b}, {c}} gives rows a and b for file 0, then c for file 2. A file
    // index past fileNames gets an empty name.
    for (std::size_t k = 0; k < files.size() && k < conflicts.size(); ++k) {
        for (const ReplayConflict &conflict : conflicts[k])
            m_rows.push_back({files[k], fileNames.value(qsizetype(files[k])), conflict});
    }
    endResetModel();
    // Sent after each reset, because the new rows, or none, can change allPicked.
    emit picksChanged();
}

void ConflictRowsModel::clear() { setConflicts({}, {}, {}); }

std::vector<ReplayPick> ConflictRowsModel::picksOf(std::size_t file) const
{
    std::vector<ReplayPick> picks;
    for (const Row &row : m_rows) {
        if (row.file == file)
            picks.push_back(row.pick == PickedMine ? ReplayPick::Mine : ReplayPick::Theirs);
    }
    return picks;
}

void ConflictRowsModel::pick(int row, bool mine)
{
    if (row < 0 || row >= count())
        return;
    // Compared before and after, so that picking the last Unpicked row emits picksChanged, while
    // re-picking within an all-picked model does not.
    const bool wasAllPicked = allPicked();
    m_rows[std::size_t(row)].pick = mine ? PickedMine : PickedTheirs;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {PickRole});
    if (wasAllPicked != allPicked())
        emit picksChanged();
}

void ConflictRowsModel::pickAll(bool mine)
{
    // With no rows, index(count() - 1) would be index(-1), not a row.
    if (m_rows.empty())
        return;
    const bool wasAllPicked = allPicked();
    for (Row &row : m_rows)
        row.pick = mine ? PickedMine : PickedTheirs;
    emit dataChanged(index(0), index(count() - 1), {PickRole});
    // Afterwards every row is picked, so allPicked changed only if it was false before.
    if (!wasAllPicked)
        emit picksChanged();
}

}  // namespace tessaly
