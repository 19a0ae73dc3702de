#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tessaly {

class GroupFlags;
class JsonValue;
class OpenFileSet;

// The group list as one flat list, so that a lazily built view creates only
// the rows in or near its viewport however large a group is: each group is a
// header row followed by either its string rows (expanded) or one collapsed
// strip row. Rows are found from prefix offsets per group, so a row maps to
// its group in O(log groups) and to its string in O(1). Groups and strings
// are those of the open set's index.
//
// The model reads the documents and flags live; it keeps only the layout of
// rows, which the editor updates through the calls below. Reading it changes
// nothing: the view creates a group's flag through GroupFlags when it builds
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
        StringKeyRole,   // as shown: a nested string's keys joined by " › "
        StringPathRole,  // the keys from the group down to the string
        // One entry per file, in file order: the file's text for the string,
        // or null where the file lacks it or holds a non-text.
        CellsRole,
        RowColorRole,
        // One entry per file: how its text's placeholders differ from the
        // first file's ("lacks {name}"), or empty.
        CellNotesRole,
    };
    Q_ENUM(Role)

    // A string row's background, from its key and the texts it shows.
    using RowColor = std::function<QColor(const QString &stringKey, const QStringList &texts)>;

    GroupListModel(const OpenFileSet *set, const GroupFlags *flags, RowColor rowColor, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int groupCount() const { return int(m_expanded.size()); }

    // Which strings to show: while a filter is set, only those that pass it,
    // under the headers of the groups that hold one, every such group open;
    // the others show no row at all. None shows every group as its flag says.
    using StringFilter = std::function<bool(int groupIndex, std::size_t position)>;
    void setFilter(StringFilter filter);
    bool filtered() const { return bool(m_filter); }
    // The string rows a filter lets through.
    int shownStringCount() const;
    // The row of a group's header, or -1.
    Q_INVOKABLE int headerRow(int groupIndex) const;
    // The group a row belongs to, or -1.
    Q_INVOKABLE int groupOfRow(int row) const;
    // The row of the group's string at `position`, or -1 while it shows none
    // (its group collapsed, or the filter passing it by).
    int rowOfString(int groupIndex, std::size_t position) const;
    // Where the row starts, measured from the top of the list, when every
    // header, strip and string row is as high as given: exact, where a
    // lazily built view only estimates the rows it has not built. The row
    // count gives the list's end.
    Q_INVOKABLE double rowTop(int row, double headerHeight, double stripHeight, double stringHeight) const;
    // The row at that distance from the top of the list, for the same
    // heights; the last row past the end, -1 for an empty list.
    Q_INVOKABLE int rowAt(double offset, double headerHeight, double stripHeight, double stringHeight) const;

    // Lays the rows out afresh from the index and flags.
    void reload();
    // The group's flag flipped: its strip gives way to its rows, or back.
    void setGroupExpanded(int groupIndex, bool expanded);
    // The group's strings changed in the index: `removed` strings went from
    // `position` and `inserted` came there. With none removed or inserted,
    // anything in them may have changed. When the count does not agree, the
    // group's rows are laid out afresh.
    void stringsReplaced(int groupIndex, std::size_t position, int removed, int inserted);
    // The texts of the group's string at `position` changed.
    void stringChanged(int groupIndex, std::size_t position);
    // A group was inserted into the index at this place; or groups were added at its end.
    void groupInserted(int groupIndex);
    void groupsAppended(int count);
    // The group at this place is gone from the index; or took another key.
    void groupRemoved(int groupIndex);
    void groupRenamed(int groupIndex);
    // The search or the palette changed: every row's colour may differ.
    void rowColorsChanged();
    // Files joined the set: every string row has more cells.
    void cellsChanged();

    // What a string row shows, read in one go by a view that draws its rows
    // itself: the values of the string roles. None for a header or strip row.
    struct StringRowContent {
        int groupIndex = -1;
        QString stringKey;
        QStringList stringPath;
        QVariantList cells;
        QVariantList cellNotes;  // each file's placeholder difference from the first file's text, or empty
        QColor rowColor;
    };
    std::optional<StringRowContent> stringRow(int row) const;

    static QString headerLabel(int groupIndex, const QString &groupKey);

    // A text of each file that has one, from the first string of the first
    // group that holds strings: one sample of each file's script, so that
    // the screen can load their fonts before a group opens.
    Q_INVOKABLE QStringList sampleTexts() const;

private:
    struct RowPosition {
        int group = -1;
        int offset = 0;  // 0 for the header, 1 + string position for the body
    };

    RowPosition positionOf(int row) const;
    int stringCount(int groupIndex) const;
    int bodyRows(int groupIndex) const;  // what the group's flag and strings call for
    int laidOutBodyRows(int groupIndex) const;  // what the rows were laid out with
    // Adds delta to the row starts of every group after groupIndex.
    void shiftRowsAfter(int groupIndex, int delta);
    // The string's value in every file, in file order; null where a file lacks it.
    std::vector<const JsonValue *> valuesOf(int groupIndex, std::size_t position) const;
    static QVariantList cells(const std::vector<const JsonValue *> &values);
    static QVariantList cellNotes(const std::vector<const JsonValue *> &values);
    QVariantList cells(int groupIndex, std::size_t position) const;
    QVariantList cellNotes(int groupIndex, std::size_t position) const;
    // The string position of a body row's offset in its group.
    std::size_t stringAt(int groupIndex, int offset) const;
    // The strings of the group that pass the filter.
    std::vector<std::uint32_t> shownOf(int groupIndex) const;
    // The groups from this one on have new numbers.
    void renumberedFrom(int groupIndex);
    QColor rowColor(const QString &stringKey, const QVariantList &cells) const;
    void allRowsChanged(const QList<int> &roles);

    const OpenFileSet *m_set;
    const GroupFlags *m_flags;
    RowColor m_rowColor;
    // m_rowStart[g] is the row of group g's header; the last entry is the row count.
    std::vector<int> m_rowStart{0};
    std::vector<char> m_expanded;  // the flags the rows were laid out for
    StringFilter m_filter;
    std::vector<std::vector<std::uint32_t>> m_shown;  // while filtered: each group's strings that pass
};

}  // namespace tessaly
