/*
 * Shows the desktop's file dialogs for exporting and importing translations and passes the chosen
 * path to the caller's callback. dialogIn makes an unparented dialog in the folder of a given
 * path, the two pick methods set its mode, filter and title, and finish wires its result to the
 * callback before opening it. installIfNone sets this picker as the provider only where none is
 * set and the application is a QApplication.
 */
#include "ExchangeDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace tessaly {

namespace {

QFileDialog *dialogIn(const QString &folderOf)
{
    auto *dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // folderOf names a file; the dialog starts in the folder holding it.
    dialog->setDirectory(QFileInfo(folderOf).absolutePath());
    return dialog;
}

void finish(QFileDialog *dialog, ExchangeFilePicker::Done done)
{
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        // An accepted dialog gives at most one path; a cancelled one gives an empty list, which is
        // how the callback tells them apart.
        done(result == QDialog::Accepted ? dialog->selectedFiles().mid(0, 1) : QStringList{});
    });
    // open() returns at once; the answer arrives only through finished.
    dialog->open();
}

}  // namespace

void DesktopExchangePicker::pickSaveFile(const QString &suggestedName, const QString &folderOf, const QString &filter,
    Done done)
{
    QFileDialog *dialog = dialogIn(folderOf);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(filter);
    dialog->selectFile(suggestedName);
    dialog->setWindowTitle(QObject::tr("Export for translation"));
    finish(dialog, std::move(done));
}

void DesktopExchangePicker::pickReturnedFile(const QString &folderOf, Done done)
{
    QFileDialog *dialog = dialogIn(folderOf);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(QObject::tr("Translations (*.xlf *.xliff *.csv)"));
    dialog->setWindowTitle(QObject::tr("Import translation"));
    finish(dialog, std::move(done));
}

void ExchangeDialogs::installIfNone()
{
    // A dialog is a widget: a window without QApplication (a test's) has none to show.
    if (!ExchangeFilePicker::provider() && qobject_cast<QApplication *>(QCoreApplication::instance()))
        ExchangeFilePicker::setProvider(std::make_unique<DesktopExchangePicker>());
}

}  // namespace tessaly
