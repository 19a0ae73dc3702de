/*
 * Flattens the set's groups into one row list for a view. Each group is a header row followed by
 * either one collapsed strip row or one row per string. A filter shows only the passing strings
 * and drops groups with none. The layout is m_rowStart (each group's header row plus a final entry
 * equal to rowCount()), m_expanded (the copied flags) and m_shown (the passing positions per
 * group). Cell texts and notes are read from the documents on demand, one per file. Incremental
 * updates edit these arrays inside Qt's begin/end row calls; what they cannot follow falls back to
 * reload().
 */
#include "GroupListModel.h"

#include "check/Placeholders.h"
#include "check/Translations.h"
#include "document/KeyPath.h"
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
        {StringPathRole, "stringPath"},
        {CellsRole, "cells"},
        {RowColorRole, "rowColor"},
        {CellNotesRole, "cellNotes"},
    };
}

QString GroupListModel::headerLabel(int groupIndex, const QString &groupKey)
{
    // Numbered from 1: group 0 with key "menu" reads "(1)  menu".
    return QStringLiteral("(%1)  %2").arg(groupIndex + 1).arg(groupKey);
}

int GroupListModel::headerRow(int groupIndex) const
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return -1;
    return m_rowStart[std::size_t(groupIndex)];
}

int GroupListModel::groupOfRow(int row) const { return positionOf(row).group; }

double GroupListModel::rowTop(int row, double headerHeight, double stripHeight, double stringHeight) const
{
    // Sums the header and body rows of every group that starts before row. Example: header 40,
    // strip 20, string 30. Group 0 is open with 3 strings (rows 0–3) and group 1 is collapsed
    // (rows 4–5). Then rowTop(5) = 40 + 3 × 30 + 40 = 170.
    const int end = std::clamp(row, 0, rowCount());
    double top = 0;
    for (std::size_t g = 0; g < m_expanded.size() && m_rowStart[g] < end; ++g) {
        const int rows = std::min(m_rowStart[g + 1], end) - m_rowStart[g];
        top += headerHeight + (rows - 1) * (m_expanded[g] ? stringHeight : stripHeight);
    }
    return top;
}

int GroupListModel::rowAt(double offset, double headerHeight, double stripHeight, double stringHeight) const
{
    if (rowCount() == 0)
        return -1;
    double top = 0;
    for (std::size_t g = 0; g < m_expanded.size(); ++g) {
        const double body = m_expanded[g] ? stringHeight : stripHeight;
        const int bodyRows = m_rowStart[g + 1] - m_rowStart[g] - 1;
        const double bottom = top + headerHeight + bodyRows * body;
        if (offset < bottom) {
            // Inside the header band, or when the body height is zero and cannot be divided by,
            // the answer is the header row.
            if (offset < top + headerHeight || body <= 0)
                return m_rowStart[g];
            // With the layout above, offset 100 gives (100 − 40) / 30 = 2, so row 3. The clamp
            // keeps floating rounding at the group's bottom inside its last body row.
            return m_rowStart[g] + 1 + std::min(bodyRows - 1, int((offset - top - headerHeight) / body));
        }
        top = bottom;
    }
    // Offsets past the last group's bottom pick the last row.
    return rowCount() - 1;
}

GroupListModel::RowPosition GroupListModel::positionOf(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // The group is the first start above row, minus one. With starts {0, 3, 3, 5}, row 3 lands in
    // group 2: upper_bound passes both equal starts of the filtered-out group 1.
    const auto after = std::upper_bound(m_rowStart.begin(), m_rowStart.end(), row);
    const int group = int(after - m_rowStart.begin()) - 1;
    return {group, row - m_rowStart[std::size_t(group)]};
}

int GroupListModel::stringCount(int groupIndex) const
{
    const SetIndex &index = m_set->index();
    if (groupIndex < 0 || std::size_t(groupIndex) >= index.groupCount())
        return 0;
    return int(index.stringCount(std::size_t(groupIndex)));
}

int GroupListModel::bodyRows(int groupIndex) const
{
    if (m_filter)
        return int(m_shown[std::size_t(groupIndex)].size());
    // Collapsed, the body is a single strip row, whatever the string count.
    return m_expanded[std::size_t(groupIndex)] ? stringCount(groupIndex) : 1;
}

std::size_t GroupListModel::stringAt(int groupIndex, int offset) const
{
    // Offset counts from the header, so offset 1 is the first string. When filtered, it indexes
    // the group's passing positions.
    return m_filter ? m_shown[std::size_t(groupIndex)][std::size_t(offset - 1)] : std::size_t(offset - 1);
}

std::vector<std::uint32_t> GroupListModel::shownOf(int groupIndex) const
{
    std::vector<std::uint32_t> shown;
    const int count = stringCount(groupIndex);
    for (int position = 0; position < count; ++position) {
        // Positions are pushed in ascending order, which the binary search in rowOfString relies
        // on.
        if (m_filter(groupIndex, std::size_t(position)))
            shown.push_back(std::uint32_t(position));
    }
    return shown;
}

void GroupListModel::setFilter(StringFilter filter)
{
    m_filter = std::move(filter);
    reload();
}

int GroupListModel::shownStringCount() const
{
    int count = 0;
    for (const auto &shown : m_shown)
        count += int(shown.size());
    return count;
}

int GroupListModel::laidOutBodyRows(int groupIndex) const
{
    // Read from the layout, not the index, so it is what the view holds even when the index
    // already differs.
    return m_rowStart[std::size_t(groupIndex) + 1] - m_rowStart[std::size_t(groupIndex)] - 1;
}

void GroupListModel::shiftRowsAfter(int groupIndex, int delta)
{
    // Moves every later start, including the final row-count entry.
    for (std::size_t g = std::size_t(groupIndex) + 1; g < m_rowStart.size(); ++g)
        m_rowStart[g] += delta;
}

QVariant GroupListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const RowPosition at = positionOf(index.row());
    const SetIndex &setIndex = m_set->index();
    if (std::size_t(at.group) >= setIndex.groupCount())
        return {};
    // When filtered, every shown group counts as open regardless of its flag.
    const bool expanded = m_filter || m_expanded[std::size_t(at.group)];
    const RowKind kind = at.offset == 0 ? Header : expanded ? String : CollapsedStrip;
    const std::size_t position = kind == String ? stringAt(at.group, at.offset) : 0;
    if (kind == String && int(position) >= stringCount(at.group))
        return {};
    // Lambdas, so only the roles that need the key or the path look them up.
    const auto groupKey = [&] { return qStringFromWtf8(setIndex.groupKey(std::size_t(at.group))); };
    const auto path = [&] { return setIndex.stringPath(std::size_t(at.group), position); };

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
        return expanded;
    case StringKeyRole:
        return kind == String ? QVariant(displayPath(path())) : QVariant(QString());
    case StringPathRole:
        return kind == String ? QVariant(pathToStrings(path())) : QVariant(QStringList());
    case CellsRole:
        return kind == String ? QVariant(cells(at.group, position)) : QVariant(QVariantList());
    case CellNotesRole:
        return kind == String ? QVariant(cellNotes(at.group, position)) : QVariant(QVariantList());
    case RowColorRole:
        // Built from the cells, so each RowColorRole query reads every file's value again.
        return kind == String ? QVariant(rowColor(displayPath(path()), cells(at.group, position))) : QVariant();
    default:
        return {};
    }
}

std::optional<GroupListModel::StringRowContent> GroupListModel::stringRow(int row) const
{
    const RowPosition at = positionOf(row);
    if (at.group < 0 || at.offset == 0 || std::size_t(at.group) >= m_set->index().groupCount()
        || !(m_filter || m_expanded[std::size_t(at.group)]))
        return std::nullopt;
    const std::size_t position = stringAt(at.group, at.offset);
    if (int(position) >= stringCount(at.group))
        return std::nullopt;
    const KeyPath path = m_set->index().stringPath(std::size_t(at.group), position);
    // The values are read once and shared by the cells and the notes, where data() reads them per
    // role.
    const std::vector<const JsonValue *> values = valuesOf(at.group, position);
    StringRowContent content{at.group, displayPath(path), pathToStrings(path), cells(values), cellNotes(values), {}};
    content.rowColor = rowColor(content.stringKey, content.cells);
    return content;
}

QColor GroupListModel::rowColor(const QString &stringKey, const QVariantList &cells) const
{
    QStringList texts;
    for (const QVariant &cell : cells) {
        // Files without text at this string are left out, so the callback may get fewer texts than
        // there are files.
        if (!cell.isNull())
            texts.append(cell.toString());
    }
    return m_rowColor(stringKey, texts);
}

namespace {

// The member at the position, when it has the key: files of one set mostly
// hold their groups and strings in the same order, so the first file's
// position finds a member without hashing its key.
const JsonValue *memberAt(const JsonObject &object, std::size_t position, std::string_view key)
{
    if (position < object.size() && object.at(position).key.view() == key)
        return &object.at(position).value;
    return object.find(key);
}

}  // namespace

std::vector<const JsonValue *> GroupListModel::valuesOf(int groupIndex, std::size_t position) const
{
    const SetIndex &index = m_set->index();
    const std::string &groupKey = index.groupKey(std::size_t(groupIndex));
    const KeyPath path = index.stringPath(std::size_t(groupIndex), position);
    std::vector<const JsonValue *> values;
    // One entry per document, in file order. An entry is null where the file lacks the group, the
    // group is not an object, or the string is missing.
    values.reserve(m_set->documents()->size());
    for (const Document &document : *m_set->documents()) {
        // The group's place in the index is the hint for its place in every file.
        const JsonValue *group = memberAt(document, std::size_t(groupIndex), groupKey);
        const JsonValue *value = nullptr;
        if (group && group->isObject())
            value = path.size() == 1 ? memberAt(group->asObject(), position, path.front()) : valueAt(group->asObject(), path);
        values.push_back(value);
    }
    return values;
}

QVariantList GroupListModel::cells(const std::vector<const JsonValue *> &values)
{
    QVariantList result;
    result.reserve(qsizetype(values.size()));
    for (const JsonValue *value : values)
        result.append(value && value->isText() ? QVariant(qStringFromWtf8(value->scalar())) : QVariant());
    return result;
}

QVariantList GroupListModel::cells(int groupIndex, std::size_t position) const
{
    return cells(valuesOf(groupIndex, position));
}

QStringList GroupListModel::sampleTexts() const
{
    QStringList texts;
    for (int g = 0; g < groupCount(); ++g) {
        // Takes the first string of the first group that has any, so a set with no strings at all
        // gives an empty list.
        if (stringCount(g) == 0)
            continue;
        for (const QVariant &cell : cells(g, 0)) {
            if (!cell.isNull())
                texts.append(cell.toString());
        }
        break;
    }
    return texts;
}

QVariantList GroupListModel::cellNotes(const std::vector<const JsonValue *> &values)
{
    // File 0 is the source; each other file's note compares its value with the source's
    // placeholders.
    const JsonValue *source = values.empty() ? nullptr : values.front();
    // The source's placeholders are found once for all the files.
    const std::vector<std::string> expected =
        source && source->isText() ? placeholdersOf(source->scalar()) : std::vector<std::string>();
    QVariantList notes;
    notes.reserve(qsizetype(values.size()));
    for (std::size_t file = 0; file < values.size(); ++file) {
        QString note;
        // The source gets an empty note, and so does every file when the source has no text.
        if (file > 0 && source && source->isText())
            translationOf(expected, values[file], &note);
        notes.append(note);
    }
    return notes;
}

QVariantList GroupListModel::cellNotes(int groupIndex, std::size_t position) const
{
    return cellNotes(valuesOf(groupIndex, position));
}

void GroupListModel::reload()
{
    beginResetModel();
    const std::size_t count = m_set->index().groupCount();
    // Every array is rebuilt from the index and the flags. m_shown is filled before the layout
    // because bodyRows() reads it.
    m_expanded.assign(count, 0);
    m_rowStart.assign(count + 1, 0);
    m_shown.clear();
    if (m_filter) {
        for (std::size_t g = 0; g < count; ++g)
            m_shown.push_back(shownOf(int(g)));
    }
    for (std::size_t g = 0; g < count; ++g) {
        m_expanded[g] = m_flags->isExpanded(int(g));
        // Filtered, a group without a string to show shows no header either.
        const int body = bodyRows(int(g));
        // Unfiltered example: counts {3, 5, 0} with flags {open, closed, open} give starts {0, 4,
        // 6, 7}. The last group, open and empty, is a header alone.
        m_rowStart[g + 1] = m_rowStart[g] + (m_filter && body == 0 ? 0 : 1 + body);
    }
    endResetModel();
}

void GroupListModel::setGroupExpanded(int groupIndex, bool expanded)
{
    if (groupIndex < 0 || groupIndex >= groupCount() || bool(m_expanded[std::size_t(groupIndex)]) == expanded)
        return;
    if (m_filter) {
        // Filtered, every group with a string to show is open; the flag counts again later.
        m_expanded[std::size_t(groupIndex)] = expanded;
        return;
    }
    // The header row stays put; only the body is removed and inserted anew. A collapsed group
    // opening on 3 strings loses its strip row and gains 3, so later groups move down by 2.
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
    // Only the header's ExpandedRole needs refreshing, since the body rows are new.
    emit dataChanged(headerIndex, headerIndex, {ExpandedRole});
}

void GroupListModel::allRowsChanged(const QList<int> &roles)
{
    // index(-1) would be invalid, so an empty list emits nothing.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

void GroupListModel::rowColorsChanged() { allRowsChanged({RowColorRole}); }

void GroupListModel::cellsChanged() { allRowsChanged({CellsRole, RowColorRole, CellNotesRole}); }

void GroupListModel::stringsReplaced(int groupIndex, std::size_t position, int removed, int inserted)
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return;
    if (m_filter) {
        // The filter looks at the changed group again; its rows and the others' move.
        reload();
        return;
    }
    // A collapsed group keeps its one strip row whatever its strings, so nothing moves.
    if (!m_expanded[std::size_t(groupIndex)])
        return;
    const int laidOut = laidOutBodyRows(groupIndex);
    const int now = stringCount(groupIndex);
    // With the same count and nothing announced, the body rows are only refreshed in place.
    if (removed == 0 && inserted == 0 && laidOut == now) {
        if (now > 0) {
            const int first = m_rowStart[std::size_t(groupIndex)] + 1;
            emit dataChanged(index(first), index(first + now - 1), {StringKeyRole, StringPathRole, CellsRole, RowColorRole, CellNotesRole});
        }
        return;
    }
    // Laid out 4, with 1 removed at position 2 and 0 inserted, must leave 3 strings. If the index
    // holds 5 instead, all 4 rows go and 5 come back.
    if (laidOut - removed + inserted != now || int(position) + removed > laidOut) {
        // Not the change announced: the group's rows are laid out afresh.
        position = 0;
        removed = laidOut;
        inserted = now;
    }
    // Row offsets equal string positions here, because an unfiltered open group shows every
    // string.
    const int first = m_rowStart[std::size_t(groupIndex)] + 1 + int(position);
    if (removed > 0) {
        beginRemoveRows({}, first, first + removed - 1);
        shiftRowsAfter(groupIndex, -removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, first, first + inserted - 1);
        shiftRowsAfter(groupIndex, inserted);
        endInsertRows();
    }
}

void GroupListModel::groupInserted(int groupIndex)
{
    // groupIndex may equal groupCount(), which appends.
    if (groupIndex < 0 || groupIndex > groupCount())
        return;
    if (m_filter)
        return reload();
    // The new group's flag decides between its strings and one strip row.
    const bool expanded = m_flags->isExpanded(groupIndex);
    const int first = m_rowStart[std::size_t(groupIndex)];
    const int rows = 1 + (expanded ? stringCount(groupIndex) : 1);
    beginInsertRows({}, first, first + rows - 1);
    m_expanded.insert(m_expanded.begin() + groupIndex, expanded);
    // Starts {0, 4, 6} with 2 rows inserted at group 1: the copy gives {0, 4, 4, 6} and the shift
    // gives {0, 4, 6, 8}.
    m_rowStart.insert(m_rowStart.begin() + groupIndex + 1, first);
    shiftRowsAfter(groupIndex, rows);
    endInsertRows();
    // Headers after the new group now show a number one higher.
    renumberedFrom(groupIndex + 1);
}

void GroupListModel::groupRemoved(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return;
    if (m_filter)
        return reload();
    const int first = m_rowStart[std::size_t(groupIndex)];
    const int rows = m_rowStart[std::size_t(groupIndex) + 1] - first;
    beginRemoveRows({}, first, first + rows - 1);
    m_expanded.erase(m_expanded.begin() + groupIndex);
    // The reverse: {0, 4, 6, 8} without group 1 becomes {0, 4, 8}, then {0, 4, 6}.
    m_rowStart.erase(m_rowStart.begin() + groupIndex + 1);
    shiftRowsAfter(groupIndex, -rows);
    endRemoveRows();
    // The group that takes the removed one's place is renumbered too.
    renumberedFrom(groupIndex);
}

void GroupListModel::groupRenamed(int groupIndex)
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return;
    const int first = m_rowStart[std::size_t(groupIndex)];
    // String rows carry the group key as well, so the whole group is refreshed.
    emit dataChanged(index(first), index(m_rowStart[std::size_t(groupIndex) + 1] - 1),
        {GroupKeyRole, HeaderLabelRole});
}

void GroupListModel::renumberedFrom(int groupIndex)
{
    // Every header from this group to the end changes its number.
    if (groupIndex < groupCount())
        emit dataChanged(index(m_rowStart[std::size_t(groupIndex)]), index(rowCount() - 1),
            {HeaderLabelRole, GroupIndexRole});
}

void GroupListModel::groupsAppended(int count)
{
    // Each call inserts at the current groupCount().
    for (int i = 0; i < count; ++i)
        groupInserted(groupCount());
}

int GroupListModel::rowOfString(int groupIndex, std::size_t position) const
{
    if (groupIndex < 0 || groupIndex >= groupCount())
        return -1;
    int offset = int(position);
    if (m_filter) {
        const std::vector<std::uint32_t> &shown = m_shown[std::size_t(groupIndex)];
        // When filtered, the row follows the string's place among the passing ones, and a string
        // the filter hides has no row.
        const auto found = std::lower_bound(shown.begin(), shown.end(), std::uint32_t(position));
        if (found == shown.end() || *found != position)
            return -1;
        offset = int(found - shown.begin());
    } else if (!m_expanded[std::size_t(groupIndex)] || position >= std::size_t(laidOutBodyRows(groupIndex))) {
        return -1;
    }
    return m_rowStart[std::size_t(groupIndex)] + 1 + offset;
}

void GroupListModel::stringChanged(int groupIndex, std::size_t position)
{
    // Filtered, a row stays while it is edited, whether it still passes or not.
    if (const int row = rowOfString(groupIndex, position); row >= 0)
        emit dataChanged(index(row), index(row), {CellsRole, RowColorRole, CellNotesRole});
}

}  // namespace tessaly
