// tessaly-cli: the editor's load, group check and save for scripts and CI.
#include "ProblemReport.h"
#include "SetsToCheck.h"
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
    "Usage: tessaly-cli check [--align] [--source TAG] [--missing] [--placeholders] [--format=json] FILE...|DIR\n"
    "       tessaly-cli resave [--align] [--source TAG] FILE...|DIR\n"
    "\n"
    "check           loads the files as the editor opens them; exit 0 when the set\n"
    "                would open, 1 when it would be refused. A FILE may be a pipe,\n"
    "                as <(...). A DIR is a locale folder: its translation files\n"
    "                are found by their names (en.json, en/common.json,\n"
    "                common.en.json, app_en.arb, _locales/en/messages.json) and\n"
    "                every namespace is checked, matched by key.\n"
    "resave          the same, then writes every document to FILE.1.json as the\n"
    "                editor's save does; exit 1 when the set is refused or a file\n"
    "                cannot be written.\n"
    "--align         matches the files' groups by key, as the editor's \"Open\n"
    "                anyway\" does: a file may lack groups that others hold.\n"
    "--source TAG    measures the others against the file in this language (de,\n"
    "                pt-BR); by default a folder's English file, else the first.\n"
    "--missing       check: prints every string of the source (the first file)\n"
    "                that a later file lacks or holds empty, as FILE:LINE:COLUMN:\n"
    "                lines; exit 1 when there is one.\n"
    "--placeholders  check: the same for texts whose placeholders differ from the\n"
    "                source's ({name}, {{name}}, %s, %1$s, %1, $name, ICU arguments).\n"
    "--format=json   prints those problems as one JSON array instead.\n"
    "Both print one summary line per file to standard error. Exit 2 on a usage error.\n";

struct Options {
    QString command;
    GroupMatching matching = GroupMatching::ByPosition;
    bool missing = false;
    bool placeholders = false;
    ReportFormat format = ReportFormat::Lines;
    QString source;
    FileSet files;

    bool checksTexts() const { return missing || placeholders; }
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
        if (option == "--align")
            options.matching = GroupMatching::ByKey;
        else if (option == "--source" && i + 1 < argc)
            options.source = QString::fromLocal8Bit(argv[++i]);
        else if (option.startsWith("--source="))
            options.source = QString::fromLocal8Bit(option.mid(9));
        else if (option == "--missing")
            options.missing = true;
        else if (option == "--placeholders")
            options.placeholders = true;
        else if (option == "--format=json")
            options.format = ReportFormat::Json;
        else if (option != "--format=lines")
            return std::nullopt;
    }
    const bool reportOptions = options.checksTexts() || options.format == ReportFormat::Json;
    if (reportOptions && (options.command != "check" || !options.checksTexts()))
        return std::nullopt;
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

// Loads one set as the editor does, then checks its texts or saves it as
// asked; false when it is refused, has a problem or cannot be saved.
bool checkOrResave(const Options &options, const FileSet &files, GroupMatching matching, const ReadRules &rules,
    ProblemReport &report)
{
    // The documents are left to the system at exit: freeing a million
    // members one by one would only cost time.
    const LoadedFileSet &loaded = *new LoadedFileSet(loadFileSet(files, rules, matching));
    // The same order as the editor: the message comes between the two lines.
    // A JSON report keeps standard output to itself.
    std::FILE *diagnosticOut = options.format == ReportFormat::Json ? stderr : stdout;
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkingLine, diagnosticOut);
    if (!loaded.error.isEmpty())
        printError(loaded.error);
    if (loaded.checkRan)
        diagnostics::writeLine(diagnostics::checkedLine, diagnosticOut);
    if (!loaded.notice.isEmpty())
        printError(loaded.notice);
    if (!loaded.error.isEmpty())
        return false;

    if (options.checksTexts()) {
        const std::vector<StringProblem> problems = problemsOf(loaded.documents, options.missing, options.placeholders);
        report.add(loaded.files, loaded.documents, problems);
        return problems.empty();
    }
    if (options.command == "resave") {
        const QString error = saveDataNow(loaded.files, loaded.documents);
        if (!error.isEmpty()) {
            printError(error);
            return false;
        }
    }
    return true;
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
    rules.keepKeyIndex = false;  // the checks build an object's index when they first look in it
    rules.leaveOutSavedCopies = true;
    const SetsToCheck toCheck = setsToCheck(options->files, options->matching, options->source);
    if (!toCheck.error.isEmpty()) {
        printError(toCheck.error);
        return exitFailure;
    }
    ProblemReport report(options->format, stdout, stderr);
    bool failed = false;
    for (const FileSet &files : toCheck.sets)
        failed = !checkOrResave(*options, files, toCheck.matching, rules, report) || failed;
    report.finish();
    return failed ? exitFailure : 0;
}
