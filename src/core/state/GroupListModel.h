#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace tessaly {

class JsonObject;
class MyHomePageState;

// The group list as one flat list, so that a lazily built view creates only
// the rows in or near its viewport however large a group is: each group is a
// header row followed by either its string rows (expanded) or one collapsed
// strip row. Rows are found from prefix offsets per group, so a row maps to
// its group in O(log groups) and to its string in O(1).
//
// The model reads the documents and flags of the state live; it keeps only
// the layout of rows, which the state updates through the calls below.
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
        // One entry per file, in file order: the file's text for the string,
        // or null where the file's group lacks it or holds a non-text.
        CellsRole,
        RowColorRole,
    };
    Q_ENUM(Role)

    explicit GroupListModel(MyHomePageState *state);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int groupCount() const { return int(m_expanded.size()); }
    // The row of a group's header, or -1.
    Q_INVOKABLE int headerRow(int groupIndex) const;
    // The group a row belongs to, or -1.
    Q_INVOKABLE int groupOfRow(int row) const;

    // Lays the rows out afresh from the documents and flags.
    void reload();
    // The group's flag flipped: its strip gives way to its rows, or back.
    void setGroupExpanded(int groupIndex, bool expanded);
    // Bracket the removal of the string at `position` of the first file's
    // group from the documents; the row goes if it is shown.
    void beginRemoveString(int groupIndex, std::size_t position);
    void endRemoveString();
    // The search or the palette changed: every row's colour may differ.
    void rowColorsChanged();
    // A group was added after the first file's last group: its header and
    // body join the end of the list.
    void appendGroup();
    // A string was added at the end of the group: its row joins the body
    // where the group is expanded.
    void appendString(int groupIndex);
    // The texts of the string at `position` of the first file's group changed.
    void stringChanged(int groupIndex, std::size_t position);
    // Files joined the set: every string row has more cells.
    void cellsChanged();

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
    const JsonObject *firstGroup(int groupIndex) const;
    int stringCount(int groupIndex) const;
    int bodyRows(int groupIndex) const;  // what the group's flag and strings call for
    int laidOutBodyRows(int groupIndex) const;  // what the rows were laid out with
    // Adds delta to the row starts of every group after groupIndex.
    void shiftRowsAfter(int groupIndex, int delta);
    QVariantList cells(int groupIndex, std::size_t position) const;
    void allRowsChanged(const QList<int> &roles);

    MyHomePageState *m_state;
    // m_rowStart[g] is the row of group g's header; the last entry is the row count.
    std::vector<int> m_rowStart{0};
    std::vector<char> m_expanded;  // the flags the rows were laid out for
    int m_removingGroup = -1;
};

}  // namespace tessaly
