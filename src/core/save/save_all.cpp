#include "save_all.h"

#include "fileset/FileIdentity.h"
#include "save/AtomicFile.h"
#include "save/JsonWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <csignal>

namespace tessaly {

namespace {

// The output as the user finds it: relative to the current folder when it
// lies below it, else the full path, so that en/messages.json and
// de/messages.json are told apart.
QString shownPath(const QString &outputPath)
{
    const QString path = QDir::cleanPath(QFileInfo(outputPath).absoluteFilePath());
    QString current = QDir::currentPath();
    if (!current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return path.startsWith(current) ? path.mid(current.size()) : path;
}

QString failureMessage(const QString &outputPath, const QString &reason)
{
    return QStringLiteral("Could not save %1: %2").arg(shownPath(outputPath), reason);
}

// An output must never land on one of the set's own files, not even
// through a link that leads there.
bool isPickedFile(const PickedFile &output, const FileSet &files)
{
    const auto outputIdentity = identityOf(output.localPath);
    if (!outputIdentity)
        return false;
    return std::any_of(files.begin(), files.end(),
        [&](const PickedFile &file) { return identityOf(file.localPath) == outputIdentity; });
}

QString saveOne(const FileSet &files, const Document &document, qsizetype index)
{
    const PickedFile output = outputFileFor(files[index]);
    if (isPickedFile(output, files))
        return failureMessage(output.path, QStringLiteral("it is one of the open files"));
    const QString reason = writeAtomically(output.localPath, encodeDocument(document));
    return reason.isEmpty() ? QString() : failureMessage(output.path, reason);
}

}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QString outputPathFor(const QString &sourcePath) { return sourcePath + QStringLiteral(".1.json"); }

PickedFile outputFileFor(const PickedFile &source)
{
    return {outputPathFor(source.path), source.localPath + QByteArrayLiteral(".1.json")};
}

void saveData(const FileSet &files, std::vector<Document> documents, std::function<void(const QString &error)> done)
{
    auto *watcher = new QFutureWatcher<QString>();
    QObject::connect(watcher, &QFutureWatcher<QString>::finished, watcher, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(
        [files, documents = std::move(documents)] { return saveDataNow(files, documents); }));
}

QString saveDataNow(const FileSet &files, const std::vector<Document> &documents)
{
    const qsizetype count = std::min<qsizetype>(files.size(), static_cast<qsizetype>(documents.size()));
    for (qsizetype i = 0; i < count; ++i) {
        if (QString error = saveOne(files, documents[std::size_t(i)], i); !error.isEmpty())
            return error;
    }
    return {};
}

}  // namespace tessaly
