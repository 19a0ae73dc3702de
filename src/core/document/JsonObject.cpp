#include "JsonObject.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace tessaly {

// Open addressing with linear probing: slots hold positions into the
// members. Followed in memory by the slots and by the slot of each member,
// so that the members after a removed or inserted one renumber their slots
// without hashing their keys again. The load factor stays at or below one
// half, so probe runs stay short and a member's slot list needs room for
// slotCount / 2 members only.
struct JsonObject::KeyIndex {
    std::uint32_t slotCount;  // a power of two
    bool inArena;             // the memory is an arena's, never freed here

    std::uint32_t *slots() { return reinterpret_cast<std::uint32_t *>(this + 1); }
    const std::uint32_t *slots() const { return reinterpret_cast<const std::uint32_t *>(this + 1); }
    std::uint32_t *slotOfMember() { return slots() + slotCount; }

    static std::size_t bytesFor(std::size_t slotCount) { return sizeof(KeyIndex) + (slotCount + slotCount / 2) * 4; }
    std::size_t bytes() const { return bytesFor(slotCount); }
};

namespace {

constexpr std::uint32_t emptySlot = UINT32_MAX;

std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

std::size_t slotCountFor(std::size_t count)
{
    std::size_t slots = 8;
    while (slots < count * 2)
        slots *= 2;
    return slots;
}

}  // namespace

JsonObject::JsonObject(const JsonObject &other)
    : m_arena(other.m_arena)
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
{
}

JsonObject &JsonObject::operator=(JsonObject &&other) noexcept
{
    if (this != &other) {
        // The members go before the arena their records lie in.
        m_members = std::move(other.m_members);
        replaceIndex(other.m_index.exchange(nullptr, std::memory_order_relaxed));
        m_arena = std::move(other.m_arena);
    }
    return *this;
}

JsonObject::~JsonObject() { replaceIndex(nullptr); }

void JsonObject::replaceIndex(KeyIndex *index) noexcept
{
    KeyIndex *old = m_index.exchange(index, std::memory_order_acq_rel);
    if (old && !old->inArena)
        freeStorage(old, old->bytes());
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

JsonObject::KeyIndex *JsonObject::buildIndex(std::size_t minimumCapacity) const
{
    const std::size_t slotCount = slotCountFor(minimumCapacity);
    auto *index = static_cast<KeyIndex *>(allocateStorage(KeyIndex::bytesFor(slotCount)));
    index->slotCount = static_cast<std::uint32_t>(slotCount);
    index->inArena = false;
    std::fill_n(index->slots(), slotCount, emptySlot);
    for (std::size_t position = 0; position < m_members.size(); ++position) {
        const std::size_t slot = slotOf(*index, m_members[position].key.view());
        index->slots()[slot] = static_cast<std::uint32_t>(position);
        index->slotOfMember()[position] = static_cast<std::uint32_t>(slot);
    }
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
    freeStorage(built, built->bytes());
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
    setSlot(index, slot, m_members.size() - 1);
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
    if (index.slots()[slot] != emptySlot) {
        m_members[index.slots()[slot]].value = std::move(value);
        return;
    }
    JsonKey newKey(key);
    if (m_members.size() == m_members.capacity())
        m_members.reserve(m_members.capacity() * 2 + 4);
    shiftPositionsFrom(index, position, +1);
    std::uint32_t *slotOfMember = index.slotOfMember();
    std::memmove(slotOfMember + position + 1, slotOfMember + position, (m_members.size() - position) * 4);
    m_members.emplace(position, Member{std::move(newKey), std::move(value)});
    setSlot(index, slot, position);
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
    shiftPositionsFrom(index, removed + 1, -1);
    std::uint32_t *slotOfMember = index.slotOfMember();
    std::memmove(slotOfMember + removed, slotOfMember + removed + 1, (m_members.size() - removed - 1) * 4);
    m_members.erase(removed);
    return true;
}

void JsonObject::setSlot(KeyIndex &index, std::size_t slot, std::size_t position)
{
    index.slots()[slot] = static_cast<std::uint32_t>(position);
    index.slotOfMember()[position] = static_cast<std::uint32_t>(slot);
}

// The members from `position` on move one place up (by -1) or down (by +1).
void JsonObject::shiftPositionsFrom(KeyIndex &index, std::size_t position, int by)
{
    std::uint32_t *slots = index.slots();
    const std::uint32_t *slotOfMember = index.slotOfMember();
    const std::uint32_t step = static_cast<std::uint32_t>(by);
    for (std::size_t member = position; member < m_members.size(); ++member)
        slots[slotOfMember[member]] += step;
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
            setSlot(index, hole, slots[next]);
            hole = next;
        }
    }
    slots[hole] = emptySlot;
}

std::size_t JsonObject::indexBytesFor(std::size_t count) { return KeyIndex::bytesFor(slotCountFor(count)); }

std::size_t JsonObject::indexInto(void *memory, bool keep)
{
    auto *index = static_cast<KeyIndex *>(memory);
    index->slotCount = static_cast<std::uint32_t>(slotCountFor(m_members.size()));
    index->inArena = true;
    std::fill_n(index->slots(), index->slotCount, emptySlot);
    std::size_t duplicate = npos;
    for (std::size_t position = 0; position < m_members.size(); ++position) {
        const std::size_t slot = slotOf(*index, m_members[position].key.view());
        if (index->slots()[slot] != emptySlot) {
            duplicate = position;
            break;
        }
        setSlot(*index, slot, position);
    }
    if (keep && duplicate == npos)
        replaceIndex(index);
    return duplicate;
}

bool operator==(const JsonObject &a, const JsonObject &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t position = 0; position < a.size(); ++position) {
        if (!(a.at(position) == b.at(position)))
            return false;
    }
    return true;
}

}  // namespace tessaly
