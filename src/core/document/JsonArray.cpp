/*
 * Builds, copies and compares JSON arrays whose elements may point into a shared arena. A copy
 * keeps the source's arena and passes each element's record through records::share, so nodes gain
 * a holder and owned scalars are duplicated, while arena texts are pointed at as they are.
 */
#include "JsonArray.h"

#include <utility>

namespace tessaly {

JsonArray::JsonArray(std::initializer_list<JsonValue> elements)
{
    m_elements.reserve(elements.size());
    for (const JsonValue &element : elements)
        m_elements.emplace_back(element);
}

JsonArray::JsonArray(const JsonArray &other)
    : m_arena(other.m_arena)
{
    m_elements.reserve(other.size());
    for (const JsonValue &element : other.m_elements) {
        const std::uint8_t *record = records::share(element.record());
        // Adopt takes the already shared record without sharing it a second time.
        new (m_elements.appendUninitialized()) JsonValue(record, JsonValue::Adopt{});
    }
}

JsonArray &JsonArray::operator=(const JsonArray &other)
{
    if (this != &other)
        *this = JsonArray(other);
    return *this;
}

JsonArray &JsonArray::operator=(JsonArray &&other) noexcept
{
    // The elements go before the arena their records lie in.
    m_elements = std::move(other.m_elements);
    m_arena = std::move(other.m_arena);
    return *this;
}

void JsonArray::push_back(JsonValue value)
{
    // The element then holds no pointer into an arena this array does not keep alive.
    value.ownBytes();
    m_elements.emplace_back(std::move(value));
}

bool operator==(const JsonArray &a, const JsonArray &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i]))
            return false;
    }
    return true;
}

}  // namespace tessaly
