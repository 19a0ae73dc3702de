/*
 * Keeps one process-wide ExchangeFilePicker. setProvider takes ownership and destroys any earlier
 * one; provider returns the installed one, or null while none is installed.
 */
#include "ExchangeFilePicker.h"

namespace tessaly {

namespace {

std::unique_ptr<ExchangeFilePicker> &installedProvider()
{
    static std::unique_ptr<ExchangeFilePicker> picker;
    return picker;
}

}  // namespace

ExchangeFilePicker *ExchangeFilePicker::provider() { return installedProvider().get(); }

void ExchangeFilePicker::setProvider(std::unique_ptr<ExchangeFilePicker> picker)
{
    installedProvider() = std::move(picker);
}

}  // namespace tessaly
