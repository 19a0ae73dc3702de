/*
 * Maintains a flat list model over the set's groups: each group is a header followed by a
 * collapsed strip or its string rows, or, while a filter is set, by only the strings that pass it.
 * m_rows holds the row counts, the expanded flags and each filtered group's sorted shown
 * positions. Each handler computes exact row ranges from it and updates it with shiftRowsAfter
 * between the matching begin and end calls. Whole relayouts go through reload, a model reset. Row
 * content is built on demand in data(), coloured by the callback passed in and marked by the
 * optional search callbacks.
 */
#include "GroupListModel.h"

#include "state/set/TranslationSet.h"

#include <algorithm>

namespace tessaly {

GroupListModel::GroupListModel(const TranslationSet *set, RowColor rowColor, QObject *parent)
    : QAbstractListModel(parent)
    , m_set(set)
    , m_rowColor(std::move(rowColor))
    , m_rows(set)
{
    connectSet();
    reload();
}

void GroupListModel::connectSet()
{
    // An open set starts with an empty flag vector and a closed one with none. The reload passes a
    // default StringFilter rather than the current one.
    connect(m_set, &TranslationSet::documentsReplaced, this, [this] {
        if (m_set->isOpen())
            m_rows.flags().startEmpty();
        else
            m_rows.flags().drop();
        reload({});
    });
    connect(m_set, &TranslationSet::filesJoined, this, &GroupListModel::onFilesJoined);
    // Group indices may change with the reorder, so expanded groups are remembered by section and
    // found again in onFilesReordered.
    connect(m_set, &TranslationSet::filesAboutToBeReordered, this, [this] {
        m_expandedBeforeReorder.clear();
        for (int g = 0; g < groupCount(); ++g) {
            if (isGroupExpanded(g))
                m_expandedBeforeReorder.push_back(*m_set->sectionAt(g));
        }
    });
    connect(m_set, &TranslationSet::filesReordered, this, &GroupListModel::onFilesReordered);
    // Inserted one at a time in ascending order, so each index is valid once the one before it is
    // in.
    connect(m_set, &TranslationSet::groupsInserted, this, [this](int first, int count) {
        for (int g = first; g < first + count; ++g)
            onGroupInserted(g);
    });
    // Removes at first count times, since each removal moves the next group down to first.
    connect(m_set, &TranslationSet::groupsRemoved, this, [this](int first, int count) {
        for (int i = 0; i < count; ++i)
            onGroupRemoved(first);
    });
    connect(m_set, &TranslationSet::groupRenamed, this, &GroupListModel::onGroupRenamed);
    connect(m_set, &TranslationSet::stringsReplaced, this, &GroupListModel::onStringsReplaced);
    connect(m_set, &TranslationSet::textsChanged, this, &GroupListModel::onTextsChanged);
}

int GroupListModel::rowCount(const QModelIndex &parent) const
{
    // Flat list: no item has children.
    return parent.isValid() ? 0 : m_rows.rowCount();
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
        {StringPathRole, "stringPath"},
        {CellsRole, "cells"},
        {RowColorRole, "rowColor"},
        {CellNotesRole, "cellNotes"},
        {ContentRole, "content"},
        {TopLevelRole, "topLevel"},
        {MatchingRowsRole, "matchingRows"},
    };
}

QString GroupListModel::headerLabel(int groupIndex, const QString &groupKey)
{
    // Example: headerLabel(11, "menu") gives "(12)  menu".
    return QStringLiteral("(%1)  %2").arg(groupIndex + 1).arg(groupKey);
}

QString GroupListModel::headerOf(int groupIndex) const
{
    const SetIndex &index = m_set->index();
    if (index.isTopLevel(std::size_t(groupIndex)))
        return tr("strings with no group");
    // The groups count from 1 whether or not strings with no group stand before them.
    const bool topLevelFirst = index.groupCount() > 0 && index.isTopLevel(0);
    // Example: with the top-level section at index 0, group index 3 is labelled (3); without it,
    // (4).
    return headerLabel(groupIndex - (topLevelFirst ? 1 : 0), m_set->groupKey(groupIndex));
}

QVariant GroupListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RowLayout::Position at = m_rows.positionOf(index.row());
    if (std::size_t(at.group) >= m_set->index().groupCount())
        return {};
    const bool expanded = showsStrings(at.group);
    // Offset 0 is the header; any other row is a string row when the group shows strings, and its
    // strip otherwise.
    const RowKind kind = at.offset == 0 ? Header : expanded ? String : CollapsedStrip;
    switch (role) {
    case KindRole:
        return kind;
    case GroupIndexRole:
        return at.group;
    case GroupKeyRole:
        return m_set->groupKey(at.group);
    case HeaderLabelRole:
        return headerOf(at.group);
    case ExpandedRole:
        return expanded;
    case TopLevelRole:
        return m_set->index().isTopLevel(std::size_t(at.group));
    case MatchingRowsRole:
        // Only a collapsed group's header asks the search callback, and only when one is set;
        // every other row reads 0.
        return kind == Header && !expanded && m_search.matchingRows ? m_search.matchingRows(at.group) : 0;
    default:
        break;
    }
    // The content-file restriction applies to the content role alone; the other roles read every
    // file.
    const QList<int> *files = role == ContentRole && m_contentFiles ? &*m_contentFiles : nullptr;
    // Header and strip rows get a default content, so their string roles are empty and their
    // colour is an invalid value.
    const StringRowContent content = kind == String ? stringRow(index.row(), files) : StringRowContent();
    switch (role) {
    case StringKeyRole:
        return content.stringKey;
    case StringPathRole:
        return content.stringPath;
    case CellsRole:
        return content.cells;
    case CellNotesRole:
        return content.cellNotes;
    case RowColorRole:
        return content.valid() ? QVariant(content.rowColor) : QVariant();
    case ContentRole:
        return QVariant::fromValue(content);
    default:
        return {};
    }
}

void GroupListModel::setContentFiles(std::optional<QList<int>> files)
{
    // An unchanged list sends no change.
    if (files == m_contentFiles)
        return;
    m_contentFiles = std::move(files);
    // Only the content role changes; the layout is untouched.
    allRowsChanged({ContentRole});
}

StringRowContent GroupListModel::stringRow(int row, const QList<int> *files) const
{
    const RowLayout::Position at = m_rows.positionOf(row);
    // Headers, strips, groups past the index and collapsed groups give an empty content.
    if (at.group < 0 || at.offset == 0 || std::size_t(at.group) >= m_set->index().groupCount()
        || !showsStrings(at.group))
        return {};
    const std::size_t position = m_rows.stringAt(at.group, at.offset);
    // A position past the group's strings also gives an empty content.
    if (int(position) >= m_rows.stringCount(at.group))
        return {};
    StringRowContent content = stringRowContent(*m_set, at.group, position, files);
    // The colour callback sees the built content; marks are added only when the search set a
    // callback.
    content.rowColor = m_rowColor(content);
    if (m_search.marks)
        content.marks = m_search.marks(content);
    return content;
}

void GroupListModel::reload(StringFilter filter)
{
    // A reset: views drop every row and rebuild from the new layout.
    beginResetModel();
    m_rows.layOut(std::move(filter));
    endResetModel();
}

void GroupListModel::setFilter(StringFilter filter) { reload(std::move(filter)); }

void GroupListModel::setGroupExpanded(int groupIndex, bool expanded)
{
    // Out of range, or already as asked: nothing happens.
    if (groupIndex < 0 || groupIndex >= groupCount() || isGroupExpanded(groupIndex) == expanded)
        return;
    if (filtered()) {
        // Filtered, every group with a string to show is open; the flag counts again later.
        m_rows.flags().set(groupIndex, expanded);
        return;
    }
    const int header = headerRow(groupIndex);
    // Rows under the header: 1 for a strip, or the strings for an expanded group. Example: 6 rows
    // with the header give 5.
    const int oldRows = rowsOfGroup(groupIndex) - 1;
    // The old body goes first and the new one comes after, each bracketed, so views always see
    // counts that match m_rows.
    if (oldRows > 0) {
        beginRemoveRows({}, header + 1, header + oldRows);
        m_rows.shiftRowsAfter(groupIndex, -oldRows);
        endRemoveRows();
    }
    m_rows.flags().set(groupIndex, expanded);
    // bodyRows reads the new flag: the strip or the strings.
    const int newRows = m_rows.bodyRows(groupIndex);
    if (newRows > 0) {
        beginInsertRows({}, header + 1, header + newRows);
        m_rows.shiftRowsAfter(groupIndex, newRows);
        endInsertRows();
    }
    // The header row changes only in its expanded flag and matching count.
    rowsChanged(header, header, {ExpandedRole, MatchingRowsRole});
}

bool GroupListModel::setAllExpanded(bool expanded)
{
    // No flag changed, or none exists: no reload.
    if (!m_rows.flags().setAll(expanded))
        return false;
    // Filtered, the layout ignores the flags, so they wait until the filter is removed.
    if (!filtered())
        reload();
    return true;
}

void GroupListModel::restoreFlags(const std::vector<bool> &flags)
{
    m_rows.flags().restore(flags);
    if (!filtered())
        reload();
}

void GroupListModel::rowsChanged(int first, int last, const QList<int> &roles)
{
    // An empty range, such as rowCount() 0 giving last -1, sends nothing.
    if (first <= last)
        emit dataChanged(index(first), index(last), roles);
}

void GroupListModel::allRowsChanged(const QList<int> &roles) { rowsChanged(0, rowCount() - 1, roles); }

void GroupListModel::refreshRowColors() { allRowsChanged({RowColorRole, ContentRole}); }

void GroupListModel::marksChanged(int groupIndex, std::size_t position)
{
    // A string with no visible row sends nothing.
    if (const int row = rowOfString(groupIndex, position); row >= 0)
        rowsChanged(row, row, {ContentRole});
}

void GroupListModel::onFilesJoined()
{
    allRowsChanged({CellsRole, RowColorRole, CellNotesRole, ContentRole});
    // The new files may lack strings the others hold: the filter looks again.
    refilter();
}

void GroupListModel::refilter()
{
    if (!filtered())
        return;
    // Each group compares its current rows with what the filter passes now.
    for (int g = 0; g < groupCount(); ++g)
        showOnly(g, m_rows.shownOf(g));
}

void GroupListModel::onFilesReordered()
{
    // How many groups had flags before they are reset.
    const std::size_t built = flags().count();
    m_rows.flags().startEmpty();
    for (const Section &section : m_expandedBeforeReorder) {
        // Sections no longer in the index are skipped.
        if (const std::size_t group = m_set->index().sectionOf(section); group != SetIndex::npos)
            m_rows.flags().set(int(group), true);
    }
    // The groups the view had built keep a flag, so that search still opens them.
    if (built > 0)
        m_rows.flags().ensure(int(std::min(built, m_set->index().groupCount())) - 1);
    // A full reset, since groups may stand in another order.
    reload();
}

void GroupListModel::onTextsChanged(int groupIndex, int position)
{
    // Only a visible row is refreshed; the layout is kept.
    if (const int row = rowOfString(groupIndex, std::size_t(position)); row >= 0)
        rowsChanged(row, row, {StringKeyRole, StringPathRole, CellsRole, RowColorRole, CellNotesRole, ContentRole});
}

void GroupListModel::onStringsReplaced(int groupIndex, int position, int removed, int inserted)
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return;
    // Unfiltered, only an expanded group's rows change.
    if (!filtered())
        return replaceRows(groupIndex, position, removed, inserted);
    // A negative position gives no range, so the whole group is compared with the filter again.
    if (position < 0)
        return showOnly(groupIndex, m_rows.shownOf(groupIndex));
    // The rows that stay keep their places and move with their strings; only
    // the new strings are looked at.
    Shown &shown = m_rows.shown(groupIndex);
    // shown holds the group's visible positions in ascending order. Example: shown {1,4,6,9},
    // position 4, removed 3: gone points at 4 and after at 9, so goneAt is 1 and goneCount is 2.
    const auto gone = std::lower_bound(shown.begin(), shown.end(), std::uint32_t(position));
    const auto after = std::lower_bound(gone, shown.end(), std::uint32_t(position + removed));
    const int goneAt = int(gone - shown.begin());
    const int goneCount = int(after - gone);
    Shown added;
    for (int q = position; q < position + inserted; ++q) {
        // Only the inserted strings are tested; kept rows stay whether or not they still pass.
        if (m_rows.filter()(groupIndex, std::size_t(q)))
            added.push_back(std::uint32_t(q));
    }
    const int header = headerRow(groupIndex);
    const bool hadRows = !shown.empty();
    const bool keepsRows = int(shown.size()) - goneCount + int(added.size()) > 0;
    // The header comes with the group's first string to show and goes with its last.
    const int removedRows = goneCount + (hadRows && !keepsRows ? 1 : 0);
    if (removedRows > 0) {
        const int first = keepsRows ? header + 1 + goneAt : header;
        beginRemoveRows({}, first, first + removedRows - 1);
        shown.erase(gone, after);
        m_rows.shiftRowsAfter(groupIndex, -removedRows);
        endRemoveRows();
    }
    // Kept positions after the change move by inserted minus removed; in the example, inserted 1
    // turns 9 into 7.
    for (auto it = shown.begin() + goneAt; it != shown.end(); ++it)
        *it = std::uint32_t(int(*it) + inserted - removed);
    // A group that had no rows gains its header along with the new strings.
    const int insertedRows = int(added.size()) + (!hadRows && keepsRows ? 1 : 0);
    if (insertedRows > 0) {
        const int first = hadRows ? header + 1 + goneAt : header;
        beginInsertRows({}, first, first + insertedRows - 1);
        shown.insert(shown.begin() + goneAt, added.begin(), added.end());
        m_rows.shiftRowsAfter(groupIndex, insertedRows);
        endInsertRows();
    }
}

void GroupListModel::replaceRows(int groupIndex, int position, int removed, int inserted)
{
    // A collapsed group shows a strip that this change leaves alone.
    if (!isGroupExpanded(groupIndex))
        return;
    const int laidOut = rowsOfGroup(groupIndex) - 1;
    const int now = m_rows.stringCount(groupIndex);
    // Example: 10 laid-out rows, removed 2 and inserted 3 must leave 11 strings. Any other count,
    // a negative position or a range past the rows replaces every row.
    if (position < 0 || laidOut - removed + inserted != now || position + removed > laidOut) {
        // Not the change announced: the group's rows are laid out afresh.
        position = 0;
        removed = laidOut;
        inserted = now;
    }
    // Removal then insertion at the same row; views see the count in between.
    const int first = headerRow(groupIndex) + 1 + position;
    if (removed > 0) {
        beginRemoveRows({}, first, first + removed - 1);
        m_rows.shiftRowsAfter(groupIndex, -removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, first, first + inserted - 1);
        m_rows.shiftRowsAfter(groupIndex, inserted);
        endInsertRows();
    }
}

void GroupListModel::showOnly(int groupIndex, const Shown &now)
{
    Shown &shown = m_rows.shown(groupIndex);
    const int header = headerRow(groupIndex);
    if (shown.empty() != now.empty()) {
        // The group's header comes or goes with its first or last string.
        const int rows = int(shown.empty() ? now.size() : shown.size()) + 1;
        if (shown.empty()) {
            beginInsertRows({}, header, header + rows - 1);
            shown = now;
            m_rows.shiftRowsAfter(groupIndex, rows);
            endInsertRows();
        } else {
            beginRemoveRows({}, header, header + rows - 1);
            shown.clear();
            m_rows.shiftRowsAfter(groupIndex, -rows);
            endRemoveRows();
        }
        return;
    }
    // Rows that leave, last first, in runs; then rows that come, first first.
    for (qsizetype end = qsizetype(shown.size()); end > 0;) {
        if (std::binary_search(now.begin(), now.end(), shown[std::size_t(end - 1)])) {
            --end;
            continue;
        }
        qsizetype begin = end - 1;
        while (begin > 0 && !std::binary_search(now.begin(), now.end(), shown[std::size_t(begin - 1)]))
            --begin;
        beginRemoveRows({}, header + 1 + int(begin), header + int(end));
        shown.erase(shown.begin() + begin, shown.begin() + end);
        m_rows.shiftRowsAfter(groupIndex, -int(end - begin));
        endRemoveRows();
        end = begin;
    }
    // After removal, shown holds only positions in now, both sorted. Continuing the example, 1 and
    // 7 match, then 8 is inserted at row header+3.
    for (std::size_t j = 0; j < now.size();) {
        if (j < shown.size() && shown[j] == now[j]) {
            ++j;
            continue;
        }
        std::size_t end = j;
        while (end < now.size() && !std::binary_search(shown.begin(), shown.end(), now[end]))
            ++end;
        beginInsertRows({}, header + 1 + int(j), header + int(end));
        shown.insert(shown.begin() + std::ptrdiff_t(j), now.begin() + std::ptrdiff_t(j), now.begin() + std::ptrdiff_t(end));
        m_rows.shiftRowsAfter(groupIndex, int(end - j));
        endInsertRows();
        j = end;
    }
}

void GroupListModel::onGroupInserted(int groupIndex)
{
    if (groupIndex < 0 || groupIndex > groupCount())
        return;
    // An index equal to the group count appends after the last row.
    const int first = groupIndex < groupCount() ? headerRow(groupIndex) : rowCount();
    Shown shown = filtered() ? m_rows.shownOf(groupIndex) : Shown();
    // A new group starts collapsed: its header and strip.
    const int rows = filtered() ? (shown.empty() ? 0 : 1 + int(shown.size())) : 2;
    if (rows > 0)
        beginInsertRows({}, first, first + rows - 1);
    m_rows.insertGroup(groupIndex, rows, std::move(shown));
    if (rows > 0)
        endInsertRows();
    // Later groups' headers show new numbers.
    renumberedFrom(groupIndex + 1);
}

void GroupListModel::onGroupRemoved(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return;
    const int first = headerRow(groupIndex);
    // The whole group goes, header included.
    const int rows = rowsOfGroup(groupIndex);
    if (rows > 0)
        beginRemoveRows({}, first, first + rows - 1);
    m_rows.removeGroup(groupIndex);
    if (rows > 0)
        endRemoveRows();
    // The groups that moved down show new numbers.
    renumberedFrom(groupIndex);
}

void GroupListModel::onGroupRenamed(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return;
    const int first = headerRow(groupIndex);
    // Every row of the group may read its key.
    rowsChanged(first, first + rowsOfGroup(groupIndex) - 1, {GroupKeyRole, HeaderLabelRole, ContentRole});
}

void GroupListModel::renumberedFrom(int groupIndex)
{
    // From the first renumbered header to the end of the list; nothing when the change was at the
    // last group.
    if (groupIndex < groupCount())
        rowsChanged(headerRow(groupIndex), rowCount() - 1, {HeaderLabelRole, GroupIndexRole, ContentRole});
}

}  // namespace tessaly
