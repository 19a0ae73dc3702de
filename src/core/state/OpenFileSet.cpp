/*
 * Opens, grows and drops the set's documents. It keeps files, display names, value controllers and
 * documents aligned per file, rebuilds or extends the index, and announces each change by signal
 * only once the state is complete.
 */
#include "OpenFileSet.h"

#include "state/DocumentRevision.h"
#include "state/TextController.h"

namespace tessaly {

namespace {

QStringList displayNamesOf(const FileSet &files) { return displayNames(pathsOf(files)); }

}  // namespace

OpenFileSet::OpenFileSet(QObject *parent)
    : QObject(parent)
    , m_revision(new DocumentRevision(this))
{
}

OpenFileSet::~OpenFileSet() = default;

QList<TextController *> OpenFileSet::newControllers(qsizetype count)
{
    QList<TextController *> controllers;
    for (qsizetype i = 0; i < count; ++i)
        controllers.append(new TextController(this));
    return controllers;
}

void OpenFileSet::releaseValueControllers()
{
    // Later: a field that still shows one may be going away in the same event.
    for (TextController *controller : m_valueControllers.value_or(QList<TextController *>{}))
        controller->deleteLater();
}

void OpenFileSet::open(FileSet files, std::vector<Document> documents, GroupMatching matching)
{
    Q_ASSERT(std::size_t(files.size()) == documents.size());
    // Old controllers are released before new ones replace them. open() and drop() both bump
    // m_serial, so a continuation holding the old serial sees that its set is gone.
    releaseValueControllers();
    m_valueControllers = newControllers(files.size());
    m_fileNames = displayNamesOf(files);
    m_files = std::move(files);
    m_documents = std::make_unique<std::vector<Document>>(std::move(documents));
    m_index.build(m_documents.get(), matching);
    ++m_serial;
    m_revision->restart();
    // documentsReplaced is sent before filesChanged, so both reach listeners after the whole set
    // is in place.
    emit documentsReplaced();
    emit filesChanged();
}

void OpenFileSet::join(const FileSet &files, std::vector<Document> documents)
{
    Q_ASSERT(isOpen() && std::size_t(files.size()) == documents.size());
    m_files->append(files);
    m_fileNames = displayNamesOf(*m_files);
    m_valueControllers->append(newControllers(files.size()));
    // Taken before the loop moves the documents across; addGroupsOfLastFiles works on the last
    // `count` documents, the ones just appended.
    const std::size_t count = documents.size();
    for (Document &document : documents)
        m_documents->push_back(std::move(document));
    const std::size_t newGroups = m_index.addGroupsOfLastFiles(count);
    emit filesJoined(int(count), int(newGroups));
    emit filesChanged();
}

void OpenFileSet::drop()
{
    releaseValueControllers();
    m_files.reset();
    m_fileNames.reset();
    m_valueControllers.reset();
    m_documents.reset();
    m_index.clear();
    ++m_serial;
    m_revision->restart();
    emit documentsReplaced();
    emit filesChanged();
}

}  // namespace tessaly
