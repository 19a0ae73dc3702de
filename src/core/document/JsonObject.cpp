#include "JsonObject.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace tessaly {

// Open addressing with linear probing: the slots, which follow the header in
// memory, hold the positions of members. A member inserted before the end
// or removed moves the positions after it, which one pass over the slots,
// in memory order, renumbers: no list that maps positions elsewhere has to
// be allocated and kept. The load factor stays at or below one half, so
// probe runs stay short.
struct JsonObject::KeyIndex {
    std::uint32_t slotCount;  // a power of two
    bool inArena;             // the header and slots are an arena's, never freed here

    std::uint32_t *slots() { return reinterpret_cast<std::uint32_t *>(this + 1); }
    const std::uint32_t *slots() const { return reinterpret_cast<const std::uint32_t *>(this + 1); }

    static std::size_t bytesFor(std::size_t slotCount) { return sizeof(KeyIndex) + slotCount * 4; }
    std::size_t bytes() const { return bytesFor(slotCount); }

    void free() noexcept
    {
        if (!inArena)
            freeStorage(this, bytes());
    }
};

namespace {

constexpr std::uint32_t emptySlot = UINT32_MAX;

std::size_t slotCountFor(std::size_t count)
{
    std::size_t slots = 8;
    while (slots < count * 2)
        slots *= 2;
    return slots;
}

}  // namespace

// Keys are mostly short: mixed eight bytes at a time, with nothing called.
std::size_t JsonObject::hashOf(std::string_view key)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15ull * (key.size() + 1);
    const char *at = key.data();
    std::size_t left = key.size();
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    };
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        mix(word);
    }
    if (left) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, left);
        mix(word);
    }
    hash *= 0x94D049BB133111EBull;
    return std::size_t(hash ^ (hash >> 32));
}

JsonObject::JsonObject(const JsonObject &other)
    : m_arena(other.m_arena)
    , m_mayOwnRecords(other.m_mayOwnRecords)
{
    m_members.reserve(other.size());
    for (const Member &member : other.m_members) {
        JsonKey key(records::share(member.key.record()), JsonKey::Adopt{});
        JsonValue value(records::share(member.value.record()), JsonValue::Adopt{});
        new (m_members.appendUninitialized()) Member{std::move(key), std::move(value)};
    }
    if (const KeyIndex *index = other.m_index.load(std::memory_order_acquire)) {
        auto *copy = static_cast<KeyIndex *>(allocateStorage(index->bytes()));
        std::memcpy(static_cast<void *>(copy), index, index->bytes());
        copy->inArena = false;
        m_index.store(copy, std::memory_order_relaxed);
    }
}

JsonObject &JsonObject::operator=(const JsonObject &other)
{
    if (this != &other)
        *this = JsonObject(other);
    return *this;
}

JsonObject::JsonObject(JsonObject &&other) noexcept
    : m_arena(std::move(other.m_arena))
    , m_members(std::move(other.m_members))
    , m_index(other.m_index.exchange(nullptr, std::memory_order_relaxed))
    , m_mayOwnRecords(std::exchange(other.m_mayOwnRecords, false))
{
}

JsonObject &JsonObject::operator=(JsonObject &&other) noexcept
{
    if (this != &other) {
        // The members go before the arena their records lie in.
        if (!m_mayOwnRecords)
            m_members.forgetElements();
        m_members = std::move(other.m_members);
        m_mayOwnRecords = std::exchange(other.m_mayOwnRecords, false);
        replaceIndex(other.m_index.exchange(nullptr, std::memory_order_relaxed));
        m_arena = std::move(other.m_arena);
    }
    return *this;
}

JsonObject::~JsonObject()
{
    if (!m_mayOwnRecords)
        m_members.forgetElements();
    replaceIndex(nullptr);
}

void JsonObject::replaceIndex(KeyIndex *index) noexcept
{
    if (KeyIndex *old = m_index.exchange(index, std::memory_order_acq_rel))
        old->free();
}

std::size_t JsonObject::slotOf(const KeyIndex &index, std::string_view key) const
{
    const std::size_t mask = index.slotCount - 1;
    const std::uint32_t *slots = index.slots();
    for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t position = slots[slot];
        if (position == emptySlot || m_members[position].key.view() == key)
            return slot;
    }
}

// Fills the slots of an index. Returns the position of the first member whose key an earlier member has, or npos.
std::size_t JsonObject::fillSlots(KeyIndex &index) const
{
    std::fill_n(index.slots(), index.slotCount, emptySlot);
    for (std::size_t position = 0; position < m_members.size(); ++position) {
        const std::size_t slot = slotOf(index, m_members[position].key.view());
        if (index.slots()[slot] != emptySlot)
            return position;
        index.slots()[slot] = static_cast<std::uint32_t>(position);
    }
    return npos;
}

JsonObject::KeyIndex *JsonObject::buildIndex(std::size_t minimumCapacity) const
{
    const std::size_t slotCount = slotCountFor(minimumCapacity);
    auto *index = new (allocateStorage(KeyIndex::bytesFor(slotCount))) KeyIndex{std::uint32_t(slotCount), false};
    fillSlots(*index);
    return index;
}

// Readers may meet here on a shared object: each builds, one publishes, and
// the others free theirs.
const JsonObject::KeyIndex *JsonObject::index() const
{
    KeyIndex *index = m_index.load(std::memory_order_acquire);
    if (index || m_members.empty())
        return index;
    KeyIndex *built = buildIndex(m_members.size());
    if (m_index.compare_exchange_strong(index, built, std::memory_order_acq_rel, std::memory_order_acquire))
        return built;
    built->free();
    return index;
}

// For changing the object, which no other thread reads meanwhile: an index
// with room for `count` members.
JsonObject::KeyIndex &JsonObject::indexFor(std::size_t count)
{
    KeyIndex *index = m_index.load(std::memory_order_relaxed);
    if (!index || count * 2 > index->slotCount) {
        index = buildIndex(count);
        replaceIndex(index);
    }
    return *index;
}

std::size_t JsonObject::indexOf(std::string_view key) const
{
    const KeyIndex *index = this->index();
    if (!index)
        return npos;
    const std::uint32_t position = index->slots()[slotOf(*index, key)];
    return position == emptySlot ? npos : position;
}

const JsonValue *JsonObject::find(std::string_view key) const
{
    const std::size_t position = indexOf(key);
    return position == npos ? nullptr : &m_members[position].value;
}

JsonValue *JsonObject::find(std::string_view key)
{
    m_mayOwnRecords = true;  // the caller may give the value a record of its own
    const std::size_t position = indexOf(key);
    return position == npos ? nullptr : &m_members[position].value;
}

void JsonObject::reserve(std::size_t count)
{
    m_members.reserve(count);
    indexFor(count);
}

void JsonObject::insertOrAssign(std::string_view key, JsonValue value)
{
    if (JsonValue *existing = find(key)) {
        value.ownBytes();
        *existing = std::move(value);
        return;
    }
    appendNew(key, std::move(value));
}

bool JsonObject::appendNew(std::string_view key, JsonValue &&value)
{
    KeyIndex &index = indexFor(m_members.size() + 1);
    const std::size_t slot = slotOf(index, key);
    if (index.slots()[slot] != emptySlot)
        return false;
    JsonKey newKey(key);
    value.ownBytes();
    new (m_members.appendUninitialized()) Member{std::move(newKey), std::move(value)};
    m_mayOwnRecords = true;
    index.slots()[slot] = static_cast<std::uint32_t>(m_members.size() - 1);
    return true;
}

void JsonObject::insertAt(std::size_t position, std::string_view key, JsonValue value)
{
    if (position >= m_members.size()) {
        insertOrAssign(key, std::move(value));
        return;
    }
    KeyIndex &index = indexFor(m_members.size() + 1);
    const std::size_t slot = slotOf(index, key);
    value.ownBytes();
    m_mayOwnRecords = true;
    if (index.slots()[slot] != emptySlot) {
        m_members[index.slots()[slot]].value = std::move(value);
        return;
    }
    JsonKey newKey(key);
    if (m_members.size() == m_members.capacity())
        m_members.reserve(m_members.capacity() * 2 + 4);
    m_members.emplace(position, Member{std::move(newKey), std::move(value)});
    shiftPositionsFrom(index, std::uint32_t(position), 1);
    index.slots()[slot] = static_cast<std::uint32_t>(position);
}

bool JsonObject::remove(std::string_view key)
{
    if (m_members.empty())
        return false;
    KeyIndex &index = indexFor(m_members.size());
    const std::size_t slot = slotOf(index, key);
    const std::uint32_t removed = index.slots()[slot];
    if (removed == emptySlot)
        return false;
    removeSlot(index, slot);
    m_members.erase(removed);
    shiftPositionsFrom(index, removed + 1, -1);
    return true;
}

// The members from `position` on moved by `delta`: so do their positions in
// the slots. Written without a branch, as one unsigned comparison (an empty
// slot's value is the largest), so that the compiler does it in vector
// registers: the slots of a large group take a few hundred microseconds.
void JsonObject::shiftPositionsFrom(KeyIndex &index, std::uint32_t position, int delta)
{
    std::uint32_t *slots = index.slots();
    const auto step = static_cast<std::uint32_t>(delta);
    const std::uint32_t moving = emptySlot - position;
    // Read once: the slots could alias the count, which would keep the loop scalar.
    const std::size_t count = index.slotCount;
    for (std::size_t slot = 0; slot < count; ++slot) {
        const std::uint32_t at = slots[slot];
        slots[slot] = at - position < moving ? at + step : at;
    }
}

// Backward-shift deletion: later members of the probe run move up, so lookups
// never meet a hole in the middle of their run.
void JsonObject::removeSlot(KeyIndex &index, std::size_t slot)
{
    std::uint32_t *slots = index.slots();
    const std::size_t mask = index.slotCount - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; slots[next] != emptySlot; next = (next + 1) & mask) {
        const std::size_t home = hashOf(m_members[slots[next]].key.view()) & mask;
        // The entry at next may fill the hole when its home does not lie in (hole, next].
        const bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!homeBetween) {
            slots[hole] = slots[next];
            hole = next;
        }
    }
    slots[hole] = emptySlot;
}

std::size_t JsonObject::indexBytesFor(std::size_t count) { return KeyIndex::bytesFor(slotCountFor(count)); }

std::size_t JsonObject::indexInto(void *memory, bool keep)
{
    auto *index = new (memory) KeyIndex{std::uint32_t(slotCountFor(m_members.size())), true};
    const std::size_t duplicate = fillSlots(*index);
    if (keep && duplicate == npos)
        replaceIndex(index);
    return duplicate;
}

bool operator==(const JsonObject &a, const JsonObject &b)
{
    if (&a == &b)
        return true;
    if (a.size() != b.size())
        return false;
    for (std::size_t position = 0; position < a.size(); ++position) {
        if (!(a.at(position) == b.at(position)))
            return false;
    }
    return true;
}

}  // namespace tessaly
