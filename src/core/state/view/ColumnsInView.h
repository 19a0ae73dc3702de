#pragma once

#include <QAbstractListModel>
#include <QList>

namespace tessaly {

// The scrolling files some part of which is in view, as a list model that
// changes a row at a time as the grid scrolls sideways: a view over it
// builds the heads that come into view and drops those that leave, and
// never all of them. Each row is a file and its position among the files
// shown. A jump past what is in view, or other files shown, gives the rows
// there are other files, rather than new rows.
class ColumnsInView : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { FileRole = Qt::UserRole, PositionRole };

    explicit ColumnsInView(QObject *parent = nullptr);

    // The files shown, in the grid's order, and those of them in view, in the same order.
    void update(const QList<int> &shownFiles, const QList<int> &inView);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Moves the rows from m_inView to inView by rows taken off and put on
    // at either end; false, with nothing changed, where that cannot be.
    bool slideTo(const QList<int> &inView);
    void reassign(const QList<int> &inView);

    QList<int> m_shownFiles;
    QList<int> m_inView;
};

}  // namespace tessaly
