#include "state/replace/ReplacePreview.h"

#include "document/KeyPath.h"

namespace tessaly {

int ReplacePreview::rowCount(const QModelIndex &parent) const
{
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

void ReplacePreview::setPlan(const ReplacePlan &plan, const QStringList &fileNames)
{
    beginResetModel();
    m_plan = plan;
    m_fileNames = fileNames;
    endResetModel();
}

}  // namespace tessaly
