/*
 * Writes changed documents back into their own source files through one SaveBatch. Only indices
 * whose document differs from its saved copy become targets, so the batch counts in its own index
 * k, and `changed` maps each k back to the set's index i. Workers rewrite each file from the bytes
 * the batch read, through writeKeepingLayout, and the batch's outcome is mapped back into set
 * order at the end.
 */
#include "save_in_place.h"

#include "background/FileWorkers.h"
#include "fileset/DisplayNames.h"
#include "save/BackgroundSave.h"
#include "save/LayoutWriter.h"
#include "save/SaveReview.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Save)
};

}  // namespace

SaveOutcome saveIntoSourcesNow(const FileSet &files, const std::vector<FileStamp> &stamps,
    const std::vector<Document> &saved, const std::vector<Document> &now)
{
    // The shortest of the four lists decides the count; files beyond it are neither written nor
    // given stamps in the outcome.
    const std::size_t count = std::min({std::size_t(files.size()), stamps.size(), saved.size(), now.size()});
    const QStringList names = displayNames(pathsOf(files));
    std::vector<std::size_t> changed;  // the files written, by their place in the set
    std::vector<SaveTarget> targets;
    for (std::size_t i = 0; i < count; ++i) {
        if (!documentChanged(saved[i], now[i]))
            continue;
        changed.push_back(i);
        targets.push_back({files[qsizetype(i)].localPath, names[qsizetype(i)], stamps[i], {}, true});
    }

    SaveBatch batch(std::move(targets));
    // Each core reads, rewrites and writes files of its own, in memory it keeps from one to the next.
    struct Worker {
        std::string onDisk;
        std::string written;
    };
    forEachFileInOrder(
        changed.size(), [] { return Worker(); },
        [&](Worker &worker, std::size_t k) {
            return batch.stage(k, worker.onDisk, [&](std::string_view onDisk, AtomicFile &file) {
                // k numbers the batch's targets; changed[k] gives the set index used for saved and
                // now.
                const std::size_t i = changed[k];
                QString reason;
                const WriteOutcome written = writeKeepingLayout(onDisk, saved[i], now[i], worker.written,
                    [&](std::string_view piece) {
                        reason = file.write(piece.data(), piece.size());
                        return reason.isEmpty();
                    });
                // A Refused layout write is reported with its own message ahead of any write
                // error; otherwise the last write's reason is returned, empty when every piece was
                // written.
                if (written == WriteOutcome::Refused)
                    return Texts::tr("what it holds does not read as the document it was loaded into");
                return reason;
            });
        });
    const SaveOutcome written = batch.finish();

    SaveOutcome outcome;
    outcome.error = written.error;
    // Starts from every file's old stamp so unwritten files keep theirs; e.g. with three files and
    // only file 2 changed, changed = {2}, and written.stamps[0] replaces outcome.stamps[2].
    outcome.stamps.assign(stamps.begin(), stamps.begin() + std::ptrdiff_t(count));
    // Batch indices are mapped through changed to set indices here and in the loop below.
    for (const std::size_t k : written.changedOnDisk)
        outcome.changedOnDisk.push_back(changed[k]);
    for (const std::size_t k : written.written) {
        outcome.written.push_back(changed[k]);
        outcome.stamps[changed[k]] = written.stamps[k];
    }
    return outcome;
}

void saveIntoSources(const FileSet &files, std::vector<FileStamp> stamps, std::vector<Document> saved,
    std::vector<Document> now, std::function<void(const SaveOutcome &outcome)> done)
{
    saveInBackground(
        [files, stamps = std::move(stamps), saved = std::move(saved), now = std::move(now)] {
            return saveIntoSourcesNow(files, stamps, saved, now);
        },
        std::move(done));
}

}  // namespace tessaly
