#pragma once

// English, Russian and Japanese, each with i18next plurals and an ICU
// message: Russian lacks "many" of "items" and "few", "many" of the
// message; Japanese holds "one" of "items", which it does not use, and
// only the "other" of "files".

#include "StateTestSupport.h"
#include "TestSupport.h"

#include <QFile>

namespace tessaly::test {

struct PluralWindowSet {
    TempFolder folder;
    MyHomePageState state;
    QStringList paths;

    PluralWindowSet()
    {
        for (const char *name : {"en.json", "ru.json", "ja.json"})
            paths.append(folder.write(name, fixture(name)));
        StdoutCapture capture;
        openFromDisk(state, paths);
    }

    static QByteArray fixture(const QString &name)
    {
        QFile file(QStringLiteral(TESSALY_FIXTURES_DIR "/pluralwin/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    GroupListModel &model() const { return *state.list()->model(); }

    // The row of the string, its group opened.
    int rowOf(const QString &key)
    {
        const int row = state.list()->revealRow(0, {key});
        return row;
    }

    QVariantList notesOf(const QString &key)
    {
        return model().data(model().index(rowOf(key)), GroupListModel::CellNotesRole).toList();
    }
};

}  // namespace tessaly::test
