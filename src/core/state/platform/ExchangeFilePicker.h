#pragma once

#include "state/platform/FilePicker.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tessaly {

// The dialogs of the exchange with translators: where an export is saved,
// and which returned file is imported. As FilePicker: the desktop one is
// installed at start-up, tests install one that gives paths.
class ExchangeFilePicker {
public:
    using Done = FilePicker::Done;

    virtual ~ExchangeFilePicker() = default;

    // Asks where to save a file, offering `suggestedName` in the folder of
    // `folderOf` and files of the `filter` ("XLIFF (*.xlf)"); done gets the
    // full path, or nothing when cancelled. Must not block the event loop.
    virtual void pickSaveFile(const QString &suggestedName, const QString &folderOf, const QString &filter,
        Done done) = 0;
    // Asks for one existing XLIFF or CSV file: done gets its full path, or nothing.
    virtual void pickReturnedFile(const QString &folderOf, Done done) = 0;

    static ExchangeFilePicker *provider();
    static void setProvider(std::unique_ptr<ExchangeFilePicker> picker);
};

// Gives the paths set beforehand at once; what tests install.
class GivenExchangePaths : public ExchangeFilePicker {
public:
    void setSavePath(QString path) { m_savePath = std::move(path); }
    void setReturnedPath(QString path) { m_returnedPath = std::move(path); }
    void pickSaveFile(const QString &, const QString &, const QString &, Done done) override
    {
        done(m_savePath.isEmpty() ? QStringList{} : QStringList{m_savePath});
    }
    void pickReturnedFile(const QString &, Done done) override
    {
        done(m_returnedPath.isEmpty() ? QStringList{} : QStringList{m_returnedPath});
    }

private:
    QString m_savePath;
    QString m_returnedPath;
};

}  // namespace tessaly
