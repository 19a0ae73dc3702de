/*
 * Holds the installed picker in a function-local static: provider() gives null until setProvider()
 * installs one, and each install destroys the one before.
 */
#include "FilePicker.h"

namespace tessaly {

namespace {

std::unique_ptr<FilePicker> &installedProvider()
{
    static std::unique_ptr<FilePicker> picker;
    return picker;
}

}  // namespace

FilePicker *FilePicker::provider() { return installedProvider().get(); }

void FilePicker::setProvider(std::unique_ptr<FilePicker> picker) { installedProvider() = std::move(picker); }

}  // namespace tessaly
