#pragma once

#include "document/JsonObject.h"
#include "document/KeyPath.h"
#include "edit/StringEdits.h"
#include "fileset/FileStamp.h"
#include "fileset/PickedFile.h"
#include "index/SetIndex.h"
#include "language/LanguageTag.h"

#include <QObject>
#include <QStringList>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class DocumentRevision;
class PathSnapshot;
class SetOnDisk;

// The open translation set: the picked files and their display names, their
// decoded documents (entry i of each belonging to file i), the index of the
// groups and strings the grid shows, the revision that names each state of
// the documents, and the history of changes to them. Either nothing is open
// or a complete set is. Beside the documents, what their files hold on disk
// (see SetOnDisk), which it keeps in step with the files it opens and drops.
//
// Nothing else changes the documents. Every edit goes through the calls
// below, which the commands on the history make, and each announces exactly
// what it changed: groups inserted, removed or renamed, a group's strings
// replaced, one string's texts changed. The list, its flags, the counts and
// the marks follow those signals; no command knows any of them.
class TranslationSet : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY filesChanged)
    Q_PROPERTY(QStringList fileNames READ fileNameList NOTIFY filesChanged)
    Q_PROPERTY(QStringList filePaths READ filePaths NOTIFY filesChanged)
    // The mark the screen shows; it may follow an edit a moment later.
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY hasUnsavedChangesChanged)

public:
    explicit TranslationSet(QObject *parent = nullptr);
    ~TranslationSet() override;

    bool isOpen() const { return m_files.has_value(); }
    const std::optional<FileSet> &files() const { return m_files; }
    int fileCount() const { return m_files ? int(m_files->size()) : 0; }
    QStringList filePaths() const { return m_files ? pathsOf(*m_files) : QStringList{}; }
    const std::optional<QStringList> &fileNames() const { return m_fileNames; }
    // Each file's language, as its folder's layout or its name tells it; none where neither does.
    using Languages = std::vector<std::optional<LanguageTag>>;
    const Languages &languages() const { return m_languages; }
    QStringList fileNameList() const { return m_fileNames.value_or(QStringList{}); }
    // The documents, or null while nothing is open.
    const std::vector<Document> *documents() const { return m_documents.get(); }
    // A copy for work off the GUI thread (a save, a count): it shares every
    // group with the documents until one of them is changed.
    std::vector<Document> snapshot() const { return m_documents ? *m_documents : std::vector<Document>{}; }

    const SetIndex &index() const { return m_index; }
    GroupMatching matching() const { return m_index.matching(); }
    // The key of the group at this place of the grid, or empty (for the top level, too).
    QString groupKey(int group) const;
    // The group's place in the grid, or -1.
    int groupIndex(const QString &groupKey) const;
    // The section at this place of the grid (the top level or a group), or none.
    std::optional<Section> sectionAt(int group) const;

    DocumentRevision *revision() const { return m_revision; }
    SetOnDisk *disk() const { return m_disk; }
    QUndoStack *history() { return &m_history; }
    bool hasUnsavedChanges() const;
    // Whether any change is not saved yet: what closing the window asks.
    bool isModified() const;
    // Counts the sets opened and dropped: a continuation started for one set
    // tells by it whether that set is still open.
    quint64 serial() const { return m_serial; }

    // Opens the documents read from the files, one per file, in order, with
    // their languages where the caller knows them (a folder's layout tells
    // them), else each file's name tells its own, and the stamps of what the
    // files held when read (none for documents that did not come from them).
    void open(FileSet files, std::vector<Document> documents, GroupMatching matching = GroupMatching::ByPosition,
        Languages languages = {}, const std::vector<FileStamp> &stamps = {});
    // Files join the open set as new columns.
    void join(const FileSet &files, std::vector<Document> documents, const std::vector<FileStamp> &stamps = {});
    // Nothing is open afterwards.
    void drop();
    // The files take another order, their documents with them: entry i of
    // `order` is the old place of the file that goes to place i. The first
    // is the source, which the grid's groups follow. No text changes.
    void reorderFiles(const std::vector<std::size_t> &order);

    // The edits, each the documents' side of one command (see StringEdits
    // for what each does to them). A string is given by its section (the top
    // level or a group) and its path there.
    void removeString(const Section &section, const KeyPath &path);
    // With `copiedFrom`, what travels with that string (an ARB description) goes with the new one.
    void addString(const Section &section, const KeyPath &path, const QStringList &texts, const KeyPath &copiedFrom = {});
    void storeTexts(const Section &section, const KeyPath &path, const QStringList &texts);
    // Many strings' texts, each into its one file as storeTexts stores them;
    // each string changed is announced once, with no reset of its group.
    void storeTexts(const std::vector<PlacedText> &texts);
    void renameString(const Section &section, const KeyPath &path, const std::string &newKey);
    // The string's place as the snapshot holds it: what a change to it
    // created goes again, what it changed comes back.
    void restore(const PathSnapshot &snapshot);
    // A group added to every file, right after the first file's groups.
    void addGroup(const std::string &groupKey, const QString &stringKey, const QStringList &texts);
    void removeGroup(const std::string &groupKey);
    void renameGroup(const std::string &groupKey, const std::string &newKey);
    // Files read again from disk: file files[k] takes documents[k]. The grid
    // reads every group afresh; where the groups themselves changed, they
    // all go and the new ones come, as if the set was opened.
    void replaceDocuments(const std::vector<std::size_t> &files, std::vector<Document> documents);

signals:
    // Files, names or both changed: a set opened, grew or went.
    void filesChanged();
    // A set was opened or dropped: every document is another.
    void documentsReplaced();
    // `count` files joined the set as its last ones; every string has more cells.
    void filesJoined(int count);
    // The files are about to take another order, and took it: entry i of
    // `order` is the old place of the file now at place i. The index was
    // laid out afresh.
    void filesAboutToBeReordered();
    void filesReordered(const std::vector<std::size_t> &order);
    void groupsInserted(int first, int count);
    void groupsRemoved(int first, int count);
    void groupRenamed(int group);
    // The group's strings changed: `removed` strings went from `position`
    // and `inserted` came there. A position of -1: they changed otherwise,
    // and the group's strings are to be read afresh.
    void stringsReplaced(int group, int position, int removed, int inserted);
    // The texts (or the key) of the group's string at `position` changed; it stays where it was.
    void textsChanged(int group, int position);
    void hasUnsavedChangesChanged();

private:
    std::vector<Document> &editable() { return *m_documents; }
    // Runs the edit on the documents, brings the group's index up to date
    // and announces what it changed, from where the string stood before and after.
    template <typename Edit>
    void changeString(const Section &section, const KeyPath &before, const KeyPath &after, Edit &&edit);
    void restart();

    std::optional<FileSet> m_files;
    std::optional<QStringList> m_fileNames;
    Languages m_languages;
    std::unique_ptr<std::vector<Document>> m_documents;
    SetIndex m_index;
    DocumentRevision *m_revision;
    SetOnDisk *m_disk;
    QUndoStack m_history;
    quint64 m_serial = 0;
};

}  // namespace tessaly
