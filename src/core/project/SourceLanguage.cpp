/*
 * Puts a namespace's files in order with a source first, and lets a caller name another source by
 * tag, for a project's namespaces or a plain file set. Files are sorted by languageOrderBefore,
 * ties broken by spelling, then the source is rotated to the front while the others keep their
 * order. chooseSource checks every namespace before it moves anything.
 */
#include "SourceLanguage.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Project)
};

std::vector<LanguageTag> languagesOf(const std::vector<ProjectFile> &files)
{
    std::vector<LanguageTag> languages;
    for (const ProjectFile &file : files)
        languages.push_back(file.language);
    return languages;
}

QString languageList(const std::vector<LanguageTag> &languages)
{
    QStringList tags;
    for (const LanguageTag &language : languages) {
        // Tags with no spelling, such as the empty tag of a file whose name tells no language, are
        // not listed.
        if (!language.spelling.isEmpty())
            tags.append(language.spelling);
    }
    return tags.join(QStringLiteral(", "));
}

template <typename T>
void moveToFront(std::vector<T> &items, std::size_t position)
{
    // Rotates the one item at position to the front, those before it moving one place back: [a, b,
    // c, d] with 2 gives [c, a, b, d]. position must be below the size.
    std::rotate(items.begin(), items.begin() + std::ptrdiff_t(position), items.begin() + std::ptrdiff_t(position) + 1);
}

}  // namespace

void orderWithDefaultSource(std::vector<ProjectFile> &files)
{
    std::stable_sort(files.begin(), files.end(), [](const ProjectFile &a, const ProjectFile &b) {
        if (languageOrderBefore(a.language, b.language))
            return true;
        if (languageOrderBefore(b.language, a.language))
            return false;
        // Tags that neither orders before the other fall back to their spelling, so the result
        // does not depend on the listing's order.
        return a.language.spelling < b.language.spelling;
    });
    const auto english = std::find_if(files.begin(), files.end(),
        [](const ProjectFile &file) { return file.language.isLanguage(u"en"); });
    const auto plainEnglish = std::find_if(files.begin(), files.end(), [](const ProjectFile &file) {
        return file.language.isLanguage(u"en") && file.language.bcp47() == u"en";
    });
    // A file tagged exactly en wins over one in en-GB or en_US; failing that, the first English
    // file in the sorted order wins; with none, the first sorted file stays first.
    const auto source = plainEnglish != files.end() ? plainEnglish : english;
    if (source != files.end())
        moveToFront(files, std::size_t(source - files.begin()));
}

std::optional<std::size_t> fileInLanguage(const std::vector<LanguageTag> &languages, const LanguageTag &tag)
{
    const auto exact = std::find(languages.begin(), languages.end(), tag);
    if (exact != languages.end())
        return std::size_t(exact - languages.begin());
    // A tag with a script, region or variant takes only an exact match: de-AT does not fall back
    // to a de file, while de may take de_DE.
    if (!tag.script.isEmpty() || !tag.region.isEmpty() || !tag.variants.isEmpty())
        return std::nullopt;
    const auto same = std::find_if(languages.begin(), languages.end(),
        [&](const LanguageTag &language) { return language.isLanguage(tag.language); });
    return same == languages.end() ? std::nullopt : std::optional(std::size_t(same - languages.begin()));
}

QString chooseSource(Project &project, QStringView tag)
{
    const std::optional<LanguageTag> language = parseLanguageTag(tag);
    if (!language)
        return Texts::tr("Not supported: \"%1\" is no language tag (such as de, pt-BR or zh-Hans)").arg(tag);
    std::vector<std::size_t> sources;
    QStringList lacking;
    for (const ProjectNamespace &space : project.namespaces) {
        const std::vector<LanguageTag> languages = languagesOf(space.files);
        if (const std::optional<std::size_t> source = fileInLanguage(languages, *language)) {
            sources.push_back(*source);
            continue;
        }
        const QString name = space.name.isEmpty() ? displayName(project.folder.path) : space.name;
        lacking.append(Texts::tr("%1 has %2").arg(name, languageList(languages)));
    }
    // Any namespace without the language fails the whole choice before anything moves, so the
    // project keeps its order.
    if (!lacking.isEmpty())
        return Texts::tr("Not supported: no file is in %1 (%2)").arg(tag, lacking.join(QStringLiteral("; ")));
    // With nothing lacking, every namespace pushed one index, so sources[i] belongs to namespace
    // i.
    for (std::size_t i = 0; i < sources.size(); ++i)
        moveToFront(project.namespaces[i].files, sources[i]);
    return {};
}

QString chooseSource(FileSet &files, QStringView tag)
{
    const std::optional<LanguageTag> language = parseLanguageTag(tag);
    if (!language)
        return Texts::tr("Not supported: \"%1\" is no language tag (such as de, pt-BR or zh-Hans)").arg(tag);
    std::vector<LanguageTag> languages;
    for (const PickedFile &file : files)
        languages.push_back(languageOfFile(file.path).value_or(LanguageTag{}));
    const std::optional<std::size_t> source = fileInLanguage(languages, *language);
    if (!source)
        return Texts::tr("Not supported: no file is in %1 (their names tell the languages %2)")
            .arg(tag, languageList(languages));
    files.move(qsizetype(*source), 0);
    return {};
}

std::vector<std::size_t> orderWithSourceFirst(std::size_t count, std::size_t source)
{
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = i;
    if (source < count)
        moveToFront(order, source);
    return order;
}

QString languageNameOf(const QString &path)
{
    const std::optional<LanguageTag> language = languageOfFile(path);
    return language ? language->displayName() : QString();
}

}  // namespace tessaly
