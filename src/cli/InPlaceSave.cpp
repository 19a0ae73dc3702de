/*
 * Runs the editor's save-into-sources from the command line. A dry run prints the review of
 * changes between the loaded and current documents and writes nothing. Otherwise the save goes
 * through saveIntoSourcesNow with the stamps taken at load time.
 */
#include "InPlaceSave.h"

#include "fileset/DisplayNames.h"
#include "save/save_in_place.h"
#include "save/SaveReview.h"

#include <QCoreApplication>

#include <cstdio>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

void print(std::FILE *out, const QString &text) { std::fputs(text.toUtf8().constData(), out); }

}  // namespace

int saveIntoSourcesFromCli(const FileSet &files, const LoadedFileSet &loaded, const std::vector<Document> &now,
    bool dryRun)
{
    // A dry run exits 0 even when there is nothing to review; that note goes to standard error.
    if (dryRun) {
        const QString review = reviewText(reviewChanges(loaded.documents, now), displayNames(pathsOf(files)));
        print(stdout, review);
        if (review.isEmpty())
            print(stderr, Texts::tr("No file has changed: there is nothing to write") + u'\n');
        return 0;
    }
    const SaveOutcome outcome = saveIntoSourcesNow(files, loaded.stamps, loaded.documents, now);
    if (!outcome.succeeded()) {
        print(stderr, outcome.error + QLatin1Char('\n'));
        return 1;
    }
    if (outcome.written.empty())
        print(stderr, Texts::tr("No file has changed: nothing was written") + u'\n');
    return 0;
}

}  // namespace tessaly
