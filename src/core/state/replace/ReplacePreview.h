#pragma once

#include "translate/ReplacePlan.h"

#include <QAbstractListModel>
#include <QStringList>

namespace tessaly {

// The rows of the find and replace preview: one for each change the plan
// makes, in the grid's order, with the file (or "all files" for a key),
// where the string stands, and its text before and after.
class ReplacePreview : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        FileNameRole = Qt::UserRole,
        PlaceRole,   // "group › key", or the key alone at the top level
        BeforeRole,
        AfterRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows the plan's changes: the rows both plans have are changed in
    // place and the others added or removed at the end, so that the list
    // keeps the rows it has built as the query is typed.
    void setPlan(ReplacePlan plan, const QStringList &fileNames);
    const ReplacePlan &plan() const { return m_plan; }

private:
    ReplacePlan m_plan;
    QStringList m_fileNames;
};

}  // namespace tessaly
