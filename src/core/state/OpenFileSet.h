#pragma once

#include "document/JsonObject.h"
#include "fileset/PickedFile.h"
#include "index/SetIndex.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tessaly {

class DocumentRevision;
class TextController;

// The open file set: the picked files, their display names, their decoded
// documents and one value controller per file, entry i of each belonging to
// file i; the index of the groups and strings the grid shows; and the
// revision that counts the documents' changes. Either nothing is open
// (every list none) or a complete set is.
class OpenFileSet : public QObject {
    Q_OBJECT

public:
    explicit OpenFileSet(QObject *parent = nullptr);
    ~OpenFileSet() override;

    bool isOpen() const { return m_files.has_value(); }
    const std::optional<FileSet> &files() const { return m_files; }
    QStringList filePaths() const { return m_files ? pathsOf(*m_files) : QStringList{}; }
    const std::optional<QStringList> &fileNames() const { return m_fileNames; }
    const std::optional<QList<TextController *>> &valueControllers() const { return m_valueControllers; }
    // The documents, or null while nothing is open.
    std::vector<Document> *documents() const { return m_documents.get(); }
    // A copy for a save to encode while the user edits on; it shares every
    // group with the documents until one of them is changed.
    std::vector<Document> snapshot() const { return m_documents ? *m_documents : std::vector<Document>{}; }

    // Which groups and strings the grid shows; empty while nothing is open.
    const SetIndex &index() const { return m_index; }
    SetIndex &index() { return m_index; }
    GroupMatching matching() const { return m_index.matching(); }

    DocumentRevision *revision() const { return m_revision; }
    // Counts the sets opened and dropped: a continuation started for one set
    // tells by it whether that set is still open.
    quint64 serial() const { return m_serial; }

    // Opens the documents read from the files, one per file, in order.
    void open(FileSet files, std::vector<Document> documents, GroupMatching matching = GroupMatching::ByPosition);
    // Files join the open set as new columns, with empty value controllers.
    void join(const FileSet &files, std::vector<Document> documents);
    // Nothing is open afterwards.
    void drop();

signals:
    // Files, names and value controllers changed: a set opened, grew or went.
    void filesChanged();
    // A set was opened or dropped: every document is another.
    void documentsReplaced();
    // Files joined the set: they are the last `count` ones; matched by key,
    // they brought `newGroups` groups, which follow the others.
    void filesJoined(int count, int newGroups);

private:
    QList<TextController *> newControllers(qsizetype count);
    void releaseValueControllers();

    std::optional<FileSet> m_files;
    std::optional<QStringList> m_fileNames;
    std::optional<QList<TextController *>> m_valueControllers;
    std::unique_ptr<std::vector<Document>> m_documents;
    SetIndex m_index;
    DocumentRevision *m_revision;
    quint64 m_serial = 0;
};

}  // namespace tessaly
