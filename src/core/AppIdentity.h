#pragma once

#include <QString>

namespace tessaly {

// The version the build gives, as the bottom bar shows it and --version prints it.
QString applicationVersion();

// Gives the application object its name and version; every program of the
// project calls it once it has one.
void setApplicationIdentity();

}  // namespace tessaly
