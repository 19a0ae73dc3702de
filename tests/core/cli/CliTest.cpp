/*
 * Runs the tessaly-cli executable as a child process and checks its exit code, its standard output
 * and error byte for byte, and the files it leaves behind. The commands covered are check, resave,
 * export and import. The exit code is 2 for a usage error, 1 when a set is refused, a problem is
 * reported or a save fails, and 0 otherwise. Most tests write their inputs into a TempFolder;
 * others run inside fixture folders under TESSALY_FIXTURES_DIR, giving relative paths.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// When exitCode is -1, out and err are also empty, because runCli returns before it reads them.
struct CliRun {
    int exitCode = -1;  // stays -1 when the tool was killed by a signal
    QByteArray out, err;
};

// Runs tessaly-cli in the given folder (the test's own when empty); `inChild`
// runs in the child just before the tool starts.
CliRun runCli(const QStringList &arguments, const QString &folder = {}, const std::function<void()> &inChild = {})
{
    QProcess cli;
    // With an empty folder the child keeps this process's working directory. That directory is
    // outside every TempFolder, so reports there name files by full path.
    cli.setWorkingDirectory(folder);
    // QProcess calls the modifier in the child after the fork and before the tool is executed, so
    // limits and signal settings apply only to the tool.
    if (inChild)
        cli.setChildProcessModifier(inChild);
    cli.start(QStringLiteral(TESSALY_CLI), arguments);
    CliRun run;
    // A timeout, a crash or a signal all leave exitCode at -1. A test that expects 1 can therefore
    // tell a refusal from a killed tool.
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = cli.exitCode();
    run.out = cli.readAllStandardOutput();
    run.err = cli.readAllStandardError();
    return run;
}

// These two lines lead standard output whenever the tool gets as far as reading a set. When
// standard output carries data (export, --format=json), they lead standard error instead.
const QByteArray checkLines = "***************** CHECKING ***********************\n"
                              "***************** CHECKED ************************\n";

// en holds a number written as "1.10", and es holds "1e2", an empty object, and a top-level member
// that en lacks.
const QByteArray en = "{\"menu\": {\"open\": \"Open\", \"n\": 1.10}}";
const QByteArray es = "{\"menu\": {\"open\": \"Abrir\"}, \"extra\": [1e2, {}]}";
// The saved layout indents by four spaces, puts each member on its own line, keeps each number as
// it was written, writes the empty object as "{}", and ends without a newline.
const QByteArray enSaved = "{\n    \"menu\": {\n        \"open\": \"Open\",\n        \"n\": 1.10\n    }\n}";
const QByteArray esSaved =
    "{\n    \"menu\": {\n        \"open\": \"Abrir\"\n    },\n    \"extra\": [\n        1e2,\n        {}\n    ]\n}";

}  // namespace

TEST(Cli, AUsageErrorExitsWithTwo)
{
    // The list covers no arguments, a command without files, an unknown command, --in-place given
    // to check, and --dry-run without --in-place. Since nothing reaches standard output, the
    // arguments are judged before any file is read.
    const QStringList calls[] = {{}, {"check"}, {"resave"}, {"frobnicate", "en.json"},
        {"check", "--in-place", "en.json"}, {"resave", "--dry-run", "en.json"}};
    for (const QStringList &arguments : calls) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("Usage: tessaly-cli")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(Cli, CheckSaysWhetherTheSetWouldOpenAndWritesNothing)
{
    tessaly::test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString esPath = folder.write("es.json", es);
    const QString otherOrder = folder.write("fr.json", "{\"extra\": {}, \"menu\": {}}");

    const CliRun opens = runCli({"check", enPath, esPath});
    EXPECT_EQ(opens.exitCode, 0);
    EXPECT_EQ(opens.out, checkLines);
    EXPECT_EQ(opens.err, "");

    // es and fr hold the same two groups in the other order, so the set is refused at the first
    // group (counted from 1). The files are named without their folder.
    const CliRun refused = runCli({"check", esPath, otherOrder});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, checkLines);
    EXPECT_EQ(refused.err, "Not supported: the files dont match\nfr.json has \"extra\" where es.json has \"menu\" (group 1)\n");
    // Only the three inputs remain, so neither run wrote a file.
    EXPECT_EQ(folder.entries(), (QStringList{"en.json", "es.json", "fr.json"}));
}

TEST(Cli, ResaveWritesEveryFileAsTheEditorDoesOrSaysWhyNot)
{
    tessaly::test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString esPath = folder.write("es.json", es);

    // resave writes each file's copy beside it as "<name>.1.json" and leaves the input as it was.
    const CliRun saved = runCli({"resave", enPath, esPath});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(saved.out, checkLines);
    EXPECT_EQ(folder.read("en.json.1.json"), enSaved);
    EXPECT_EQ(folder.read("es.json.1.json"), esSaved);
    EXPECT_EQ(folder.read("en.json"), en);

    // Putting a directory where es's copy goes makes that save fail. The tool then reports that no
    // file was changed and exits with 1.
    ASSERT_TRUE(QFile::remove(folder.path("es.json.1.json")));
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
    // Inside the working folder, the directory in de's output place makes its save fail.
    QDir(folder.root()).mkpath("de/messages.json.1.json");
    folder.write("en/messages.json", en);
    const QString dePath = folder.write("de/messages.json", en);

    // Both the relative and the absolute spelling of the inputs lead to the same relative name in
    // the message.
    const CliRun relative = runCli({"resave", "en/messages.json", "de/messages.json"}, folder.root());
    EXPECT_EQ(relative.exitCode, 1);
    EXPECT_EQ(relative.err, "Could not save de/messages.json.1.json: Is a directory; no file was changed\n");

    const CliRun absolute = runCli({"resave", folder.path("en/messages.json"), dePath}, folder.root());
    EXPECT_EQ(absolute.err, "Could not save de/messages.json.1.json: Is a directory; no file was changed\n");
}

// A write past the file-size limit must fail with the usual message, not
// end the tool with SIGXFSZ.
TEST(Cli, ResaveUnderAFileSizeLimitSaysWhyInsteadOfDying)
{
    tessaly::test::TempFolder folder;
    // 20000 characters make sure the saved copy passes the 4 KiB limit set below.
    const QString enPath = folder.write("en.json", "{\"menu\": {\"long\": \"" + QByteArray(20000, 'x') + "\"}}");
    const CliRun run = runCli({"resave", enPath}, {}, [] {
        // As a shell starts it: with the signal's default action, which a test
        // of this process may have changed, and a limit of 4 KiB.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        // Reading the limits first keeps the hard limit as it was. Lowering only the soft limit
        // needs no privilege.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    // Exit code 1 with this message shows that the write failure was reported and did not end the
    // process.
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
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // "/./" spells the same file another way, and the tool still sees it as picked twice.
    const CliRun twice = runCli({"resave", enPath, folder.root() + "/./en.json"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_TRUE(twice.err.endsWith("is picked twice\n")) << twice.err.toStdString();
    EXPECT_EQ(folder.entries(), QStringList{"en.json"}) << "nothing written";

    // Opening a named pipe for reading blocks until a writer comes, so refusing it before the open
    // is what keeps resave from hanging here.
    const CliRun fifoResave = runCli({"resave", fifo});
    EXPECT_EQ(fifoResave.exitCode, 1) << "refused at once, not waiting for a writer";
    EXPECT_TRUE(fifoResave.err.endsWith("cannot be read (it is not a regular file)\n")) << fifoResave.err.toStdString();

    QProcess shell;
    // Bash process substitution hands the tool a /dev/fd path to a pipe. check reads it where
    // resave refused the named pipe.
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
        // The fixtures are copied so that the reported paths are the temporary folder's full
        // paths, built below from de and fr.
        QFile fixture(QStringLiteral(TESSALY_FIXTURES_DIR "/checks/") + name);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        paths.append(folder.write(name, fixture.readAll()));
    }
    const QString de = paths[1], fr = paths[2];
    const CliRun run = runCli(QStringList{"check", "--missing", "--placeholders"} + paths);
    EXPECT_EQ(run.exitCode, 1);
    // Each line reads "path:line:column: group › key: detail". Lines follow the source's strings
    // in order, and within a string the files in set order. A missing string points at its group's
    // key, which is why fr's count and title both stand at 2:5.
    EXPECT_EQ(QString::fromUtf8(run.out),
        QString::fromUtf8(checkLines) + de + ":3:9: \"menu\" › \"open\": lacks {file}; has {datei} that the source does not\n"
            + fr + ":2:5: \"menu\" › \"count\": missing\n"
            + de + ":5:9: \"menu\" › \"greet\": lacks %2$d\n"
            + de + ":6:9: \"menu\" › \"title\": missing\n"
            + fr + ":2:5: \"menu\" › \"title\": missing\n"
            + fr + ":6:5: \"help\" › \"about\": missing\n");
    // The summary goes to standard error, as "translated of total (percent)". de lacks only title,
    // giving 4 of 5 (80%). fr has 2 of 5 (40%).
    EXPECT_EQ(run.err, "en.json: the source, 5 strings\n"
                       "de.json: 4 of 5 (80%), 2 placeholder problems\n"
                       "fr.json: 2 of 5 (40%), 0 placeholder problems\n");

    const CliRun placeholdersOnly = runCli(QStringList{"check", "--placeholders"} + paths.mid(0, 2));
    EXPECT_EQ(placeholdersOnly.out.count('\n'), 2 + 2) << "the two lines and the two placeholder problems";

    // In JSON the missing title keeps the same line and column as in text, and its detail is
    // empty.
    const CliRun json = runCli(QStringList{"check", "--missing", "--format=json"} + paths.mid(0, 2));
    EXPECT_EQ(json.exitCode, 1);
    const QJsonArray problems = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(problems.size(), 1) << "standard output holds the JSON alone: " << json.out.toStdString();
    EXPECT_EQ(problems[0].toObject(), (QJsonObject{{"file", de}, {"line", 6}, {"column", 9}, {"group", "menu"},
                                          {"key", "title"}, {"kind", "missing"}, {"detail", ""}}));

    // Passing one file twice is refused before any check runs.
    const CliRun translated = runCli({"check", "--missing", "--placeholders", paths[0], paths[0]});
    EXPECT_EQ(translated.exitCode, 1) << "the same file twice is refused as before";
    const CliRun usage = runCli({"resave", "--missing", paths[0]});
    EXPECT_EQ(usage.exitCode, 2) << "the checks belong to check";
}

// A problem is reported where it stands in its file: with a byte-order mark
// or without, under a name that is not UTF-8, and the summary names the
// files as the set tells them apart.
TEST(Cli, CheckReportsEveryFileAtItsOwnPlacesAndByTheNameThatTellsItApart)
{
    tessaly::test::TempFolder folder;
    QDir(folder.root()).mkpath("en");
    QDir(folder.root()).mkpath("nb-NO");
    const QString source = folder.write("en/common.json", "{\"menu\": {\"open\": \"Open\", \"quit\": \"Quit\"}}");
    const QByteArray translation = "{\"menu\": {\"open\": \"Åpne\"}}";
    folder.write("nb-NO/common.json", translation);
    // The byte-order mark precedes the same text, yet the expected report still puts "menu" at
    // 1:2, so the mark takes no column.
    folder.write("nb-NO/marked.json", "\xEF\xBB\xBF" + translation);
    const QByteArray oddName = QFile::encodeName(folder.root()) + "/nb-\xFF.json";
    // The file is created through the system call with the name's raw bytes, because the name is
    // not valid UTF-8.
    const int fd = ::open(oddName.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "{\n  \"menu\": {\n    \"open\": \"x\"\n  }\n}", 35), 35);
    ::close(fd);

    // Through a shell, which passes the name's own bytes.
    QProcess shell;
    shell.setWorkingDirectory(folder.root());
    shell.start("bash", {"-c", QStringLiteral("'%1' check --missing en/common.json nb-NO/common.json "
                                              "nb-NO/marked.json \"$(printf 'nb-\\377.json')\"").arg(TESSALY_CLI)});
    ASSERT_TRUE(shell.waitForFinished(30000));
    ::unlink(oddName.constData());
    const QByteArray out = shell.readAllStandardOutput(), err = shell.readAllStandardError();
    // Names are shown relative to the working folder. The byte that is not UTF-8 comes out as
    // U+FFFD in the report.
    EXPECT_EQ(QString::fromUtf8(out), QString::fromUtf8(checkLines)
            + "nb-NO/common.json:1:2: \"menu\" › \"quit\": missing\n"
              "nb-NO/marked.json:1:2: \"menu\" › \"quit\": missing\n"
              "nb-\uFFFD.json:2:3: \"menu\" › \"quit\": missing\n");
    // Only the start of standard error is pinned, leaving out the line for the oddly named file.
    EXPECT_TRUE(err.startsWith("en/common.json: the source, 2 strings\n"
                               "nb-NO/common.json: 1 of 2 (50%), 0 placeholder problems\n"))
        << err.toStdString();

    // A trailing slash asks for a folder below a file, and the message names that spelling.
    const CliRun slash = runCli({"check", source, source + "/"});
    EXPECT_EQ(slash.err, "Not supported: common.json/ cannot be read (a part of its path is a file, not a folder)\n");
}

// A named pipe is waited on until its writer comes and goes: a writer that
// opens it late is never taken for an empty file.
TEST(Cli, CheckWaitsForTheWriterOfANamedPipe)
{
    tessaly::test::TempFolder folder;
    const QString fifo = folder.path("late.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess cli;
    cli.start(QStringLiteral(TESSALY_CLI), {"check", fifo});
    ASSERT_TRUE(cli.waitForStarted());
    // The tool blocks on the pipe with no writer yet, so it must still be running after 300 ms.
    EXPECT_FALSE(cli.waitForFinished(300)) << "waits for a writer";
    {
        QFile writer(fifo);
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
        // During the pause the pipe is open but empty. The tool must keep waiting and not read
        // this as an empty file. Closing the writer at the end of the block ends the input.
        QThread::msleep(100);
        writer.write(en);
    }
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

// A folder is checked as a project: every namespace in one run, matched by
// key, its English file as the source unless --source names another.
TEST(Cli, ChecksAFolderNamespaceByNamespace)
{
    const QString fixtures = QStringLiteral(TESSALY_FIXTURES_DIR "/projects");
    const CliRun run = runCli({"check", "--missing", "namespaces"}, fixtures);
    EXPECT_EQ(run.exitCode, 1);
    // Each namespace gets its own pair of check lines before its problems, so the lines appear
    // twice, first for admin/users and then for common.
    EXPECT_EQ(run.out, checkLines + "namespaces/de/admin/users.json:2:5: \"list\" › \"empty\": missing\n" + checkLines
            + "namespaces/pt_BR/common.json:2:5: \"buttons\" › \"ok\": missing\n"
              "namespaces/pt-BR/common.json:2:5: \"buttons\" › \"cancel\": missing\n");
    // Within each namespace the source comes first. pt-BR and pt_BR are two files, and each is
    // reported on its own.
    EXPECT_EQ(run.err, "en/admin/users.json: the source, 2 strings\n"
                       "de/admin/users.json: 1 of 2 (50%), 0 placeholder problems\n"
                       "en/common.json: the source, 2 strings\n"
                       "de/common.json: 2 of 2 (100%), 0 placeholder problems\n"
                       "nb-NO/common.json: 2 of 2 (100%), 0 placeholder problems\n"
                       "pt-BR/common.json: 1 of 2 (50%), 0 placeholder problems\n"
                       "pt_BR/common.json: 1 of 2 (50%), 0 placeholder problems\n");

    // With --source de, de becomes the source. It holds one of users' two strings, so it counts "1
    // string" and en is "1 of 1".
    const CliRun json = runCli({"check", "--missing", "--format=json", "--source", "de", "namespaces/"}, fixtures);
    const QJsonArray problems = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(problems.size(), 2) << "one array for every namespace: " << json.out.toStdString();
    EXPECT_EQ(problems[0].toObject()["file"], "namespaces/pt_BR/common.json");
    EXPECT_TRUE(json.err.startsWith(checkLines + "de/admin/users.json: the source, 1 string\n"
                                               "en/admin/users.json: 1 of 1 (100%)"))
        << json.err.toStdString();

    const CliRun opens = runCli({"check", "two-level"}, fixtures);
    EXPECT_EQ(opens.exitCode, 0) << "matched by key: the source may be ahead of Arabic";
    EXPECT_EQ(opens.err, "");

    // The message lists each namespace with the languages it has, so the user can see which
    // --source values exist.
    const CliRun noSuchSource = runCli({"check", "--source=it", "named"}, fixtures);
    EXPECT_EQ(noSuchSource.exitCode, 1);
    EXPECT_EQ(noSuchSource.err, "Not supported: no file is in it (common has en, de; errors has en, de, fr)\n");
    EXPECT_EQ(noSuchSource.out, "");

    // A folder holding only one messages.json is not taken as a project when checked on its own.
    const CliRun noProject = runCli({"check", "."}, fixtures + "/extension/_locales/en");
    EXPECT_EQ(noProject.exitCode, 1);
    EXPECT_TRUE(noProject.err.startsWith("Not supported: no translation files found in en: it holds 1 file (messages.json)"))
        << noProject.err.toStdString();
}

TEST(Cli, ResavesEveryFileOfAFolder)
{
    tessaly::test::TempFolder folder;
    QDir(folder.root()).mkpath("locales/en");
    QDir(folder.root()).mkpath("locales/de");
    folder.write("locales/en/app.json", en);
    folder.write("locales/de/app.json", en);
    folder.write("locales/package.json", "{}");

    // Every translation file of the project gets its copy. package.json, which is not one of them,
    // gets none.
    const CliRun saved = runCli({"resave", "locales"}, folder.root());
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(folder.read("locales/en/app.json.1.json"), enSaved);
    EXPECT_EQ(folder.read("locales/de/app.json.1.json"), enSaved);
    EXPECT_FALSE(QFile::exists(folder.path("locales/package.json.1.json")));

    // The saved copy is recognised and left out with a note. That leaves the source alone, and the
    // check passes.
    const CliRun again = runCli({"check", "locales/en/app.json", "locales/en/app.json.1.json"}, folder.root());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "Left out app.json.1.json: it is the saved copy of app.json\n");
}

// Strings with no group are reported by their key alone, where they stand;
// an ARB string's declared placeholders count.
TEST(Cli, ReportsStringsWithNoGroupByTheirKey)
{
    const QString fixtures = QStringLiteral(TESSALY_FIXTURES_DIR "/projects");
    // A missing ARB string has no group, so it points at 1:1, the start of the file. de's greeting
    // is compared against the source's declared placeholders.
    const CliRun arb = runCli({"check", "--missing", "--placeholders", "arb"}, fixtures);
    EXPECT_EQ(arb.exitCode, 1);
    EXPECT_EQ(QString::fromUtf8(arb.out), QString::fromUtf8(checkLines)
            + "arb/intl_pt_BR.arb:1:1: \"photoCount\": missing\n"
              "arb/intl_de.arb:5:5: \"greeting\": lacks {userName}; has {name} that the source does not\n"
              "arb/intl_pt_BR.arb:1:1: \"greeting\": missing\n");
    EXPECT_EQ(arb.err, "intl_en.arb: the source, 3 strings\n"
                       "intl_de.arb: 3 of 3 (100%), 1 placeholder problem\n"
                       "intl_pt_BR.arb: 1 of 3 (33%), 0 placeholder problems\n");

    const CliRun json = runCli({"check", "--missing", "--format=json", "extension"}, fixtures);
    const QJsonArray problems = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(problems.size(), 1) << json.out.toStdString();
    // An extension string with no group has an empty "group" in JSON.
    EXPECT_EQ(problems[0].toObject()["group"], "");
    EXPECT_EQ(problems[0].toObject()["key"], "savedTabs");
}

// Each file's plural forms against its language's, for i18next's suffixes
// and ICU messages alike: lacking and extra forms, a plural a file lacks
// altogether, and a file whose language its name does not tell.
TEST(Cli, CheckPluralsNamesTheFormsEachLanguageLacksOrDoesNotUse)
{
    const QStringList files{"en.json", "ru.json", "ja.json", "ar.json", "pl.json", "cy.json", "notes.json"};
    const QString fixtures = QStringLiteral(TESSALY_FIXTURES_DIR "/plurals");
    // notes.json has no language that can be told from its name. It still gets missing and
    // placeholder checks, but its plural forms are skipped.
    const CliRun run = runCli(QStringList{"check", "--missing", "--placeholders", "--plurals"} + files, fixtures);
    EXPECT_EQ(run.exitCode, 1);
    // ja lacks "other" and has "one" because Japanese uses only other. pl's ordinal rank has a
    // form Polish does not use.
    EXPECT_EQ(QString::fromUtf8(run.out),
        QString::fromUtf8(checkLines)
            + "ru.json:3:9: \"cart\" › \"items\": lacks the plural forms few, many\n"
              "ru.json:7:9: \"cart\" › \"summary\": lacks the plural form many\n"
              "ja.json:6:9: \"cart\" › \"summary\": lacks the plural form other; has the plural form one that "
              "Japanese does not use\n"
              "pl.json:9:9: \"cart\" › \"summary\": lacks the plural form few\n"
              "cy.json:11:9: \"cart\" › \"summary\": lacks the plural form two\n"
              "notes.json:6:9: \"cart\" › \"summary\": lacks {place}\n"
              "pl.json:10:9: \"cart\" › \"rank_ordinal\": has the plural form one that Polish does not use\n"
              "cy.json:12:9: \"cart\" › \"rank_ordinal\": lacks the plural forms zero, many\n"
              "notes.json:2:5: \"cart\" › \"rank_ordinal\": missing\n");
    // A plural counts once, translated where every form the language needs has a text.
    EXPECT_EQ(QString::fromUtf8(run.err),
        "notes.json: its language cannot be told from its name or folder; its plural forms are not checked\n"
        "en.json: the source, 6 strings\n"
        "ru.json: 5 of 6 (83%), 0 placeholder problems\n"
        "ja.json: 6 of 6 (100%), 0 placeholder problems\n"
        "ar.json: 6 of 6 (100%), 0 placeholder problems\n"
        "pl.json: 6 of 6 (100%), 0 placeholder problems\n"
        "cy.json: 5 of 6 (83%), 0 placeholder problems\n"
        "notes.json: 4 of 6 (67%), 1 placeholder problem\n");

    // In JSON a plural problem has the kind "plurals", and its detail is the text line's wording.
    const CliRun json = runCli({"check", "--plurals", "--format=json", "en.json", "ru.json"}, fixtures);
    EXPECT_EQ(json.exitCode, 1);
    const QJsonArray problems = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(problems.size(), 2) << json.out.toStdString();
    EXPECT_EQ(problems[0].toObject(),
        (QJsonObject{{"file", "ru.json"}, {"line", 3}, {"column", 9}, {"group", "cart"}, {"key", "items"},
            {"kind", "plurals"}, {"detail", "lacks the plural forms few, many"}}));

    // ar's plurals hold the forms Arabic needs, so checking them against en reports nothing.
    const CliRun agreeing = runCli({"check", "--plurals", "en.json", "ar.json"}, fixtures);
    EXPECT_EQ(agreeing.exitCode, 0) << agreeing.out.toStdString();
}

namespace {

// The exchange fixture's files, copied where the tool may write beside them.
void copyExchangeFixtures(const tessaly::test::TempFolder &folder)
{
    // An ASSERT inside this helper only returns from the helper. The calling test goes on and
    // fails later on the files that were not copied.
    for (const QString &name : QDir(QStringLiteral(TESSALY_FIXTURES_DIR "/exchange")).entryList(QDir::Files)) {
        QFile fixture(QStringLiteral(TESSALY_FIXTURES_DIR "/exchange/") + name);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        folder.write(name, fixture.readAll());
    }
}

// The first file, en.json, is the source, as the german.csv refusal below names it.
const QStringList exchangeSet{"en.json", "ru.json", "de.json"};

}  // namespace

// What a translator gets: every text of the source with the target's
// translation where there is one, a plural as the forms the target's
// language needs, each key path spelt so that it reads back.
TEST(Cli, ExportWritesALanguagesTextsAsXliffOrCsv)
{
    tessaly::test::TempFolder folder;
    copyExchangeFixtures(folder);
    // The XLIFF goes to standard output, and the check lines and count go to standard error. Each
    // plural counts once for every form the target's language needs.
    const CliRun xliff = runCli(QStringList{"export", "--target", "ru"} + exchangeSet, folder.root());
    EXPECT_EQ(xliff.exitCode, 0) << xliff.err.toStdString();
    EXPECT_EQ(xliff.out, folder.read("ru.xlf"));
    EXPECT_EQ(xliff.err, checkLines + "10 texts for Russian (ru), 7 of them untranslated\n");

    const CliRun csv = runCli(QStringList{"export", "--target=de", "--format=csv"} + exchangeSet, folder.root());
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out, folder.read("de.csv"));

    const CliRun missing =
        runCli(QStringList{"export", "--target", "ru", "--missing-only", "--format=csv"} + exchangeSet, folder.root());
    // The list holds the seven rows after the header, with carriage returns removed. The target is
    // empty where it is untranslated. A form the source lacks gets the source's other text and a
    // note naming that. The last element is cut inside a quoted field that holds a line break.
    EXPECT_EQ(missing.out.split('\n').mid(1, 7).join('|').replace("\r", ""),
        "app/greeting,Hello {name},,|app/files_few,{{count}} files,,\"plural form \"\"few\"\" (the source's "
        "\"\"other\"\")\"|app/files_many,{{count}} files,,\"plural form \"\"many\"\" (the source's \"\"other\"\")\"|"
        "app/files_other,{{count}} files,,\"plural form \"\"other\"\"\"|app/link.create,Create a link,,|"
        "app/menu/save,\"Save \"\"{file}\"\"\",,|errors/disk,\"The disk is full.");

    const CliRun newLanguage = runCli(QStringList{"export", "--target", "pt-BR"} + exchangeSet, folder.root());
    EXPECT_EQ(newLanguage.exitCode, 0);
    EXPECT_TRUE(newLanguage.err.endsWith(
        "9 texts for Portuguese (Brazil) (pt-BR), 9 of them untranslated: no file of the set is for it\n"))
        << newLanguage.err.toStdString();
    // The source's own language and a tag that cannot be read are both refused, with nothing on
    // standard output.
    for (const QStringList &refused : {QStringList{"--target", "en"}, QStringList{"--target", "english!"}}) {
        const CliRun run = runCli(QStringList{"export"} + refused + exchangeSet, folder.root());
        EXPECT_EQ(run.exitCode, 1) << refused.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(runCli(QStringList{"export"} + exchangeSet, folder.root()).exitCode, 2) << "--target is needed";
}

// Translations come back from a translator's tool (groups, inline codes,
// CDATA, character references, split segments) or a spreadsheet (a byte
// order mark, LF rows, quoted line breaks) and land in the target's file:
// changed texts where they stand, new ones in the source's order, new
// plural forms beside their plural, a missing group where the source has it.
TEST(Cli, ImportMergesReturnedTextsIntoTheTargetsFileByteForByte)
{
    tessaly::test::TempFolder folder;
    copyExchangeFixtures(folder);
    // Only ru.json's copy is written, and it must match ru.expected.json exactly. The placeholder
    // problem is reported, and the text is still merged.
    const CliRun xliff = runCli(QStringList{"import", "ru.returned.xlf"} + exchangeSet, folder.root());
    EXPECT_EQ(xliff.exitCode, 0) << xliff.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(xliff.out),
        QString::fromUtf8(checkLines) + "ru.returned.xlf:28:7: \"app\" › \"menu\" › \"save\": lacks {file}; merged\n");
    EXPECT_EQ(xliff.err, "ru.returned.xlf into ru.json: 7 texts set, 0 left out, 0 without a translation, 3 as they were\n");
    EXPECT_EQ(folder.read("ru.json.1.json"), folder.read("ru.expected.json"));
    EXPECT_FALSE(QFile::exists(folder.path("en.json.1.json"))) << "only the target's file is written";

    const CliRun csv = runCli(QStringList{"import", "de.returned.csv"} + exchangeSet, folder.root());
    EXPECT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    EXPECT_EQ(csv.out, checkLines);
    EXPECT_EQ(folder.read("de.json.1.json"), folder.read("de.expected.json"));

    // An export that comes back as it went changes nothing.
    for (const char *exported : {"ru.xlf", "de.csv"}) {
        const CliRun same = runCli(QStringList{"import", exported} + exchangeSet, folder.root());
        EXPECT_EQ(same.exitCode, 0) << exported;
        EXPECT_TRUE(same.err.contains(": 0 texts set, 0 left out")) << same.err.toStdString();
    }
    // ru.json.1.json was last written by the ru.xlf import that set nothing. resave --align must
    // write the same bytes, so an import that sets nothing lays the file out as --align does.
    const QByteArray imported = folder.read("ru.json.1.json");
    ASSERT_EQ(runCli({"resave", "--align", "en.json", "ru.json"}, folder.root()).exitCode, 0);
    EXPECT_EQ(imported, folder.read("ru.json.1.json"));
}

// Each kind of bad returned file is refused with nothing written, or
// reported where it stands with the rest merged.
TEST(Cli, ImportRefusesUnreadableOrForeignFilesAndReportsUnitsItLeavesOut)
{
    // In each case one unit or row breaks, and the rest of the file is well-formed.
    const QByteArray xliffStart = "<?xml version=\"1.0\"?>\n<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" "
                                  "version=\"2.0\" srcLang=\"en\" trgLang=\"ru\">\n<file id=\"f\">\n";
    // The unit id joins keys with '.', so "app.title" is the title in the group app.
    const QByteArray title = "<unit id=\"app.title\"><segment><source>Tessaly</source><target>T!</target></segment></unit>\n";
    const QByteArray xliffEnd = "</file>\n</xliff>\n";
    const struct {
        const char *name;
        QByteArray content;
        QStringList options;
        int exitCode;
        QByteArray out;  // after the check's two lines
        QByteArray err;
        QByteArray written;  // the start of ru.json.1.json; empty: none is written
    } cases[] = {
        {"malformed.xlf", xliffStart + "<unit id=\"app.title\"><segment><source>x</segment>\n" + xliffEnd, {}, 1, "",
            "Not imported: malformed.xlf:4:50: malformed XML: Opening and ending tag mismatch.\n", ""},
        {"malformed.csv", "key,en,ru,context\r\napp/title,Tessaly,\"T,\r\n", {}, 1, "",
            "Not imported: malformed.csv:2:19: a quoted field is never closed\n", ""},
        {"columns.csv", "key,en,ru,context\r\napp/title,Tessaly,T,,x\r\n", {}, 1, "",
            "Not imported: columns.csv:2:22: a row of 5 fields, where the header has key, source, target and context\n",
            ""},
        {"french.xlf", QByteArray(xliffStart).replace("trgLang=\"ru\"", "trgLang=\"fr\"") + title + xliffEnd, {}, 1, "",
            "Not imported: french.xlf is for French (fr), and no file of the set is\n", ""},
        {"german.csv", "key,de,ru,context\r\napp/title,Tessaly,T,\r\n", {}, 1, "",
            "Not imported: german.csv was made from German (de), and the source en.json is English (en)\n", ""},
        {"old.xlf", "<xliff version=\"1.2\" xmlns=\"urn:oasis:names:tc:xliff:document:1.2\"><file/></xliff>", {}, 1, "",
            "Not imported: old.xlf:1:68: is XLIFF 1.2; XLIFF 2.0 is read\n", ""},
        {"twice.xlf", xliffStart + title + title + xliffEnd, {}, 1, "",
            "Not imported: twice.xlf:5:1: the key \"app.title\" stands twice, first at line 4\n", ""},
        {"unknown.xlf",
            xliffStart + title
                + "<unit id=\"app.nothing\"><segment><source>x</source><target>y</target></segment></unit>\n"
                  "<unit id=\"app.files_two\"><segment><source>x</source><target>y</target></segment></unit>\n"
                  "<unit id=\"app/title\"><segment><source>x</source><target>y</target></segment></unit>\n"
                + xliffEnd,
            {}, 1,
            "unknown.xlf:5:1: \"app\" › \"nothing\": the set has no such string for Russian; left out\n"
            "unknown.xlf:6:1: \"app\" › \"files_two\": the set has no such string for Russian; left out\n"
            "unknown.xlf:7:1: unit \"app/title\": the set has no such string for Russian; left out\n",
            "unknown.xlf into ru.json: 1 texts set, 3 left out, 0 without a translation, 0 as they were\n",
            "{\n    \"app\": {\n        \"title\": \"T!\""},
        {"changed.csv", "key,en,ru,context\napp/title,Tesaly,T!,\napp/menu/save,\"Save \"\"{file}\"\"\",,\n", {}, 1,
            "changed.csv:2:1: \"app\" › \"title\": its source text was \"Tesaly\" and is now \"Tessaly\"; left out\n",
            "changed.csv into ru.json: 0 texts set, 1 left out, 1 without a translation, 0 as they were\n",
            "{\n    \"app\": {\n        \"title\": \"Тессали\""},
        {"accepted.csv", "key,en,ru,context\napp/title,Tesaly,T!,\n", {"--accept-changed-sources"}, 0,
            "accepted.csv:2:1: \"app\" › \"title\": its source text was \"Tesaly\" and is now \"Tessaly\"; merged\n",
            "accepted.csv into ru.json: 1 texts set, 0 left out, 0 without a translation, 0 as they were\n",
            "{\n    \"app\": {\n        \"title\": \"T!\""},
    };
    // Each case gets a fresh folder, so no case sees another's copy of ru.json.
    for (const auto &c : cases) {
        tessaly::test::TempFolder folder;
        copyExchangeFixtures(folder);
        folder.write(c.name, c.content);
        const CliRun run = runCli(QStringList{"import"} + c.options + QStringList{c.name} + exchangeSet, folder.root());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        EXPECT_EQ(QString::fromUtf8(run.out), QString::fromUtf8(checkLines + c.out)) << c.name;
        EXPECT_EQ(QString::fromUtf8(run.err), QString::fromUtf8(c.err)) << c.name;
        // A case with no expected start must leave no copy behind. For example, changed.csv exits
        // with 1 but still writes, because its one row was left out and its other row has no
        // translation.
        EXPECT_EQ(QFile::exists(folder.path("ru.json.1.json")), !c.written.isEmpty()) << c.name;
        if (!c.written.isEmpty())
            EXPECT_TRUE(folder.read("ru.json.1.json").startsWith(c.written)) << c.name;
    }
}

// Saving into the sources from a script: with nothing edited, no file
// changes (not even its time) and the tool says so; the dry run lists what a
// save would change, here nothing, and writes nothing either.
TEST(Cli, ResaveInPlaceWithNothingEditedWritesNothingAndSaysSo)
{
    tessaly::test::TempFolder folder;
    // The layout differs from the tool's own, so any rewrite would show in the file's bytes.
    const QByteArray layout = "{\n  \"menu\": {\"open\": \"Open\"}\n}\n";
    const QString enPath = folder.write("en.json", layout);
    const QString esPath = folder.write("es.json", es);
    // The file's status is taken before both runs, to be compared with the status after them.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(enPath).constData(), &before), 0);

    const CliRun inPlace = runCli({"resave", "--in-place", enPath, esPath});
    EXPECT_EQ(inPlace.exitCode, 0) << inPlace.err.toStdString();
    EXPECT_EQ(inPlace.out, checkLines);
    // With --in-place and nothing edited the tool still exits with 0 and says that nothing was
    // written.
    EXPECT_EQ(inPlace.err, "No file has changed: nothing was written\n");
    const CliRun dryRun = runCli({"resave", "--in-place", "--dry-run", enPath, esPath});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_EQ(dryRun.out, checkLines);
    EXPECT_EQ(dryRun.err, "No file has changed: there is nothing to write\n");

    EXPECT_EQ(folder.entries(), (QStringList{"en.json", "es.json"}));
    EXPECT_EQ(folder.read("en.json"), layout);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(enPath).constData(), &after), 0);
    // The same nanoseconds rule out a rewrite in place, and the same inode rules out replacement
    // by a renamed file.
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_ino, before.st_ino);
}
