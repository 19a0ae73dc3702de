#pragma once

#include <QByteArray>
#include <QString>

namespace tessaly {

// Writes the bytes to a new file beside `localPath`, syncs them to disk and
// only then renames it over `localPath`: a failure at any point leaves an
// older file there whole and no temporary file behind. An existing file
// keeps its permissions; one that is not writable is not replaced.
// Returns why the write failed, in the system's words, or an empty text.
QString writeAtomically(const QByteArray &localPath, const QByteArray &bytes);

}  // namespace tessaly
