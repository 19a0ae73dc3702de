#pragma once

#include "JsonValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// A JSON object that keeps its members in file order and finds a member by
// key in O(1) on average: groups of 100,000 strings are normal, so nothing
// may search them linearly.
class JsonObject {
public:
    struct Member {
        std::string key;  // WTF-8, like texts
        JsonValue value;
    };

    JsonObject() = default;

    std::size_t size() const { return m_members.size(); }
    bool empty() const { return m_members.empty(); }

    const Member &at(std::size_t position) const { return m_members[position]; }
    Member &at(std::size_t position) { return m_members[position]; }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    // Position of the member with this key, or npos.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t indexOf(std::string_view key) const;
    bool contains(std::string_view key) const { return indexOf(key) != npos; }
    const JsonValue *find(std::string_view key) const;
    JsonValue *find(std::string_view key);

    // A new key goes at the end; an existing key keeps its position and takes
    // the new value.
    void insertOrAssign(std::string key, JsonValue value);
    // Appends the member when its key is new and returns true; returns false
    // and takes nothing from key and value when the key is there already.
    bool appendNew(std::string &&key, JsonValue &&value);
    // Inserts a new key at the given position (at the end when beyond it); a
    // key that exists takes the value where it stands. Costs time in
    // proportion to the members after the position.
    void insertAt(std::size_t position, std::string key, JsonValue value);
    // Removes the member; the others keep their order. Returns false when
    // absent. Costs time in proportion to the members after it.
    bool remove(std::string_view key);

    void reserve(std::size_t count);

    friend bool operator==(const JsonObject &a, const JsonObject &b) { return a.m_members == b.m_members; }
    friend bool operator==(const Member &a, const Member &b) { return a.key == b.key && a.value == b.value; }

private:
    static constexpr std::uint32_t emptySlot = UINT32_MAX;

    std::size_t slotOf(std::string_view key) const;  // slot holding key, or the empty slot where it would go
    void growIndexFor(std::size_t count);
    void setSlot(std::size_t slot, std::uint32_t position);
    void shiftPositionsFrom(std::size_t position, int by);
    void removeSlot(std::size_t slot);
    void rebuildIndex(std::size_t minimumCapacity);

    std::vector<Member> m_members;
    std::vector<std::uint32_t> m_slots;  // open addressing, linear probing; positions into m_members
    // The slot of each member, so that the members after a removed or inserted
    // one renumber their slots without hashing their keys again.
    std::vector<std::uint32_t> m_slotOfMember;
};

// A decoded translation file: groups (first level) of strings (second level).
using Document = JsonObject;

}  // namespace tessaly
