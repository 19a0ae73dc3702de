#pragma once

#include "state/list/GroupFlags.h"
#include "state/list/StringRowContent.h"

#include <QAbstractListModel>
#include <QColor>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace tessaly {

class TranslationSet;

// The group list as one flat list, so that a lazily built view creates only
// the rows in or near its viewport however large a group is: each group is a
// header row followed by either its string rows (expanded) or one collapsed
// strip row. Rows are found from prefix offsets per group, so a row maps to
// its group in O(log groups) and to its string in O(1). Groups and strings
// are those of the set's index.
//
// The model holds the groups' expanded flags and follows the set's signals
// itself: every change to the documents becomes the exact row insertions,
// removals and changes it causes, filtered or not. Reading it changes
// nothing: the view creates a group's flag (ensureGroupFlag) when it builds
// one of the group's rows.
class GroupListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum RowKind { Header, CollapsedStrip, String };
    Q_ENUM(RowKind)

    enum Role {
        KindRole = Qt::UserRole,
        GroupIndexRole,
        GroupKeyRole,
        HeaderLabelRole,  // "(12)  key"
        ExpandedRole,
        StringKeyRole,
        StringPathRole,
        CellsRole,
        RowColorRole,
        CellNotesRole,
        // The string row's content in one go (a StringRowContent); invalid for other rows.
        ContentRole,
    };
    Q_ENUM(Role)

    // A string row's background, from what it shows.
    using RowColor = std::function<QColor(const StringRowContent &content)>;

    GroupListModel(const TranslationSet *set, RowColor rowColor, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int groupCount() const { return int(m_rowStart.size()) - 1; }

    // The expanded flags, by group index; see GroupFlags.
    const GroupFlags &flags() const { return m_flags; }
    Q_INVOKABLE void ensureGroupFlag(int groupIndex) { m_flags.ensure(groupIndex); }
    Q_INVOKABLE bool isGroupExpanded(int groupIndex) const { return m_flags.isExpanded(groupIndex); }
    // How many groups have their flag: those the view has built rows of so far.
    Q_INVOKABLE int flagCount() const { return int(m_flags.count()); }
    // The group's strip gives way to its rows, or back.
    void setGroupExpanded(int groupIndex, bool expanded);
    // Every existing flag, and the rows with them; whether any flag changed.
    bool setAllExpanded(bool expanded);
    // Flags kept from before, where the set still has their groups.
    void restoreFlags(const std::vector<bool> &flags);

    // Which strings to show: while a filter is set, only those that pass it,
    // under the headers of the groups that hold one, every such group open;
    // the others show no row at all. None shows every group as its flag says.
    // A string that changes while filtered keeps its row.
    using StringFilter = std::function<bool(int groupIndex, std::size_t position)>;
    void setFilter(StringFilter filter);
    bool filtered() const { return bool(m_filter); }
    // The string rows a filter lets through.
    int shownStringCount() const;

    // The row of a group's header, or -1.
    Q_INVOKABLE int headerRow(int groupIndex) const;
    // The group a row belongs to, or -1.
    Q_INVOKABLE int groupOfRow(int row) const;
    // How many rows the group shows, its header with them.
    int rowsOfGroup(int groupIndex) const;
    // Whether the group shows its strings rather than a strip.
    bool showsStrings(int groupIndex) const;
    // The row of the group's string at `position`, or -1 while it shows none
    // (its group collapsed, or the filter passing it by).
    int rowOfString(int groupIndex, std::size_t position) const;
    // What a string row shows; invalid for a header or strip row.
    StringRowContent stringRow(int row) const;

    // The rows' colours follow the search or the palette, which changed.
    void refreshRowColors();

    static QString headerLabel(int groupIndex, const QString &groupKey);

private:
    struct RowPosition {
        int group = -1;
        int offset = 0;  // 0 for the header, 1 + string position for the body
    };
    using Shown = std::vector<std::uint32_t>;

    void connectSet();
    RowPosition positionOf(int row) const;
    int stringCount(int groupIndex) const;
    int bodyRows(int groupIndex) const;  // what the group's flag and strings call for
    // Adds delta to the row starts of every group after groupIndex.
    void shiftRowsAfter(int groupIndex, int delta);
    std::size_t stringAt(int groupIndex, int offset) const;
    Shown shownOf(int groupIndex) const;
    // Lays the rows out afresh from the index and flags.
    void reload();
    void onStringsReplaced(int groupIndex, int position, int removed, int inserted);
    void onTextsChanged(int groupIndex, int position);
    void onGroupInserted(int groupIndex);
    void onGroupRemoved(int groupIndex);
    void onGroupRenamed(int groupIndex);
    void onFilesJoined();
    // Filtered: the group's rows become those of `now`, each row that stays kept.
    void showOnly(int groupIndex, const Shown &now);
    // Unfiltered: `removed` string rows from `position` of an expanded group give way to `inserted`.
    void replaceRows(int groupIndex, int position, int removed, int inserted);
    void renumberedFrom(int groupIndex);
    void rowsChanged(int first, int last, const QList<int> &roles);
    void allRowsChanged(const QList<int> &roles);

    const TranslationSet *m_set;
    RowColor m_rowColor;
    GroupFlags m_flags;
    // m_rowStart[g] is the row of group g's header; the last entry is the row count.
    std::vector<int> m_rowStart{0};
    StringFilter m_filter;
    std::vector<Shown> m_shown;  // while filtered: each group's strings that pass
};

}  // namespace tessaly
