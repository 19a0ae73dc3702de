#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// How the document model lays out its keys and values; used by the model
// and by the arena that the reader fills, not by their users.
//
// Every key and value is one pointer to a record. A text or literal record is
// a tag byte, the length of its bytes in LEB128, then the bytes. The length
// may be padded with continuation bytes (0x85 0x00 reads 5), so the reader
// can keep room for it before it knows the length. An array or object record
// is the tag at the start of a node that counts its holders.
//
// A record either lives in a document arena, which outlives every object that
// points into it, or on the heap, owned by the one key or value holding it.
namespace tessaly::records {

enum Tag : std::uint8_t {
    text = 0,
    literal = 1,
    array = 2,
    object = 3,
    kindMask = 3,
    owned = 4,  // a text or literal on the heap, freed by its holder
};

inline std::uint8_t kindOf(const std::uint8_t *record) { return *record & kindMask; }
inline bool isNode(const std::uint8_t *record) { return kindOf(record) >= array; }
inline bool isInArena(const std::uint8_t *record) { return (*record & (owned | array)) == 0; }

inline std::string_view bytesOf(const std::uint8_t *record)
{
    const std::uint8_t *at = record + 1;
    std::size_t length = 0;
    unsigned shift = 0;
    std::uint8_t byte;
    do {
        byte = *at++;
        length |= std::size_t(byte & 0x7F) << shift;
        shift += 7;
    } while (byte & 0x80);
    return {reinterpret_cast<const char *>(at), length};
}

// Bytes of the shortest LEB128 form of `length`.
inline std::size_t lengthBytes(std::size_t length)
{
    std::size_t bytes = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++bytes;
    }
    return bytes;
}

// Writes `length` in exactly `bytes` bytes (at least lengthBytes(length));
// returns where the record's bytes start.
inline std::uint8_t *writeLength(std::uint8_t *at, std::size_t length, std::size_t bytes)
{
    for (std::size_t i = 0; i + 1 < bytes; ++i) {
        *at++ = std::uint8_t(0x80 | (length & 0x7F));
        length >>= 7;
    }
    *at++ = std::uint8_t(length);
    return at;
}

// The record of every empty text made without an arena; never freed.
extern const std::uint8_t emptyText[2];

// A text or literal record of its own on the heap.
const std::uint8_t *ownedScalar(Tag kind, std::string_view bytes);

// What a holder does with a record when it is copied or dropped. A copy made
// for another holder in the same arena keeps arena records as they are
// (`share`); a copy that may outlive the arena copies them (`copy`). Both
// count one more holder of a node and copy an owned text or literal.
const std::uint8_t *share(const std::uint8_t *record);
const std::uint8_t *copy(const std::uint8_t *record);
void releaseHeld(const std::uint8_t *record) noexcept;
// Inline, since nearly every record a document drops is in its arena.
inline void release(const std::uint8_t *record) noexcept
{
    if (!isInArena(record))
        releaseHeld(record);
}

// What keys and values have in common: one record, copied deep (a copy may
// outlive the arena) and moved as the pointer it is.
class Holder {
public:
    Holder() noexcept
        : m_record(emptyText)
    {
    }
    Holder(const Holder &other);
    Holder &operator=(const Holder &other);
    Holder(Holder &&other) noexcept
        : m_record(other.m_record)
    {
        other.m_record = emptyText;
    }
    Holder &operator=(Holder &&other) noexcept
    {
        if (this != &other) {
            release(m_record);
            m_record = other.m_record;
            other.m_record = emptyText;
        }
        return *this;
    }
    ~Holder() { release(m_record); }

protected:
    struct Adopt {};
    Holder(const std::uint8_t *record, Adopt) noexcept
        : m_record(record)
    {
    }
    const std::uint8_t *record() const { return m_record; }

    const std::uint8_t *m_record;
};

}  // namespace tessaly::records
