#pragma once

#include "edit/StringEdits.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <vector>

namespace tessaly {

class TextController;

// The value rows of the edit and add sheets: one per file of the open set,
// with the file's name, its value controller and how its field behaves for
// the string being edited.
class ValueRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        FileNameRole = Qt::UserRole,
        ControllerRole,
        ReadOnlyRole,  // the file holds a non-text under the key: shown, never overwritten
        MissingRole,   // the file's group lacks the string
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A set was opened or dropped: one editable row per file.
    void setFiles(const QStringList &fileNames, const QList<TextController *> &controllers);
    // Files joined the set: their rows follow the others.
    void appendFiles(const QStringList &fileNames, const QList<TextController *> &controllers,
        const std::vector<EditField> &fields);
    // The set's names changed, as when a file joins with the name of one
    // already open and both grow to tell them apart.
    void setFileNames(const QStringList &fileNames);
    // A sheet opened: row i behaves as fields[i] says (its text is the
    // controller's business); rows beyond the list become plain editable fields.
    void setFields(const std::vector<EditField> &fields);

private:
    struct Row {
        QString fileName;
        TextController *controller = nullptr;
        bool readOnly = false;
        bool missing = false;
    };

    static Row rowFor(const QString &fileName, TextController *controller, const EditField &field);

    std::vector<Row> m_rows;
};

}  // namespace tessaly
