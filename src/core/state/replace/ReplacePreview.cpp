/*
 * A flat list model over a ReplacePlan's changes, with one change per row. data() gives the row's
 * file name, its place as a path with the group key in front, and its text before and after.
 * setPlan() resets the model only when the file names differ; otherwise it compares the two plans
 * row by row, removes or inserts rows at the end and sends dataChanged over the span of rows that
 * differ.
 */
#include "state/replace/ReplacePreview.h"

#include "document/KeyPath.h"

#include <algorithm>

namespace tessaly {

int ReplacePreview::rowCount(const QModelIndex &parent) const
{
    // Only the root has rows; items of a list have no children.
    return parent.isValid() ? 0 : int(m_plan.changes.size());
}

QVariant ReplacePreview::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ReplaceChange &change = m_plan.changes[std::size_t(index.row())];
    switch (role) {
    case FileNameRole:
        return change.file == ReplaceChange::npos ? tr("all files") : m_fileNames.value(int(change.file));
    case PlaceRole: {
        KeyPath place = change.path;
        // A change outside the top level shows its group key first.
        if (!change.section.isTopLevel())
            place.insert(place.begin(), change.section.groupKey());
        return displayPath(place);
    }
    case BeforeRole:
        return change.before;
    case AfterRole:
        return change.after;
    }
    return {};
}

QHash<int, QByteArray> ReplacePreview::roleNames() const
{
    return {{FileNameRole, "fileName"}, {PlaceRole, "place"}, {BeforeRole, "before"}, {AfterRole, "after"}};
}

void ReplacePreview::setPlan(ReplacePlan plan, const QStringList &fileNames)
{
    if (fileNames != m_fileNames) {
        beginResetModel();
        m_plan = std::move(plan);
        m_fileNames = fileNames;
        endResetModel();
        return;
    }
    const int before = int(m_plan.changes.size());
    const int after = int(plan.changes.size());
    // Only the rows whose change differs need to be read again.
    const auto same = [](const ReplaceChange &a, const ReplaceChange &b) {
        return a.file == b.file && a.section == b.section && a.path == b.path && a.before == b.before
            && a.after == b.after;
    };
    // firstChanged starts at the shorter length and lastChanged at -1, so when no row differs the
    // span is empty and nothing is sent. When rows 2 and 5 differ, one span from 2 to 5 is sent,
    // and rows 3 and 4 are read again too.
    int firstChanged = std::min(before, after);
    int lastChanged = -1;
    for (int row = 0; row < std::min(before, after); ++row) {
        if (!same(m_plan.changes[std::size_t(row)], plan.changes[std::size_t(row)])) {
            firstChanged = std::min(firstChanged, row);
            lastChanged = row;
        }
    }
    if (after < before) {
        // The rows past the new length are cut before the new plan moves in, so between begin and
        // end the model holds only the rows that remain.
        beginRemoveRows({}, after, before - 1);
        m_plan.changes.resize(std::size_t(after));
        endRemoveRows();
    }
    if (after > before)
        beginInsertRows({}, before, after - 1);
    // Moved in between beginInsertRows and endInsertRows, so the new rows exist when the insertion
    // ends.
    m_plan = std::move(plan);
    if (after > before)
        endInsertRows();
    if (lastChanged >= firstChanged)
        emit dataChanged(index(firstChanged), index(lastChanged));
}

}  // namespace tessaly
