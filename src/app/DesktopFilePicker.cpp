#include "DesktopFilePicker.h"

#include <QFileDialog>

#include <cstdio>
#include <exception>

namespace tessaly {

void DesktopFilePicker::pickJsonFiles(Done done)
{
    auto *dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(QStringLiteral("json-files (*.json)"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("abrir todos"));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList{});
    });
    dialog->open();
}

void registerPlatformPlugins()
{
    try {
        FilePicker::setProvider(std::make_unique<DesktopFilePicker>());
    } catch (const std::exception &error) {
        std::printf("Could not register the plug-in file_picker: %s\n", error.what());
        std::fflush(stdout);
    }
}

}  // namespace tessaly
