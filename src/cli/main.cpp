// tessaly-cli: the editor's load, group check and save for scripts and CI.
#include "load/Diagnostics.h"
#include "load/FileSetLoader.h"
#include "save/save_all.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

using namespace tessaly;

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

constexpr char usage[] =
    "Usage: tessaly-cli check [--align] FILE...\n"
    "       tessaly-cli resave [--align] FILE...\n"
    "\n"
    "check    loads the files as the editor opens them; exit 0 when the set would\n"
    "         open, 1 when it would be refused. A FILE may be a pipe, as <(...).\n"
    "resave   the same, then writes every document to FILE.1.json as the editor's\n"
    "         save does; exit 1 when the set is refused or a file cannot be written.\n"
    "--align  matches the files' groups by key, as the editor's \"Open anyway\"\n"
    "         does: a file may lack groups that others hold.\n"
    "Exit 2 on a usage error.\n";

struct Options {
    QString command;
    GroupMatching matching = GroupMatching::ByPosition;
    FileSet files;
};

// The command, its options and its files; none on a usage error. The paths
// are taken as the system gave them, so that a name that is not valid in the
// local encoding still opens.
std::optional<Options> parse(int argc, char **argv)
{
    Options options;
    options.command = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    if (options.command != "check" && options.command != "resave")
        return std::nullopt;
    int i = 2;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--") {
            ++i;
            break;
        }
        if (option != "--align")
            return std::nullopt;
        options.matching = GroupMatching::ByKey;
    }
    for (; i < argc; ++i)
        options.files.append(PickedFile::fromLocalPath(argv[i]));
    if (options.files.isEmpty())
        return std::nullopt;
    return options;
}

void printError(const QString &message)
{
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace

int main(int argc, char **argv)
{
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    if (argc == 2 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return exitUsage;
    }

    // A pipe (a shell's <(...)) is read to its end by check; resave could not
    // write beside it.
    ReadRules rules;
    rules.acceptPipes = options->command == "check";
    // The same order as the editor: the message comes between the two lines.
    const LoadedFileSet loaded = loadFileSet(options->files, rules, options->matching);
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkingLine);
    if (!loaded.error.isEmpty())
        printError(loaded.error);
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkedLine);
    if (!loaded.error.isEmpty())
        return exitFailure;

    if (options->command == "resave") {
        const QString error = saveDataNow(options->files, loaded.documents);
        if (!error.isEmpty()) {
            printError(error);
            return exitFailure;
        }
    }
    return 0;
}
