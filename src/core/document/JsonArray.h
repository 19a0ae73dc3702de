#pragma once

#include "JsonValue.h"
#include "RelocatableList.h"

#include <initializer_list>
#include <memory>

namespace tessaly {

class DocumentArena;

// The elements of a JSON array, in file order.
class JsonArray {
public:
    JsonArray() = default;
    JsonArray(std::initializer_list<JsonValue> elements);
    // A copy shares the arena the elements' texts lie in.
    JsonArray(const JsonArray &other);
    JsonArray &operator=(const JsonArray &other);
    JsonArray(JsonArray &&) noexcept = default;
    JsonArray &operator=(JsonArray &&other) noexcept;
    ~JsonArray() = default;

    std::size_t size() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }
    const JsonValue &operator[](std::size_t position) const { return m_elements[position]; }
    const JsonValue *begin() const { return m_elements.begin(); }
    const JsonValue *end() const { return m_elements.end(); }

    void push_back(JsonValue value);

    friend bool operator==(const JsonArray &a, const JsonArray &b);

private:
    friend class ArenaBuilder;

    std::shared_ptr<const DocumentArena> m_arena;  // declared first: outlives the elements
    RelocatableList<JsonValue> m_elements;
};

}  // namespace tessaly
