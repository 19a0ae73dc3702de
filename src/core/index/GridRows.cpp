/*
 * Finds one grid row in every file of a set. GridRows holds, per file, the current group's section
 * object, plus a stack of RowSteps that leads from that object to the row. enter() must run first:
 * it refills those objects and empties the stack. A GridRow points into both vectors, so it stays
 * valid only until they change.
 */
#include "GridRows.h"

#include "index/SetIndex.h"

namespace tessaly {

namespace {

// Tries the index recorded from the lead file first, which hits at once when this file orders its
// members like the lead. Only if that slot holds another key does it search by key; null means the
// file lacks the key.
const JsonObject::Member *memberAt(const JsonObject &object, const RowStep &step)
{
    if (step.index < object.size() && object.at(step.index).key == step.key)
        return &object.at(step.index);
    const std::size_t position = object.indexOf(step.key);
    return position == JsonObject::npos ? nullptr : &object.at(position);
}

}  // namespace

// Follows every step but the last; a missing key or a non-object value on the way gives null. For
// steps a, b, c it returns the object reached through a and b, the one expected to hold c.
const JsonObject *GridRow::holderIn(std::size_t file) const
{
    const JsonObject *object = (*objects)[file];
    for (std::size_t i = 0; object && i + 1 < steps->size(); ++i) {
        const JsonObject::Member *member = memberAt(*object, (*steps)[i]);
        object = member && member->value.isObject() ? &member->value.asObject() : nullptr;
    }
    return object;
}

const JsonValue *GridRow::stringIn(std::size_t file) const
{
    const JsonObject *holder = holderIn(file);
    const JsonObject::Member *member = holder ? memberAt(*holder, steps->back()) : nullptr;
    // At the top level, a member that is no string of the section (a group, ARB's "@@locale") is none.
    if (!member || (section->isTopLevel() && !section->holds(*member)))
        return nullptr;
    return &member->value;
}

const JsonValue *GridRow::textIn(std::size_t file) const
{
    const JsonValue *string = stringIn(file);
    // Only top-level strings of the extension-messages format wrap their text in an object;
    // elsewhere the string's value is its text.
    if (!string || !section->isTopLevel() || section->format() != DocumentFormat::ExtensionMessages)
        return string;
    return string->isObject() ? string->asObject().find("message") : nullptr;
}

KeyPath GridRow::path() const
{
    KeyPath path;
    for (const RowStep &step : *steps)
        path.emplace_back(step.key);
    return path;
}

GridRows::GridRows(const std::vector<Document> &documents, const SetIndex &index)
    : m_documents(documents)
    , m_index(index)
    , m_objects(documents.size())
{
}

std::size_t GridRows::stringCount(std::size_t group) const { return m_index.stringCount(group); }

const JsonObject *GridRows::enter(std::size_t group)
{
    m_group = group;
    m_section = &m_index.section(group);
    for (std::size_t file = 0; file < m_objects.size(); ++file)
        m_objects[file] = m_section->objectIn(m_documents[file]);
    m_steps.clear();
    return m_objects[m_index.leadFile(group)];
}

GridRow GridRows::rowAt(std::size_t group, const KeyPath &path)
{
    const JsonObject *object = enter(group);
    const JsonObject *holder = nullptr;
    for (const std::string &key : path) {
        holder = object;
        // Records where the lead holds each key (npos where it doesn't) so memberAt can try that
        // slot in other files. Once the lead lacks a key, the steps below it all get npos.
        m_steps.push_back({key, object ? object->indexOf(key) : JsonObject::npos});
        const JsonValue *value = object ? object->find(key) : nullptr;
        object = value && value->isObject() ? &value->asObject() : nullptr;
    }
    // leadHolder is set only when the lead holds the final key. The position is npos because the
    // row was reached by path, not by counting.
    const bool held = !m_steps.empty() && m_steps.back().index != JsonObject::npos;
    return {group, npos, m_section, &m_steps, held ? holder : nullptr, &m_objects};
}

}  // namespace tessaly
