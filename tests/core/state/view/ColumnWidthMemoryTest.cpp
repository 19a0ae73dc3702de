#include "TestSupport.h"

#include "state/set/TranslationSet.h"
#include "state/view/ColumnWidthMemory.h"
#include "state/view/GridColumns.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// One session of the editor: a set, its grid and the memory of its widths,
// which live as long as the session and keep their widths in one file.
struct Session {
    explicit Session(const QString &settings)
        : memory(&set, &grid, settings)
    {
        grid.setViewportWidth(1200);
    }

    void open(const QStringList &paths)
    {
        std::vector<Document> documents;
        for (qsizetype i = 0; i < paths.size(); ++i)
            documents.push_back(test::decoded(R"({"menu": {"open": "Open"}})"));
        set.open(fileSetOf(paths), std::move(documents));
        QList<int> shown;
        for (int file = 0; file < int(paths.size()); ++file)
            shown.append(file);
        grid.setShownFiles(shown);
    }

    TranslationSet set;
    GridColumns grid;
    ColumnWidthMemory memory;
};

}  // namespace

// The widths a user gave go with the project's files into the next session,
// whatever the files' order then; another project starts with its own.
TEST(ColumnWidthMemory, AProjectsFilesKeepTheirWidthsIntoTheNextSession)
{
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath(QStringLiteral("columns.ini"));
    const QString project = QStringLiteral("/projects/app/locales/");
    const QStringList paths = {project + "en/common.json", project + "de/common.json", project + "fr/common.json"};
    {
        Session first(settings);
        first.open(paths);
        first.grid.resize(GridColumns::keyColumn, 240);
        first.grid.resize(2, 310);
    }

    Session second(settings);
    second.open({paths[2], paths[0], paths[1]});
    EXPECT_EQ(second.grid.width(0), 310) << "French, now the first file, kept its width";
    EXPECT_EQ(second.grid.width(GridColumns::keyColumn), 240);
    EXPECT_EQ(second.grid.width(1), second.grid.cellWidth()) << "English was never resized";

    second.open({QStringLiteral("/projects/other/en.json"), QStringLiteral("/projects/other/fr.json")});
    EXPECT_TRUE(second.grid.widths().isEmpty()) << "another project starts with no widths of the last one";
}
