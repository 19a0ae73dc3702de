/*
 * Measures each later file against the source, string by string. forEachSourceString visits the
 * top-level strings first and then each group, where visitObject recurses into nested objects
 * using one shared prefix. translationOf and leftToTranslate classify a file's value as missing or
 * empty, or as having placeholders other than the expected ones. The expected placeholders are the
 * source text's, merged with any the ARB metadata declares. Completeness::percent turns the counts
 * into a displayed percentage.
 */
#include "Translations.h"

#include "check/Placeholders.h"
#include "document/Metadata.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <cmath>

namespace tessaly {

namespace {

void visitObject(const Section &section, const JsonObject &object, KeyPath &prefix,
    const std::function<void(const SourceString &)> &visit)
{
    // Each key is pushed before its value is visited and popped after, so the prefix is unchanged
    // on return; values that are neither objects nor texts are skipped.
    for (const JsonObject::Member &member : object) {
        prefix.push_back(member.key);
        if (member.value.isObject())
            visitObject(section, member.value.asObject(), prefix, visit);
        else if (member.value.isText())
            visit({section, prefix, &member.value});
        prefix.pop_back();
    }
}

std::vector<std::string> merged(std::vector<std::string> found, const std::vector<std::string> &declared)
{
    // Adds the declared names not already found, then sorts: found {"name"} with declared
    // {"count","name"} gives {"count","name"}.
    for (const std::string &placeholder : declared) {
        if (std::find(found.begin(), found.end(), placeholder) == found.end())
            found.push_back(placeholder);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

void forEachSourceString(const Document &source, DocumentFormat format,
    const std::function<void(const SourceString &)> &visit)
{
    const Section topLevel = Section::topLevel(format);
    for (const JsonObject::Member &member : source) {
        // Only members the top-level section holds become strings here; groups follow in the
        // second pass, after every top-level string.
        if (!topLevel.holds(member))
            continue;
        const KeyPath path{member.key};
        // textIn may return a value that is not a text, so it is checked before visiting.
        if (const JsonValue *text = textIn(source, topLevel, path); text && text->isText())
            visit({topLevel, path, text});
    }
    KeyPath prefix;
    for (const JsonObject::Member &group : source) {
        if (roleOf(group, format) == TopLevelRole::Group)
            visitObject(Section(std::string(group.key)), group.value.asObject(), prefix, visit);
    }
}

const JsonValue *valueIn(const Document &document, const Section &section, const KeyPath &path)
{
    return textIn(document, section, path);
}

std::vector<std::string> expectedPlaceholders(const Document &source, const Section &section, const KeyPath &path,
    const JsonValue &sourceText)
{
    return merged(placeholdersOf(sourceText.scalar()), declaredPlaceholders(source, section, path));
}

Translation translationOf(const JsonValue &sourceText, const JsonValue *translated, QString *note)
{
    return translationOf(placeholdersOf(sourceText.scalar()), translated, note);
}

Translation translationOf(const std::vector<std::string> &sourcePlaceholders, const JsonValue *translated, QString *note)
{
    // A null value, a non-text value or an empty text is Missing before any placeholders are
    // compared.
    if (!translated || !translated->isText() || translated->scalar().empty())
        return Translation::Missing;
    const PlaceholderDifference difference = comparePlaceholders(sourcePlaceholders, translated->scalar());
    if (difference.empty())
        return Translation::Done;
    // The note is written only when the placeholders differ and is left untouched otherwise.
    if (note)
        *note = describe(difference);
    return Translation::PlaceholdersDiffer;
}

bool leftToTranslate(const std::vector<Document> &documents, const Section &section, const KeyPath &path,
    bool placeholders)
{
    std::vector<std::size_t> files(documents.size());
    // Every file index 0..n-1; index 0 is skipped by the overload below.
    std::iota(files.begin(), files.end(), std::size_t(0));
    return leftToTranslate(documents, section, path, placeholders, files);
}

bool leftToTranslate(const std::vector<Document> &documents, const Section &section, const KeyPath &path,
    bool placeholders, const std::vector<std::size_t> &files)
{
    if (documents.empty())
        return false;
    const JsonValue *source = valueIn(documents.front(), section, path);
    // A missing or empty source string counts as left whatever the files hold.
    if (!source || (source->isText() && source->scalar().empty()))
        return true;
    // The source's placeholders, found at the first translation that needs them.
    std::optional<std::vector<std::string>> expected;
    for (const std::size_t file : files) {
        // Index 0 is the source itself, and out-of-range indexes are ignored.
        if (file == 0 || file >= documents.size())
            continue;
        const JsonValue *value = valueIn(documents[file], section, path);
        // A value that is present but not a text, such as an object, counts as translated.
        if (!value || (value->isText() && value->scalar().empty()))
            return true;
        if (!placeholders || !value->isText() || !source->isText())
            continue;
        // Found at most once per call, and only when a file actually needs the comparison.
        if (!expected)
            expected = expectedPlaceholders(documents.front(), section, path, *source);
        if (!comparePlaceholders(*expected, value->scalar()).empty())
            return true;
    }
    return false;
}

int Completeness::percent() const
{
    // A file measured against nothing is shown as complete.
    if (total == 0)
        return 100;
    if (translated == total)
        return 100;
    // Never 100 % while something is left, never 0 % once something is done.
    const int rounded = int(std::lround(100.0 * double(translated) / double(total)));
    // 199 of 200 rounds to 100 and is clamped to 99; 1 of 1000 rounds to 0 and is clamped to 1.
    return std::clamp(rounded, translated > 0 ? 1 : 0, 99);
}

}  // namespace tessaly
