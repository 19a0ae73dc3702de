#pragma once

#include "edit/ReplayEdits.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace tessaly {

// The rows of the conflict sheet: each string that the editor and the disk
// changed each in its own way, in file order, with both texts and the side
// the user picked. Nothing is picked at first: the reload waits until each
// conflict has its pick, so that no text is dropped unseen.
class ConflictRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool allPicked READ allPicked NOTIFY picksChanged)

public:
    enum Role {
        FileNameRole = Qt::UserRole,
        PathRole,           // the string's keys as messages quote them
        MineTextRole,       // the editor's text, or a note that it deleted the string
        TheirsTextRole,     // the disk's text, or a note that it has none
        MineMissingRole,
        TheirsMissingRole,
        PickRole,           // Unpicked, PickedTheirs or PickedMine
    };
    Q_ENUM(Role)
    enum Pick { Unpicked, PickedTheirs, PickedMine };
    Q_ENUM(Pick)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    bool allPicked() const;

    // The conflicts of each reloaded file: conflicts[k] are those of file files[k].
    void setConflicts(const std::vector<std::size_t> &files, const std::vector<std::vector<ReplayConflict>> &conflicts,
        const QStringList &fileNames);
    void clear();
    // The picks of the conflicts of file `file` (its place in the set), in their order.
    std::vector<ReplayPick> picksOf(std::size_t file) const;

    // A tap on one side of a row: that side stays.
    Q_INVOKABLE void pick(int row, bool mine);
    // The same side for every row.
    Q_INVOKABLE void pickAll(bool mine);

signals:
    void picksChanged();

private:
    struct Row {
        std::size_t file;
        QString fileName;
        ReplayConflict conflict;
        Pick pick = Unpicked;
    };

    std::vector<Row> m_rows;
};

}  // namespace tessaly
