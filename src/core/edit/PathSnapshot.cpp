#include "PathSnapshot.h"

#include <utility>

namespace tessaly {

PathSnapshot::PathSnapshot(const std::vector<Document> &documents, std::string groupKey, KeyPath path)
    : m_groupKey(std::move(groupKey))
    , m_path(std::move(path))
{
    m_held.reserve(documents.size());
    for (const Document &document : documents) {
        Held held;
        const JsonObject *level = groupObject(document, m_groupKey);
        held.group = level != nullptr;
        held.groupPosition = document.indexOf(m_groupKey);
        for (std::size_t i = 0; level && i < m_path.size(); ++i) {
            const std::size_t position = level->indexOf(m_path[i]);
            if (position == JsonObject::npos)
                break;
            const JsonValue &value = level->at(position).value;
            if (i + 1 == m_path.size()) {
                held.value = value;
                held.position = position;
            } else if (value.isObject()) {
                ++held.objects;
                level = &value.asObject();
            } else {
                break;
            }
        }
        m_held.push_back(std::move(held));
    }
}

void PathSnapshot::restore(std::vector<Document> &documents) const
{
    for (std::size_t i = 0; i < documents.size() && i < m_held.size(); ++i) {
        const Held &held = m_held[i];
        Document &document = documents[i];
        if (!document.contains(m_groupKey))
            continue;
        // The objects from the group down to the value's, as they stand now.
        std::vector<JsonObject *> levels{groupObject(document, m_groupKey)};
        for (std::size_t k = 0; k + 1 < m_path.size(); ++k) {
            JsonValue *next = levels.back()->find(m_path[k]);
            if (!next || !next->isObject())
                break;
            levels.push_back(&next->asObject());
        }
        const bool parentThere = levels.size() == m_path.size();
        if (held.value) {
            JsonObject &parent = *levels.back();
            if (parent.contains(m_path.back()))
                *parent.find(m_path.back()) = *held.value;
            else
                parent.insertAt(held.position, m_path.back(), *held.value);
            continue;
        }
        if (parentThere)
            levels.back()->remove(m_path.back());
        // What the change created on the way, deepest first.
        for (std::size_t depth = levels.size(); depth-- > held.objects + 1;) {
            if (levels[depth]->empty())
                levels[depth - 1]->remove(m_path[depth - 1]);
        }
        if (!held.group && groupObject(std::as_const(document), m_groupKey)->empty())
            document.remove(m_groupKey);
    }
}

}  // namespace tessaly
