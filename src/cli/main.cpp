// tessaly-cli: the editor's load, group check and save for scripts and CI.
#include "load/Diagnostics.h"
#include "load/FileSetLoader.h"
#include "save/save_all.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace tessaly;

namespace {

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

constexpr char usage[] =
    "Usage: tessaly-cli check FILE...\n"
    "       tessaly-cli resave FILE...\n"
    "\n"
    "check   loads the files as the editor opens them; exit 0 when the set would\n"
    "        open, 1 when it would be refused. A FILE may be a pipe, as <(...).\n"
    "resave  the same, then writes every document to FILE.1.json as the editor's\n"
    "        save does; exit 1 when the set is refused or a file cannot be written.\n"
    "Exit 2 on a usage error.\n";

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
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    const QString command = arguments.value(0);
    if (arguments.size() < 2 || (command != "check" && command != "resave")) {
        std::fputs(usage, stderr);
        return exitUsage;
    }
    // The paths as the system gave them, so that a name that is not valid in
    // the local encoding still opens.
    FileSet files;
    for (int i = 2; i < argc; ++i)
        files.append(PickedFile::fromLocalPath(argv[i]));

    // A pipe (a shell's <(...)) is read to its end by check; resave could not
    // write beside it. Nothing here looks a key up.
    ReadRules rules;
    rules.acceptPipes = command == "check";
    rules.keepKeyIndex = false;
    // The documents are left to the system at exit: freeing a million
    // members one by one would only cost time.
    const LoadedFileSet &loaded = *new LoadedFileSet(loadFileSet(files, rules));
    // The same order as the editor: the message comes between the two lines.
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkingLine);
    if (!loaded.error.isEmpty())
        printError(loaded.error);
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkedLine);
    if (!loaded.error.isEmpty())
        return exitFailure;

    if (command == "resave") {
        const QString error = saveDataNow(files, loaded.documents);
        if (!error.isEmpty()) {
            printError(error);
            return exitFailure;
        }
    }
    return 0;
}
