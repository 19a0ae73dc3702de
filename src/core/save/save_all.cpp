/*
 * Writes each document of a set to its output path as one all-or-none batch. saveOutputsNow builds
 * a SaveTarget per file (output path, shown name, optional stamp, source path), then workers from
 * forEachFileInOrder either refuse an output that lands on one of the set's files or stage it,
 * streaming the encoder's pieces into the AtomicFile; batch.finish() gives the outcome. The
 * stamping helpers record what outputs hold beforehand, and saveOutputs and saveData run the same
 * save in the background.
 */
#include "save_all.h"

#include "background/FileWorkers.h"
#include "fileset/FileIdentity.h"
#include "save/BackgroundSave.h"
#include "save/JsonWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <csignal>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Save)
};

// The output as the user finds it: relative to the current folder when it
// lies below it, else the full path, so that en/messages.json and
// de/messages.json are told apart.
QString shownPath(const QString &outputPath)
{
    // cleanPath on the absolute path removes "." and ".." parts, so the prefix test below compares
    // like with like.
    const QString path = QDir::cleanPath(QFileInfo(outputPath).absoluteFilePath());
    QString current = QDir::currentPath();
    // The trailing slash keeps "/home/ab/x" from counting as below "/home/a"; with current "/w",
    // "/w/en/messages.json" shows as "en/messages.json".
    if (!current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    return path.startsWith(current) ? path.mid(current.size()) : path;
}

// An output must never land on one of the set's own files, not even
// through a link that leads there.
bool isPickedFile(const PickedFile &output, const FileSet &files)
{
    const auto outputIdentity = identityOf(output.localPath);
    // An output with no identity is taken for none of the set's files and passes.
    if (!outputIdentity)
        return false;
    return std::any_of(files.begin(), files.end(),
        [&](const PickedFile &file) { return identityOf(file.localPath) == outputIdentity; });
}

}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

std::vector<std::optional<FileStamp>> stampOutputs(const FileSet &files)
{
    std::vector<std::optional<FileStamp>> stamps(std::size_t(files.size()));
    // The init returns an unused int; each call fills only slot i, so the workers share no other
    // state.
    forEachFileInOrder(
        stamps.size(), [] { return 0; },
        [&](int, std::size_t i) {
            stamps[i] = stampOfFile(outputFileFor(files[qsizetype(i)]).localPath);
            return true;
        });
    return stamps;
}

std::vector<std::optional<FileStamp>> stampOutputsBySizeAndTime(const FileSet &files)
{
    std::vector<std::optional<FileStamp>> stamps;
    // One look per file, in set order, on the calling thread.
    for (const PickedFile &file : files)
        stamps.push_back(stampOfFileLook(outputFileFor(file).localPath));
    return stamps;
}

SaveOutcome saveOutputsNow(const FileSet &files, const std::vector<Document> &documents,
    const std::vector<std::optional<FileStamp>> &outputStamps)
{
    // The shorter of files and documents decides the count; extra entries of the longer one are
    // ignored.
    const std::size_t count = std::min(std::size_t(files.size()), documents.size());
    std::vector<SaveTarget> targets;
    for (std::size_t i = 0; i < count; ++i) {
        const PickedFile output = outputFileFor(files[qsizetype(i)]);
        // When outputStamps is shorter or empty, as from saveDataNow, the target gets nullopt: no
        // stamp to check the output against.
        targets.push_back({output.localPath, shownPath(output.path),
            i < outputStamps.size() ? outputStamps[i] : std::nullopt, files[qsizetype(i)].localPath});
    }
    SaveBatch batch(std::move(targets));
    // Every core encodes and writes files of its own; the batch syncs them all at its end.
    struct Worker {
        PieceEncoder encoder;
        std::string onDisk;
    };
    forEachFileInOrder(
        count, [] { return Worker(); },
        [&](Worker &worker, std::size_t i) {
            // A refused output makes the worker return false, and the batch carries the refusal
            // into the outcome.
            if (isPickedFile(outputFileFor(files[qsizetype(i)]), files)) {
                batch.refuse(i, Texts::tr("it is one of the open files"));
                return false;
            }
            return batch.stage(i, worker.onDisk, [&](std::string_view, AtomicFile &file) {
                QString reason;
                // The write callback returns false at the first failed write so the encoder stops;
                // that write's reason, empty when all went well, becomes the stage's result.
                worker.encoder.encode(documents[i], [&](std::string_view piece) {
                    reason = file.write(piece.data(), piece.size());
                    return reason.isEmpty();
                });
                return reason;
            });
        });
    return batch.finish();
}

void saveOutputs(const FileSet &files, std::vector<Document> documents,
    std::vector<std::optional<FileStamp>> outputStamps, std::function<void(const SaveOutcome &outcome)> done)
{
    saveInBackground(
        [files, documents = std::move(documents), outputStamps = std::move(outputStamps)] {
            return saveOutputsNow(files, documents, outputStamps);
        },
        std::move(done));
}

void saveData(const FileSet &files, std::vector<Document> documents, std::function<void(const QString &error)> done)
{
    // Passes no stamps, so no output is checked for changes on disk; done sees only the error
    // text.
    saveOutputs(files, std::move(documents), {}, [done = std::move(done)](const SaveOutcome &outcome) {
        done(outcome.error);
    });
}

QString saveDataNow(const FileSet &files, const std::vector<Document> &documents)
{
    return saveOutputsNow(files, documents).error;
}

}  // namespace tessaly
