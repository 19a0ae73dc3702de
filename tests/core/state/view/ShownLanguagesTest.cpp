// Which languages the grid shows: every file of a new set, the source
// always, the others as ticked; --show's languages for the set to come.

#include "state/view/ShownLanguages.h"

#include "state/set/TranslationSet.h"

#include "DocumentBuilder.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

std::vector<Document> documents(int count) { return std::vector<Document>(std::size_t(count)); }

QStringList listed(const ShownLanguages &languages)
{
    QStringList rows;
    for (int row = 0; row < languages.rowCount(); ++row)
        rows.append(languages.data(languages.index(row), ShownLanguages::FileNameRole).toString());
    return rows;
}

}  // namespace

TEST(ShownLanguages, ANewSetShowsEveryFileAndTheSourceStaysShown)
{
    TranslationSet set;
    ShownLanguages languages(&set);
    QAbstractItemModelTester tester(&languages, QAbstractItemModelTester::FailureReportingMode::Fatal);
    set.open(fileSetOf({"/l/en.json", "/l/de_DE.json", "/l/pt-BR.json", "/l/notes.json"}), documents(4));
    EXPECT_EQ(languages.shownFiles(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(languages.languageNames(), (QStringList{"English", "German (Germany)", "Portuguese (Brazil)", ""}));

    languages.setShown(0, false);
    languages.setShown(2, false);
    EXPECT_EQ(languages.shownFiles(), (QList<int>{0, 1, 3})) << "the source cannot be hidden";
    EXPECT_EQ(languages.hiddenCount(), 1);
    EXPECT_FALSE(languages.data(languages.index(2), ShownLanguages::ShownRole).toBool());

    // The filter looks at names and languages alike.
    languages.setFilter("brazil");
    EXPECT_EQ(listed(languages), QStringList{"pt-BR.json"});
    languages.setFilter("DE");
    EXPECT_EQ(listed(languages), QStringList{"de_DE.json"});
    languages.setFilter({});

    // A file added by hand shows; another set starts with every file shown.
    set.join(fileSetOf({"/l/fr.json"}), documents(1));
    EXPECT_EQ(languages.shownFiles(), (QList<int>{0, 1, 3, 4}));
    languages.showAll();
    EXPECT_EQ(languages.hiddenCount(), 0);
    languages.setShown(1, false);
    set.open(fileSetOf({"/m/en.json", "/m/de.json"}), documents(2));
    EXPECT_EQ(languages.shownFiles(), (QList<int>{0, 1}));
}

TEST(ShownLanguages, TheLanguagesAskedForAtStartShowWithTheSourceInAnySpelling)
{
    TranslationSet set;
    ShownLanguages languages(&set);
    languages.showOnly({"de-DE", "fr_FR"});
    set.open(fileSetOf({"/l/en.json", "/l/de_DE.json", "/l/fr-FR.json", "/l/fr.json", "/l/it.json"}), documents(5));
    EXPECT_EQ(languages.shownFiles(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(languages.hiddenCount(), 2);
    // They are asked for once: the next set shows every file.
    set.open(fileSetOf({"/l/en.json", "/l/it.json"}), documents(2));
    EXPECT_EQ(languages.shownFiles(), (QList<int>{0, 1}));
}

// What follows the languages shown reads models of the set: it hears of a
// change of the files only once every model took the new ones, though the
// languages were built, and heard of the set, first.
TEST(ShownLanguages, AChangeOfTheFilesIsAnnouncedOnceTheSetHasAnnouncedItAll)
{
    TranslationSet set;
    ShownLanguages languages(&set);
    QStringList heard;
    QObject::connect(&languages, &ShownLanguages::shownChanged, [&] {
        heard.append(QStringLiteral("shown %1").arg(languages.shownFiles().size()));
    });
    QObject::connect(&set, &TranslationSet::documentsReplaced, [&] { heard.append("replaced"); });
    QObject::connect(&set, &TranslationSet::filesJoined, [&] { heard.append("joined"); });
    QObject::connect(&set, &TranslationSet::filesReordered, [&] { heard.append("reordered"); });

    set.open(fileSetOf({"/l/en.json", "/l/de.json"}), documents(2));
    set.join(fileSetOf({"/l/fr.json"}), documents(1));
    set.reorderFiles({0, 2, 1});
    languages.setShown(2, false);
    set.drop();
    EXPECT_EQ(heard, (QStringList{"replaced", "shown 2", "joined", "shown 3", "reordered", "shown 3", "shown 2",
                         "replaced", "shown 0"}));
}
