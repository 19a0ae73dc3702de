#pragma once

#include <QList>
#include <QString>

namespace tessaly {

// A file picked in the open dialog; only its full path is used.
struct PickedFile {
    QString path;
    friend bool operator==(const PickedFile &, const PickedFile &) = default;
};

using FileSet = QList<PickedFile>;

// The name shown for a file: the part after its last backslash, or the whole
// path when it has none. A forward slash does not separate.
QString displayName(const QString &path);

}  // namespace tessaly
