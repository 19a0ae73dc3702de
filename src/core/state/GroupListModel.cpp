#include "GroupListModel.h"

#include "document/JsonObject.h"
#include "document/Wtf8.h"
#include "state/GroupFlags.h"
#include "state/OpenFileSet.h"

#include <algorithm>

namespace tessaly {

GroupListModel::GroupListModel(const OpenFileSet *set, const GroupFlags *flags, RowColor rowColor, QObject *parent)
    : QAbstractListModel(parent)
    , m_set(set)
    , m_flags(flags)
    , m_rowColor(std::move(rowColor))
{
}

int GroupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowStart.back();
}

QHash<int, QByteArray> GroupListModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {GroupIndexRole, "groupIndex"},
        {GroupKeyRole, "groupKey"},
        {HeaderLabelRole, "headerLabel"},
        {ExpandedRole, "expanded"},
        {StringKeyRole, "stringKey"},
        {CellsRole, "cells"},
        {RowColorRole, "rowColor"},
    };
}

QString GroupListModel::headerLabel(int groupIndex, const QString &groupKey)
{
    return QStringLiteral("(%1)  %2").arg(groupIndex + 1).arg(groupKey);
}

int GroupListModel::headerRow(int groupIndex) const
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return -1;
    return m_rowStart[std::size_t(groupIndex)];
}

int GroupListModel::groupOfRow(int row) const { return positionOf(row).group; }

GroupListModel::RowPosition GroupListModel::positionOf(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const auto after = std::upper_bound(m_rowStart.begin(), m_rowStart.end(), row);
    const int group = int(after - m_rowStart.begin()) - 1;
    return {group, row - m_rowStart[std::size_t(group)]};
}

const JsonObject *GroupListModel::firstGroup(int groupIndex) const
{
    const std::vector<Document> *documents = m_set->documents();
    if (!documents || documents->empty() || groupIndex < 0 || std::size_t(groupIndex) >= documents->front().size())
        return nullptr;
    const JsonValue &group = documents->front().at(std::size_t(groupIndex)).value;
    return group.isObject() ? &group.asObject() : nullptr;
}

int GroupListModel::stringCount(int groupIndex) const
{
    const JsonObject *group = firstGroup(groupIndex);
    return group ? int(group->size()) : 0;
}

int GroupListModel::bodyRows(int groupIndex) const
{
    return m_expanded[std::size_t(groupIndex)] ? stringCount(groupIndex) : 1;
}

int GroupListModel::laidOutBodyRows(int groupIndex) const
{
    return m_rowStart[std::size_t(groupIndex) + 1] - m_rowStart[std::size_t(groupIndex)] - 1;
}

void GroupListModel::shiftRowsAfter(int groupIndex, int delta)
{
    for (std::size_t g = std::size_t(groupIndex) + 1; g < m_rowStart.size(); ++g)
        m_rowStart[g] += delta;
}

QVariant GroupListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RowPosition at = positionOf(index.row());
    const std::vector<Document> *allDocuments = m_set->documents();
    if (!allDocuments || allDocuments->empty() || std::size_t(at.group) >= allDocuments->front().size())
        return {};
    const std::vector<Document> &documents = *allDocuments;
    const RowKind kind = at.offset == 0 ? Header : m_expanded[std::size_t(at.group)] ? String : CollapsedStrip;
    const std::size_t position = std::size_t(at.offset - 1);
    if (kind == String && int(position) >= stringCount(at.group))
        return {};
    const auto groupKey = [&] { return qStringFromWtf8(documents.front().at(std::size_t(at.group)).key); };
    const auto stringKey = [&] { return qStringFromWtf8(firstGroup(at.group)->at(position).key); };

    switch (role) {
    case KindRole:
        return kind;
    case GroupIndexRole:
        return at.group;
    case GroupKeyRole:
        return groupKey();
    case HeaderLabelRole:
        return headerLabel(at.group, groupKey());
    case ExpandedRole:
        return bool(m_expanded[std::size_t(at.group)]);
    case StringKeyRole:
        return kind == String ? QVariant(stringKey()) : QVariant(QString());
    case CellsRole:
        return kind == String ? QVariant(cells(at.group, position)) : QVariant(QVariantList());
    case RowColorRole: {
        if (kind != String)
            return {};
        QStringList texts;
        for (const QVariant &cell : cells(at.group, position)) {
            if (!cell.isNull())
                texts.append(cell.toString());
        }
        return m_rowColor(stringKey(), texts);
    }
    default:
        return {};
    }
}

QVariantList GroupListModel::cells(int groupIndex, std::size_t position) const
{
    const std::vector<Document> &documents = *m_set->documents();
    const std::string_view groupKey = documents.front().at(std::size_t(groupIndex)).key;
    const std::string_view stringKey = firstGroup(groupIndex)->at(position).key;
    QVariantList result;
    result.reserve(qsizetype(documents.size()));
    for (const Document &document : documents) {
        const JsonValue *group = document.find(groupKey);
        const JsonValue *value = group && group->isObject() ? group->asObject().find(stringKey) : nullptr;
        result.append(value && value->isText() ? QVariant(qStringFromWtf8(value->scalar())) : QVariant());
    }
    return result;
}

void GroupListModel::reload()
{
    beginResetModel();
    const std::vector<Document> *documents = m_set->documents();
    const std::size_t count = documents && !documents->empty() ? documents->front().size() : 0;
    m_expanded.assign(count, 0);
    m_rowStart.assign(count + 1, 0);
    for (std::size_t g = 0; g < count; ++g) {
        m_expanded[g] = m_flags->isExpanded(int(g));
        m_rowStart[g + 1] = m_rowStart[g] + 1 + bodyRows(int(g));
    }
    endResetModel();
}

void GroupListModel::setGroupExpanded(int groupIndex, bool expanded)
{
    if (groupIndex < 0 || groupIndex >= groupCount() || bool(m_expanded[std::size_t(groupIndex)]) == expanded)
        return;
    const int header = m_rowStart[std::size_t(groupIndex)];
    const int oldRows = laidOutBodyRows(groupIndex);
    if (oldRows > 0) {
        beginRemoveRows({}, header + 1, header + oldRows);
        shiftRowsAfter(groupIndex, -oldRows);
        endRemoveRows();
    }
    m_expanded[std::size_t(groupIndex)] = expanded;
    const int newRows = bodyRows(groupIndex);
    if (newRows > 0) {
        beginInsertRows({}, header + 1, header + newRows);
        shiftRowsAfter(groupIndex, newRows);
        endInsertRows();
    }
    const QModelIndex headerIndex = index(header);
    emit dataChanged(headerIndex, headerIndex, {ExpandedRole});
}

void GroupListModel::beginRemoveString(int groupIndex, std::size_t position)
{
    m_removingGroup = -1;
    if (groupIndex < 0 || groupIndex >= groupCount() || position >= std::size_t(stringCount(groupIndex)))
        return;
    m_removingGroup = groupIndex;
    if (!m_expanded[std::size_t(groupIndex)])
        return;
    const int row = m_rowStart[std::size_t(groupIndex)] + 1 + int(position);
    beginRemoveRows({}, row, row);
}

void GroupListModel::endRemoveString()
{
    if (m_removingGroup < 0)
        return;
    const int group = std::exchange(m_removingGroup, -1);
    if (!m_expanded[std::size_t(group)])
        return;
    shiftRowsAfter(group, -1);
    endRemoveRows();
}

void GroupListModel::allRowsChanged(const QList<int> &roles)
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

void GroupListModel::rowColorsChanged() { allRowsChanged({RowColorRole}); }

void GroupListModel::cellsChanged() { allRowsChanged({CellsRole, RowColorRole}); }

void GroupListModel::appendGroup()
{
    const int group = groupCount();
    const bool expanded = m_flags->isExpanded(group);
    const int first = rowCount();
    const int rows = 1 + (expanded ? stringCount(group) : 1);
    beginInsertRows({}, first, first + rows - 1);
    m_expanded.push_back(expanded);
    m_rowStart.push_back(first + rows);
    endInsertRows();
}

void GroupListModel::appendString(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= groupCount() || !m_expanded[std::size_t(groupIndex)])
        return;
    const int row = m_rowStart[std::size_t(groupIndex)] + 1 + laidOutBodyRows(groupIndex);
    beginInsertRows({}, row, row);
    shiftRowsAfter(groupIndex, 1);
    endInsertRows();
}

void GroupListModel::stringChanged(int groupIndex, std::size_t position)
{
    if (groupIndex < 0 || groupIndex >= groupCount() || !m_expanded[std::size_t(groupIndex)]
        || position >= std::size_t(laidOutBodyRows(groupIndex)))
        return;
    const QModelIndex row = index(m_rowStart[std::size_t(groupIndex)] + 1 + int(position));
    emit dataChanged(row, row, {CellsRole, RowColorRole});
}

}  // namespace tessaly
