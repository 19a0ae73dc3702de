/*
 * Checks each string of a set of files and counts what each file has done. problemsOf and
 * completenessOf both walk setStringsOf and send a plain text and an i18next plural down separate
 * paths. A text is compared with the placeholders file 0's text expects. A plural's present forms
 * are compared with those its file's language needs, and with the placeholders the source's forms
 * allow and require. Files share one index in documents and languages, and problemsOf never
 * reports file 0, the source, as missing.
 */
#include "SetChecks.h"


#include <algorithm>
#include <iterator>

namespace tessaly {

namespace {

// A file beyond the languages list gets this default FileLanguage; being static, it outlives the
// references languageOf returns.
const FileLanguage unknownLanguage;

const FileLanguage &languageOf(const std::vector<FileLanguage> &languages, std::size_t file)
{
    return file < languages.size() ? languages[file] : unknownLanguage;
}

// A problem at a key path from the file's top, addressed by its section.
StringProblem problemAt(DocumentFormat format, std::size_t file, const KeyPath &path, Translation kind,
    const QString &detail = {})
{
    StringAddress address = addressOf(path, format);
    return {file, std::move(address.section), std::move(address.path), kind, detail};
}

// The placeholders a translation of the text is to hold: the source's,
// with those an ARB string declares.
std::vector<std::string> expectedOf(const Document &source, DocumentFormat format, const SetString &string)
{
    // Both callers pass only strings that are not plurals, and it dereferences their text.
    const StringAddress address = addressOf(string.path, format);
    return expectedPlaceholders(source, address.section, address.path, *string.text);
}

// The placeholders a plural's forms may hold (any of the source's forms
// holds them) and must hold (all of them do). i18next hands the number to
// every form as {{count}}, which a form may leave out where its language
// spells the number ("عنصران", two items): no form must hold it.
struct FormPlaceholders {
    std::vector<std::string> allowed;
    std::vector<std::string> required;
    bool known = false;
};

FormPlaceholders formPlaceholdersOf(const Document &source, const SetString &plural)
{
    FormPlaceholders result;
    // Forms fold in, in category order: allowed grows by union, and required shrinks by
    // intersection from the first form with a text. For one "{{count}} item" and other "{{count}}
    // items in {folder}", allowed is {folder}, {{count}}, and required is {{count}} until the
    // erase below empties it.
    for (int i = 0; i < pluralCategoryCount; ++i) {
        const JsonValue *text = textAt(source, formPath(plural, PluralCategory(i)));
        // An absent or empty source form sets no rule; with every source form empty, known stays
        // false and translations' placeholders go unchecked.
        if (!text || text->scalar().empty())
            continue;
        const std::vector<std::string> found = placeholdersOf(text->scalar());
        std::vector<std::string> merged;
        // set_union and set_intersection need sorted input, which placeholdersOf gives.
        std::set_union(result.allowed.begin(), result.allowed.end(), found.begin(), found.end(),
            std::back_inserter(merged));
        result.allowed = std::move(merged);
        if (!result.known) {
            result.required = found;
        } else {
            std::vector<std::string> common;
            std::set_intersection(result.required.begin(), result.required.end(), found.begin(), found.end(),
                std::back_inserter(common));
            result.required = std::move(common);
        }
        result.known = true;
    }
    std::erase(result.required, std::string("{{count}}"));
    return result;
}

PlaceholderDifference formDifference(const FormPlaceholders &expected, std::string_view text)
{
    const std::vector<std::string> actual = placeholdersOf(text);
    PlaceholderDifference difference;
    // A text lacks what every source form holds and has extra what no source form holds, so a
    // placeholder that only some forms hold is never reported either way.
    std::set_difference(expected.required.begin(), expected.required.end(), actual.begin(), actual.end(),
        std::back_inserter(difference.lacking));
    std::set_difference(actual.begin(), actual.end(), expected.allowed.begin(), expected.allowed.end(),
        std::back_inserter(difference.extra));
    return difference;
}

// The key of the plural's first form that the document holds, in its
// section, for a report to point at.
KeyPath firstFormIn(const Document &document, DocumentFormat format, const SetString &plural)
{
    // Categories are tried in enum order; a document holding no form gives an empty path.
    for (int i = 0; i < pluralCategoryCount; ++i) {
        KeyPath path = formPath(plural, PluralCategory(i));
        if (valueAt(document, path))
            return addressOf(path, format).path;
    }
    return {};
}

void checkText(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages,
    DocumentFormat format, const SetString &string, ProblemKinds kinds, std::vector<StringProblem> &problems)
{
    // With no placeholder check the list stays empty, yet each TextToCheck points at it, so it
    // must live through the loop.
    const std::vector<std::string> expected =
        kinds.placeholders ? expectedOf(documents.front(), format, string) : std::vector<std::string>();
    for (std::size_t file = 0; file < documents.size(); ++file) {
        const JsonValue *value = valueAt(documents[file], string.path);
        // An absent value, an object and an empty string all count as untranslated; the source is
        // skipped here, never reported.
        if (!value || !value->isText() || value->scalar().empty()) {
            if (file > 0 && kinds.missing)
                problems.push_back(problemAt(format, file, string.path, Translation::Missing));
            continue;
        }
        const TextToCheck text{value->scalar(), file, &expected, languageOf(languages, file)};
        for (const TextRule &rule : textRules()) {
            // Each rule names, by pointer to member, the ProblemKinds flag that turns it on, and
            // reports by returning a non-empty reason.
            if (!(kinds.*rule.asked))
                continue;
            if (const QString reason = rule.reason(text); !reason.isEmpty())
                problems.push_back(problemAt(format, file, string.path, rule.kind, reason));
        }
    }
}

void checkPlural(const std::vector<Document> &documents, const std::vector<FileLanguage> &languages,
    DocumentFormat format, const SetString &plural, ProblemKinds kinds, std::vector<StringProblem> &problems)
{
    const FormPlaceholders expected =
        kinds.placeholders ? formPlaceholdersOf(documents.front(), plural) : FormPlaceholders();
    for (std::size_t file = 0; file < documents.size(); ++file) {
        const Document &document = documents[file];
        const PluralForms present = pluralFormsIn(document, plural);
        // A translation holding none of the forms gives one Missing problem for the whole plural,
        // and none of its other checks run.
        if (file > 0 && present.empty()) {
            if (kinds.missing)
                problems.push_back(problemAt(format, file, plural.path, Translation::Missing));
            continue;
        }
        const FileLanguage &language = languageOf(languages, file);
        // Forms are measured against the language only where its tag is known; the report points
        // at the first form the file holds.
        if (kinds.plurals && language.tag) {
            const PluralDifference difference = differenceOf(present, language.needed(*plural.plural));
            if (!difference.empty()) {
                StringProblem problem = problemAt(format, file, plural.path, Translation::PluralFormsDiffer,
                    describe(difference, *language.tag));
                problem.located = firstFormIn(document, format, plural);
                problems.push_back(std::move(problem));
            }
        }
        // The source is not checked against itself, and a source with no form text leaves nothing
        // to compare with.
        if (!kinds.placeholders || file == 0 || !expected.known)
            continue;
        present.forEach([&](PluralCategory category) {
            const KeyPath path = formPath(plural, category);
            // Each present form is read with no null check, so every form pluralFormsIn reports
            // must have a text at its path.
            const PlaceholderDifference difference = formDifference(expected, textAt(document, path)->scalar());
            if (!difference.empty())
                problems.push_back(problemAt(format, file, path, Translation::PlaceholdersDiffer, describe(difference)));
        });
    }
}

}  // namespace

PlaceholderDifference formPlaceholderDifference(const Document &source, const SetString &plural,
    std::string_view text)
{
    // Reads the source's forms anew on each call, where problemsOf reads them once per plural.
    return formDifference(formPlaceholdersOf(source, plural), text);
}

std::vector<StringProblem> problemsOf(const std::vector<Document> &documents,
    const std::vector<FileLanguage> &languages, ProblemKinds kinds)
{
    std::vector<StringProblem> problems;
    const DocumentFormat format = formatOf(documents);
    for (const SetString &string : setStringsOf(documents)) {
        // A string with a plural kind is an i18next plural; any other is a plain text.
        if (string.plural)
            checkPlural(documents, languages, format, string, kinds, problems);
        else
            checkText(documents, languages, format, string, kinds, problems);
    }
    return problems;
}

std::vector<Completeness> completenessOf(const std::vector<Document> &documents,
    const std::vector<FileLanguage> &languages)
{
    std::vector<Completeness> result(documents.size());
    // An empty set yields an empty result without calling formatOf.
    const DocumentFormat format = documents.empty() ? DocumentFormat::Plain : formatOf(documents);
    for (const SetString &string : setStringsOf(documents)) {
        if (!string.plural) {
            // Computed whatever is asked, as every file's count of placeholder problems needs it.
            const std::vector<std::string> expected = expectedOf(documents.front(), format, string);
            for (std::size_t file = 0; file < documents.size(); ++file) {
                // The source holds its own text, whatever its "@key" declares.
                const JsonValue *value = valueAt(documents[file], string.path);
                const Translation translation =
                    file == 0 ? translationOf(*string.text, value) : translationOf(expected, value);
                ++result[file].total;
                // A text whose placeholders differ still counts as translated, and as a
                // placeholder problem besides.
                result[file].translated += translation != Translation::Missing;
                result[file].placeholderProblems += translation == Translation::PlaceholdersDiffer;
            }
            continue;
        }
        const PluralForms sourceForms = pluralFormsIn(documents.front(), string);
        const FormPlaceholders expected = formPlaceholdersOf(documents.front(), string);
        for (std::size_t file = 0; file < documents.size(); ++file) {
            const FileLanguage &language = languageOf(languages, file);
            // A file of unknown language must hold the forms the source holds. For a language
            // needing one, few, many, other and a file holding one, few, other, needed − present
            // is {many}, so the plural is not translated; forms beyond the needed ones do not
            // count against it.
            const PluralForms needed = language.tag ? language.needed(*string.plural) : sourceForms;
            const PluralForms present = pluralFormsIn(documents[file], string);
            bool placeholdersDiffer = false;
            if (file > 0) {
                // The source is never marked, and one differing form marks the whole plural once.
                present.forEach([&](PluralCategory category) {
                    const JsonValue *text = textAt(documents[file], formPath(string, category));
                    placeholdersDiffer = placeholdersDiffer || !formDifference(expected, text->scalar()).empty();
                });
            }
            ++result[file].total;
            result[file].translated += !present.empty() && (needed - present).empty();
            result[file].placeholderProblems += placeholdersDiffer;
        }
    }
    return result;
}

}  // namespace tessaly
