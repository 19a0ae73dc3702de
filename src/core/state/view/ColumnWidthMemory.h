#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <vector>

namespace tessaly {

class GridColumns;
class TranslationSet;

// Keeps the widths the user gave the grid's columns from one session to
// the next, for each project: a project is the folder its files share, and
// in it each width goes with its file's path, so that a file keeps its
// width whatever its place in the grid. The key column's is the project's.
class ColumnWidthMemory : public QObject {
    Q_OBJECT

public:
    // `settingsPath` is the settings file the widths are kept in.
    ColumnWidthMemory(const TranslationSet *set, GridColumns *grid, QString settingsPath, QObject *parent = nullptr);

    // Where the editor keeps them unless told otherwise.
    static QString defaultSettingsPath();

private:
    void findProject();
    // The widths the user gave the columns go with their files to their new places.
    void moveWidths(const std::vector<std::size_t> &order);
    void restore();
    void store();

    const TranslationSet *m_set;
    GridColumns *m_grid;
    QString m_settingsPath;
    // The folder the open files share, and each file's path in it.
    QString m_project;
    QStringList m_relativePaths;
};

}  // namespace tessaly
