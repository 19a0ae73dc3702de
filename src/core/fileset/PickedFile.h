#pragma once

#include "fileset/DisplayNames.h"

#include <QList>
#include <QString>

namespace tessaly {

// A file picked in the open dialog; only its full path is used.
struct PickedFile {
    QString path;
    friend bool operator==(const PickedFile &, const PickedFile &) = default;
};

using FileSet = QList<PickedFile>;

}  // namespace tessaly
