#include "Translations.h"

#include "check/Placeholders.h"

#include <algorithm>
#include <optional>
#include <cmath>

namespace tessaly {

namespace {

void visitObject(const std::string &groupKey, const JsonObject &object, KeyPath &prefix,
    const std::function<void(const SourceString &)> &visit)
{
    for (const JsonObject::Member &member : object) {
        prefix.push_back(member.key);
        if (member.value.isObject())
            visitObject(groupKey, member.value.asObject(), prefix, visit);
        else if (member.value.isText())
            visit({&groupKey, prefix, &member.value});
        prefix.pop_back();
    }
}

}  // namespace

void forEachSourceString(const Document &source, const std::function<void(const SourceString &)> &visit)
{
    KeyPath prefix;
    for (const JsonObject::Member &group : source) {
        if (group.value.isObject())
            visitObject(group.key, group.value.asObject(), prefix, visit);
    }
}

const JsonValue *valueIn(const Document &document, const std::string &groupKey, const KeyPath &path)
{
    const JsonObject *group = groupObject(document, groupKey);
    return group ? valueAt(*group, path) : nullptr;
}

Translation translationOf(const JsonValue &sourceText, const JsonValue *translated, QString *note)
{
    return translationOf(placeholdersOf(sourceText.scalar()), translated, note);
}

Translation translationOf(const std::vector<std::string> &sourcePlaceholders, const JsonValue *translated, QString *note)
{
    if (!translated || !translated->isText() || translated->scalar().empty())
        return Translation::Missing;
    const PlaceholderDifference difference = comparePlaceholders(sourcePlaceholders, translated->scalar());
    if (difference.empty())
        return Translation::Done;
    if (note)
        *note = describe(difference);
    return Translation::PlaceholdersDiffer;
}

bool leftToTranslate(const std::vector<Document> &documents, const std::string &groupKey, const KeyPath &path,
    bool placeholders)
{
    const JsonValue *source = documents.empty() ? nullptr : valueIn(documents.front(), groupKey, path);
    // The source's placeholders, found at the first translation that needs them.
    std::optional<std::vector<std::string>> expected;
    for (const Document &document : documents) {
        const JsonValue *value = valueIn(document, groupKey, path);
        if (!value || (value->isText() && value->scalar().empty()))
            return true;
        if (!placeholders || !value->isText() || !source || !source->isText() || value == source)
            continue;
        if (!expected)
            expected = placeholdersOf(source->scalar());
        if (!comparePlaceholders(*expected, value->scalar()).empty())
            return true;
    }
    return false;
}

int Completeness::percent() const
{
    if (total == 0)
        return 100;
    if (translated == total)
        return 100;
    // Never 100 % while something is left, never 0 % once something is done.
    const int rounded = int(std::lround(100.0 * double(translated) / double(total)));
    return std::clamp(rounded, translated > 0 ? 1 : 0, 99);
}

std::vector<Completeness> completenessOf(const std::vector<Document> &documents)
{
    std::vector<Completeness> result(documents.size());
    if (documents.empty())
        return result;
    forEachSourceString(documents.front(), [&](const SourceString &string) {
        for (std::size_t file = 0; file < documents.size(); ++file) {
            Completeness &counts = result[file];
            ++counts.total;
            const Translation translation =
                translationOf(*string.text, valueIn(documents[file], *string.groupKey, string.path));
            if (translation != Translation::Missing)
                ++counts.translated;
            if (translation == Translation::PlaceholdersDiffer)
                ++counts.placeholderProblems;
        }
    });
    return result;
}

}  // namespace tessaly
