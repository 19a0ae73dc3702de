#pragma once

#include <QString>
#include <QStringList>

namespace tessaly {

// The name shown for a file: the part of its path after the last separator,
// a slash or a backslash, or the whole path when it has none. Separators at
// the end stay with the part before them ("en.json/").
QString displayName(const QString &path);

// The names shown for the files of one set, in the same order. A name that
// two files would share grows to the shortest tail of each path that tells
// it from the others ("en/messages.json", "de/messages.json"); a path that
// is all tail of another shows whole.
QStringList displayNames(const QStringList &paths);

}  // namespace tessaly
