/*
 * Starts the tessaly-cli binary as a child process and checks its exit code, standard output and
 * standard error, and what it leaves in a temporary folder. Exit code 2 marks a usage error, 1 a
 * refused set or a failed save, and 0 success. runCli gathers one run into a CliRun. The shared
 * inputs en and es come with the text that resave is expected to write for them: four-space
 * indentation and numbers kept as written.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// out and err stay empty too when the tool timed out or did not exit normally.
struct CliRun {
    int exitCode = -1;  // stays -1 when the tool was killed by a signal
    QByteArray out, err;
};

// Runs tessaly-cli in the given folder (the test's own when empty); `inChild`
// runs in the child just before the tool starts.
CliRun runCli(const QStringList &arguments, const QString &folder = {}, const std::function<void()> &inChild = {})
{
    QProcess cli;
    cli.setWorkingDirectory(folder);
    // setChildProcessModifier runs the callback in the forked child before exec, so the limits it
    // sets apply only to the tool.
    if (inChild)
        cli.setChildProcessModifier(inChild);
    cli.start(QStringLiteral(TESSALY_CLI), arguments);
    CliRun run;
    // A timeout or a crash returns the run untouched, so exitCode is -1 and no output is read.
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = cli.exitCode();
    run.out = cli.readAllStandardOutput();
    run.err = cli.readAllStandardError();
    return run;
}

// The two banner lines the tool prints on standard output, expected verbatim both when a set opens
// and when it is refused.
const QByteArray checkLines = "***************** CHECKING ***********************\n"
                              "***************** CHECKED ************************\n";

// The number is written 1.10 so that a save which reformatted it, as 1.1 say, would fail the
// comparison with enSaved.
const QByteArray en = "{\"menu\": {\"open\": \"Open\", \"n\": 1.10}}";
// The extra group holds an array with 1e2 and an empty object; esSaved expects both kept as
// written, laid out over lines.
const QByteArray es = "{\"menu\": {\"open\": \"Abrir\"}, \"extra\": [1e2, {}]}";
const QByteArray enSaved = "{\n    \"menu\": {\n        \"open\": \"Open\",\n        \"n\": 1.10\n    }\n}";
const QByteArray esSaved =
    "{\n    \"menu\": {\n        \"open\": \"Abrir\"\n    },\n    \"extra\": [\n        1e2,\n        {}\n    ]\n}";

}  // namespace

TEST(Cli, AUsageErrorExitsWithTwo)
{
    // None of these names a file with a valid command. Only check accepts a bare file, and
    // --dry-run alone is refused for resave, while the last test accepts it together with
    // --in-place.
    const QStringList calls[] = {{}, {"check"}, {"resave"}, {"frobnicate", "en.json"},
        {"check", "--in-place", "en.json"}, {"resave", "--dry-run", "en.json"}};
    for (const QStringList &arguments : calls) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("Usage: tessaly-cli")) << run.err.toStdString();
        // A usage error writes only to standard error.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(Cli, CheckSaysWhetherTheSetWouldOpenAndWritesNothing)
{
    tessaly::test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString esPath = folder.write("es.json", es);
    // fr.json holds the same groups in another order, so a check of es against it is refused at
    // group 1.
    const QString otherOrder = folder.write("fr.json", "{\"extra\": {}, \"menu\": {}}");

    const CliRun opens = runCli({"check", enPath, esPath});
    EXPECT_EQ(opens.exitCode, 0);
    EXPECT_EQ(opens.out, checkLines);
    EXPECT_EQ(opens.err, "");

    const CliRun refused = runCli({"check", esPath, otherOrder});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, checkLines);
    EXPECT_EQ(refused.err, "Not supported: the files dont match\nfr.json has \"extra\" where es.json has \"menu\" (group 1)\n");
    // check writes nothing: the folder holds only the three inputs.
    EXPECT_EQ(folder.entries(), (QStringList{"en.json", "es.json", "fr.json"}));
}

TEST(Cli, ResaveWritesEveryFileAsTheEditorDoesOrSaysWhyNot)
{
    tessaly::test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString esPath = folder.write("es.json", es);

    // Without --in-place, each file is written beside itself as name.1.json, and the input itself
    // stays as read.
    const CliRun saved = runCli({"resave", enPath, esPath});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(saved.out, checkLines);
    EXPECT_EQ(folder.read("en.json.1.json"), enSaved);
    EXPECT_EQ(folder.read("es.json.1.json"), esSaved);
    EXPECT_EQ(folder.read("en.json"), en);

    ASSERT_TRUE(QFile::remove(folder.path("es.json.1.json")));
    // A directory where es's output should go makes that save fail, so the error path is taken.
    ASSERT_TRUE(QDir(folder.root()).mkdir("es.json.1.json"));
    const CliRun failed = runCli({"resave", enPath, esPath});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Could not save " + esPath.toUtf8() + ".1.json: Is a directory; no file was changed\n")
        << "outside the current folder, the full path";
}

TEST(Cli, ASaveErrorNamesTheOutputBelowTheCurrentFolderByItsRelativePath)
{
    tessaly::test::TempFolder folder;
    QDir(folder.root()).mkpath("en");
    // mkpath here creates a directory at de's output path, so de's save is the one that fails.
    QDir(folder.root()).mkpath("de/messages.json.1.json");
    folder.write("en/messages.json", en);
    const QString dePath = folder.write("de/messages.json", en);

    const CliRun relative = runCli({"resave", "en/messages.json", "de/messages.json"}, folder.root());
    EXPECT_EQ(relative.exitCode, 1);
    EXPECT_EQ(relative.err, "Could not save de/messages.json.1.json: Is a directory; no file was changed\n");

    // Even with absolute arguments, an output below the working folder is named by its relative
    // path.
    const CliRun absolute = runCli({"resave", folder.path("en/messages.json"), dePath}, folder.root());
    EXPECT_EQ(absolute.err, "Could not save de/messages.json.1.json: Is a directory; no file was changed\n");
}

// A write past the file-size limit must fail with the usual message, not
// end the tool with SIGXFSZ.
TEST(Cli, ResaveUnderAFileSizeLimitSaysWhyInsteadOfDying)
{
    tessaly::test::TempFolder folder;
    // The 20000-character text makes the saved file far larger than the 4096-byte limit set below.
    const QString enPath = folder.write("en.json", "{\"menu\": {\"long\": \"" + QByteArray(20000, 'x') + "\"}}");
    const CliRun run = runCli({"resave", enPath}, {}, [] {
        // As a shell starts it: with the signal's default action, which a test
        // of this process may have changed, and a limit of 4 KiB.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        // Reading the limits first keeps the hard limit and lowers only the soft one, which an
        // unprivileged child may do.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.exitCode, 1) << "killed by a signal when -1";
    EXPECT_EQ(run.err, "Could not save " + enPath.toUtf8() + ".1.json: File too large; no file was changed\n");
    EXPECT_EQ(folder.entries(), QStringList{"en.json"}) << "nothing half-written is left";
}

// The editor's rules for what may be read hold here too; only a pipe, which
// a tool may wait on, is read where the editor refuses it.
TEST(Cli, ReadsOnlyRegularFilesEachOnceAndPipesForCheck)
{
    tessaly::test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString fifo = folder.path("fifo.json");
    // A named pipe with no writer: opening it for reading would block, so the tool must refuse it
    // from its type.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // "/./" names en.json by a second spelling; the tool must see that it is the same file.
    const CliRun twice = runCli({"resave", enPath, folder.root() + "/./en.json"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_TRUE(twice.err.endsWith("is picked twice\n")) << twice.err.toStdString();
    EXPECT_EQ(folder.entries(), QStringList{"en.json"}) << "nothing written";

    const CliRun fifoResave = runCli({"resave", fifo});
    EXPECT_EQ(fifoResave.exitCode, 1) << "refused at once, not waiting for a writer";
    EXPECT_TRUE(fifoResave.err.endsWith("cannot be read (it is not a regular file)\n")) << fifoResave.err.toStdString();

    QProcess shell;
    // Bash process substitution hands check a path to a pipe fed by cat; check must read it and
    // exit 0. The paths are single-quoted for the shell.
    shell.start("bash", {"-c", QStringLiteral("'%1' check <(cat '%2')").arg(TESSALY_CLI, enPath)});
    ASSERT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
}

// What is left to translate, as compilers report problems: checked line for
// line on a small set whose translations lag and break their placeholders.
TEST(Cli, CheckReportsMissingTextsAndPlaceholderProblemsWhereTheyStand)
{
    tessaly::test::TempFolder folder;
    QStringList paths;
    for (const char *name : {"en.json", "de.json", "fr.json"}) {
        QFile fixture(QStringLiteral(TESSALY_FIXTURES_DIR "/checks/") + name);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        paths.append(folder.write(name, fixture.readAll()));
    }
    const QString de = paths[1], fr = paths[2];
    const CliRun run = runCli(QStringList{"check", "--missing", "--placeholders"} + paths);
    EXPECT_EQ(run.exitCode, 1);
    // Lines follow the strings in source order (open, count, greet, title, about), and for one
    // string the files in their given order. Each names file:line:column where the string stands
    // or where it would belong.
    EXPECT_EQ(QString::fromUtf8(run.out),
        QString::fromUtf8(checkLines) + de + ":3:9: \"menu\" › \"open\": lacks {file}; has {datei} that the source does not\n"
            + fr + ":2:5: \"menu\" › \"count\": missing\n"
            + de + ":5:9: \"menu\" › \"greet\": lacks %2$d\n"
            + de + ":6:9: \"menu\" › \"title\": missing\n"
            + fr + ":2:5: \"menu\" › \"title\": missing\n"
            + fr + ":6:5: \"help\" › \"about\": missing\n");
    // The per-file summary goes to standard error; 4 of 5 strings translated gives 80%, 2 of 5
    // gives 40%.
    EXPECT_EQ(run.err, "en.json: the source, 5 strings\n"
                       "de.json: 4 of 5 (80%), 2 placeholder problems\n"
                       "fr.json: 2 of 5 (40%), 0 placeholder problems\n");

    const CliRun placeholdersOnly = runCli(QStringList{"check", "--placeholders"} + paths.mid(0, 2));
    // Without --missing only de's two placeholder problems are listed, after the two banner lines.
    EXPECT_EQ(placeholdersOnly.out.count('\n'), 2 + 2) << "the two lines and the two placeholder problems";

    const CliRun json = runCli(QStringList{"check", "--missing", "--format=json"} + paths.mid(0, 2));
    EXPECT_EQ(json.exitCode, 1);
    const QJsonArray problems = QJsonDocument::fromJson(json.out).array();
    // With en and de alone, only de's missing title is reported; for a missing string the detail
    // is empty.
    ASSERT_EQ(problems.size(), 1) << "standard output holds the JSON alone: " << json.out.toStdString();
    EXPECT_EQ(problems[0].toObject(), (QJsonObject{{"file", de}, {"line", 6}, {"column", 9}, {"group", "menu"},
                                          {"key", "title"}, {"kind", "missing"}, {"detail", ""}}));

    // Check options do not lift the refusal of a file picked twice.
    const CliRun translated = runCli({"check", "--missing", "--placeholders", paths[0], paths[0]});
    EXPECT_EQ(translated.exitCode, 1) << "the same file twice is refused as before";
    const CliRun usage = runCli({"resave", "--missing", paths[0]});
    EXPECT_EQ(usage.exitCode, 2) << "the checks belong to check";
}

// Saving into the sources from a script: with nothing edited, no file
// changes (not even its time) and the tool says so; the dry run lists what a
// save would change, here nothing, and writes nothing either.
TEST(Cli, ResaveInPlaceWithNothingEditedWritesNothingAndSaysSo)
{
    tessaly::test::TempFolder folder;
    // Two-space indentation differs from the layout the writer produces, so any rewrite would
    // change the bytes compared below.
    const QByteArray layout = "{\n  \"menu\": {\"open\": \"Open\"}\n}\n";
    const QString enPath = folder.write("en.json", layout);
    const QString esPath = folder.write("es.json", es);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(enPath).constData(), &before), 0);

    const CliRun inPlace = runCli({"resave", "--in-place", enPath, esPath});
    EXPECT_EQ(inPlace.exitCode, 0) << inPlace.err.toStdString();
    EXPECT_EQ(inPlace.out, checkLines);
    EXPECT_EQ(inPlace.err, "No file has changed: nothing was written\n");
    // The dry run reports with a different message from the real run, and likewise writes nothing.
    const CliRun dryRun = runCli({"resave", "--in-place", "--dry-run", enPath, esPath});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_EQ(dryRun.out, checkLines);
    EXPECT_EQ(dryRun.err, "No file has changed: there is nothing to write\n");

    EXPECT_EQ(folder.entries(), (QStringList{"en.json", "es.json"}));
    EXPECT_EQ(folder.read("en.json"), layout);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(enPath).constData(), &after), 0);
    // An unchanged modification time and inode show the file was neither rewritten nor replaced by
    // another.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_ino, before.st_ino);
}
