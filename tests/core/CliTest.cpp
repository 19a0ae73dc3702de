#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out, err;
};

CliRun runCli(const QStringList &arguments)
{
    QProcess cli;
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
    EXPECT_EQ(refused.err, "Not supported: the files dont match\n" + otherOrder.toUtf8() + " has \"extra\" where "
            + esPath.toUtf8() + " has \"menu\" (group 1)\n");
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
    EXPECT_EQ(failed.err, "Could not save es.json.1.json: Is a directory\n");
}
