#include "JsonValue.h"

#include "JsonObject.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace tessaly {

namespace {

// An array or object with the count of the values that hold it; the tag
// comes first, so a value tells a node from a text by its first byte.
struct NodeHeader {
    std::uint8_t tag;
    std::atomic<std::uint32_t> holders{1};
};

struct ObjectNode {
    NodeHeader header{records::object};
    JsonObject object;
};

struct ArrayNode {
    NodeHeader header{records::array};
    JsonArray array;
};

NodeHeader *nodeOf(const std::uint8_t *record)
{
    return reinterpret_cast<NodeHeader *>(const_cast<std::uint8_t *>(record));
}

ObjectNode *objectNode(const std::uint8_t *record) { return reinterpret_cast<ObjectNode *>(nodeOf(record)); }
ArrayNode *arrayNode(const std::uint8_t *record) { return reinterpret_cast<ArrayNode *>(nodeOf(record)); }

template <typename Node>
const std::uint8_t *recordOf(Node *node)
{
    return reinterpret_cast<const std::uint8_t *>(node);
}

// Gives the holder its own copy of a node that other values hold too. The
// acquire pairs with the release of the last other holder letting go, so
// what that holder read happens before this one writes.
template <typename Node>
Node *unshared(const std::uint8_t *&record)
{
    Node *node = reinterpret_cast<Node *>(nodeOf(record));
    if (node->header.holders.load(std::memory_order_acquire) == 1)
        return node;
    Node *copy;
    if constexpr (std::is_same_v<Node, ObjectNode>)
        copy = new ObjectNode{{records::object}, node->object};
    else
        copy = new ArrayNode{{records::array}, node->array};
    records::release(record);
    record = recordOf(copy);
    return copy;
}

}  // namespace

namespace records {

const std::uint8_t emptyText[2] = {text, 0};

const std::uint8_t *ownedScalar(Tag kind, std::string_view bytes)
{
    const std::size_t lengthSize = lengthBytes(bytes.size());
    auto *record = static_cast<std::uint8_t *>(std::malloc(1 + lengthSize + bytes.size()));
    if (!record)
        throw std::bad_alloc();
    record[0] = std::uint8_t(kind | owned);
    std::uint8_t *data = writeLength(record + 1, bytes.size(), lengthSize);
    if (!bytes.empty())
        std::memcpy(data, bytes.data(), bytes.size());
    return record;
}

const std::uint8_t *share(const std::uint8_t *record)
{
    if (isNode(record)) {
        nodeOf(record)->holders.fetch_add(1, std::memory_order_relaxed);
        return record;
    }
    if (*record & owned)
        return ownedScalar(Tag(kindOf(record)), bytesOf(record));
    return record;
}

const std::uint8_t *copy(const std::uint8_t *record)
{
    if (isNode(record) || record == emptyText)
        return share(record);
    return ownedScalar(Tag(kindOf(record)), bytesOf(record));
}

void releaseHeld(const std::uint8_t *record) noexcept
{
    switch (*record & (kindMask | owned)) {
    case object:
        if (nodeOf(record)->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete objectNode(record);
        return;
    case array:
        if (nodeOf(record)->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete arrayNode(record);
        return;
    case text | owned:
    case literal | owned:
        std::free(const_cast<std::uint8_t *>(record));
        return;
    default:  // in an arena, or the empty text
        return;
    }
}

Holder::Holder(const Holder &other)
    : m_record(copy(other.m_record))
{
}

Holder &Holder::operator=(const Holder &other)
{
    const std::uint8_t *record = copy(other.m_record);
    release(m_record);
    m_record = record;
    return *this;
}

}  // namespace records

JsonKey::JsonKey(std::string_view wtf8)
    : Holder(wtf8.empty() ? records::emptyText : records::ownedScalar(records::text, wtf8), Adopt{})
{
}

JsonValue JsonValue::text(std::string_view wtf8)
{
    return wtf8.empty() ? JsonValue() : JsonValue(records::ownedScalar(records::text, wtf8), Adopt{});
}

JsonValue JsonValue::literal(std::string_view spelling)
{
    return JsonValue(records::ownedScalar(records::literal, spelling), Adopt{});
}

JsonValue JsonValue::array(JsonArray elements)
{
    return JsonValue(recordOf(new ArrayNode{{records::array}, std::move(elements)}), Adopt{});
}

JsonValue JsonValue::object(JsonObject members)
{
    return JsonValue(recordOf(new ObjectNode{{records::object}, std::move(members)}), Adopt{});
}

void JsonValue::ownBytes()
{
    if (records::isInArena(m_record) && m_record != records::emptyText)
        m_record = records::ownedScalar(records::Tag(records::kindOf(m_record)), records::bytesOf(m_record));
}

const JsonArray &JsonValue::asArray() const { return arrayNode(m_record)->array; }
JsonArray &JsonValue::asArray() { return unshared<ArrayNode>(m_record)->array; }
const JsonObject &JsonValue::asObject() const { return objectNode(m_record)->object; }
JsonObject &JsonValue::asObject() { return unshared<ObjectNode>(m_record)->object; }

bool operator==(const JsonValue &a, const JsonValue &b)
{
    // Copies share their arrays, objects and arena texts: a document compared
    // with a snapshot of itself skips every group that no edit unshared.
    if (a.m_record == b.m_record)
        return true;
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case JsonValue::Kind::Text:
    case JsonValue::Kind::Literal:
        return a.scalar() == b.scalar();
    case JsonValue::Kind::Array:
        return a.asArray() == b.asArray();
    case JsonValue::Kind::Object:
        return a.asObject() == b.asObject();
    }
    return false;
}

}  // namespace tessaly
