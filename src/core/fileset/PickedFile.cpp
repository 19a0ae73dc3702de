/*
 * Converts between a picked file's path and its local bytes through QFile's encodeName and
 * decodeName. It also turns path lists into file sets and back, keeping their order.
 */
#include "PickedFile.h"

#include <QFile>

namespace tessaly {

PickedFile PickedFile::fromPath(const QString &path) { return {path, QFile::encodeName(path)}; }

PickedFile PickedFile::fromLocalPath(const QByteArray &localPath)
{
    return {QFile::decodeName(localPath), localPath};
}

FileSet fileSetOf(const QStringList &paths)
{
    FileSet files;
    files.reserve(paths.size());
    for (const QString &path : paths)
        files.append(PickedFile::fromPath(path));
    return files;
}

QStringList pathsOf(const FileSet &files)
{
    QStringList paths;
    paths.reserve(files.size());
    for (const PickedFile &file : files)
        paths.append(file.path);
    return paths;
}

}  // namespace tessaly
