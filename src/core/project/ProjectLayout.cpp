/*
 * Recognises how a locale folder is laid out from a listing of it, and sorts its translation files
 * into namespaces. findProjectIn lists the folder, or its _locales, and splits the entries into
 * files named for a language, read every way their names allow, and folders named for one, walked
 * for their files. One layout only is turned into namespaces, gathered in a map so they come out
 * ordered by name. Paths that fit neither are kept as left out, or go into the error text when no
 * namespace results.
 */
#include "ProjectLayout.h"

#include "Logging.h"
#include "project/FolderListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Project)
};

// The language folder itself is walked at depth 1 and a subfolder is entered while depth is below
// this, so files are read from en/, en/a/ and en/a/b/, and en/a/b/c/ is not entered.
constexpr int namespaceDepth = 3;  // levels of folders below a language's folder

// Compared without case, so "de.1.JSON" is a saved copy too.
bool isSavedCopy(const QByteArray &name) { return name.toLower().endsWith(".1.json"); }

// The name without its extension when it is a translation file's: .json or .arb.
std::optional<QString> stemOf(const QByteArray &name)
{
    const QString text = QFile::decodeName(name);
    for (const QLatin1StringView extension : {QLatin1StringView(".json"), QLatin1StringView(".arb")}) {
        if (text.size() > extension.size() && text.endsWith(extension, Qt::CaseInsensitive))
            return text.chopped(extension.size());
    }
    return std::nullopt;
}

// One way of reading a name as a prefix and a language: "intl_" and "de" for "intl_de".
struct Reading {
    QString prefix;  // with the separator that ends it
    LanguageTag language;
};

// Every reading of the stem: the whole of it, then each tail after a '.' or '_'.
std::vector<Reading> readingsOf(const QString &stem)
{
    std::vector<Reading> readings;
    for (qsizetype i = 0; i < stem.size(); ++i) {
        // A reading starts at 0 or after a '.' or '_', and is kept only where parseLanguageTag
        // accepts the tail: "common.en_US" may give "en_US" under "common." and "US" under
        // "common.en_". Prefixes grow, so the readings run from the longest language to the
        // shortest.
        if (i > 0 && stem[i - 1] != u'.' && stem[i - 1] != u'_')
            continue;
        if (auto tag = parseLanguageTag(QStringView(stem).mid(i)))
            readings.push_back({stem.left(i), std::move(*tag)});
    }
    return readings;
}

// The namespace a prefix names: "common" for "common." and "common_".
QString namespaceOf(const QString &prefix)
{
    // Drops the one separator that ends a prefix; an empty prefix, for a file named for its
    // language alone, gives the namespace with no name.
    return prefix.isEmpty() ? prefix : prefix.chopped(1);
}

QString listed(const QStringList &names)
{
    constexpr qsizetype shown = 3;
    if (names.size() <= shown)
        return names.join(QStringLiteral(", "));
    return Texts::tr("%1 and %2 more").arg(names.mid(0, shown).join(QStringLiteral(", "))).arg(names.size() - shown);
}

QString filesCounted(qsizetype count) { return count == 1 ? Texts::tr("1 file") : Texts::tr("%1 files").arg(count); }

QString foldersCounted(qsizetype count)
{
    return count == 1 ? Texts::tr("1 folder") : Texts::tr("%1 folders").arg(count);
}

// Files in the folder itself that are named for a language.
struct NamedFile {
    FolderEntry entry;
    std::vector<Reading> readings;
};

// Reads every file under one prefix, where each has a reading with it; the
// prefix under which most are in a language CLDR knows, the shortest of
// those. None when no prefix fits all.
std::optional<QString> sharedPrefix(const std::vector<NamedFile> &files, std::size_t &known)
{
    std::optional<QString> best;
    known = 0;
    // Only the first file's readings are tried, since a prefix that fits every file must be among
    // them; files must not be empty.
    for (const Reading &candidate : files.front().readings) {
        std::size_t knownHere = 0;
        const bool fitsAll = std::all_of(files.begin(), files.end(), [&](const NamedFile &file) {
            const auto reading = std::find_if(file.readings.begin(), file.readings.end(),
                [&](const Reading &r) { return r.prefix == candidate.prefix; });
            if (reading == file.readings.end())
                return false;
            knownHere += reading->language.knownToCldr() ? 1 : 0;
            return true;
        });
        // Only a strictly larger count replaces the best, so among equals the earliest, shortest
        // prefix stays. Example: for "app_en" and "app_de", "" reads app-EN and app-DE while
        // "app_" reads en and de; where only en and de are known, "app_" wins with two.
        if (fitsAll && (!best || knownHere > known)) {
            best = candidate.prefix;
            known = knownHere;
        }
    }
    return best;
}

// Each file's own best reading: the longest language CLDR knows, else the longest.
const Reading &ownReading(const NamedFile &file)
{
    const auto known = std::find_if(file.readings.begin(), file.readings.end(),
        [](const Reading &reading) { return reading.language.knownToCldr(); });
    // Readings run from the longest language, so the first known one is the longest known; with
    // none known, front() is the longest of all.
    return known != file.readings.end() ? *known : file.readings.front();
}

std::vector<ProjectNamespace> namespacesOfFiles(const std::vector<NamedFile> &files)
{
    std::size_t knownShared = 0;
    const std::optional<QString> prefix = sharedPrefix(files, knownShared);
    const std::size_t knownOwn = std::size_t(std::count_if(files.begin(), files.end(),
        [](const NamedFile &file) { return ownReading(file).language.knownToCldr(); }));
    std::map<QString, ProjectNamespace> spaces;
    for (const NamedFile &file : files) {
        // The shared prefix is used when it puts at least as many files in a known language as the
        // files' own readings do; every file has a reading under it, as sharedPrefix checked.
        // Otherwise the files may fall into different namespaces.
        const bool shared = prefix && knownShared >= knownOwn;
        const Reading &reading = shared
            ? *std::find_if(file.readings.begin(), file.readings.end(),
                [&](const Reading &r) { return r.prefix == *prefix; })
            : ownReading(file);
        ProjectNamespace &space = spaces[namespaceOf(reading.prefix)];
        space.name = namespaceOf(reading.prefix);
        space.files.push_back({file.entry.file, reading.language});
    }
    std::vector<ProjectNamespace> result;
    for (auto &[name, space] : spaces)
        result.push_back(std::move(space));
    return result;
}

// A language's folder: its files by namespace.
struct LanguageFolder {
    FolderEntry entry;
    LanguageTag language;
    std::map<QString, PickedFile> files;
};

void collectNamespaceFiles(const PickedFile &folder, const QString &under, int depth, LanguageFolder &language,
    QStringList &leftOut, const QString &shownFolder)
{
    for (const FolderEntry &entry : listFolder(folder)) {
        const QString name = QFile::decodeName(entry.name);
        if (entry.folder) {
            // The subfolder's name and a '/' join under, so en/admin/users.json is in
            // "admin/users".
            if (depth < namespaceDepth)
                collectNamespaceFiles(entry.file, under + name + u'/', depth + 1, language, leftOut, shownFolder);
            continue;
        }
        const std::optional<QString> stem = stemOf(entry.name);
        // Each is left out with its path below the opened folder, shownFolder holding the language
        // folder with "_locales/" before it where that applies.
        if (!stem || isSavedCopy(entry.name)) {
            leftOut.append(shownFolder + under + name);
            continue;
        }
        // en/en.json is the language's one set; en/common.json is of the namespace "common".
        const std::optional<LanguageTag> own = under.isEmpty() ? parseLanguageTag(*stem) : std::nullopt;
        language.files.emplace(own && *own == language.language ? QString() : under + *stem, entry.file);
    }
}

std::vector<ProjectNamespace> namespacesOfFolders(std::vector<LanguageFolder> &folders, QStringList &leftOut)
{
    // The namespaces that folders of languages CLDR knows hold vouch for the others.
    std::set<QString> vouched;
    for (const LanguageFolder &folder : folders) {
        if (folder.language.knownToCldr()) {
            for (const auto &[name, file] : folder.files)
                vouched.insert(name);
        }
    }
    std::map<QString, ProjectNamespace> spaces;
    for (const LanguageFolder &folder : folders) {
        // Example: en/ and app/ both hold common.json, so app/ counts because the known en vouches
        // for "common"; an unknown xx/ holding only other.json is left out.
        const bool counts = folder.language.knownToCldr()
            || std::any_of(folder.files.begin(), folder.files.end(),
                [&](const auto &file) { return vouched.contains(file.first); });
        if (!counts) {
            leftOut.append(QFile::decodeName(folder.entry.name) + u'/');
            continue;
        }
        for (const auto &[name, file] : folder.files) {
            ProjectNamespace &space = spaces[name];
            space.name = name;
            space.files.push_back({file, folder.language});
        }
    }
    std::vector<ProjectNamespace> result;
    for (auto &[name, space] : spaces)
        result.push_back(std::move(space));
    return result;
}

// "locales" for "/app/locales/", "en" for "." in it.
QString folderName(const PickedFile &folder)
{
    // The path is made absolute and cleaned, so "." still shows the name of the working folder.
    return displayName(QDir::cleanPath(QFileInfo(folder.path).absoluteFilePath()));
}

QString notTold(const PickedFile &folder, const QStringList &files, const QStringList &folders)
{
    QString found;
    if (files.isEmpty() && folders.isEmpty())
        found = Texts::tr("it is empty");
    else if (folders.isEmpty())
        found = Texts::tr("it holds %1 (%2)").arg(filesCounted(files.size()), listed(files));
    else if (files.isEmpty())
        found = Texts::tr("it holds %1 (%2)").arg(foldersCounted(folders.size()), listed(folders));
    else
        found = Texts::tr("it holds %1 (%2) and %3 (%4)")
                    .arg(filesCounted(files.size()), listed(files),
                        foldersCounted(folders.size()), listed(folders));
    return Texts::tr("Not supported: no translation files found in %1: %2; expected files named for their "
                     "language (en.json, de_DE.json, common.en.json, app_en.arb) or folders named for it "
                     "(en/common.json, _locales/en/messages.json)")
        .arg(folderName(folder), found);
}

}  // namespace

Project findProjectIn(const PickedFile &given)
{
    Project project;
    project.folder = withoutTrailingSeparators(given);
    // root moves into _locales when it is there, and below then puts "_locales/" before each path
    // reported.
    PickedFile root = project.folder;
    std::vector<FolderEntry> entries = listFolder(root);
    // An extension's folder holds its languages in _locales.
    if (const auto locales = std::find_if(entries.begin(), entries.end(),
            [](const FolderEntry &entry) { return entry.folder && entry.name == "_locales"; });
        locales != entries.end()) {
        root = locales->file;
        entries = listFolder(root);
    }
    const QString below = root.localPath == project.folder.localPath ? QString() : QStringLiteral("_locales/");

    std::vector<NamedFile> named;
    std::vector<LanguageFolder> languageFolders;
    QStringList otherFiles, otherFolders;
    for (const FolderEntry &entry : entries) {
        const QString name = QFile::decodeName(entry.name);
        if (entry.folder) {
            // A folder not named for a language goes only into the error text, never into leftOut.
            std::optional<LanguageTag> language = parseLanguageTag(name);
            if (!language) {
                otherFolders.append(below + name + u'/');
                continue;
            }
            LanguageFolder folder{entry, std::move(*language), {}};
            collectNamespaceFiles(entry.file, {}, 1, folder, project.leftOut, below + name + u'/');
            // A language folder with no translation file in it counts as another folder.
            if (folder.files.empty())
                otherFolders.append(below + name + u'/');
            else
                languageFolders.push_back(std::move(folder));
            continue;
        }
        const std::optional<QString> stem = stemOf(entry.name);
        // A saved copy gets no readings and so joins the other files, which end up in leftOut.
        std::vector<Reading> readings = stem && !isSavedCopy(entry.name) ? readingsOf(*stem) : std::vector<Reading>{};
        if (readings.empty())
            otherFiles.append(below + name);
        else
            named.push_back({entry, std::move(readings)});
    }

    // Both layouts at once are refused before any namespace is built.
    if (!named.empty() && !languageFolders.empty()) {
        QStringList files, folders;
        for (const NamedFile &file : named)
            files.append(QFile::decodeName(file.entry.name));
        for (const LanguageFolder &folder : languageFolders)
            folders.append(QFile::decodeName(folder.entry.name) + u'/');
        project.error = Texts::tr("Not supported: %1 holds both files named for their language (%2) and "
                                  "folders named for theirs (%3); expected one or the other")
                            .arg(folderName(project.folder), listed(files), listed(folders));
        return project;
    }
    // With neither, namespacesOfFolders gets no folders and gives no namespace, which the check
    // below turns into an error.
    if (!named.empty())
        project.namespaces = namespacesOfFiles(named);
    else
        project.namespaces = namespacesOfFolders(languageFolders, project.leftOut);
    project.leftOut += otherFiles;
    if (project.namespaces.empty()) {
        project.error = notTold(project.folder, otherFiles, otherFolders);
        // With the error set, only the error text tells what was looked at.
        project.leftOut.clear();
    }
    qCDebug(lcProject) << project.folder.path << "holds" << project.namespaces.size() << "namespaces, left out"
                       << project.leftOut;
    return project;
}

}  // namespace tessaly
