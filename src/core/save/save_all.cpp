#include "save_all.h"

#include "save/JsonWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSaveFile>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <csignal>
#include <cstring>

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

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why QSaveFile failed, in the words of the system where Qt has its own.
QString reasonFor(const QSaveFile &file, const QString &path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return systemReason(EISDIR);
    if (target.exists() && !target.isWritable())
        return systemReason(EACCES);
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    return QStringLiteral("the file could not be completed");
}

// An output must never land on one of the set's own files, not even
// through a link that leads there.
bool isPickedFile(const QString &outputPath, const FileSet &files)
{
    const QString output = QFileInfo(outputPath).canonicalFilePath();
    if (output.isEmpty())
        return false;
    for (const PickedFile &file : files) {
        if (QFileInfo(file.path).canonicalFilePath() == output)
            return true;
    }
    return false;
}

// Writes the bytes to a temporary file beside the target and renames it over
// the target only when all of them are on disk, so a failed write leaves an
// older file whole and no temporary file behind. Returns the failure message,
// or an empty text.
QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered: QSaveFile notices a failed write only in write() itself; a
    // failure while flushing its buffer on commit would still replace the
    // target with a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureMessage(path, reasonFor(file, path));
    const char *data = bytes.constData();
    qint64 remaining = bytes.size();
    while (remaining > 0) {
        // A write stopped short (file size limit, full disk) tells why only
        // on the next attempt.
        const qint64 written = file.write(data, remaining);
        if (written <= 0) {
            const QString message = failureMessage(path, reasonFor(file, path));
            file.cancelWriting();
            file.commit();
            return message;
        }
        data += written;
        remaining -= written;
    }
    if (!file.commit())
        return failureMessage(path, reasonFor(file, path));
    return {};
}

// One document's turn: its output path and its encoded bytes, or why it may
// not be written at all.
struct SaveStep {
    QString outputPath;
    QByteArray bytes;
    QString refusal;
};

SaveStep prepareStep(const FileSet &files, const std::vector<Document> &documents, qsizetype index)
{
    SaveStep step;
    step.outputPath = outputPathFor(files[index].path);
    if (isPickedFile(step.outputPath, files)) {
        step.refusal = failureMessage(step.outputPath, QStringLiteral("it is one of the open files"));
        return step;
    }
    step.bytes = encodeDocument(documents[static_cast<std::size_t>(index)]);
    return step;
}

// One asynchronous save: each document is encoded on the calling thread just
// before its own write, which runs on a worker thread; the next waits for it.
struct SaveRun : std::enable_shared_from_this<SaveRun> {
    FileSet files;
    SharedDocuments documents;
    std::function<void(const QString &error)> done;
    qsizetype next = 0;

    void writeNext()
    {
        const qsizetype count = std::min<qsizetype>(files.size(), static_cast<qsizetype>(documents->size()));
        if (next >= count) {
            done(QString());
            return;
        }
        SaveStep step = prepareStep(files, *documents, next);
        if (!step.refusal.isEmpty()) {
            done(step.refusal);
            return;
        }
        auto *watcher = new QFutureWatcher<QString>();
        QObject::connect(watcher, &QFutureWatcher<QString>::finished, watcher, [self = shared_from_this(), watcher] {
            watcher->deleteLater();
            const QString error = watcher->result();
            if (!error.isEmpty()) {
                self->done(error);
                return;
            }
            ++self->next;
            self->writeNext();
        });
        watcher->setFuture(QtConcurrent::run(
            [path = step.outputPath, bytes = std::move(step.bytes)] { return writeAtomically(path, bytes); }));
    }
};

}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

QString outputPathFor(const QString &sourcePath) { return sourcePath + QStringLiteral(".1.json"); }

void saveData(const FileSet &files, SharedDocuments documents, std::function<void(const QString &error)> done)
{
    auto run = std::make_shared<SaveRun>();
    run->files = files;
    run->documents = std::move(documents);
    run->done = std::move(done);
    // Even the first encoding waits for the event loop, so the caller's
    // continuation never runs before saveData has returned.
    QTimer::singleShot(0, [run] { run->writeNext(); });
}

QString saveDataNow(const FileSet &files, const std::vector<Document> &documents)
{
    const qsizetype count = std::min<qsizetype>(files.size(), static_cast<qsizetype>(documents.size()));
    for (qsizetype i = 0; i < count; ++i) {
        const SaveStep step = prepareStep(files, documents, i);
        if (!step.refusal.isEmpty())
            return step.refusal;
        const QString error = writeAtomically(step.outputPath, step.bytes);
        if (!error.isEmpty())
            return error;
    }
    return {};
}

}  // namespace tessaly
