#include "JsonValue.h"

#include "JsonObject.h"

namespace tessaly {

JsonValue::JsonValue() = default;
JsonValue::JsonValue(JsonValue &&) noexcept = default;
JsonValue &JsonValue::operator=(JsonValue &&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(const JsonValue &other) = default;
JsonValue &JsonValue::operator=(const JsonValue &other) = default;

namespace {

// Gives the holder its own copy of a part that another value shares.
template <typename Part>
Part &unshared(std::shared_ptr<Part> &part)
{
    if (part.use_count() > 1)
        part = std::make_shared<Part>(*part);
    return *part;
}

}  // namespace

JsonValue JsonValue::text(std::string wtf8)
{
    JsonValue value;
    value.m_kind = Kind::Text;
    value.m_scalar = std::move(wtf8);
    return value;
}

JsonValue JsonValue::literal(std::string spelling)
{
    JsonValue value;
    value.m_kind = Kind::Literal;
    value.m_scalar = std::move(spelling);
    return value;
}

JsonValue JsonValue::array(JsonArray elements)
{
    JsonValue value;
    value.m_kind = Kind::Array;
    value.m_array = std::make_shared<JsonArray>(std::move(elements));
    return value;
}

JsonValue JsonValue::object(JsonObject members)
{
    JsonValue value;
    value.m_kind = Kind::Object;
    value.m_object = std::make_shared<JsonObject>(std::move(members));
    return value;
}

const JsonArray &JsonValue::asArray() const { return *m_array; }
JsonArray &JsonValue::asArray() { return unshared(m_array); }
const JsonObject &JsonValue::asObject() const { return *m_object; }
JsonObject &JsonValue::asObject() { return unshared(m_object); }

bool operator==(const JsonValue &a, const JsonValue &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case JsonValue::Kind::Text:
    case JsonValue::Kind::Literal:
        return a.m_scalar == b.m_scalar;
    case JsonValue::Kind::Array:
        return *a.m_array == *b.m_array;
    case JsonValue::Kind::Object:
        return *a.m_object == *b.m_object;
    }
    return false;
}

}  // namespace tessaly
