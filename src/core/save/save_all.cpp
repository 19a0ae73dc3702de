#include "save_all.h"

namespace tessaly {

QString outputPathFor(const QString &sourcePath) { return sourcePath + QStringLiteral(".1.json"); }

// Placeholder until the JSON writer lands.
void saveData(const FileSet &, SharedDocuments, std::function<void(const QString &error)> done)
{
    done(QStringLiteral("Could not save: saving is not built yet"));
}

QString saveDataNow(const FileSet &, const std::vector<Document> &)
{
    return QStringLiteral("Could not save: saving is not built yet");
}

}  // namespace tessaly
