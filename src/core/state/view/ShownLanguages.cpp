/*
 * Keeps, for each file of the set, whether it is shown and its language's name, and lists the
 * files the filter lets through as the model's rows. The set's signals rebuild that state, and
 * each sets m_shownPending rather than announcing at once. The filesChanged handler announces it
 * later, after renaming every row. A tick by the user emits shownChanged at once.
 */
#include "ShownLanguages.h"

#include "language/LanguageTag.h"
#include "state/set/TranslationSet.h"

#include <utility>

namespace tessaly {

ShownLanguages::ShownLanguages(const TranslationSet *set, QObject *parent)
    : QAbstractListModel(parent)
    , m_set(set)
{
    connect(m_set, &TranslationSet::documentsReplaced, this, &ShownLanguages::onDocumentsReplaced);
    connect(m_set, &TranslationSet::filesJoined, this, &ShownLanguages::onFilesJoined);
    connect(m_set, &TranslationSet::filesReordered, this, &ShownLanguages::onFilesReordered);
    // A joining file named like an open one makes both names longer. The set
    // announces its files last, once every model has taken the new ones: what
    // follows the languages shown reads those models afresh.
    connect(m_set, &TranslationSet::filesChanged, this, [this] {
        // Every row's name is refreshed, since the names of other files may have changed with the
        // new ones.
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {FileNameRole});
        // std::exchange clears the flag as it reads it, so each change to the files is announced
        // once.
        if (std::exchange(m_shownPending, false))
            emit shownChanged();
    });
}

int ShownLanguages::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_listed.size()); }

QHash<int, QByteArray> ShownLanguages::roleNames() const
{
    return {{FileRole, "file"}, {FileNameRole, "fileName"}, {LanguageNameRole, "languageName"}, {ShownRole, "shown"},
        {SourceRole, "source"}};
}

QVariant ShownLanguages::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int file = m_listed[std::size_t(index.row())];
    switch (role) {
    case FileRole:
        return file;
    case FileNameRole:
        return m_set->fileNameList().value(file);
    case LanguageNameRole:
        return m_languageNames.value(file);
    case ShownRole:
        return isShown(file);
    case SourceRole:
        return file == 0;
    default:
        return {};
    }
}

QString ShownLanguages::languageName(int file) const
{
    // A file with no language tag gets an empty name.
    const std::optional<LanguageTag> &tag = m_set->languages()[std::size_t(file)];
    return tag ? tag->displayName() : QString();
}

QList<int> ShownLanguages::shownFiles() const
{
    QList<int> files;
    for (std::size_t file = 0; file < m_shown.size(); ++file) {
        if (m_shown[file])
            files.append(int(file));
    }
    return files;
}

int ShownLanguages::hiddenCount() const { return int(std::count(m_shown.begin(), m_shown.end(), false)); }

bool ShownLanguages::isShown(int file) const
{
    return file >= 0 && std::size_t(file) < m_shown.size() && m_shown[std::size_t(file)];
}

void ShownLanguages::setShown(int file, bool shown)
{
    // File 0 is the source and stays shown; a file out of range, or one already in that state,
    // changes nothing.
    if (file <= 0 || std::size_t(file) >= m_shown.size() || m_shown[std::size_t(file)] == shown)
        return;
    m_shown[std::size_t(file)] = shown;
    const auto listed = std::find(m_listed.begin(), m_listed.end(), file);
    // A file the filter hides has no row to update, but the change is still announced.
    if (listed != m_listed.end()) {
        const QModelIndex row = index(int(listed - m_listed.begin()));
        emit dataChanged(row, row, {ShownRole});
    }
    emit shownChanged();
}

void ShownLanguages::showAll()
{
    if (hiddenCount() == 0)
        return;
    std::fill(m_shown.begin(), m_shown.end(), true);
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {ShownRole});
    emit shownChanged();
}

void ShownLanguages::showOnly(const QStringList &languages)
{
    m_wanted = languages;
    // With no set open, the languages wait in m_wanted for onDocumentsReplaced.
    if (m_set->isOpen() && applyWanted())
        emit shownChanged();
}

bool ShownLanguages::applyWanted()
{
    if (m_wanted.isEmpty())
        return false;
    std::vector<std::optional<LanguageTag>> wanted;
    for (const QString &language : m_wanted)
        wanted.push_back(parseLanguageTag(language));
    // The source, file 0, is left as it is. A file shows if its tag equals any of the wanted ones;
    // a file without a tag, or a wanted language that does not parse, matches nothing.
    for (std::size_t file = 1; file < m_shown.size(); ++file) {
        const std::optional<LanguageTag> &tag = m_set->languages()[file];
        m_shown[file] = tag && std::any_of(wanted.begin(), wanted.end(),
            [&](const std::optional<LanguageTag> &want) { return want && *want == *tag; });
    }
    // Cleared so the languages apply to one set only; later sets show every file.
    m_wanted.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {ShownRole});
    // True even where no file's flag changed.
    return true;
}

void ShownLanguages::onDocumentsReplaced()
{
    beginResetModel();
    m_shown.assign(std::size_t(m_set->fileCount()), true);
    m_languageNames.clear();
    for (int file = 0; file < m_set->fileCount(); ++file)
        m_languageNames.append(languageName(file));
    m_listed.clear();
    endResetModel();
    // m_listed was emptied in the reset, so refilter() fills it and resets again. The new shown
    // state is left for the filesChanged handler to announce.
    refilter();
    applyWanted();
    m_shownPending = true;
}

void ShownLanguages::onFilesJoined(int count)
{
    // Files added by hand are to be seen.
    m_shown.resize(m_shown.size() + std::size_t(count), true);
    // The joined files are the last count of the set's files.
    for (int file = m_set->fileCount() - count; file < m_set->fileCount(); ++file)
        m_languageNames.append(languageName(file));
    refilter();
    m_shownPending = true;
}

void ShownLanguages::onFilesReordered(const std::vector<std::size_t> &order)
{
    std::vector<bool> shown;
    QStringList names;
    // order[i] is the old place of the file now at i. With {2, 0, 1}, the new first file takes old
    // file 2's tick and name. A place past the old files gives a hidden file with no name.
    for (const std::size_t from : order) {
        shown.push_back(from < m_shown.size() && m_shown[from]);
        names.append(m_languageNames.value(qsizetype(from)));
    }
    // The new source shows, whatever it did before.
    if (!shown.empty())
        shown.front() = true;
    beginResetModel();
    m_shown = std::move(shown);
    m_languageNames = std::move(names);
    m_listed.clear();
    endResetModel();
    refilter();
    m_shownPending = true;
}

void ShownLanguages::setFilter(const QString &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    refilter();
    emit filterChanged();
}

void ShownLanguages::refilter()
{
    std::vector<int> listed;
    const QStringList names = m_set->fileNameList();
    for (int file = 0; file < m_set->fileCount(); ++file) {
        if (m_filter.isEmpty() || names.value(file).contains(m_filter, Qt::CaseInsensitive)
            || m_languageNames.value(file).contains(m_filter, Qt::CaseInsensitive))
            listed.push_back(file);
    }
    if (listed == m_listed)
        return;
    beginResetModel();
    m_listed = std::move(listed);
    endResetModel();
}

}  // namespace tessaly
