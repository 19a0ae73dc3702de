#include "save_all.h"

#include "fileset/BackgroundWork.h"
#include "fileset/FileIdentity.h"
#include "fileset/FileWorkers.h"
#include "save/AtomicFile.h"
#include "save/JsonWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <new>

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

// Writes document `index` to a temporary file beside its output and syncs
// it; the caller renames it into place once every file before it is there.
QString writeTemporary(const FileSet &files, const Document &document, qsizetype index, PieceEncoder &encoder,
    std::unique_ptr<AtomicFile> &written)
{
    const PickedFile output = outputFileFor(files[index]);
    if (isPickedFile(output, files))
        return failureMessage(output.path, QStringLiteral("it is one of the open files"));
    auto file = std::make_unique<AtomicFile>(output.localPath);
    QString reason = file->open();
    if (reason.isEmpty()) {
        encoder.encode(document, [&](std::string_view piece) {
            reason = file->write(piece.data(), piece.size());
            return reason.isEmpty();
        });
    }
    if (reason.isEmpty())
        reason = file->sync();
    if (!reason.isEmpty())
        return failureMessage(output.path, reason);
    written = std::move(file);
    return {};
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
    watcher->setFuture(QtConcurrent::run(backgroundPool(), [files, documents = std::move(documents)] {
        giveWayToTheWindow();
        return saveDataNow(files, documents);
    }));
}

QString saveDataNow(const FileSet &files, const std::vector<Document> &documents)
{
    const std::size_t count = std::min(std::size_t(files.size()), documents.size());
    // Every core encodes, writes and syncs files of its own; the renames
    // follow in file order and stop at the first file that failed, so the
    // outcome is that of writing one file after the other.
    std::vector<std::unique_ptr<AtomicFile>> written(count);
    std::vector<QString> errors(count);
    forEachFileInOrder(
        count, [] { return PieceEncoder(); },
        [&](PieceEncoder &encoder, std::size_t i) {
            try {
                errors[i] = writeTemporary(files, documents[i], qsizetype(i), encoder, written[i]);
            } catch (const std::bad_alloc &) {
                errors[i] = failureMessage(outputPathFor(files[qsizetype(i)].path), QString::fromLocal8Bit(std::strerror(ENOMEM)));
            }
            return errors[i].isEmpty();
        });
    for (std::size_t i = 0; i < count; ++i) {
        if (!errors[i].isEmpty())
            return errors[i];
        if (const QString reason = written[i]->commit(); !reason.isEmpty())
            return failureMessage(outputPathFor(files[qsizetype(i)].path), reason);
    }
    return {};
}

}  // namespace tessaly
