/*
 * Supplies the desktop's file-open dialogs to the editor as its file picker. Each pick creates a
 * self-deleting dialog, opens it without blocking, and passes the chosen paths to the caller's
 * callback when the dialog finishes, or an empty list on cancel.
 */
#include "DesktopFilePicker.h"

#include "Logging.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

#include <exception>

namespace tessaly {

namespace {

// The editor's own saved copies beside their sources are no files to open.
class HidesSavedCopies : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Directories always pass so they can still be browsed. Among files, names ending in ".1.json"
    // are dropped, so "en.1.json" is hidden and "en.json" stays. A source model that is not a
    // QFileSystemModel passes every row.
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        const QModelIndex index = sourceModel()->index(row, 0, parent);
        return !files || files->isDir(index) || !files->fileName(index).endsWith(QLatin1String(".1.json"));
    }
};

}  // namespace

void DesktopFilePicker::pickJsonFiles(Done done)
{
    auto *dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    // ARB files are JSON too; a dialog of the platform's own may show the saved copies all the same.
    dialog->setNameFilter(tr("json-files (*.json *.arb)"));
    dialog->setProxyModel(new HidesSavedCopies(dialog));
    dialog->setLabelText(QFileDialog::Accept, tr("abrir todos"));
    // The callback is moved into the lambda. With the dialog as the connection's context, the
    // connection ends when WA_DeleteOnClose frees the dialog.
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList{});
    });
    dialog->open();
}

void DesktopFilePicker::pickFolder(Done done)
{
    auto *dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setWindowTitle(tr("Open a locale folder"));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        // Only the first selected path is passed on; mid on an empty list stays empty.
        done(result == QDialog::Accepted ? dialog->selectedFiles().mid(0, 1) : QStringList{});
    });
    dialog->open();
}

void registerPlatformPlugins()
{
    try {
        FilePicker::setProvider(std::make_unique<DesktopFilePicker>());
    } catch (const std::exception &error) {
        qCWarning(lcUi) << "could not register the plug-in file_picker:" << error.what();
    }
}

}  // namespace tessaly
