#include "SetIndex.h"

#include <algorithm>

namespace tessaly {

namespace {

bool hasNestedObjects(const JsonObject &strings)
{
    return std::any_of(strings.begin(), strings.end(),
        [](const JsonObject::Member &member) { return member.value.isObject() && !member.value.asObject().empty(); });
}

void collectLeaves(const JsonObject &object, KeyPath &prefix, std::vector<KeyPath> &leaves)
{
    for (const JsonObject::Member &member : object) {
        prefix.push_back(member.key);
        if (member.value.isObject() && !member.value.asObject().empty())
            collectLeaves(member.value.asObject(), prefix, leaves);
        else
            leaves.push_back(prefix);
        prefix.pop_back();
    }
}

}  // namespace

void SetIndex::build(const std::vector<Document> *documents, GroupMatching matching)
{
    m_documents = documents;
    m_matching = matching;
    m_groups.clear();
    m_groupByKey.clear();
    if (!documents || documents->empty())
        return;
    addGroupsOf(0, matching == GroupMatching::ByKey ? documents->size() : 1);
}

void SetIndex::addGroupsOf(std::size_t first, std::size_t end)
{
    const std::size_t firstNew = m_groups.size();
    for (std::size_t file = first; file < end; ++file) {
        for (const JsonObject::Member &member : (*m_documents)[file]) {
            if (!member.value.isObject() || m_groupByKey.contains(member.key))
                continue;
            m_groupByKey.emplace(member.key, m_groups.size());
            m_groups.push_back({member.key, file, false, {}});
        }
    }
    for (std::size_t group = firstNew; group < m_groups.size(); ++group)
        index(m_groups[group]);
}

std::size_t SetIndex::addGroupsOfLastFiles(std::size_t count)
{
    const std::size_t before = m_groups.size();
    if (m_documents && m_matching == GroupMatching::ByKey)
        addGroupsOf(m_documents->size() - count, m_documents->size());
    return m_groups.size() - before;
}

void SetIndex::insertGroup(std::size_t position, const std::string &key)
{
    std::size_t lead = 0;
    while (lead + 1 < m_documents->size() && !groupObject((*m_documents)[lead], key))
        ++lead;
    position = std::min(position, m_groups.size());
    m_groups.insert(m_groups.begin() + std::ptrdiff_t(position), Group{key, lead, false, {}});
    index(m_groups[position]);
    renumber();
}

void SetIndex::removeGroup(std::size_t position)
{
    if (position >= m_groups.size())
        return;
    m_groups.erase(m_groups.begin() + std::ptrdiff_t(position));
    renumber();
}

void SetIndex::renameGroup(std::size_t position, const std::string &key)
{
    if (position >= m_groups.size())
        return;
    m_groups[position].key = key;
    renumber();
}

void SetIndex::renumber()
{
    m_groupByKey.clear();
    for (std::size_t group = 0; group < m_groups.size(); ++group)
        m_groupByKey.emplace(m_groups[group].key, group);
}

std::size_t SetIndex::firstFilesGroupCount() const
{
    return std::size_t(std::find_if(m_groups.begin(), m_groups.end(), [](const Group &group) {
        return group.lead != 0;
    }) - m_groups.begin());
}

std::size_t SetIndex::groupOf(std::string_view key) const
{
    const auto found = m_groupByKey.find(std::string(key));
    return found == m_groupByKey.end() ? npos : found->second;
}

std::vector<std::string> SetIndex::groupOrder() const
{
    std::vector<std::string> order;
    order.reserve(m_groups.size());
    for (const Group &group : m_groups)
        order.push_back(group.key);
    return order;
}

const JsonObject *SetIndex::leadObject(std::size_t group) const
{
    return groupObject((*m_documents)[m_groups[group].lead], m_groups[group].key);
}

void SetIndex::index(Group &group) const
{
    group.leaves.clear();
    const JsonObject *strings = groupObject((*m_documents)[group.lead], group.key);
    group.nested = strings && hasNestedObjects(*strings);
    if (group.nested) {
        KeyPath prefix;
        collectLeaves(*strings, prefix, group.leaves);
    }
}

void SetIndex::refreshGroup(std::size_t group)
{
    if (group < m_groups.size())
        index(m_groups[group]);
}

std::size_t SetIndex::stringCount(std::size_t group) const
{
    if (m_groups[group].nested)
        return m_groups[group].leaves.size();
    const JsonObject *strings = leadObject(group);
    return strings ? strings->size() : 0;
}

KeyPath SetIndex::stringPath(std::size_t group, std::size_t string) const
{
    if (m_groups[group].nested)
        return m_groups[group].leaves[string];
    return {leadObject(group)->at(string).key};
}

std::size_t SetIndex::stringPosition(std::size_t group, const KeyPath &path) const
{
    if (group >= m_groups.size() || path.empty())
        return npos;
    if (m_groups[group].nested) {
        const std::vector<KeyPath> &leaves = m_groups[group].leaves;
        const auto found = std::find(leaves.begin(), leaves.end(), path);
        return found == leaves.end() ? npos : std::size_t(found - leaves.begin());
    }
    const JsonObject *strings = leadObject(group);
    return strings && path.size() == 1 ? strings->indexOf(path.front()) : npos;
}

}  // namespace tessaly
