/*
 * Decides which sections the grid shows and maps between row numbers and key paths. build()
 * creates the top-level section and the groups from the documents, and index() caches, per
 * section, what its lead file counts as strings. For the top level that is member positions; for a
 * nested group, leaf paths. The edit hooks change m_groups in place, then call renumber() so
 * m_groupByKey points each key at its new place. Flat groups are read live through the documents
 * pointer, but the cached positions and leaves go stale after edits until refreshGroup or
 * reindexTopLevel runs.
 */
#include "SetIndex.h"

#include <algorithm>

namespace tessaly {

namespace {

// One member holding a non-empty object makes the whole group nested. Empty objects count as
// leaves, so a group of only strings and {} stays flat.
bool hasNestedObjects(const JsonObject &strings)
{
    return std::any_of(strings.begin(), strings.end(),
        [](const JsonObject::Member &member) { return member.value.isObject() && !member.value.asObject().empty(); });
}

// Walks depth-first in file order, using one prefix as a stack. For {"a":{"b":"x","c":{}},"d":"y"}
// the leaves are [a,b], [a,c], [d].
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
    m_format = formatOf(*documents);
    // Matched by key, every file is scanned; matched by position, only the first file, so groups
    // that only later files hold are never added.
    const std::size_t end = matching == GroupMatching::ByKey ? documents->size() : 1;
    for (std::size_t file = 0; file < end; ++file) {
        // The top level is led by the first scanned file holding any top-level string; the break
        // keeps it to one section, placed first.
        if (holdsTopLevelStrings((*documents)[file])) {
            m_groups.push_back({Section::topLevel(m_format), file, false, {}, {}});
            index(m_groups.back());
            break;
        }
    }
    addGroupsOf(0, end);
}

bool SetIndex::holdsTopLevelStrings(const Document &document) const
{
    return std::any_of(document.begin(), document.end(),
        [&](const JsonObject::Member &member) { return roleOf(member, m_format) == TopLevelRole::String; });
}

void SetIndex::addGroupsOf(std::size_t first, std::size_t end)
{
    const std::size_t firstNew = m_groups.size();
    for (std::size_t file = first; file < end; ++file) {
        for (const JsonObject::Member &member : (*m_documents)[file]) {
            // A key already mapped, from an earlier file or an earlier member, is skipped, so each
            // group appears once, led by the first file in the range that holds it.
            if (roleOf(member, m_format) != TopLevelRole::Group || m_groupByKey.contains(member.key))
                continue;
            m_groupByKey.emplace(member.key, m_groups.size());
            m_groups.push_back({Section(std::string(member.key)), file, false, {}, {}});
        }
    }
    // Only the groups added in this call are indexed; earlier ones keep their records.
    for (std::size_t group = firstNew; group < m_groups.size(); ++group)
        index(m_groups[group]);
}

std::size_t SetIndex::addGroupsOfLastFiles(std::size_t count)
{
    const std::size_t before = m_groups.size();
    // Matched by position, new files add nothing and 0 is returned. The count must not exceed the
    // number of documents, as it is subtracted from their size.
    if (m_documents && m_matching == GroupMatching::ByKey)
        addGroupsOf(m_documents->size() - count, m_documents->size());
    return m_groups.size() - before;
}

void SetIndex::insertGroup(std::size_t position, const std::string &key)
{
    std::size_t lead = 0;
    // The lead is the first file holding the group's object; if none does, the loop stops at the
    // last document, which then leads. Documents must be set and non-empty.
    while (lead + 1 < m_documents->size() && !groupObject((*m_documents)[lead], key))
        ++lead;
    position = std::min(position, m_groups.size());
    m_groups.insert(m_groups.begin() + std::ptrdiff_t(position), Group{Section(key), lead, false, {}, {}});
    index(m_groups[position]);
    // Every group after the insertion moved by one, so the key map is rebuilt. Groups and
    // top-level strings are both members of a document, so the top level's cached positions are
    // found again.
    renumber();
    reindexTopLevel();
}

void SetIndex::removeGroup(std::size_t position)
{
    if (position >= m_groups.size())
        return;
    m_groups.erase(m_groups.begin() + std::ptrdiff_t(position));
    renumber();
    reindexTopLevel();
}

void SetIndex::renameGroup(std::size_t position, const std::string &key)
{
    // The top level has no key to rename.
    if (position >= m_groups.size() || isTopLevel(position))
        return;
    m_groups[position].section = Section(key);
    renumber();
}

bool SetIndex::insertTopLevel()
{
    // False also when no file holds a top-level string. The lead is the first such file, whatever
    // the matching.
    if (!m_documents || (!m_groups.empty() && isTopLevel(0)))
        return false;
    const auto lead = std::find_if(m_documents->begin(), m_documents->end(),
        [&](const Document &document) { return holdsTopLevelStrings(document); });
    if (lead == m_documents->end())
        return false;
    m_groups.insert(m_groups.begin(), Group{Section::topLevel(m_format), std::size_t(lead - m_documents->begin()), false, {}, {}});
    index(m_groups.front());
    renumber();
    return true;
}

void SetIndex::reindexTopLevel()
{
    if (!m_groups.empty() && isTopLevel(0))
        index(m_groups.front());
}

void SetIndex::renumber()
{
    m_groupByKey.clear();
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        if (!isTopLevel(group))
            m_groupByKey.emplace(groupKey(group), group);
    }
}

std::size_t SetIndex::firstFilesGroupCount() const
{
    // Skips the top level, then counts up to the first group led by another file. For top, g0
    // (lead 0), g1 (lead 0), g2 (lead 2) this returns 3, the place right after g1.
    const auto firstGroup = m_groups.begin() + (!m_groups.empty() && isTopLevel(0) ? 1 : 0);
    return std::size_t(std::find_if(firstGroup, m_groups.end(), [](const Group &group) {
        return group.lead != 0;
    }) - m_groups.begin());
}

std::size_t SetIndex::groupOf(std::string_view key) const
{
    const auto found = m_groupByKey.find(std::string(key));
    return found == m_groupByKey.end() ? npos : found->second;
}

std::size_t SetIndex::sectionOf(const Section &section) const
{
    if (!section.isTopLevel())
        return groupOf(section.groupKey());
    // The top level can only stand at place 0.
    return !m_groups.empty() && isTopLevel(0) ? 0 : npos;
}

GroupOrder SetIndex::groupOrder() const
{
    GroupOrder order;
    order.reserve(m_groups.size());
    for (const Group &group : m_groups)
        order.push_back(group.section);
    return order;
}

const JsonObject *SetIndex::leadObject(std::size_t group) const
{
    return m_groups[group].section.objectIn((*m_documents)[m_groups[group].lead]);
}

void SetIndex::index(Group &group) const
{
    group.leaves.clear();
    group.members.clear();
    const JsonObject *strings = group.section.objectIn((*m_documents)[group.lead]);
    // Only members the section holds count, recorded in ascending order; stringPosition's binary
    // search relies on that order.
    if (group.section.isTopLevel()) {
        for (std::size_t position = 0; strings && position < strings->size(); ++position) {
            if (group.section.holds(strings->at(position)))
                group.members.push_back(std::uint32_t(position));
        }
        return;
    }
    // Recomputed on each index. A group whose lead lacks the object counts as flat, with zero
    // strings.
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
    const Group &entry = m_groups[group];
    if (entry.section.isTopLevel())
        return entry.members.size();
    if (entry.nested)
        return entry.leaves.size();
    const JsonObject *strings = leadObject(group);
    return strings ? strings->size() : 0;
}

KeyPath SetIndex::stringPath(std::size_t group, std::size_t string) const
{
    const Group &entry = m_groups[group];
    // Row to member position to key. With members [0,2,3], row 1 is member 2.
    if (entry.section.isTopLevel())
        return {leadObject(group)->at(entry.members[string]).key};
    if (entry.nested)
        return entry.leaves[string];
    return {leadObject(group)->at(string).key};
}

std::size_t SetIndex::stringPosition(std::size_t group, const KeyPath &path) const
{
    if (group >= m_groups.size() || path.empty())
        return npos;
    const Group &entry = m_groups[group];
    if (entry.nested) {
        const auto found = std::find(entry.leaves.begin(), entry.leaves.end(), path);
        return found == entry.leaves.end() ? npos : std::size_t(found - entry.leaves.begin());
    }
    const JsonObject *strings = leadObject(group);
    // A flat section's path has exactly one key; any longer path gives npos.
    const std::size_t member = strings && path.size() == 1 ? strings->indexOf(path.front()) : npos;
    if (member == npos || !entry.section.isTopLevel())
        return member;
    // Maps a member back to its row: with members [0,2,3], member 2 gives row 1. A member the
    // section doesn't hold, such as a group, gives npos.
    const auto found = std::lower_bound(entry.members.begin(), entry.members.end(), std::uint32_t(member));
    return found != entry.members.end() && *found == member ? std::size_t(found - entry.members.begin()) : npos;
}

}  // namespace tessaly
