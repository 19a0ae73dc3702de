/*
 * Captures, per document and by index, what stands at one string's place, so that restore can undo
 * a change there. The constructor walks from the section's object down the key path, counts the
 * path objects that exist, and keeps the final value and the companion, each with its index.
 * restore walks the same path as it now stands, puts old values back at their old indices, and
 * removes the string, path objects and group that were absent before.
 */
#include "PathSnapshot.h"

#include "document/Metadata.h"

#include <utility>

namespace tessaly {

namespace {

// Puts the member back as it was: its old value at its old place, or
// nothing where it had none.
void putBack(JsonObject &object, const std::string &key, const std::optional<JsonValue> &value, std::size_t position)
{
    // An absent old value means the member did not exist, so it is removed; a present one
    // overwrites in place and keeps the member's current index.
    if (!value)
        object.remove(key);
    else if (JsonValue *now = object.find(key))
        *now = *value;
    else
        object.insertAt(position, key, *value);
}

}  // namespace

PathSnapshot::PathSnapshot(const std::vector<Document> &documents, Section section, KeyPath path)
    : m_section(std::move(section))
    , m_path(std::move(path))
    , m_companion(companionKey(m_section, m_path))
{
    m_held.reserve(documents.size());
    for (const Document &document : documents) {
        Held held;
        const JsonObject *level = m_section.objectIn(document);
        held.group = level != nullptr;
        // objects counts only the leading run of path objects that exist: for path a.b.c where
        // only a exists, the walk stops at b and objects is 1.
        for (std::size_t i = 0; level && i < m_path.size(); ++i) {
            const std::size_t position = level->indexOf(m_path[i]);
            if (position == JsonObject::npos)
                break;
            const JsonValue &value = level->at(position).value;
            if (i + 1 == m_path.size()) {
                held.string = {value, position};
            } else if (value.isObject()) {
                ++held.objects;
                level = &value.asObject();
            } else {
                break;
            }
        }
        if (m_companion) {
            if (const std::size_t position = document.indexOf(*m_companion); position != Document::npos)
                held.companion = {document.at(position).value, position};
        }
        m_held.push_back(std::move(held));
    }
}

void PathSnapshot::restore(std::vector<Document> &documents) const
{
    for (std::size_t i = 0; i < documents.size() && i < m_held.size(); ++i) {
        const Held &held = m_held[i];
        Document &document = documents[i];
        JsonObject *section = m_section.objectIn(document);
        if (!section)
            continue;
        // What travels with the string goes back first where it stood before it.
        const bool companionFirst = m_companion && held.companion.position < held.string.position;
        if (companionFirst)
            putBack(document, *m_companion, held.companion.value, held.companion.position);
        // The objects from the section's down to the value's, as they stand now.
        std::vector<JsonObject *> levels{section};
        for (std::size_t k = 0; k + 1 < m_path.size(); ++k) {
            JsonValue *next = levels.back()->find(m_path[k]);
            if (!next || !next->isObject())
                break;
            levels.push_back(&next->asObject());
        }
        if (held.string.value) {
            putBack(*levels.back(), m_path.back(), held.string.value, held.string.position);
        } else {
            if (levels.size() == m_path.size())
                levels.back()->remove(m_path.back());
            // What the change created on the way, deepest first.
            for (std::size_t depth = levels.size(); depth-- > held.objects + 1;) {
                if (levels[depth]->empty())
                    levels[depth - 1]->remove(m_path[depth - 1]);
            }
            if (!held.group && m_section.objectIn(std::as_const(document))->empty())
                document.remove(m_section.groupKey());
        }
        if (m_companion && !companionFirst)
            putBack(document, *m_companion, held.companion.value, held.companion.position);
    }
}

}  // namespace tessaly
