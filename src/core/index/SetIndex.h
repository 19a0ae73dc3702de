#pragma once

#include "document/DocumentFormat.h"
#include "document/GroupMatching.h"
#include "document/KeyPath.h"
#include "document/Section.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessaly {

// Which sections and strings the grid shows, and in which order. The
// sections are the top level, first, where the files hold strings with no
// group (see DocumentFormat for what those are), then the groups; the list
// calls them all groups. A section's strings are those of its lead file, the
// first file that held it when the set was opened (or the group added): every
// text under it, nested objects followed down to their texts, in file order.
// Arrays, numbers, true, false, null and empty objects in a group count as
// strings of their own (shown read-only). The order of the sections and their
// leads stay as they are while the set is open, so that typing a text into a
// file that lacked a group moves no group and hides no string. Reads the
// documents live; the editor tells it what changed.
class SetIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Indexes the documents, which must outlive the index or the next build.
    void build(const std::vector<Document> *documents, GroupMatching matching);
    void clear() { build(nullptr, m_matching); }
    // A copy reads other documents that hold what these do (a snapshot of
    // them, for work on another thread): the same sections, leads and strings.
    void readFrom(const std::vector<Document> *documents) { m_documents = documents; }
    GroupMatching matching() const { return m_matching; }
    DocumentFormat format() const { return m_format; }

    // The sections, by their place in the grid.
    std::size_t groupCount() const { return m_groups.size(); }
    const Section &section(std::size_t group) const { return m_groups[group].section; }
    bool isTopLevel(std::size_t group) const { return m_groups[group].section.isTopLevel(); }
    // A group's key; empty for the top level.
    const std::string &groupKey(std::size_t group) const { return m_groups[group].section.groupKey(); }
    // The place of the group with this key (never of the top level), or npos.
    std::size_t groupOf(std::string_view key) const;
    std::size_t sectionOf(const Section &section) const;
    std::size_t leadFile(std::size_t group) const { return m_groups[group].lead; }
    // Every section, in the grid's order.
    GroupOrder groupOrder() const;

    std::size_t stringCount(std::size_t group) const;
    KeyPath stringPath(std::size_t group, std::size_t string) const;
    // The string's place among the section's strings, or npos.
    std::size_t stringPosition(std::size_t group, const KeyPath &path) const;

    // The section's strings changed: a string was added, removed or renamed,
    // or an object appeared where none was.
    void refreshGroup(std::size_t group);
    // A group was added to the documents: it takes this place in the order,
    // led by the first file that holds it.
    void insertGroup(std::size_t position, const std::string &key);
    // The group at this place left the documents, or took another key.
    void removeGroup(std::size_t position);
    void renameGroup(std::size_t position, const std::string &key);
    // The top level holds strings where it held none when the set was
    // opened: it takes the first place. False when it has it already.
    bool insertTopLevel();
    // Files joined the set, the last `count` of the documents: matched by
    // key, the groups only they hold follow the others. Returns how many.
    std::size_t addGroupsOfLastFiles(std::size_t count);
    // Where the first file's groups end in the order: a group added to
    // every file goes there.
    std::size_t firstFilesGroupCount() const;

private:
    struct Group {
        Section section;
        std::size_t lead = 0;
        bool nested = false;          // a group's strings: false when they are its lead object's members
        std::vector<KeyPath> leaves;  // when nested: every string's path, in order
        std::vector<std::uint32_t> members;  // the top level: where its strings stand in the lead file
    };

    const JsonObject *leadObject(std::size_t group) const;
    void index(Group &group) const;
    bool holdsTopLevelStrings(const Document &document) const;
    // Adds the groups of the files from `first` on that the order lacks.
    void addGroupsOf(std::size_t first, std::size_t end);
    // Members of the top level moved: its strings are found again.
    void reindexTopLevel();
    void renumber();

    const std::vector<Document> *m_documents = nullptr;
    GroupMatching m_matching = GroupMatching::ByPosition;
    DocumentFormat m_format = DocumentFormat::Plain;
    std::vector<Group> m_groups;
    std::unordered_map<std::string, std::size_t> m_groupByKey;
};

}  // namespace tessaly
