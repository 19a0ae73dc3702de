/*
 * Finds a key's value across every file of a set. enter() fetches each file's object for a group,
 * and rowAt() walks the lead file along the key path, recording each key with its place there. A
 * GridRow then repeats those steps in any file. It points at this object's steps and group
 * objects, so the next enter() or rowAt() changes what earlier rows read.
 */
#include "GridRows.h"

#include "index/SetIndex.h"

namespace tessaly {

namespace {

const JsonValue *memberValue(const JsonObject &object, const RowStep &step)
{
    // The recorded place is tried first and trusted only if the key there matches; otherwise the
    // key is looked up, so files that order their members differently still resolve.
    if (step.index < object.size() && object.at(step.index).key == step.key)
        return &object.at(step.index).value;
    return object.find(step.key);
}

}  // namespace

const JsonObject *GridRow::holderIn(std::size_t file) const
{
    const JsonObject *object = (*groups)[file];
    for (std::size_t i = 0; object && i + 1 < steps->size(); ++i) {
        const JsonValue *value = memberValue(*object, (*steps)[i]);
        object = value && value->isObject() ? &value->asObject() : nullptr;
    }
    return object;
}

const JsonValue *GridRow::valueIn(std::size_t file) const
{
    const JsonObject *holder = holderIn(file);
    return holder ? memberValue(*holder, steps->back()) : nullptr;
}

GridRows::GridRows(const std::vector<Document> &documents, const SetIndex &index)
    : m_documents(documents)
    , m_index(index)
    , m_groups(documents.size())
{
}

std::size_t GridRows::stringCount(std::size_t group) const { return m_index.stringCount(group); }

const JsonObject *GridRows::enter(std::size_t group)
{
    m_group = group;
    m_groupKey = &m_index.groupKey(group);
    for (std::size_t file = 0; file < m_groups.size(); ++file)
        m_groups[file] = groupObject(m_documents[file], *m_groupKey);
    m_steps.clear();
    return m_groups[m_index.leadFile(group)];
}

GridRow GridRows::rowAt(std::size_t group, const KeyPath &path)
{
    const JsonObject *object = enter(group);
    const JsonObject *holder = nullptr;
    for (const std::string &key : path) {
        holder = object;
        m_steps.push_back({key, object ? object->indexOf(key) : JsonObject::npos});
        const JsonValue *value = object ? object->find(key) : nullptr;
        object = value && value->isObject() ? &value->asObject() : nullptr;
    }
    // The holder is kept only when the last key exists in the lead file.
    const bool held = !m_steps.empty() && m_steps.back().index != JsonObject::npos;
    return {group, npos, m_groupKey, &m_steps, held ? holder : nullptr, &m_groups};
}

}  // namespace tessaly
