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

    void setPlan(const ReplacePlan &plan, const QStringList &fileNames);
    const ReplacePlan &plan() const { return m_plan; }

private:
    ReplacePlan m_plan;
    QStringList m_fileNames;
};

}  // namespace tessaly
