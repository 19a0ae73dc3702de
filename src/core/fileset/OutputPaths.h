#pragma once

#include "fileset/PickedFile.h"

#include <QString>

namespace tessaly {

// Where the document of a picked file is saved: its full path with ".1.json" appended.
QString outputPathFor(const QString &sourcePath);
PickedFile outputFileFor(const PickedFile &source);

}  // namespace tessaly
