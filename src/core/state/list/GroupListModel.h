#pragma once

#include "document/Section.h"
#include "state/list/RowLayout.h"
#include "state/list/StringRowContent.h"

#include <QAbstractListModel>
#include <QColor>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessaly {

class TranslationSet;

// The group list as one flat list, so that a lazily built view creates only
// the rows in or near its viewport however large a group is; RowLayout says
// where each row stands. Groups and strings are those of the set's index.
//
// The model follows the set's signals itself: every change to the documents
// becomes the exact row insertions, removals and changes it causes,
// filtered or not. Reading it changes nothing: the view creates a group's
// flag (ensureGroupFlag) when it builds one of the group's rows.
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
        // The section is the strings with no group, which has no key to rename.
        TopLevelRole,
        // While searching, a collapsed group's header: how many of its strings hold the needle; else 0.
        MatchingRowsRole,
    };
    Q_ENUM(Role)

    // A string row's background, from what it shows.
    using RowColor = std::function<QColor(const StringRowContent &content)>;

    GroupListModel(const TranslationSet *set, RowColor rowColor, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int groupCount() const { return m_rows.groupCount(); }

    // The expanded flags, by group index; see GroupFlags.
    const GroupFlags &flags() const { return m_rows.flags(); }
    Q_INVOKABLE void ensureGroupFlag(int groupIndex) { m_rows.flags().ensure(groupIndex); }
    bool isGroupExpanded(int groupIndex) const { return flags().isExpanded(groupIndex); }
    // How many groups have their flag: those the view has built rows of so far.
    int flagCount() const { return int(flags().count()); }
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
    using StringFilter = RowLayout::StringFilter;
    void setFilter(StringFilter filter);
    bool filtered() const { return m_rows.filtered(); }
    // What the filter lets through changed (not the filter itself): each
    // group's rows become what it lets through now, row by row.
    void refilter();
    // The string rows a filter lets through.
    int shownStringCount() const { return m_rows.shownStringCount(); }

    // The row of a group's header, or -1.
    int headerRow(int groupIndex) const { return m_rows.headerRow(groupIndex); }
    // The group a row belongs to, or -1.
    int groupOfRow(int row) const { return m_rows.positionOf(row).group; }
    // How many rows the group shows, its header with them.
    int rowsOfGroup(int groupIndex) const { return m_rows.rowsOfGroup(groupIndex); }
    // Whether the group shows its strings rather than a strip.
    bool showsStrings(int groupIndex) const { return m_rows.showsStrings(groupIndex); }
    // The row of the group's string at `position`, or -1 while it shows none
    // (its group collapsed, or the filter passing it by).
    int rowOfString(int groupIndex, std::size_t position) const { return m_rows.rowOfString(groupIndex, position); }
    // What a string row shows; invalid for a header or strip row.
    StringRowContent stringRow(int row) const { return stringRow(row, nullptr); }
    // The files whose cells the content role reads (the columns in view), or
    // every file (nullopt); stringRow and the other roles read every file.
    void setContentFiles(std::optional<QList<int>> files);

    // The rows' colours follow the search or the palette, which changed.
    void refreshRowColors();

    // What the search adds to the rows: a string row's marks, and how many
    // of a group's strings hold the needle.
    struct SearchMarks {
        std::function<RowMarks(const StringRowContent &content)> marks;
        std::function<int(int groupIndex)> matchingRows;
    };
    void setSearchMarks(SearchMarks search) { m_search = std::move(search); }
    // The search's counts changed: the headers read them again.
    void matchingRowsChanged() { allRowsChanged({MatchingRowsRole}); }
    // The string's marks changed: its row, where it shows one, reads them again.
    void marksChanged(int groupIndex, std::size_t position);

    static QString headerLabel(int groupIndex, const QString &groupKey);
    // The header a group shows: its label, or what stands for the strings with no group.
    QString headerOf(int groupIndex) const;

private:
    using Shown = RowLayout::Shown;

    void connectSet();
    // Lays the rows out afresh from the index, the flags and the filter.
    void reload(StringFilter filter);
    void reload() { reload(m_rows.filter()); }
    void onStringsReplaced(int groupIndex, int position, int removed, int inserted);
    void onTextsChanged(int groupIndex, int position);
    void onGroupInserted(int groupIndex);
    void onGroupRemoved(int groupIndex);
    void onGroupRenamed(int groupIndex);
    void onFilesJoined();
    // Another file is the source: the groups may stand in another order, their flags with them.
    void onFilesReordered();
    // Filtered: the group's rows become those of `now`, each row that stays kept.
    void showOnly(int groupIndex, const Shown &now);
    // Unfiltered: `removed` string rows from `position` of an expanded group give way to `inserted`.
    void replaceRows(int groupIndex, int position, int removed, int inserted);
    void renumberedFrom(int groupIndex);
    void rowsChanged(int first, int last, const QList<int> &roles);
    void allRowsChanged(const QList<int> &roles);
    StringRowContent stringRow(int row, const QList<int> *files) const;

    const TranslationSet *m_set;
    RowColor m_rowColor;
    SearchMarks m_search;
    RowLayout m_rows;
    std::vector<Section> m_expandedBeforeReorder;
    std::optional<QList<int>> m_contentFiles;
};

}  // namespace tessaly
