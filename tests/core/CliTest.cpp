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
    if (inChild)
        cli.setChildProcessModifier(inChild);
    cli.start(QStringLiteral(TESSALY_CLI), arguments);
    CliRun run;
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = cli.exitCode();
    run.out = cli.readAllStandardOutput();
    run.err = cli.readAllStandardError();
    return run;
}

const QByteArray checkLines = "***************** CHECKING ***********************\n"
                              "***************** CHECKED ************************\n";

const QByteArray en = "{\"menu\": {\"open\": \"Open\", \"n\": 1.10}}";
const QByteArray es = "{\"menu\": {\"open\": \"Abrir\"}, \"extra\": [1e2, {}]}";
const QByteArray enSaved = "{\n    \"menu\": {\n        \"open\": \"Open\",\n        \"n\": 1.10\n    }\n}";
const QByteArray esSaved =
    "{\n    \"menu\": {\n        \"open\": \"Abrir\"\n    },\n    \"extra\": [\n        1e2,\n        {}\n    ]\n}";

}  // namespace

TEST(Cli, AUsageErrorExitsWithTwo)
{
    const QStringList calls[] = {{}, {"check"}, {"resave"}, {"frobnicate", "en.json"}};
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

    const CliRun refused = runCli({"check", esPath, otherOrder});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, checkLines);
    EXPECT_EQ(refused.err, "Not supported: the files dont match\nfr.json has \"extra\" where es.json has \"menu\" (group 1)\n");
    EXPECT_EQ(folder.entries(), (QStringList{"en.json", "es.json", "fr.json"}));
}

TEST(Cli, ResaveWritesEveryFileAsTheEditorDoesOrSaysWhyNot)
{
    tessaly::test::TempFolder folder;
    const QString enPath = folder.write("en.json", en);
    const QString esPath = folder.write("es.json", es);

    const CliRun saved = runCli({"resave", enPath, esPath});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(saved.out, checkLines);
    EXPECT_EQ(folder.read("en.json.1.json"), enSaved);
    EXPECT_EQ(folder.read("es.json.1.json"), esSaved);
    EXPECT_EQ(folder.read("en.json"), en);

    ASSERT_TRUE(QFile::remove(folder.path("es.json.1.json")));
    ASSERT_TRUE(QDir(folder.root()).mkdir("es.json.1.json"));
    const CliRun failed = runCli({"resave", enPath, esPath});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Could not save " + esPath.toUtf8() + ".1.json: Is a directory\n")
        << "outside the current folder, the full path";
}

TEST(Cli, ASaveErrorNamesTheOutputBelowTheCurrentFolderByItsRelativePath)
{
    tessaly::test::TempFolder folder;
    QDir(folder.root()).mkpath("en");
    QDir(folder.root()).mkpath("de/messages.json.1.json");
    folder.write("en/messages.json", en);
    const QString dePath = folder.write("de/messages.json", en);

    const CliRun relative = runCli({"resave", "en/messages.json", "de/messages.json"}, folder.root());
    EXPECT_EQ(relative.exitCode, 1);
    EXPECT_EQ(relative.err, "Could not save de/messages.json.1.json: Is a directory\n");

    const CliRun absolute = runCli({"resave", folder.path("en/messages.json"), dePath}, folder.root());
    EXPECT_EQ(absolute.err, "Could not save de/messages.json.1.json: Is a directory\n");
}

// A write past the file-size limit must fail with the usual message, not
// end the tool with SIGXFSZ.
TEST(Cli, ResaveUnderAFileSizeLimitSaysWhyInsteadOfDying)
{
    tessaly::test::TempFolder folder;
    const QString enPath = folder.write("en.json", "{\"menu\": {\"long\": \"" + QByteArray(20000, 'x') + "\"}}");
    const CliRun run = runCli({"resave", enPath}, {}, [] {
        // As a shell starts it: with the signal's default action, which a test
        // of this process may have changed, and a limit of 4 KiB.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(run.exitCode, 1) << "killed by a signal when -1";
    EXPECT_EQ(run.err, "Could not save " + enPath.toUtf8() + ".1.json: File too large\n");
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

    const CliRun twice = runCli({"resave", enPath, folder.root() + "/./en.json"});
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_TRUE(twice.err.endsWith("is picked twice\n")) << twice.err.toStdString();
    EXPECT_EQ(folder.entries(), QStringList{"en.json"}) << "nothing written";

    const CliRun fifoResave = runCli({"resave", fifo});
    EXPECT_EQ(fifoResave.exitCode, 1) << "refused at once, not waiting for a writer";
    EXPECT_TRUE(fifoResave.err.endsWith("cannot be read (it is not a regular file)\n")) << fifoResave.err.toStdString();

    QProcess shell;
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
    EXPECT_EQ(QString::fromUtf8(run.out),
        QString::fromUtf8(checkLines) + de + ":3:9: \"menu\" › \"open\": lacks {file}; has {datei} that the source does not\n"
            + fr + ":2:5: \"menu\" › \"count\": missing\n"
            + de + ":5:9: \"menu\" › \"greet\": lacks %2$d\n"
            + de + ":6:9: \"menu\" › \"title\": missing\n"
            + fr + ":2:5: \"menu\" › \"title\": missing\n"
            + fr + ":6:5: \"help\" › \"about\": missing\n");
    EXPECT_EQ(run.err, "en.json: the source, 5 strings\n"
                       "de.json: 4 of 5 (80%), 2 placeholder problems\n"
                       "fr.json: 2 of 5 (40%), 0 placeholder problems\n");

    const CliRun placeholdersOnly = runCli(QStringList{"check", "--placeholders"} + paths.mid(0, 2));
    EXPECT_EQ(placeholdersOnly.out.count('\n'), 2 + 2) << "the two lines and the two placeholder problems";

    const CliRun json = runCli(QStringList{"check", "--missing", "--format=json"} + paths.mid(0, 2));
    EXPECT_EQ(json.exitCode, 1);
    const QJsonArray problems = QJsonDocument::fromJson(json.out).array();
    ASSERT_EQ(problems.size(), 1) << "standard output holds the JSON alone: " << json.out.toStdString();
    EXPECT_EQ(problems[0].toObject(), (QJsonObject{{"file", de}, {"line", 6}, {"column", 9}, {"group", "menu"},
                                          {"key", "title"}, {"kind", "missing"}, {"detail", ""}}));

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
    folder.write("nb-NO/marked.json", "\xEF\xBB\xBF" + translation);
    const QByteArray oddName = QFile::encodeName(folder.root()) + "/nb-\xFF.json";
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
    EXPECT_EQ(QString::fromUtf8(out), QString::fromUtf8(checkLines)
            + "nb-NO/common.json:1:2: \"menu\" › \"quit\": missing\n"
              "nb-NO/marked.json:1:2: \"menu\" › \"quit\": missing\n"
              "nb-\uFFFD.json:2:3: \"menu\" › \"quit\": missing\n");
    EXPECT_TRUE(err.startsWith("en/common.json: the source, 2 strings\n"
                               "nb-NO/common.json: 1 of 2 (50%), 0 placeholder problems\n"))
        << err.toStdString();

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
    EXPECT_FALSE(cli.waitForFinished(300)) << "waits for a writer";
    {
        QFile writer(fifo);
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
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
    EXPECT_EQ(run.out, checkLines + "namespaces/de/admin/users.json:2:5: \"list\" › \"empty\": missing\n" + checkLines
            + "namespaces/pt_BR/common.json:2:5: \"buttons\" › \"ok\": missing\n"
              "namespaces/pt-BR/common.json:2:5: \"buttons\" › \"cancel\": missing\n");
    EXPECT_EQ(run.err, "en/admin/users.json: the source, 2 strings\n"
                       "de/admin/users.json: 1 of 2 (50%), 0 placeholder problems\n"
                       "en/common.json: the source, 2 strings\n"
                       "de/common.json: 2 of 2 (100%), 0 placeholder problems\n"
                       "nb-NO/common.json: 2 of 2 (100%), 0 placeholder problems\n"
                       "pt-BR/common.json: 1 of 2 (50%), 0 placeholder problems\n"
                       "pt_BR/common.json: 1 of 2 (50%), 0 placeholder problems\n");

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

    const CliRun noSuchSource = runCli({"check", "--source=it", "named"}, fixtures);
    EXPECT_EQ(noSuchSource.exitCode, 1);
    EXPECT_EQ(noSuchSource.err, "Not supported: no file is in it (common has en, de; errors has en, de, fr)\n");
    EXPECT_EQ(noSuchSource.out, "");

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

    const CliRun saved = runCli({"resave", "locales"}, folder.root());
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(folder.read("locales/en/app.json.1.json"), enSaved);
    EXPECT_EQ(folder.read("locales/de/app.json.1.json"), enSaved);
    EXPECT_FALSE(QFile::exists(folder.path("locales/package.json.1.json")));

    const CliRun again = runCli({"check", "locales/en/app.json", "locales/en/app.json.1.json"}, folder.root());
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.err, "Left out app.json.1.json: it is the saved copy of app.json\n");
}

// Strings with no group are reported by their key alone, where they stand;
// an ARB string's declared placeholders count.
TEST(Cli, ReportsStringsWithNoGroupByTheirKey)
{
    const QString fixtures = QStringLiteral(TESSALY_FIXTURES_DIR "/projects");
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
    EXPECT_EQ(problems[0].toObject()["group"], "");
    EXPECT_EQ(problems[0].toObject()["key"], "savedTabs");
}
