// A locale folder opened as a project: which files it finds, in which
// namespaces, which one is the source, and that each set opens through the
// real load path and saves back to the bytes it was read from.
#include "index/SetIndex.h"
#include "load/FileSetLoader.h"
#include "project/Project.h"
#include "project/SourceLanguage.h"
#include "save/save_all.h"

#include "TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace tessaly;

namespace {

// The trailing slash lets a fixture's folder name be appended directly, as in fixtures + c.folder.
const QString fixtures = QStringLiteral(TESSALY_FIXTURES_DIR "/projects/");

// Each namespace as its name and its files' paths below the folder, source first.
std::map<QString, QStringList> layoutOf(const Project &project)
{
    // A std::map orders the namespaces by name, so the comparison does not depend on the order
    // findProject lists them in. Within a namespace the list keeps the project's own file order,
    // which is where the tests look for the source coming first.
    std::map<QString, QStringList> layout;
    for (const ProjectNamespace &space : project.namespaces) {
        // operator[] creates the entry, so a namespace with no files would still show up, as a
        // name with an empty list.
        QStringList &files = layout[space.name];
        // Each path is made relative to the project folder. For example,
        // <fixtures>/namespaces/en/common.json becomes en/common.json, the form the expected
        // layouts are written in.
        for (const ProjectFile &file : space.files)
            files.append(QDir(project.folder.path).relativeFilePath(file.file.path));
    }
    return layout;
}

// Copies a fixture folder, so that saving beside its files leaves the sources alone.
QString copyOf(const QString &fixture, const test::TempFolder &into)
{
    // Only files are returned, including those in nested folders such as
    // _locales/en/messages.json. Folders are not returned, so each one is created through mkpath
    // before its file is copied.
    QDirIterator files(fixtures + fixture, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // The copy keeps the fixture's name as its top folder. For example,
        // …/projects/extension/_locales/en/messages.json goes to
        // into.path("extension/_locales/en/messages.json").
        const QString target = into.path(fixture + '/' + QDir(fixtures + fixture).relativeFilePath(source));
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy does not overwrite an existing file, so each caller passes a fresh
        // TempFolder.
        EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
    // The copy's root is what the caller opens as the project.
    return into.path(fixture);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A file that fails to open is recorded as a test failure, and the comparison goes on with
    // whatever readAll returns.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

}  // namespace

// Each case names a fixture folder and gives its expected layout: namespaces by name, each with
// its files source first. It also gives leftOut, the files the folder holds that are not taken as
// translations, as in "stray" with package.json and the .1.json copies.
TEST(Project, FindsEachLayoutsFilesAndPutsTheSourceFirst)
{
    const struct {
        const char *folder;
        std::map<QString, QStringList> layout;
        QStringList leftOut;
    } cases[] = {
        // Arabic sorts first; English is the source all the same.
        {"two-level", {{"", {"en.json", "ar.json", "de.json", "fr.json"}}}, {}},
        // One language spelt twice is two files; a namespace in a folder of its own.
        {"namespaces",
            {{"admin/users", {"en/admin/users.json", "de/admin/users.json"}},
                {"common",
                    {"en/common.json", "de/common.json", "nb-NO/common.json", "pt-BR/common.json",
                        "pt_BR/common.json"}}},
            {}},
        {"stray", {{"", {"en.json", "es.json"}}}, {"en.json.1.json", "es.json.1.json", "package.json", "percentages.json"}},
        // No plain en: the first English file leads, the others follow by their tags.
        {"spellings",
            {{"",
                {"en-GB.json", "ang.json", "ca@valencia.json", "de_DE.json", "en_US.json", "es_419.json", "pt-BR.json",
                    "pt_PT.json", "sr_Latn.json", "vls.json", "zh-Hans.json"}}},
            {}},
        {"named",
            {{"common", {"common.en.json", "common.de.json"}},
                {"errors", {"errors.en.json", "errors.de.json", "errors.fr.json"}}},
            {}},
        {"flat", {{"", {"en.json", "ab.json", "de.json"}}}, {}},
        {"mixed", {{"app", {"app_en.json", "app_de.json", "app_fr.json"}}}, {}},
        {"arb", {{"intl", {"intl_en.arb", "intl_de.arb", "intl_pt_BR.arb"}}}, {}},
        {"extension",
            {{"messages",
                {"_locales/en/messages.json", "_locales/de/messages.json", "_locales/es_419/messages.json"}}},
            {}},
    };
    // An empty error means the layout was recognised. Streaming c.folder into each check tells
    // which fixture failed.
    for (const auto &c : cases) {
        const Project project = findProject(PickedFile::fromPath(fixtures + c.folder));
        EXPECT_EQ(project.error, QString()) << c.folder;
        EXPECT_EQ(layoutOf(project), c.layout) << c.folder;
        EXPECT_EQ(project.leftOut, c.leftOut) << c.folder;
    }
}

// Names read the way that puts more files in languages CLDR knows; a
// prefix that all share before a namespace each.
TEST(Project, ReadsTheLanguageOfEveryNameTheWayTheFolderSpellsThem)
{
    // Each case lists only file names. Every file is written as "{}", so what decides the layout
    // is the names and folders alone, never the contents.
    const struct {
        const char *name;
        QStringList files;
        std::map<QString, QStringList> layout;
    } cases[] = {
        {"a prefix that is no language", {"app_en.arb", "app_de.arb"}, {{"app", {"app_en.arb", "app_de.arb"}}}},
        {"one file with a prefix", {"app_en.arb"}, {{"app", {"app_en.arb"}}}},
        {"regions of one language", {"de_AT.json", "de_CH.json"}, {{"", {"de_AT.json", "de_CH.json"}}}},
        {"a language and its regions", {"de.json", "de_AT.json"}, {{"", {"de.json", "de_AT.json"}}}},
        {"a namespace and a region", {"app_pt_BR.json", "app_en.json"}, {{"app", {"app_en.json", "app_pt_BR.json"}}}},
        {"namespaces after an underscore", {"menu_en.json", "menu_de.json", "errors_en.json"},
            {{"errors", {"errors_en.json"}}, {"menu", {"menu_en.json", "menu_de.json"}}}},
        {"a prefix that is a language, of no region EN", {"my_en.json", "my_de.json"},
            {{"my", {"my_en.json", "my_de.json"}}}},
        {"a language CLDR does not know", {"en.json", "qya.json"}, {{"", {"en.json", "qya.json"}}}},
        {"a file named for its folder's language", {"en/en.json", "de/de.json"}, {{"", {"en/en.json", "de/de.json"}}}},
        {"a folder CLDR does not know, vouched for", {"en/app.json", "qya/app.json"},
            {{"app", {"en/app.json", "qya/app.json"}}}},
        {"a folder that is no language", {"en/app.json", "app/index.json"}, {{"app", {"en/app.json"}}}},
    };
    for (const auto &c : cases) {
        test::TempFolder folder;
        for (const QString &file : c.files) {
            // For a nested name such as en/en.json this creates en first. For a plain name the
            // path is ".", the temporary root itself.
            QDir(folder.root()).mkpath(QFileInfo(file).path());
            folder.write(file, "{}");
        }
        const Project project = findProject(PickedFile::fromPath(folder.root()));
        EXPECT_EQ(project.error, QString()) << c.name;
        EXPECT_EQ(layoutOf(project), c.layout) << c.name;
    }
}

TEST(Project, AFolderWhoseLayoutCannotBeToldSaysWhatItFoundAndWhatIsExpected)
{
    // This suffix ends the error whenever nothing was found. The mixed case, where both files and
    // folders are found, has its own wording without it.
    const QString expected = "; expected files named for their language (en.json, de_DE.json, common.en.json, "
                             "app_en.arb) or folders named for it (en/common.json, _locales/en/messages.json)";
    // %1 in each error stands for the folder's own name. That name is filled in below, because a
    // temporary folder is named differently on each run.
    const struct {
        const char *name;
        QStringList files;
        QString error;
    } cases[] = {
        {"empty", {}, "Not supported: no translation files found in %1: it is empty" + expected},
        {"other files", {"package.json", "README.md", "src/app.js"},
            "Not supported: no translation files found in %1: it holds 2 files (README.md, package.json) and "
            "1 folder (src/)" + expected},
        {"many files", {"a.json", "b.json", "c.json", "d.json", "e.json"},
            "Not supported: no translation files found in %1: it holds 5 files (a.json, b.json, c.json and 2 more)"
                + expected},
        {"both files and folders", {"en.json", "de.json", "fr/app.json"},
            "Not supported: %1 holds both files named for their language (de.json, en.json) and folders named "
            "for theirs (fr/); expected one or the other"},
    };
    for (const auto &c : cases) {
        test::TempFolder folder;
        for (const QString &file : c.files) {
            QDir(folder.root()).mkpath(QFileInfo(file).path());
            folder.write(file, "{}");
        }
        // The folder is given with a trailing slash, and the error is still expected to name the
        // folder itself rather than an empty last part.
        const Project project = findProject(PickedFile::fromPath(folder.root() + "/"));
        EXPECT_EQ(project.error, c.error.arg(QDir(folder.root()).dirName())) << c.name;
        // A folder that is refused yields no namespaces at all, not just an error beside a partial
        // layout.
        EXPECT_TRUE(project.namespaces.empty()) << c.name;
    }
}

// An empty string from chooseSource means the choice was accepted. The chosen language moves to
// the front of every namespace and the rest keep their order: en, de, nb-NO, pt-BR, pt_BR becomes
// de, en, nb-NO, pt-BR, pt_BR.
TEST(Project, TheUserChoosesTheSourceByItsLanguage)
{
    Project project = findProject(PickedFile::fromPath(fixtures + "namespaces"));
    EXPECT_EQ(chooseSource(project, u"de"), QString());
    EXPECT_EQ(layoutOf(project)["common"],
        (QStringList{"de/common.json", "en/common.json", "nb-NO/common.json", "pt-BR/common.json", "pt_BR/common.json"}))
        << "the others keep their order";
    EXPECT_EQ(layoutOf(project)["admin/users"], (QStringList{"de/admin/users.json", "en/admin/users.json"}));

    // pt_BR exists in common but not in admin/users. The choice is refused because one namespace
    // lacks it, and the error lists the languages that namespace does have.
    EXPECT_EQ(chooseSource(project, u"pt_BR"), "Not supported: no file is in pt_BR (admin/users has de, en)");
    EXPECT_EQ(layoutOf(project)["common"].front(), "de/common.json") << "a refused choice changes nothing";
    EXPECT_EQ(chooseSource(project, u"klingon"),
        "Not supported: \"klingon\" is no language tag (such as de, pt-BR or zh-Hans)");

    // In spellings, "pt" matches pt-BR.json, the first of the pt files in the list, ahead of
    // pt_PT.json. "sr-latn" matches sr_Latn.json despite the different case and separator.
    Project regions = findProject(PickedFile::fromPath(fixtures + "spellings"));
    EXPECT_EQ(chooseSource(regions, u"pt"), QString());
    EXPECT_EQ(layoutOf(regions)[""].front(), "pt-BR.json") << "a language alone picks its first region";
    EXPECT_EQ(chooseSource(regions, u"sr-latn"), QString());
    EXPECT_EQ(layoutOf(regions)[""].front(), "sr_Latn.json");

    // chooseSource also works on a plain FileSet, reading each language from a file name or, for
    // /l/de/app.json, from its folder. A refused choice lists the languages it found, sorted.
    FileSet byName = fileSetOf({"/l/en.json", "/l/fr.json", "/l/de/app.json"});
    EXPECT_EQ(chooseSource(byName, u"de"), QString());
    EXPECT_EQ(pathsOf(byName), (QStringList{"/l/de/app.json", "/l/en.json", "/l/fr.json"}));
    EXPECT_EQ(chooseSource(byName, u"it"), "Not supported: no file is in it (their names tell the languages de, en, fr)");
}

TEST(Project, TheWindowMovesAFileToTheFirstColumnAndNamesEachLanguage)
{
    // The source index moves to the front and the others keep their order: (4, 2) gives 2, 0, 1,
    // 3. A source of 0 leaves the order unchanged.
    EXPECT_EQ(orderWithSourceFirst(4, 2), (std::vector<std::size_t>{2, 0, 1, 3}));
    EXPECT_EQ(orderWithSourceFirst(3, 0), (std::vector<std::size_t>{0, 1, 2}));
    // The language is read from the file name, the folder (nb-NO) or the part after a prefix
    // (intl_pt_BR). A path with no language, such as package.json, gives an empty name.
    EXPECT_EQ(languageNameOf("/app/locales/de_DE.json"), "German (Germany)");
    EXPECT_EQ(languageNameOf("/app/locales/nb-NO/common.json"), "Norwegian Bokmål (Norway)");
    EXPECT_EQ(languageNameOf("/app/l10n/intl_pt_BR.arb"), "Portuguese (Brazil)");
    EXPECT_EQ(languageNameOf("/app/package.json"), QString());
}

// Each set opens as a folder's sets open, matched by key, and a save writes
// back the bytes each file was read from.
TEST(Project, EveryNamespaceOpensThroughTheLoadAndSavesBackToItsBytes)
{
    // Each fixture is copied into a fresh temporary folder, so the saves below write beside the
    // copies and never beside the fixtures.
    for (const char *fixture : {"two-level", "namespaces", "stray", "spellings", "named", "flat", "mixed", "arb", "extension"}) {
        test::TempFolder into;
        const Project project = findProject(PickedFile::fromPath(copyOf(fixture, into)));
        ASSERT_EQ(project.error, QString()) << fixture;
        for (const ProjectNamespace &space : project.namespaces) {
            const LoadedFileSet loaded = loadNamespace(space);
            ASSERT_EQ(loaded.error, QString()) << fixture << " " << space.name.toStdString();
            // Every file of a namespace loads as one document; ASSERT stops here so that a
            // mismatch is not hidden by the byte comparison.
            ASSERT_EQ(loaded.documents.size(), space.files.size()) << fixture;
            // An empty string means every document was saved.
            ASSERT_EQ(saveDataNow(loaded.files, loaded.documents), QString()) << fixture;
            for (const PickedFile &file : loaded.files)
                EXPECT_EQ(contentOf(outputPathFor(file.path)), contentOf(file.path)) << file.path.toStdString();
        }
    }
}

// What the grid lists of each shape of file: strings with no group first,
// none of what an ARB file or a message keeps beside its texts.
TEST(Project, EachShapeOfFileListsItsStrings)
{
    // Each section reads "top:" for strings with no group, or the group's key followed by a colon,
    // then each string's own key in order. For example, two-level gives "menu: open save".
    const struct {
        const char *folder;
        std::vector<std::string> sections;
    } cases[] = {
        {"flat", {"top: languageName greeting farewell"}},
        {"mixed", {"top: title subtitle", "menu: open share", "errors: offline"}},
        {"arb", {"top: appTitle photoCount greeting"}},
        {"extension", {"top: extName savedTabs"}},
        {"two-level", {"menu: open save", "help: about"}},
    };
    for (const auto &c : cases) {
        const Project project = findProject(PickedFile::fromPath(fixtures + c.folder));
        // Every fixture here has exactly one namespace. The ASSERT ends the case before front()
        // could be called on an empty list.
        ASSERT_EQ(project.namespaces.size(), 1u) << c.folder;
        const LoadedFileSet loaded = loadNamespace(project.namespaces.front());
        ASSERT_EQ(loaded.error, QString()) << c.folder;
        SetIndex index;
        index.build(&loaded.documents, projectMatching);
        std::vector<std::string> sections;
        for (std::size_t group = 0; group < index.groupCount(); ++group) {
            std::string line = index.isTopLevel(group) ? "top:" : index.groupKey(group) + ':';
            for (std::size_t string = 0; string < index.stringCount(group); ++string)
                line += ' ' + index.stringPath(group, string).back();
            sections.push_back(line);
        }
        EXPECT_EQ(sections, c.sections) << c.folder;
    }
}
