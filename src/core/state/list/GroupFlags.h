#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace tessaly {

// The expanded flag of every group the group list has built so far, by group
// index. None while nothing is open; empty right after a load. The list asks
// for a group's flag when it first builds one of its rows (ensure()), so a
// group first built after search was turned on starts collapsed.
class GroupFlags {
public:
    bool isSet() const { return m_flags.has_value(); }
    const std::optional<std::vector<bool>> &flags() const { return m_flags; }
    std::size_t count() const { return m_flags ? m_flags->size() : 0; }
    bool isExpanded(int groupIndex) const;

    // A new set: no flags yet. Or no set at all.
    void startEmpty() { m_flags.emplace(); }
    void drop() { m_flags.reset(); }

    // Grows the flags, false, up to the group's. Never changes an existing one.
    void ensure(int groupIndex);
    // Sets the group's flag, creating the flags up to it first.
    void set(int groupIndex, bool expanded);
    // A group was inserted at this index: the flags after it move with their groups.
    void insertGroup(int groupIndex);
    // The group at this index is gone: the flags after it move with their groups.
    void removeGroup(int groupIndex);
    // Puts back flags kept from before, where the set still has their groups.
    void restore(const std::vector<bool> &flags);
    // Sets every existing flag; whether any of them changed.
    bool setAll(bool expanded);

private:
    std::optional<std::vector<bool>> m_flags;
};

}  // namespace tessaly
