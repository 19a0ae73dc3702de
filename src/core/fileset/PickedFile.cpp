#include "PickedFile.h"

namespace tessaly {

QString displayName(const QString &path)
{
    const qsizetype backslash = path.lastIndexOf(QLatin1Char('\\'));
    return backslash < 0 ? path : path.mid(backslash + 1);
}

}  // namespace tessaly
