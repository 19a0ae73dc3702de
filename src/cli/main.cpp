// tessaly-cli: the editor's load, group check and save for scripts and CI.
#include "Catalogue.h"
#include "ExchangeCommands.h"
#include "InPlaceSave.h"
#include "ProblemReport.h"
#include "SetsToCheck.h"
#include "check/TextChecks.h"
#include "load/Diagnostics.h"
#include "load/FileSetLoader.h"
#include "save/save_all.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

using namespace tessaly;

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

constexpr char usage[] = QT_TRANSLATE_NOOP("Cli",
    "Usage: tessaly-cli check [--align] [--source TAG] [--missing] [--placeholders] [--plurals] [--format=json]\n"
    "                         FILE...|DIR\n"
    "       tessaly-cli resave [--align] [--source TAG] [--in-place [--dry-run]] FILE...|DIR\n"
    "       tessaly-cli export --target TAG [--missing-only] [--format=xliff|csv] FILE...\n"
    "       tessaly-cli import [--accept-changed-sources] RETURNED.xlf|RETURNED.csv FILE...\n"
    "\n"
    "check           loads the files as the editor opens them; exit 0 when the set\n"
    "                would open, 1 when it would be refused. A FILE may be a pipe,\n"
    "                as <(...). A DIR is a locale folder: its translation files\n"
    "                are found by their names (en.json, en/common.json,\n"
    "                common.en.json, app_en.arb, _locales/en/messages.json) and\n"
    "                every namespace is checked, matched by key.\n"
    "resave          the same, then writes every document to FILE.1.json as the\n"
    "                editor's save does, all files or none, never over a FILE.1.json\n"
    "                that changed on disk meanwhile; exit 1 when the set is refused\n"
    "                or a file cannot be written.\n"
    "--align         matches the files' groups by key, as the editor's \"Open\n"
    "                anyway\" does: a file may lack groups that others hold.\n"
    "--source TAG    check, resave: measures the others against the file in this\n"
    "                language (de, pt-BR); by default a folder's English file, else\n"
    "                the first.\n"
    "--in-place      resave: writes each document that changed back into its own\n"
    "                file instead, keeping the file's layout, as the editor's \"save\n"
    "                into the sources\" does; with none changed, writes nothing and\n"
    "                says so. A file that changed on disk since it was read is not\n"
    "                written over.\n"
    "--dry-run       resave --in-place: prints what the save would change, file by\n"
    "                file, and writes nothing.\n"
    "--missing       check: prints every string of the source (the first file)\n"
    "                that a later file lacks or holds empty, as FILE:LINE:COLUMN:\n"
    "                lines; exit 1 when there is one.\n"
    "--placeholders  check: the same for texts whose placeholders differ from the\n"
    "                source's ({name}, {{name}}, %s, %1$s, %1, $name, ICU arguments).\n"
    "--plurals       check: the same for plural forms that a file's language needs\n"
    "                and it lacks, or that it has and its language does not use:\n"
    "                i18next's key_one ... key_other, and ICU plural messages. The\n"
    "                language comes from the file's name or folder; a file whose\n"
    "                language cannot be told is named on standard error and skipped.\n"
    "--format=json   prints those problems as one JSON array instead.\n"
    "The checks print one summary line per file to standard error.\n"
    "export          writes the texts of the first file (the source) for a\n"
    "                translator of language TAG to standard output, each with the\n"
    "                translation of the file for TAG where it has one, as XLIFF 2.0\n"
    "                or as CSV (key, source, target, context); a plural goes out as\n"
    "                the forms TAG's language needs. The groups are matched by key.\n"
    "--missing-only  export: only the texts that the file for TAG lacks.\n"
    "import          merges the translations of RETURNED into the file of its\n"
    "                target language and writes that file's FILE.1.json as resave\n"
    "                does; nothing is written when RETURNED is refused.\n"
    "                Each unit that is left out (a key the set does not have, a\n"
    "                source text changed since the export) or merged with other\n"
    "                placeholders than its source's is printed as RETURNED:LINE:COL:\n"
    "                lines; exit 1 when one is left out or RETURNED is refused.\n"
    "--accept-changed-sources  import: merges units whose source text changed.\n"
    "Exit 2 on a usage error.\n");

struct Options {
    QString command;
    ExportRequest exportRequest;
    ImportRequest importRequest;
    GroupMatching matching = GroupMatching::ByPosition;
    bool missing = false;
    bool placeholders = false;
    bool plurals = false;
    bool inPlace = false;
    bool dryRun = false;
    ReportFormat format = ReportFormat::Lines;
    QString source;
    FileSet files;

    bool checksTexts() const { return missing || placeholders || plurals; }
};

// The command, its options and its files; none on a usage error. The paths
// are taken as the system gave them, so that a name that is not valid in the
// local encoding still opens.
std::optional<Options> parse(int argc, char **argv)
{
    Options options;
    options.command = QString::fromLocal8Bit(argc > 1 ? argv[1] : "");
    const QStringList commands{"check", "resave", "export", "import"};
    if (!commands.contains(options.command))
        return std::nullopt;
    const bool exporting = options.command == "export";
    bool hasTarget = false;
    int i = 2;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const QByteArray option(argv[i]);
        if (option == "--") {
            ++i;
            break;
        }
        if (option == "--align")
            options.matching = GroupMatching::ByKey;
        else if (option == "--missing")
            options.missing = true;
        else if (option == "--placeholders")
            options.placeholders = true;
        else if (option == "--plurals")
            options.plurals = true;
        else if (option == "--in-place")
            options.inPlace = true;
        else if (option == "--dry-run")
            options.dryRun = true;
        else if (option == "--format=json")
            options.format = ReportFormat::Json;
        else if (!exporting && options.command != "import" && option == "--source" && i + 1 < argc)
            options.source = QString::fromLocal8Bit(argv[++i]);
        else if (!exporting && options.command != "import" && option.startsWith("--source="))
            options.source = QString::fromLocal8Bit(option.mid(9));
        else if (exporting && !hasTarget && (option == "--target" || option.startsWith("--target="))) {
            if (option == "--target" && i + 1 == argc)
                return std::nullopt;
            options.exportRequest.target = QString::fromLocal8Bit(option == "--target" ? argv[++i] : argv[i] + 9);
            hasTarget = true;
        } else if (exporting && option == "--missing-only")
            options.exportRequest.missingOnly = true;
        else if (exporting && option == "--format=csv")
            options.exportRequest.format = ExportRequest::Format::Csv;
        else if (options.command == "import" && option == "--accept-changed-sources")
            options.importRequest.acceptChangedSources = true;
        else if (option != "--format=lines" && !(exporting && option == "--format=xliff"))
            return std::nullopt;
    }
    const bool reportOptions = options.checksTexts() || options.format == ReportFormat::Json;
    if (reportOptions && (options.command != "check" || !options.checksTexts()))
        return std::nullopt;
    if (exporting && !hasTarget)
        return std::nullopt;
    if ((options.inPlace && options.command != "resave") || (options.dryRun && !options.inPlace))
        return std::nullopt;
    if (options.command == "import" && i < argc)
        options.importRequest.returned = PickedFile::fromLocalPath(argv[i++]);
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

// Once per file: its plural forms go unchecked, which is no success to keep quiet about.
void reportUnknownLanguages(const FileSet &files, const std::vector<FileLanguage> &languages)
{
    const QStringList names = displayNames(pathsOf(files));
    for (std::size_t file = 0; file < languages.size(); ++file) {
        if (!languages[file].tag)
            printError(Texts::tr("%1: its language cannot be told from its name or folder; its plural forms "
                                 "are not checked")
                           .arg(names[qsizetype(file)]));
    }
}

// Loads the files as the editor does, the group check's message between its
// two lines; null when the set is refused. The documents are left to the
// system at exit: freeing a million members one by one would only cost time.
LoadedFileSet *load(const Options &options, const FileSet &files, GroupMatching matching, const ReadRules &rules)
{
    auto *loaded = new LoadedFileSet(loadFileSet(files, rules, matching));
    // The same order as the editor: the message comes between the two lines.
    // A JSON report and an export keep standard output to themselves.
    std::FILE *diagnosticOut = options.format == ReportFormat::Json || options.command == "export" ? stderr : stdout;
    if (loaded->checkRan)
        diagnostics::writeLine(diagnostics::checkingLine, diagnosticOut);
    if (!loaded->error.isEmpty())
        printError(loaded->error);
    if (loaded->checkRan)
        diagnostics::writeLine(diagnostics::checkedLine, diagnosticOut);
    if (!loaded->notice.isEmpty())
        printError(loaded->notice);
    return loaded->error.isEmpty() ? loaded : nullptr;
}

// Loads one set, then checks its texts or saves it as asked; false when it
// is refused, has a problem or cannot be saved.
bool checkOrResave(const Options &options, const FileSet &files, GroupMatching matching, const ReadRules &rules,
    ProblemReport &report)
{
    const LoadedFileSet *loaded = load(options, files, matching, rules);
    if (!loaded)
        return false;
    // How the outputs stand as the set is read: one written over meanwhile is
    // not written over again. The save follows at once, so their size and
    // time tell it without a read of every output.
    const bool savesOutputs = options.command == "resave" && !options.inPlace;
    const std::vector<std::optional<FileStamp>> outputStamps =
        savesOutputs ? stampOutputsBySizeAndTime(loaded->files) : std::vector<std::optional<FileStamp>>{};
    if (options.checksTexts()) {
        const std::vector<FileLanguage> languages = languagesOf(pathsOf(loaded->files));
        if (options.plurals)
            reportUnknownLanguages(loaded->files, languages);
        const std::vector<StringProblem> problems =
            TextChecks(loaded->documents, languages).problems({options.missing, options.placeholders, options.plurals});
        report.add(loaded->files, loaded->documents, languages, problems);
        return problems.empty();
    }
    if (options.command != "resave")
        return true;
    if (options.inPlace)
        return saveIntoSourcesFromCli(loaded->files, *loaded, loaded->documents, options.dryRun) == 0;
    const SaveOutcome outcome = saveOutputsNow(loaded->files, loaded->documents, outputStamps);
    if (!outcome.succeeded())
        printError(outcome.error);
    return outcome.succeeded();
}

}  // namespace

int main(int argc, char **argv)
{
    ignoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    // A report for programs stays in English whatever the user's language,
    // as its kinds and field names do: scripts compare its details.
    if (!app.arguments().contains(QStringLiteral("--format=json")))
        installCatalogue();
    if (argc == 2 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0)) {
        std::fputs(Texts::tr(usage).toUtf8().constData(), stdout);
        return 0;
    }
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        std::fputs(Texts::tr(usage).toUtf8().constData(), stderr);
        return exitUsage;
    }

    // A pipe (a shell's <(...)) is read to its end by check; resave could not
    // write beside it.
    ReadRules rules;
    rules.acceptPipes = options->command == "check";
    rules.keepKeyIndex = false;  // the checks build an object's index when they first look in it
    if (options->command == "check" || options->command == "resave") {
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
    // The exchange with translators reads the set as "Open anyway" does: a
    // translation that lags its source by a group is what it is for.
    LoadedFileSet *loaded = load(*options, options->files, GroupMatching::ByKey, rules);
    if (!loaded)
        return exitFailure;
    if (options->command == "export")
        return exportTexts(options->files, *loaded, options->exportRequest);
    return importTexts(options->files, *loaded, options->importRequest);
}
