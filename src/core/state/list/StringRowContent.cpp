/*
 * Reads what one string row shows, from every document of a set. valuesOfString finds the string's
 * value in each file, trying the group's and the string's position before a lookup by key.
 * filesRead and cellsOf turn those values into cells, one per file. stringRowContent adds the text
 * checks' notes and the source's description to those cells. scriptSamples reads the first string
 * of the first group that has any.
 */
#include "StringRowContent.h"

#include "check/TextChecks.h"
#include "document/Metadata.h"
#include "document/Wtf8.h"
#include "state/set/SetLanguages.h"
#include "state/set/TranslationSet.h"

namespace tessaly {

namespace {

// The member at the position, when it has the key: files of one set mostly
// hold their groups and strings in the same order, so the first file's
// position finds a member without hashing its key.
const JsonValue *memberAt(const JsonObject &object, std::size_t position, std::string_view key)
{
    if (position < object.size() && object.at(position).key.view() == key)
        return &object.at(position).value;
    // The position is past the end or holds another key, so the member is looked up by key.
    return object.find(key);
}

// Which files to read, by file: all, or those given.
std::vector<bool> filesRead(std::size_t fileCount, const QList<int> *files)
{
    // Every entry starts true when no list is given and false otherwise; indices outside the files
    // are skipped, so for 3 files and {2, 5} the result is false, false, true.
    std::vector<bool> read(fileCount, files == nullptr);
    if (files) {
        for (const int file : *files) {
            if (file >= 0 && std::size_t(file) < fileCount)
                read[std::size_t(file)] = true;
        }
    }
    return read;
}

QVariantList cellsOf(const std::vector<const JsonValue *> &values, const std::vector<bool> &read)
{
    QVariantList cells;
    cells.reserve(qsizetype(values.size()));
    // Each cell is one of three kinds: invalid for a file not read, a null QVariant for a file
    // that lacks the string or holds a non-text, or the decoded text; texts() and holdsCell tell
    // them apart.
    for (std::size_t file = 0; file < values.size(); ++file) {
        const JsonValue *value = values[file];
        if (!read[file])
            cells.append(QVariant());
        else
            cells.append(value && value->isText() ? QVariant(qStringFromWtf8(value->scalar())) : QVariant::fromValue(nullptr));
    }
    return cells;
}

}  // namespace

QStringList StringRowContent::texts() const
{
    QStringList shown;
    for (const QVariant &cell : cells) {
        // Null where the file lacks a text; invalid, and null too, where it was not read.
        if (!cell.isNull())
            shown.append(cell.toString());
    }
    return shown;
}

std::vector<const JsonValue *> valuesOfString(const TranslationSet &set, int group, std::size_t position)
{
    const SetIndex &index = set.index();
    const std::string &groupKey = index.groupKey(std::size_t(group));
    const KeyPath path = index.stringPath(std::size_t(group), position);
    std::vector<const JsonValue *> values;
    values.reserve(set.documents()->size());
    const Section &section = index.section(std::size_t(group));
    for (const Document &document : *set.documents()) {
        // A top-level string is read straight from the document by section and path, with no group
        // member to find first.
        if (section.isTopLevel()) {
            values.push_back(textIn(document, section, path));
            continue;
        }
        const JsonValue *groupValue = memberAt(document, std::size_t(group), groupKey);
        const JsonValue *value = nullptr;
        if (groupValue && groupValue->isObject()) {
            const JsonObject &object = groupValue->asObject();
            // A single key uses the string's position as the hint; a nested path is walked by
            // valueAt. A group that is missing or is not an object leaves the value null.
            value = path.size() == 1 ? memberAt(object, position, path.front()) : valueAt(object, path);
        }
        values.push_back(value);
    }
    return values;
}

StringRowContent stringRowContent(const TranslationSet &set, int group, std::size_t position, const QList<int> *files)
{
    const KeyPath path = set.index().stringPath(std::size_t(group), position);
    const Section &section = set.index().section(std::size_t(group));
    const Document &source = set.documents()->front();
    const std::vector<const JsonValue *> values = valuesOfString(set, group, position);
    const std::vector<bool> read = filesRead(values.size(), files);
    // The colour and marks stay empty for the list to fill in. The notes get the same values and
    // read mask as the cells, and the description comes from the first document, the source.
    StringRowContent content{group, set.groupKey(group), displayPath(path), pathToStrings(path), cellsOf(values, read),
        TextChecks(*set.documents(), SetLanguages::of(set)).cellNotes(section, path, values, read), {},
        descriptionOf(source, section, path), {}};
    return content;
}

QStringList scriptSamples(const TranslationSet &set)
{
    const SetIndex &index = set.index();
    for (std::size_t g = 0; g < index.groupCount(); ++g) {
        if (index.stringCount(g) > 0)
            return stringRowContent(set, int(g), 0).texts();
    }
    // No group holds a string, so there are no samples.
    return {};
}

}  // namespace tessaly
