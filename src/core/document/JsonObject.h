#pragma once

#include "JsonArray.h"
#include "JsonValue.h"
#include "RelocatableList.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tessaly {

class DocumentArena;

// A JSON object that keeps its members in file order and finds a member by
// key in O(1) on average: groups of 100,000 strings are normal, so nothing
// may search them linearly.
//
// A member is two pointers (see JsonValue), so inserting or removing one
// moves little memory. The key index is built when the object is decoded,
// or else when a key is first looked up; building it is safe while other
// threads read the same object.
class JsonObject {
public:
    struct Member {
        JsonKey key;  // WTF-8, like texts
        JsonValue value;
    };

    JsonObject() = default;
    // A copy shares the arena the keys and texts lie in, and every nested
    // array and object until one of the two changes it.
    JsonObject(const JsonObject &other);
    JsonObject &operator=(const JsonObject &other);
    JsonObject(JsonObject &&other) noexcept;
    JsonObject &operator=(JsonObject &&other) noexcept;
    ~JsonObject();

    std::size_t size() const { return m_members.size(); }
    bool empty() const { return m_members.empty(); }

    const Member &at(std::size_t position) const { return m_members[position]; }
    const Member *begin() const { return m_members.begin(); }
    const Member *end() const { return m_members.end(); }

    // Position of the member with this key, or npos.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t indexOf(std::string_view key) const;
    bool contains(std::string_view key) const { return indexOf(key) != npos; }
    const JsonValue *find(std::string_view key) const;
    JsonValue *find(std::string_view key);

    // A new key goes at the end; an existing key keeps its position and takes
    // the new value.
    void insertOrAssign(std::string_view key, JsonValue value);
    // Appends the member when its key is new and returns true; returns false
    // and takes nothing from value when the key is there already.
    bool appendNew(std::string_view key, JsonValue &&value);
    // Inserts a new key at the given position (at the end when beyond it); a
    // key that exists takes the value where it stands. Costs time in
    // proportion to the members, without allocating beyond their room.
    void insertAt(std::size_t position, std::string_view key, JsonValue value);
    // Removes the member; the others keep their order. Returns false when
    // absent. Costs time in proportion to the members, without allocating.
    bool remove(std::string_view key);

    void reserve(std::size_t count);

    friend bool operator==(const JsonObject &a, const JsonObject &b);
    friend bool operator==(const Member &a, const Member &b) { return a.key == b.key && a.value == b.value; }

    // The hash the key index places keys by.
    static std::size_t hashOf(std::string_view key);

private:
    friend class ArenaBuilder;
    struct KeyIndex;

    const KeyIndex *index() const;
    KeyIndex &indexFor(std::size_t count);
    std::size_t slotOf(const KeyIndex &index, std::string_view key) const;
    std::size_t fillSlots(KeyIndex &index) const;
    void shiftPositionsFrom(KeyIndex &index, std::uint32_t position, int delta);
    void removeSlot(KeyIndex &index, std::size_t slot);
    KeyIndex *buildIndex(std::size_t minimumCapacity) const;
    void replaceIndex(KeyIndex *index) noexcept;

    // For the arena builder: the bytes an index of `count` members takes,
    // and building one in such memory. Returns the position of the first
    // member whose key an earlier member has, or npos. The object keeps the
    // index (never freeing its memory) when `keep` is set.
    static std::size_t indexBytesFor(std::size_t count);
    std::size_t indexInto(void *memory, bool keep);

    std::shared_ptr<const DocumentArena> m_arena;  // declared first: outlives the members
    RelocatableList<Member> m_members;
    // Null until needed; published once built, for threads that only read.
    mutable std::atomic<KeyIndex *> m_index{nullptr};
    // Whether a member may hold a record of its own (a nested array or
    // object, a text set by an edit). Members that only point into the
    // arena, as most decoded groups' do, go without a walk over them.
    bool m_mayOwnRecords = false;
};

// A decoded translation file: groups (first level) of strings (second level).
using Document = JsonObject;

}  // namespace tessaly
