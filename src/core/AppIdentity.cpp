/*
 * Gives the Qt application object its name and the version the build defines as TESSALY_VERSION.
 */
#include "AppIdentity.h"

#include <QCoreApplication>

namespace tessaly {

QString applicationVersion() { return QStringLiteral(TESSALY_VERSION); }

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    QCoreApplication::setApplicationVersion(applicationVersion());
}

}  // namespace tessaly
