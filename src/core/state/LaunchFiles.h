#pragma once

#include <QStringList>

namespace tessaly {

// Files the editor was started with (a file manager's "Open with" passes
// them on the command line). The screen opens them once, when first shown.
void setLaunchFiles(const QStringList &paths);
QStringList takeLaunchFiles();

}  // namespace tessaly
