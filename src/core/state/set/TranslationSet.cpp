/*
 * Keeps the open set's files, names, languages, documents and index in step, and turns every edit
 * into the signals the views follow. Opening, joining, reordering and dropping replace or extend
 * all the per-file members together, so entry i of each belongs to file i; open and drop also
 * restart the revision, clear the history and take a new serial. String edits go through
 * changeString, which notes where the string stood in its group, runs the edit, refreshes that
 * group and picks the narrowest signal the counts and places allow. Group edits change the
 * documents, then the index at the group's place, then announce that place.
 */
#include "TranslationSet.h"

#include "document/Wtf8.h"
#include "edit/PathSnapshot.h"
#include "edit/StringEdits.h"
#include "state/set/DocumentRevision.h"
#include "state/set/SetOnDisk.h"

#include <map>
#include <set>

namespace tessaly {

namespace {

// Reads each file's language from its path alone, in file order.
TranslationSet::Languages languagesByName(const FileSet &files)
{
    TranslationSet::Languages languages;
    for (const PickedFile &file : files)
        languages.push_back(languageOfFile(file.path));
    return languages;
}

}  // namespace

TranslationSet::TranslationSet(QObject *parent)
    : QObject(parent)
    , m_revision(new DocumentRevision(this))
    , m_disk(new SetOnDisk(this))
{
    // The unsaved mark is the revision's shown mark, so each change to it is passed on as this
    // set's.
    connect(m_revision, &DocumentRevision::markShownChanged, this, &TranslationSet::hasUnsavedChangesChanged);
}

TranslationSet::~TranslationSet() = default;

QString TranslationSet::groupKey(int group) const
{
    // Any place outside the index, -1 included, gives an empty key rather than reaching into it.
    if (group < 0 || std::size_t(group) >= m_index.groupCount())
        return {};
    return qStringFromWtf8(m_index.groupKey(std::size_t(group)));
}

int TranslationSet::groupIndex(const QString &groupKey) const
{
    const std::size_t group = m_index.groupOf(wtf8FromQString(groupKey));
    // The index's npos becomes -1, the grid's "no group".
    return group == SetIndex::npos ? -1 : int(group);
}

std::optional<Section> TranslationSet::sectionAt(int group) const
{
    if (group < 0 || std::size_t(group) >= m_index.groupCount())
        return std::nullopt;
    return m_index.section(std::size_t(group));
}

bool TranslationSet::hasUnsavedChanges() const { return m_revision->markShown(); }
bool TranslationSet::isModified() const { return m_revision->isModified(); }

void TranslationSet::open(FileSet files, std::vector<Document> documents, GroupMatching matching, Languages languages,
    const std::vector<FileStamp> &stamps)
{
    Q_ASSERT(std::size_t(files.size()) == documents.size());
    // Languages given for every file are kept; any other count, an empty list included, falls back
    // to each file's name.
    m_languages = languages.size() == std::size_t(files.size()) ? std::move(languages) : languagesByName(files);
    m_fileNames = displayNames(pathsOf(files));
    m_files = std::move(files);
    m_documents = std::make_unique<std::vector<Document>>(std::move(documents));
    // The index is built over the documents only once they have been moved into place here.
    m_index.build(m_documents.get(), matching);
    // The disk side records what each file held when read before restart announces the new set.
    m_disk->opened(*m_files, *m_documents, stamps);
    restart();
}

void TranslationSet::join(const FileSet &files, std::vector<Document> documents, const std::vector<FileStamp> &stamps)
{
    Q_ASSERT(isOpen() && std::size_t(files.size()) == documents.size());
    // The disk side learns of the new files before they are appended to the set.
    m_disk->joined(files, documents, stamps);
    m_files->append(files);
    m_fileNames = displayNames(pathsOf(*m_files));
    // Joined files always take their language from their names, never from the caller.
    for (std::optional<LanguageTag> &language : languagesByName(files))
        m_languages.push_back(std::move(language));
    const int count = int(documents.size());
    for (Document &document : documents)
        m_documents->push_back(std::move(document));
    // Only groups first found in the joined files are added, after the existing ones: e.g. 12
    // groups before and 3 new give groupsInserted(12, 3). filesJoined goes out before that,
    // filesChanged last.
    const std::size_t groupsBefore = m_index.groupCount();
    const std::size_t newGroups = m_index.addGroupsOfLastFiles(std::size_t(count));
    emit filesJoined(count);
    if (newGroups > 0)
        emit groupsInserted(int(groupsBefore), int(newGroups));
    emit filesChanged();
}

void TranslationSet::reorderFiles(const std::vector<std::size_t> &order)
{
    // A closed set, or an order whose length is not the file count, leaves everything as it was.
    if (!isOpen() || order.size() != m_documents->size())
        return;
    // Sent before anything moves, so views can note their state under the old order.
    emit filesAboutToBeReordered();
    FileSet files;
    std::vector<Document> documents;
    Languages languages;
    documents.reserve(order.size());
    // E.g. order {2, 0, 1} puts old file 2 first, making it the source, then old files 0 and 1.
    for (const std::size_t from : order) {
        files.append((*m_files)[qsizetype(from)]);
        // Documents are moved, not copied; the emptied old vector is overwritten by the new one
        // below.
        documents.push_back(std::move((*m_documents)[from]));
        languages.push_back(m_languages[from]);
    }
    m_languages = std::move(languages);
    m_fileNames = displayNames(pathsOf(files));
    m_files = std::move(files);
    *m_documents = std::move(documents);
    // The index is laid out afresh with the matching it already had, since the new first file
    // decides the groups.
    m_index.build(m_documents.get(), m_index.matching());
    m_disk->reordered(order);
    emit filesReordered(order);
    emit filesChanged();
}

void TranslationSet::drop()
{
    // Every per-file member goes, so isOpen turns false; the disk side then forgets the files and
    // restart announces the empty set.
    m_languages.clear();
    m_files.reset();
    m_fileNames.reset();
    m_documents.reset();
    m_index.clear();
    m_disk->dropped();
    restart();
}

void TranslationSet::restart()
{
    // Every open and drop takes a new serial, even when nothing was open before.
    ++m_serial;
    // Another set, or none: the history of the last one means nothing for it.
    m_history.clear();
    m_revision->restart();
    emit documentsReplaced();
    emit filesChanged();
}

template <typename Edit>
void TranslationSet::changeString(const Section &section, const KeyPath &before, const KeyPath &after, Edit &&edit)
{
    // A section the index does not hold still gets the edit, but nothing is refreshed or
    // announced.
    const std::size_t group = m_index.sectionOf(section);
    if (group == SetIndex::npos) {
        edit(editable());
        return;
    }
    // Count and place are read before the edit so the kind of change can be told afterwards.
    const std::size_t countBefore = m_index.stringCount(group);
    const std::size_t positionBefore = m_index.stringPosition(group, before);
    edit(editable());
    m_index.refreshGroup(group);
    const std::size_t count = m_index.stringCount(group);
    const std::size_t position = m_index.stringPosition(group, after);
    constexpr std::size_t npos = SetIndex::npos;
    // Same count and same place: only texts or key changed. One more string, absent before and
    // present after: an insertion at its new place, e.g. 5 strings to 6 with the path now at 2
    // gives stringsReplaced(g, 2, 0, 1). One fewer, present before and absent after: a removal
    // from its old place. Anything else, such as a rename that moves the string, asks for the
    // group to be read afresh.
    if (count == countBefore && position != npos && position == positionBefore)
        emit textsChanged(int(group), int(position));
    else if (count == countBefore + 1 && positionBefore == npos && position != npos)
        emit stringsReplaced(int(group), int(position), 0, 1);
    else if (count + 1 == countBefore && positionBefore != npos && position == npos)
        emit stringsReplaced(int(group), int(positionBefore), 1, 0);
    else
        emit stringsReplaced(int(group), -1, 0, 0);
}

void TranslationSet::removeString(const Section &section, const KeyPath &path)
{
    changeString(section, path, path,
        [&](std::vector<Document> &documents) { tessaly::removeString(documents, section, path); });
}

void TranslationSet::addString(const Section &section, const KeyPath &path, const QStringList &texts,
    const KeyPath &copiedFrom)
{
    // The group order is taken from the index before the edit and handed to it.
    const GroupOrder order = m_index.groupOrder();
    changeString(section, path, path, [&](std::vector<Document> &documents) {
        tessaly::addString(documents, order, section, path, texts, copiedFrom);
    });
}

void TranslationSet::storeTexts(const Section &section, const KeyPath &path, const QStringList &texts)
{
    const GroupOrder order = m_index.groupOrder();
    changeString(section, path, path,
        [&](std::vector<Document> &documents) { storeEditedTexts(documents, order, section, path, texts); });
}

void TranslationSet::storeTexts(const std::vector<PlacedText> &texts)
{
    // Each touched group is counted once before any text is stored; texts in sections the index
    // lacks are stored but never counted or announced.
    std::map<std::size_t, std::size_t> countsBefore;
    for (const PlacedText &placed : texts) {
        if (const std::size_t group = m_index.sectionOf(placed.section); group != SetIndex::npos)
            countsBefore.emplace(group, m_index.stringCount(group));
    }
    const GroupOrder order = m_index.groupOrder();
    // Each text goes into its own file only; all are stored before any group is refreshed.
    for (const PlacedText &placed : texts)
        storeText(editable()[placed.file], order, placed.section, placed.path, placed.text);
    // A section whose lead gained a string has its strings read afresh, once.
    std::set<std::size_t> regrown;
    // Each touched group is refreshed once; one whose string count changed is reset and gets no
    // per-string signal below.
    for (const auto &[group, count] : countsBefore) {
        m_index.refreshGroup(group);
        if (m_index.stringCount(group) != count) {
            regrown.insert(group);
            emit stringsReplaced(int(group), -1, 0, 0);
        }
    }
    const PlacedText *last = nullptr;
    for (const PlacedText &placed : texts) {
        // Consecutive entries for one string announce it once; entries for one string that are not
        // next to each other announce it again.
        const bool sameString = last && last->section == placed.section && last->path == placed.path;
        last = &placed;
        const std::size_t group = m_index.sectionOf(placed.section);
        if (sameString || group == SetIndex::npos || regrown.contains(group))
            continue;
        // A string the refreshed index does not list is not announced.
        if (const std::size_t position = m_index.stringPosition(group, placed.path); position != SetIndex::npos)
            emit textsChanged(int(group), int(position));
    }
}

void TranslationSet::renameString(const Section &section, const KeyPath &path, const std::string &newKey)
{
    // The path after the edit is the old one with its last key replaced, so changeString can find
    // the renamed string's new place.
    KeyPath renamed = path;
    renamed.back() = newKey;
    changeString(section, path, renamed, [&](std::vector<Document> &documents) {
        tessaly::renameString(documents, section, path, qStringFromWtf8(newKey));
    });
}

void TranslationSet::restore(const PathSnapshot &snapshot)
{
    // The snapshot's path serves as both before and after, so bringing back a removed string
    // announces an insertion and undoing an added one a removal.
    changeString(snapshot.section(), snapshot.path(), snapshot.path(),
        [&](std::vector<Document> &documents) { snapshot.restore(documents); });
}

void TranslationSet::addGroup(const std::string &groupKey, const QString &stringKey, const QStringList &texts)
{
    // The documents get the group before the index does, at the place that counts the first file's
    // groups, so both agree on it.
    const std::size_t position = m_index.firstFilesGroupCount();
    tessaly::addGroup(editable(), m_index.groupOrder(), position, qStringFromWtf8(groupKey), stringKey, texts);
    m_index.insertGroup(position, groupKey);
    emit groupsInserted(int(position), 1);
}

void TranslationSet::removeGroup(const std::string &groupKey)
{
    const std::size_t position = m_index.groupOf(groupKey);
    // The group leaves every document even when the index does not list it; only the index update
    // and signal are then skipped.
    for (Document &document : editable())
        document.remove(groupKey);
    if (position == SetIndex::npos)
        return;
    m_index.removeGroup(position);
    emit groupsRemoved(int(position), 1);
}

void TranslationSet::renameGroup(const std::string &groupKey, const std::string &newKey)
{
    // Its place is looked up before the rename, while the old key still finds it.
    const std::size_t position = m_index.groupOf(groupKey);
    tessaly::renameGroup(editable(), qStringFromWtf8(groupKey), qStringFromWtf8(newKey));
    if (position == SetIndex::npos)
        return;
    m_index.renameGroup(position, newKey);
    emit groupRenamed(int(position));
}

void TranslationSet::replaceDocuments(const std::vector<std::size_t> &files, std::vector<Document> documents)
{
    Q_ASSERT(isOpen() && files.size() == documents.size());
    // The new documents are built on a copy and indexed aside, so the set stays as it was until
    // the kind of change is known.
    const GroupOrder before = m_index.groupOrder();
    std::vector<Document> next = *m_documents;
    for (std::size_t k = 0; k < files.size(); ++k)
        next[files[k]] = std::move(documents[k]);
    SetIndex rebuilt;
    rebuilt.build(&next, m_index.matching());
    // Same groups in the same order: the documents are swapped in and every group is told to read
    // its strings afresh.
    if (rebuilt.groupOrder() == before) {
        *m_documents = std::move(next);
        m_index.build(m_documents.get(), m_index.matching());
        for (std::size_t group = 0; group < m_index.groupCount(); ++group)
            emit stringsReplaced(int(group), -1, 0, 0);
        return;
    }
    // The list follows group by group: every old one goes while the
    // documents still hold it, then every new one comes.
    while (m_index.groupCount() > 0) {
        const std::size_t last = m_index.groupCount() - 1;
        m_index.removeGroup(last);
        emit groupsRemoved(int(last), 1);
    }
    *m_documents = std::move(next);
    m_index.build(m_documents.get(), m_index.matching());
    // With no groups afterwards, nothing more is announced.
    if (m_index.groupCount() > 0)
        emit groupsInserted(0, int(m_index.groupCount()));
}

}  // namespace tessaly
