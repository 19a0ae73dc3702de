/*
 * Leaves out each picked file that is, on disk, the saved copy of a picked or open file. It first
 * gathers the identities of the copies that exist, then looks up each picked file among them. The
 * rest are kept in their order, and one notice names what was dropped.
 */
#include "SavedCopies.h"

#include "fileset/FileIdentity.h"
#include "fileset/OutputPaths.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Load)
};

}  // namespace

SavedCopies leaveOutSavedCopies(const FileSet &files, const FileSet &openFiles)
{
    std::vector<FileIdentity> copies;
    std::vector<qsizetype> sourceOf;  // per copy, its source among files + openFiles
    // files come first in all, so index i names the same file in files, in all and in names.
    const FileSet all = files + openFiles;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (const auto copy = identityOf(outputFileFor(all[i]).localPath)) {
            copies.push_back(*copy);
            sourceOf.push_back(i);
        }
    }
    SavedCopies result;
    if (copies.empty()) {
        result.kept = files;
        return result;
    }
    const QStringList names = displayNames(pathsOf(all));
    QStringList leftOut, sources;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const auto identity = identityOf(files[i].localPath);
        // A file with no identity is kept; where copies share an identity, the first one found
        // decides which source is named.
        const auto copy = identity ? std::find(copies.begin(), copies.end(), *identity) : copies.end();
        if (copy == copies.end()) {
            result.kept.append(files[i]);
            continue;
        }
        leftOut.append(names[i]);
        sources.append(names[sourceOf[std::size_t(copy - copies.begin())]]);
    }
    if (leftOut.size() == 1)
        result.notice = Texts::tr("Left out %1: it is the saved copy of %2").arg(leftOut.front(), sources.front());
    else if (!leftOut.isEmpty())
        result.notice = Texts::tr("Left out %1 saved copies of the files picked with them: %2")
                            .arg(leftOut.size())
                            .arg(leftOut.join(QStringLiteral(", ")));
    return result;
}

}  // namespace tessaly
