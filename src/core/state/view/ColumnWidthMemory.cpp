/*
 * Remembers the grid's column widths per project in an INI file. The project is the deepest folder
 * holding all of the set's files. Its widths live in a settings group named by a digest of that
 * folder, one entry for the key column and one per file path relative to it. When files change or
 * join, restore() recomputes the project and loads widths. Each grid resize stores them back. A
 * reorder recomputes the paths and then moves the widths to the files' new places.
 */
#include "ColumnWidthMemory.h"

#include "state/set/TranslationSet.h"
#include "state/view/GridColumns.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tessaly {

namespace {

// Entry name for the key column, kept apart from the "file/" entries.
const QString keyColumnName = QStringLiteral("<key>");

// The deepest folder that holds every one of the files.
QString sharedFolder(const QStringList &paths)
{
    if (paths.isEmpty())
        return {};
    // For example, /a/b/x.json and /a/c/y.json split into ["", "a", "b"] and ["", "a", "c"], which
    // share ["", "a"], giving "/a".
    QStringList shared = QFileInfo(paths.front()).absolutePath().split(u'/');
    for (const QString &path : paths) {
        const QStringList parts = QFileInfo(path).absolutePath().split(u'/');
        qsizetype same = 0;
        while (same < shared.size() && same < parts.size() && shared[same] == parts[same])
            ++same;
        shared.resize(same);
    }
    const QString folder = shared.join(u'/');
    // Files sharing only the root leave [""], which joins to empty and is returned as "/".
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// A settings group per project, named by a digest of its folder: a path
// holds characters that settings keys give a meaning to.
QString groupOf(const QString &project)
{
    // The first 16 hex digits of the folder's SHA-1, so the same folder always finds the same
    // group.
    return QStringLiteral("columnWidths/")
        + QString::fromLatin1(QCryptographicHash::hash(project.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace

ColumnWidthMemory::ColumnWidthMemory(const TranslationSet *set, GridColumns *grid, QString settingsPath, QObject *parent)
    : QObject(parent)
    , m_set(set)
    , m_grid(grid)
    , m_settingsPath(std::move(settingsPath))
{
    // restore() reads the widths back whenever the set's files change or new files join.
    connect(m_set, &TranslationSet::filesChanged, this, &ColumnWidthMemory::restore);
    connect(m_set, &TranslationSet::filesJoined, this, &ColumnWidthMemory::restore);
    // The files moved, their paths and their widths with them.
    connect(m_set, &TranslationSet::filesReordered, this, &ColumnWidthMemory::findProject);
    connect(m_set, &TranslationSet::filesReordered, this, &ColumnWidthMemory::moveWidths);
    connect(m_grid, &GridColumns::resized, this, &ColumnWidthMemory::store);
}

QString ColumnWidthMemory::defaultSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/columns.ini");
}

void ColumnWidthMemory::findProject()
{
    const QStringList paths = m_set->filePaths();
    m_project = sharedFolder(paths);
    m_relativePaths.clear();
    const QDir folder(m_project);
    for (const QString &path : paths)
        m_relativePaths.append(folder.relativeFilePath(QFileInfo(path).absoluteFilePath()));
}

void ColumnWidthMemory::moveWidths(const std::vector<std::size_t> &order)
{
    // order[to] is the old place of the file now at `to`: {1, 0} swaps the widths of columns 0 and
    // 1. Columns without a width stay without one.
    const QHash<int, double> before = m_grid->widths();
    QHash<int, double> after;
    for (std::size_t to = 0; to < order.size(); ++to) {
        if (const auto width = before.constFind(int(order[to])); width != before.constEnd())
            after.insert(int(to), *width);
    }
    // The key column is not among the files, so it keeps its width outside the reorder.
    if (before.contains(GridColumns::keyColumn))
        after.insert(GridColumns::keyColumn, before.value(GridColumns::keyColumn));
    m_grid->setWidths(after);
}

void ColumnWidthMemory::restore()
{
    findProject();
    // An empty set has no project, and the grid's widths are left as they are.
    if (m_project.isEmpty())
        return;

    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.beginGroup(groupOf(m_project));
    QHash<int, double> widths;
    auto take = [&](const QString &name, int column) {
        bool ok = false;
        const double width = settings.value(name).toDouble(&ok);
        // Unreadable or too-narrow stored widths are ignored. Since setWidths takes the whole map,
        // such columns end up with no width.
        if (ok && width >= GridColumns::minimumResizedWidth)
            widths.insert(column, width);
    };
    take(keyColumnName, GridColumns::keyColumn);
    for (int file = 0; file < m_relativePaths.size(); ++file)
        take(QStringLiteral("file/") + m_relativePaths[file], file);
    m_grid->setWidths(widths);
}

void ColumnWidthMemory::store()
{
    // Without a project (no files), nothing is written.
    if (m_project.isEmpty())
        return;
    QSettings settings(m_settingsPath, QSettings::IniFormat);
    settings.beginGroup(groupOf(m_project));
    // The folder is written in plain text beside the digest-named group; this code never reads it
    // back.
    settings.setValue(QStringLiteral("folder"), m_project);
    const QHash<int, double> widths = m_grid->widths();
    for (auto width = widths.constBegin(); width != widths.constEnd(); ++width) {
        // Widths of columns beyond the current files are not written, and entries already stored
        // are never removed.
        if (width.key() == GridColumns::keyColumn)
            settings.setValue(keyColumnName, width.value());
        else if (width.key() >= 0 && width.key() < m_relativePaths.size())
            settings.setValue(QStringLiteral("file/") + m_relativePaths[width.key()], width.value());
    }
}

}  // namespace tessaly
