/*
 * Keeps the list model of scrolling columns in view in step with what the grid computes. update()
 * first tries slideTo(), which takes rows off and puts rows on at the ends, so a view keeps the
 * heads of files that stay. Failing that, reassign() rewrites the rows there are and only adds or
 * drops the difference in count. A row's position is read from m_shownFiles when asked, so a
 * change of files shown always goes through reassign(), which announces new positions.
 */
#include "ColumnsInView.h"

#include <algorithm>

namespace tessaly {

ColumnsInView::ColumnsInView(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ColumnsInView::update(const QList<int> &shownFiles, const QList<int> &inView)
{
    // Sliding is tried only when the files shown are the same, since then no row's position can
    // have changed.
    if (shownFiles == m_shownFiles && (inView == m_inView || slideTo(inView)))
        return;
    m_shownFiles = shownFiles;
    reassign(inView);
}

void ColumnsInView::reassign(const QList<int> &inView)
{
    // The rows there are take the new files, so that a view over them
    // gives its heads other files to show rather than building new ones.
    const qsizetype kept = std::min(m_inView.size(), inView.size());
    if (inView.size() < m_inView.size()) {
        beginRemoveRows({}, int(kept), int(m_inView.size() - 1));
        m_inView.resize(kept);
        endRemoveRows();
    }
    if (kept > 0) {
        std::copy(inView.begin(), inView.begin() + kept, m_inView.begin());
        emit dataChanged(index(0), index(int(kept - 1)), {FileRole, PositionRole});
    }
    if (inView.size() > m_inView.size()) {
        beginInsertRows({}, int(kept), int(inView.size() - 1));
        m_inView = inView;
        endInsertRows();
    }
}

// For example, from [3, 4, 5] to [4, 5, 6], first stops at 1 and last at 3, so [4, 5] is kept and
// found at 0 in the new run. Row 0 is removed and row 2 inserted.
bool ColumnsInView::slideTo(const QList<int> &inView)
{
    // Both are runs of the same files in the same order: what the two
    // share stands at the old run's middle and the new one's.
    qsizetype first = 0;
    while (first < m_inView.size() && !inView.contains(m_inView[first]))
        ++first;
    qsizetype last = m_inView.size();
    while (last > first && !inView.contains(m_inView[last - 1]))
        --last;
    if (first == last)
        return false;
    const QList<int> kept = m_inView.mid(first, last - first);
    const qsizetype keptAt = inView.indexOf(kept.constFirst());
    // The kept files must stand together in the new run too; a gap between them means a jump,
    // which is left to reassign().
    if (inView.mid(keptAt, kept.size()) != kept)
        return false;
    if (last < m_inView.size()) {
        beginRemoveRows({}, int(last), int(m_inView.size() - 1));
        m_inView.remove(last, m_inView.size() - last);
        endRemoveRows();
    }
    if (first > 0) {
        beginRemoveRows({}, 0, int(first - 1));
        m_inView.remove(0, first);
        endRemoveRows();
    }
    if (keptAt > 0) {
        beginInsertRows({}, 0, int(keptAt - 1));
        m_inView = inView.mid(0, keptAt) + m_inView;
        endInsertRows();
    }
    if (m_inView.size() < inView.size()) {
        beginInsertRows({}, int(m_inView.size()), int(inView.size() - 1));
        m_inView = inView;
        endInsertRows();
    }
    return true;
}

int ColumnsInView::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_inView.size());
}

QVariant ColumnsInView::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int file = m_inView[index.row()];
    switch (role) {
    case FileRole:
        return file;
    case PositionRole:
        return int(m_shownFiles.indexOf(file));
    default:
        return {};
    }
}

QHash<int, QByteArray> ColumnsInView::roleNames() const
{
    return {{FileRole, "file"}, {PositionRole, "position"}};
}

}  // namespace tessaly
