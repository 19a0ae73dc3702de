#include "ArenaBuilder.h"

#include <algorithm>
#include <cstring>

namespace tessaly {

namespace {

// A string that the input spends n bytes on (its quotes and the comma,
// colon or bracket after it included) takes at most n bytes in the arena: a
// tag and a length of one byte, or of two when its token has 128 bytes or
// more. One of 16 KiB or more may need up to three more for its length; the
// one string that may end the input without a character after it needs one
// more; the writer's wide stores need 64.
std::size_t textRoomFor(std::size_t inputBytes) { return inputBytes + 3 * (inputBytes / (1u << 14) + 2) + 128; }

// Member lists and key indexes take a fraction of the input: for a file of
// short texts about a fifth, with the indexes kept. Room for more costs
// nothing until it is written to, and what is left over goes back.
std::size_t firstBlockFor(std::size_t inputBytes) { return std::max<std::size_t>(16 * 1024, inputBytes / 2); }

}  // namespace

void ArenaBuilder::start(std::size_t inputBytes, bool keepKeyIndex)
{
    m_arena = std::make_shared<DocumentArena>();
    m_keepKeyIndex = keepKeyIndex;
    m_arena->m_buffers.emplace_back(textRoomFor(inputBytes));
    m_textCursor = m_arena->m_buffers.front().data();
    m_block = nullptr;
    m_blockCursor = nullptr;
    m_nextBlockSize = firstBlockFor(inputBytes);
}

const std::uint8_t *ArenaBuilder::finishString(char *end)
{
    auto *record = reinterpret_cast<std::uint8_t *>(m_textCursor);
    char *start = m_textCursor + 1 + m_lengthBytes;
    const std::size_t length = std::size_t(end - start);
    record[0] = records::text;
    const std::size_t lengthBytes = std::max(records::lengthBytes(length), m_lengthBytes);
    // Only a string of 16 KiB or more outgrows the room its bound kept.
    if (lengthBytes > m_lengthBytes)
        std::memmove(start + (lengthBytes - m_lengthBytes), start, length);
    records::writeLength(record + 1, length, lengthBytes);
    m_textCursor = end + (lengthBytes - m_lengthBytes);
    return record;
}

void *ArenaBuilder::allocate(std::size_t bytes, std::size_t alignment)
{
    const auto aligned = [&] {
        const auto at = reinterpret_cast<std::uintptr_t>(m_blockCursor);
        return reinterpret_cast<char *>((at + alignment - 1) & ~std::uintptr_t(alignment - 1));
    };
    if (!m_block || aligned() + bytes > m_block->data() + m_block->size()) {
        if (m_block)
            m_block->shrinkTo(std::size_t(m_blockCursor - m_block->data()));
        const std::size_t size = std::max(m_nextBlockSize, bytes + alignment);
        m_nextBlockSize = size * 2;
        m_block = &m_arena->m_buffers.emplace_back(size);
        m_blockCursor = m_block->data();
    }
    char *at = aligned();
    m_blockCursor = at + bytes;
    return at;
}

JsonValue ArenaBuilder::literal(std::string_view spelling)
{
    const std::size_t lengthSize = records::lengthBytes(spelling.size());
    auto *record = static_cast<std::uint8_t *>(allocate(1 + lengthSize + spelling.size(), 1));
    record[0] = records::literal;
    std::memcpy(records::writeLength(record + 1, spelling.size(), lengthSize), spelling.data(), spelling.size());
    return JsonValue(record, JsonValue::Adopt{});
}

std::size_t ArenaBuilder::makeObject(RelocatableList<JsonObject::Member> &members, JsonObject &out)
{
    using Member = JsonObject::Member;
    out.m_arena = m_arena;
    const std::size_t count = members.size();
    if (count == 0)
        return JsonObject::npos;
    auto *storage = static_cast<Member *>(allocate(count * sizeof(Member), alignof(Member)));
    std::memcpy(static_cast<void *>(storage), static_cast<const void *>(members.data()), count * sizeof(Member));
    out.m_mayOwnRecords = std::any_of(
        members.begin(), members.end(), [](const Member &member) { return !records::isInArena(member.value.record()); });
    members.forgetElements();
    out.m_members.adopt(storage, count);

    const std::size_t indexBytes = JsonObject::indexBytesFor(count);
    void *indexMemory;
    if (m_keepKeyIndex) {
        indexMemory = allocate(indexBytes, alignof(std::uint64_t));
    } else {
        m_scratchIndex.resize(indexBytes / sizeof(std::uint64_t) + 1);
        indexMemory = m_scratchIndex.data();
    }
    return out.indexInto(indexMemory, m_keepKeyIndex);
}

JsonArray ArenaBuilder::makeArray(RelocatableList<JsonValue> &elements)
{
    JsonArray array;
    array.m_arena = m_arena;
    const std::size_t count = elements.size();
    if (count == 0)
        return array;
    auto *storage = static_cast<JsonValue *>(allocate(count * sizeof(JsonValue), alignof(JsonValue)));
    std::memcpy(static_cast<void *>(storage), static_cast<const void *>(elements.data()), count * sizeof(JsonValue));
    elements.forgetElements();
    array.m_elements.adopt(storage, count);
    return array;
}

void ArenaBuilder::finish()
{
    if (!m_arena)
        return;
    PageBuffer &text = m_arena->m_buffers.front();
    text.shrinkTo(std::size_t(m_textCursor - text.data()));
    if (m_block)
        m_block->shrinkTo(std::size_t(m_blockCursor - m_block->data()));
    m_arena.reset();
    m_block = nullptr;
    m_textCursor = m_blockCursor = nullptr;
}

}  // namespace tessaly
