#include "JsonObject.h"

#include <functional>

namespace tessaly {

namespace {

std::size_t hashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

std::size_t JsonObject::slotOf(std::string_view key) const
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t position = m_slots[slot];
        if (position == emptySlot || m_members[position].key == key)
            return slot;
    }
}

std::size_t JsonObject::indexOf(std::string_view key) const
{
    if (m_slots.empty())
        return npos;
    const std::uint32_t position = m_slots[slotOf(key)];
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
    m_slotOfMember.reserve(count);
    if (m_slots.size() < count * 2)
        rebuildIndex(count);
}

void JsonObject::insertOrAssign(std::string key, JsonValue value)
{
    if (JsonValue *existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    appendNew(std::move(key), std::move(value));
}

bool JsonObject::appendNew(std::string &&key, JsonValue &&value)
{
    growIndexFor(m_members.size() + 1);
    const std::size_t slot = slotOf(key);
    if (m_slots[slot] != emptySlot)
        return false;
    m_members.push_back({std::move(key), std::move(value)});
    m_slotOfMember.push_back(0);
    setSlot(slot, static_cast<std::uint32_t>(m_members.size() - 1));
    return true;
}

void JsonObject::insertAt(std::size_t position, std::string key, JsonValue value)
{
    if (position >= m_members.size()) {
        insertOrAssign(std::move(key), std::move(value));
        return;
    }
    growIndexFor(m_members.size() + 1);
    const std::size_t slot = slotOf(key);
    if (m_slots[slot] != emptySlot) {
        m_members[m_slots[slot]].value = std::move(value);
        return;
    }
    shiftPositionsFrom(position, +1);
    m_members.insert(m_members.begin() + static_cast<std::ptrdiff_t>(position), {std::move(key), std::move(value)});
    m_slotOfMember.insert(m_slotOfMember.begin() + static_cast<std::ptrdiff_t>(position), 0);
    setSlot(slot, static_cast<std::uint32_t>(position));
}

bool JsonObject::remove(std::string_view key)
{
    if (m_slots.empty())
        return false;
    const std::size_t slot = slotOf(key);
    const std::uint32_t removed = m_slots[slot];
    if (removed == emptySlot)
        return false;
    removeSlot(slot);
    shiftPositionsFrom(removed + 1, -1);
    m_members.erase(m_members.begin() + removed);
    m_slotOfMember.erase(m_slotOfMember.begin() + removed);
    return true;
}

// Keeps the load factor at or below one half so probe runs stay short.
void JsonObject::growIndexFor(std::size_t count)
{
    if (count * 2 > m_slots.size())
        rebuildIndex(count);
}

void JsonObject::setSlot(std::size_t slot, std::uint32_t position)
{
    m_slots[slot] = position;
    m_slotOfMember[position] = static_cast<std::uint32_t>(slot);
}

// The members from `position` on move one place up (by -1) or down (by +1).
void JsonObject::shiftPositionsFrom(std::size_t position, int by)
{
    for (std::size_t member = position; member < m_members.size(); ++member) {
        std::uint32_t &slot = m_slots[m_slotOfMember[member]];
        slot = by < 0 ? slot - 1 : slot + 1;
    }
}

// Backward-shift deletion: later members of the probe run move up, so lookups
// never meet a hole in the middle of their run.
void JsonObject::removeSlot(std::size_t slot)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; m_slots[next] != emptySlot; next = (next + 1) & mask) {
        const std::size_t home = hashOf(m_members[m_slots[next]].key) & mask;
        // The entry at next may fill the hole when its home does not lie in (hole, next].
        const bool homeBetween = hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (!homeBetween) {
            setSlot(hole, m_slots[next]);
            hole = next;
        }
    }
    m_slots[hole] = emptySlot;
}

void JsonObject::rebuildIndex(std::size_t minimumCapacity)
{
    std::size_t capacity = 8;
    while (capacity < minimumCapacity * 2)
        capacity *= 2;
    m_slots.assign(capacity, emptySlot);
    m_slotOfMember.resize(m_members.size());
    for (std::uint32_t position = 0; position < m_members.size(); ++position)
        setSlot(slotOf(m_members[position].key), position);
}

}  // namespace tessaly
