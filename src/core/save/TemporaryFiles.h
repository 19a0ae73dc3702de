#pragma once

#include <QByteArray>

namespace tessaly {

// The temporary files a save writes, each in the folder of the file it is to
// replace, under a name that tells it for what it is (".en.json.tessaly-
// 3f9c0a1b2d4e5f60.tmp"). While its save runs, each is locked (flock); the
// lock goes with the process, so a temporary that no one holds was left by
// a save that was killed, and a later save removes it, while the files of a
// save still under way in another tessaly are never touched.

// Creates and locks a new temporary file for `targetName` in `folder`: its
// descriptor, open for writing, with `path` set; or -1 with errno set.
int createTemporary(const QByteArray &folder, const QByteArray &targetName, QByteArray &path);

// Removes the temporaries in `folder` that no running save holds.
void clearLeftTemporaries(const QByteArray &folder);

}  // namespace tessaly
