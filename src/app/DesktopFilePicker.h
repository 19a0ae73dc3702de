#pragma once

#include "state/platform/FilePicker.h"

#include <QCoreApplication>

namespace tessaly {

// The platform's file-open dialog, shown without blocking the event loop.
class DesktopFilePicker : public FilePicker {
    Q_DECLARE_TR_FUNCTIONS(DesktopFilePicker)

public:
    void pickJsonFiles(Done done) override;
    void pickFolder(Done done) override;
};

// Installs the desktop implementations of the platform interfaces. A plug-in
// that fails to register is logged, and start-up goes on.
void registerPlatformPlugins();

}  // namespace tessaly
