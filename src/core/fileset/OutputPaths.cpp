/*
 * Names a save's output beside its source by appending ".1.json" to both the display path and the
 * local bytes.
 */
#include "OutputPaths.h"

namespace tessaly {

QString outputPathFor(const QString &sourcePath) { return sourcePath + QStringLiteral(".1.json"); }

PickedFile outputFileFor(const PickedFile &source)
{
    return {outputPathFor(source.path), source.localPath + QByteArrayLiteral(".1.json")};
}

}  // namespace tessaly
