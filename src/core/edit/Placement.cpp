/*
 * Decides where a missing group or top-level string is inserted, classifies what a document holds
 * at a string's place, and writes texts there. placeOf and putText walk the same route: the group
 * member unless the section is the top level, then the section's textPath keys. putText creates
 * whatever is missing on that route at the insertion points, and holderOf finds the object that
 * holds an existing string so it can be changed in place.
 */
#include "Placement.h"

#include "document/Metadata.h"
#include "document/Wtf8.h"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

std::size_t firstGroupOf(const Document &document, DocumentFormat format)
{
    const auto group = std::find_if(document.begin(), document.end(),
        [&](const JsonObject::Member &member) { return roleOf(member, format) == TopLevelRole::Group; });
    // Yields the document's size when no member is a group, so the insertion falls at the end.
    return std::size_t(group - document.begin());
}

// The member under the key, created as an empty object at `position` where it is missing.
JsonValue &memberCreating(JsonObject &object, std::string_view key, std::size_t position)
{
    if (!object.contains(key))
        object.insertAt(position, key, JsonValue::object({}));
    return *object.find(key);
}

}  // namespace

std::size_t groupInsertionPoint(const Document &document, const GroupOrder &order, std::size_t position)
{
    // Scans the order backwards from the entry just before `position`; top-level entries are
    // skipped because they have no group member to follow.
    for (std::size_t before = std::min(position, order.size()); before-- > 0;) {
        if (order[before].isTopLevel())
            continue;
        if (const std::size_t at = document.indexOf(order[before].groupKey()); at != Document::npos)
            return at + 1;
    }
    // With an empty order there is no section to take a format from, so roles are judged as Plain.
    const DocumentFormat format = order.empty() ? DocumentFormat::Plain : order.front().format();
    return firstGroupOf(document, format);
}

std::size_t topLevelInsertionPoint(const Document &document, const Section &section)
{
    for (std::size_t at = document.size(); at-- > 0;) {
        // What travels with the last string stays right after it.
        if (section.holds(document.at(at)) || travelsWithAString(document, section, document.at(at)))
            return at + 1;
    }
    return firstGroupOf(document, section.format());
}

Place placeOf(const Document &document, const Section &section, const KeyPath &path)
{
    const JsonObject *level = &document;
    if (!section.isTopLevel()) {
        const JsonValue *group = document.find(section.groupKey());
        if (!group)
            return Place::Missing;
        if (!group->isObject())
            return Place::Blocked;
        level = &group->asObject();
    } else if (const std::size_t member = document.indexOf(path.front());
               member != Document::npos && !section.holds(document.at(member))) {
        return Place::Blocked;
    }
    const KeyPath keys = section.textPath(path);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const JsonValue *value = level->find(keys[i]);
        if (!value)
            return Place::Missing;
        if (i + 1 == keys.size())
            return value->isText() ? Place::Text : Place::NonText;
        if (!value->isObject())
            return Place::Blocked;
        level = &value->asObject();
    }
    // Reached only when textPath yields no keys.
    return Place::Missing;
}

void putText(Document &document, const GroupOrder &order, const Section &section, const KeyPath &path,
    const QString &text, std::size_t position)
{
    JsonObject *level = &document;
    if (!section.isTopLevel()) {
        // A section absent from the order yields order.size(), so the group follows the last group
        // the document holds.
        const auto position = std::find(order.begin(), order.end(), section);
        level = &memberCreating(document, section.groupKey(),
            groupInsertionPoint(document, order, std::size_t(position - order.begin())))
                     .asObject();
    }
    const KeyPath keys = section.textPath(path);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // A new member of the top level goes among its strings; one in a group, at the end of its object.
        const std::size_t placed = level == &document ? topLevelInsertionPoint(document, section) : level->size();
        if (i + 1 < keys.size()) {
            level = &memberCreating(*level, keys[i], placed).asObject();
            continue;
        }
        JsonValue value = JsonValue::text(wtf8FromQString(text));
        if (JsonValue *stored = level->find(keys[i]))
            *stored = std::move(value);
        else
            level->insertAt(position == JsonObject::npos ? placed : position, keys[i], std::move(value));
    }
}

JsonObject *holderOf(Document &document, const Section &section, const KeyPath &path)
{
    if (!stringIn(std::as_const(document), section, path))
        return nullptr;
    // Only now, for a file that holds it, is the object unshared from a save's snapshot.
    JsonObject *level = section.objectIn(document);
    // The lookups are not checked, relying on stringIn having found the string along this path.
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        level = &level->find(path[i])->asObject();
    return level;
}

}  // namespace tessaly
