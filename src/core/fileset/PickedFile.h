#pragma once

#include "fileset/DisplayNames.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tessaly {

// A file picked in the open dialog, given on the command line or dropped
// onto the window. Its full path is all that is used: `path` to show and to
// name it in messages, `localPath` (the system's own bytes for the same
// path) to open and to write beside it. The two differ only for a name that
// is not valid in the local encoding, which `path` can only approximate.
struct PickedFile {
    QString path;
    QByteArray localPath;

    static PickedFile fromPath(const QString &path);
    static PickedFile fromLocalPath(const QByteArray &localPath);

    friend bool operator==(const PickedFile &a, const PickedFile &b) { return a.localPath == b.localPath; }
};

using FileSet = QList<PickedFile>;

FileSet fileSetOf(const QStringList &paths);
QStringList pathsOf(const FileSet &files);

}  // namespace tessaly
