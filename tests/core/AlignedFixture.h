#pragma once

// The three files of a source ahead of its translations (tests/fixtures/
// aligned), with nested strings, opened by key in a state, and ways to read
// the grid and to type as a user would.
#include "save/JsonWriter.h"
#include "StateTestSupport.h"

#include "TestSupport.h"
#include "state/notices/Notices.h"

#include <QFile>
#include <QSignalSpy>

#include <functional>

namespace tessaly::test {

inline QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(TESSALY_FIXTURES_DIR "/aligned/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The three files copied into a temporary folder, and the state that opens them.
struct AlignedSet {
    TempFolder folder;
    MyHomePageState state;
    QStringList messages;

    AlignedSet()
    {
        QObject::connect(state.notices(), &Notices::messageShown, [this](const QString &text) { messages.append(text); });
    }

    QString path(const QString &name) { return folder.write(name, fixture(name)); }

    void load(const std::function<void()> &start)
    {
        StdoutCapture capture;  // the check's diagnostic lines
        QSignalSpy finished(state.loader(), &LoadController::loadFinished);
        start();
        ASSERT_TRUE(waitForSignal(finished));
    }

    // Opens the files strictly, which refuses them, then as "Open anyway" does.
    void openAnyway(const QStringList &names)
    {
        QStringList paths;
        for (const QString &name : names)
            paths.append(path(name));
        QSignalSpy offered(state.loader(), &LoadController::openAnywayOffered);
        load([&] { state.loader()->openFiles(paths); });
        ASSERT_FALSE(state.set()->isOpen());
        ASSERT_EQ(offered.count(), 1);
        load([&] { state.loader()->openAnyway(); });
        ASSERT_TRUE(state.set()->isOpen());
    }

    // Every row of the list: "H:group" or "S:key|cell|cell|..." ("-" for a missing cell).
    QStringList rows()
    {
        GroupListModel &model = *state.list()->model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row);
            const int kind = model.data(at, GroupListModel::KindRole).toInt();
            if (kind == GroupListModel::Header) {
                rows.append("H:" + model.data(at, GroupListModel::GroupKeyRole).toString());
            } else if (kind == GroupListModel::String) {
                QStringList cells{model.data(at, GroupListModel::StringKeyRole).toString()};
                for (const QVariant &cell : model.data(at, GroupListModel::CellsRole).toList())
                    cells.append(cell.isNull() ? "-" : cell.toString());
                rows.append("S:" + cells.join('|'));
            }
        }
        return rows;
    }

    void expandAll()
    {
        for (int g = 0; g < state.list()->model()->groupCount(); ++g)
            state.list()->toggleGroup(g);
    }

    // Types the texts into the edit sheet of the string and saves them.
    void type(int groupIndex, const QStringList &path, const QStringList &texts)
    {
        state.editController()->open(groupIndex, path);
        for (qsizetype i = 0; i < texts.size(); ++i)
            state.sheetFields()->valueControllerList()[i]->setText(texts[i]);
        state.editController()->save();
    }

    QByteArray saved(int file) { return encodeDocument((*state.set()->documents())[std::size_t(file)]); }
};


}  // namespace tessaly::test
