#pragma once

#include "document/GroupMatching.h"
#include "document/KeyPath.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessaly {

// Which groups and strings the grid shows, and in which order. A group's
// strings are those of its lead file, the first file that held the group
// when the set was opened (or the group added): every text under it, nested
// objects followed down to their texts, in file order. Arrays, numbers,
// true, false, null and empty objects count as strings of their own (shown
// read-only). The order of the groups and their leads stay as they are while
// the set is open, so that typing a text into a file that lacked a group
// moves no group and hides no string. Reads the documents live; the editor
// tells it what changed.
class SetIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Indexes the documents, which must outlive the index or the next build.
    void build(const std::vector<Document> *documents, GroupMatching matching);
    void clear() { build(nullptr, m_matching); }
    GroupMatching matching() const { return m_matching; }

    std::size_t groupCount() const { return m_groups.size(); }
    const std::string &groupKey(std::size_t group) const { return m_groups[group].key; }
    std::size_t groupOf(std::string_view key) const;
    std::size_t leadFile(std::size_t group) const { return m_groups[group].lead; }
    // Every group's key, in the grid's order.
    std::vector<std::string> groupOrder() const;

    std::size_t stringCount(std::size_t group) const;
    KeyPath stringPath(std::size_t group, std::size_t string) const;
    // The string's place among the group's strings, or npos.
    std::size_t stringPosition(std::size_t group, const KeyPath &path) const;

    // The group's strings changed: a string was added, removed or renamed,
    // or an object appeared where none was.
    void refreshGroup(std::size_t group);
    // A group was added to the documents: it takes this place in the order,
    // led by the first file that holds it.
    void insertGroup(std::size_t position, const std::string &key);
    // The group at this place left the documents, or took another key.
    void removeGroup(std::size_t position);
    void renameGroup(std::size_t position, const std::string &key);
    // Files joined the set, the last `count` of the documents: matched by
    // key, the groups only they hold follow the others. Returns how many.
    std::size_t addGroupsOfLastFiles(std::size_t count);
    // Where the first file's groups end in the order: a group added to
    // every file goes there.
    std::size_t firstFilesGroupCount() const;

private:
    struct Group {
        std::string key;
        std::size_t lead = 0;
        bool nested = false;          // false: the strings are the lead group's members
        std::vector<KeyPath> leaves;  // when nested: every string's path, in order
    };

    const JsonObject *leadObject(std::size_t group) const;
    void index(Group &group) const;
    // Adds the groups of the files from `first` on that the order lacks.
    void addGroupsOf(std::size_t first, std::size_t end);
    void renumber();

    const std::vector<Document> *m_documents = nullptr;
    GroupMatching m_matching = GroupMatching::ByPosition;
    std::vector<Group> m_groups;
    std::unordered_map<std::string, std::size_t> m_groupByKey;
};

}  // namespace tessaly
