#include "ValueRowsModel.h"

#include "state/sheets/TextController.h"

namespace tessaly {

int ValueRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QHash<int, QByteArray> ValueRowsModel::roleNames() const
{
    return {
        {FileNameRole, "fileName"},
        {ControllerRole, "controller"},
        {ReadOnlyRole, "readOnly"},
        {MissingRole, "missing"},
    };
}

QVariant ValueRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case FileNameRole:
        return row.fileName;
    case ControllerRole:
        return QVariant::fromValue(row.controller);
    case ReadOnlyRole:
        return row.readOnly;
    case MissingRole:
        return row.missing;
    default:
        return {};
    }
}

ValueRowsModel::Row ValueRowsModel::rowFor(const QString &fileName, TextController *controller,
    const EditField &field)
{
    return {fileName, controller, !field.editable, field.missing};
}

void ValueRowsModel::setFiles(const QStringList &fileNames, const QList<TextController *> &controllers)
{
    beginResetModel();
    m_rows.clear();
    for (qsizetype i = 0; i < fileNames.size() && i < controllers.size(); ++i)
        m_rows.push_back(rowFor(fileNames[i], controllers[i], {}));
    endResetModel();
}

void ValueRowsModel::appendFiles(const QStringList &fileNames, const QList<TextController *> &controllers,
    const std::vector<EditField> &fields)
{
    const qsizetype count = std::min(fileNames.size(), controllers.size());
    if (count == 0)
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(count) - 1);
    for (qsizetype i = 0; i < count; ++i) {
        const std::size_t at = std::size_t(i);
        m_rows.push_back(rowFor(fileNames[i], controllers[i], at < fields.size() ? fields[at] : EditField{}));
    }
    endInsertRows();
}

void ValueRowsModel::setFileNames(const QStringList &fileNames)
{
    int firstChanged = -1;
    int lastChanged = -1;
    for (std::size_t i = 0; i < m_rows.size() && qsizetype(i) < fileNames.size(); ++i) {
        if (m_rows[i].fileName == fileNames[qsizetype(i)])
            continue;
        m_rows[i].fileName = fileNames[qsizetype(i)];
        if (firstChanged < 0)
            firstChanged = int(i);
        lastChanged = int(i);
    }
    if (firstChanged >= 0)
        emit dataChanged(index(firstChanged), index(lastChanged), {FileNameRole});
}

void ValueRowsModel::setFields(const std::vector<EditField> &fields)
{
    int firstChanged = -1;
    int lastChanged = -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const Row wanted = rowFor(row.fileName, row.controller, i < fields.size() ? fields[i] : EditField{});
        if (row.readOnly == wanted.readOnly && row.missing == wanted.missing)
            continue;
        row = wanted;
        if (firstChanged < 0)
            firstChanged = int(i);
        lastChanged = int(i);
    }
    if (firstChanged >= 0)
        emit dataChanged(index(firstChanged), index(lastChanged), {ReadOnlyRole, MissingRole});
}

}  // namespace tessaly
