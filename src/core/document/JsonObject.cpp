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
    if (m_slots.size() < count * 2)
        rebuildIndex(count);
}

void JsonObject::insertOrAssign(std::string key, JsonValue value)
{
    if (const std::size_t position = indexOf(key); position != npos) {
        m_members[position].value = std::move(value);
        return;
    }
    m_members.push_back({std::move(key), std::move(value)});
    addToIndex(static_cast<std::uint32_t>(m_members.size() - 1));
}

void JsonObject::insertAt(std::size_t position, std::string key, JsonValue value)
{
    if (position >= m_members.size()) {
        insertOrAssign(std::move(key), std::move(value));
        return;
    }
    m_members.insert(m_members.begin() + static_cast<std::ptrdiff_t>(position), {std::move(key), std::move(value)});
    rebuildIndex(m_members.size());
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
    m_members.erase(m_members.begin() + removed);
    for (std::uint32_t &position : m_slots) {
        if (position != emptySlot && position > removed)
            --position;
    }
    return true;
}

void JsonObject::addToIndex(std::uint32_t position)
{
    // Keep the load factor at or below one half so probe runs stay short.
    if ((m_members.size()) * 2 > m_slots.size()) {
        rebuildIndex(m_members.size());
        return;
    }
    m_slots[slotOf(m_members[position].key)] = position;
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
            m_slots[hole] = m_slots[next];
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
    for (std::uint32_t position = 0; position < m_members.size(); ++position)
        m_slots[slotOf(m_members[position].key)] = position;
}

}  // namespace tessaly
