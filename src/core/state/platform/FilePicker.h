#pragma once

#include <QStringList>

#include <functional>
#include <memory>

namespace tessaly {

// The file-open dialogs. The desktop implementation is installed at start-up;
// tests install one that returns given paths, so they drive the real load path.
class FilePicker {
public:
    using Done = std::function<void(const QStringList &paths)>;

    virtual ~FilePicker() = default;

    // Asks for several existing JSON files and calls done with their full paths
    // in the dialog's order (empty when cancelled). Must not block the event loop.
    virtual void pickJsonFiles(Done done) = 0;
    // Asks for one existing folder: done gets its full path, or nothing when cancelled.
    virtual void pickFolder(Done done) = 0;

    static FilePicker *provider();
    static void setProvider(std::unique_ptr<FilePicker> picker);
};

// Returns the given paths at once; what tests and the screenshot tool install.
class GivenPathsFilePicker : public FilePicker {
public:
    explicit GivenPathsFilePicker(QStringList paths = {}, QString folder = {})
        : m_paths(std::move(paths))
        , m_folder(std::move(folder))
    {
    }
    void setPaths(QStringList paths) { m_paths = std::move(paths); }
    void pickJsonFiles(Done done) override { done(m_paths); }
    void pickFolder(Done done) override { done(m_folder.isEmpty() ? QStringList{} : QStringList{m_folder}); }

private:
    QStringList m_paths;
    QString m_folder;
};

}  // namespace tessaly
