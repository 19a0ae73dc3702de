/*
 * Writes JSON values back out in the spacing and escaping that a FileStyle describes, through a
 * TextOutput that gathers the bytes. TextOutput fills a caller's string: with a write callback it
 * hands the bytes on in pieces, and without one the string is cut to the bytes written when the
 * output is destroyed. StyledWriter::value picks a path by kind. Objects and arrays go through
 * container() for brackets, commas and line layout, and texts go through text(), which copies
 * plain runs and calls escapeAt() for each character that needs an escape. With a callback,
 * finish() must run last to send the final piece and report whether every write succeeded.
 */
#include "StyledJson.h"

#include "save/TextEscapes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tessaly {

TextOutput::TextOutput(std::string &bytes)
    : m_bytes(bytes)
{
}

TextOutput::TextOutput(std::string &bytes, const std::function<bool(std::string_view)> &write)
    : m_bytes(bytes)
    , m_write(&write)
{
}

// room() grows the string ahead of the bytes counted, so cutting it back keeps exactly the bytes
// written.
TextOutput::~TextOutput()
{
    if (!m_write)
        m_bytes.resize(m_size);
}

// Once any write has failed, m_written stays false and the remaining bytes are dropped rather than
// sent.
bool TextOutput::finish()
{
    if (m_write && m_written && m_size > 0)
        m_written = (*m_write)(std::string_view(m_bytes.data(), m_size));
    m_size = 0;
    return m_written;
}

// Returns space for `size` bytes past m_size without counting them. append() counts its bytes
// after the copy, and text() hands its end pointer to moveTo().
char *TextOutput::room(std::size_t size)
{
    // Pieces go out while their bytes are still in the cache.
    if (m_write && m_size > 0 && m_size + size > pieceSize) {
        if (m_written)
            m_written = (*m_write)(std::string_view(m_bytes.data(), m_size));
        // After a piece goes out, writing restarts at the front. With a callback, the buffer
        // therefore stays near pieceSize unless a single request is larger.
        m_size = 0;
    }
    if (m_bytes.size() - m_size < size)
        m_bytes.resize(std::max(m_bytes.size() * 2, m_size + size + 4096));
    return m_bytes.data() + m_size;
}

void TextOutput::append(std::string_view piece)
{
    std::memcpy(room(piece.size()), piece.data(), piece.size());
    m_size += piece.size();
}

StyledWriter::StyledWriter(const FileStyle &style, TextOutput &out)
    : m_style(style)
    , m_out(out)
{
}

// Copies sixteen bytes at a time, as far as they need no escape; a long text
// is written in pieces, so that it never asks for six times its size.
void StyledWriter::text(std::string_view wtf8)
{
    const auto *in = reinterpret_cast<const unsigned char *>(wtf8.data());
    const unsigned char *const end = in + wtf8.size();
    const bool atSlash = m_style.escapeSlash, aboveAscii = m_style.escapeNonAscii;
    m_out.put('"');
    while (in < end) {
        constexpr std::size_t pieceSize = 64 * 1024;
        const unsigned char *const pieceEnd = in + std::min<std::size_t>(std::size_t(end - in), pieceSize);
        // Every byte escaped as \u00xx is the worst case; the wide copy also
        // stores up to 16 bytes past what it keeps.
        char *out = m_out.room(6 * std::size_t(pieceEnd - in) + 16);
        while (in < pieceEnd) {
#if defined(__SSE2__)
            const std::size_t left = std::size_t(pieceEnd - in);
            unsigned valid;
            const __m128i chunk = escapes::loadChunk(in, left, valid);
            // All sixteen lanes are stored, but only the lanes counted below are kept. Later
            // writes overwrite the rest, which is why the reservation above has 16 spare bytes.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), chunk);
            unsigned mask = unsigned(_mm_movemask_epi8(escapes::stopMask(chunk, atSlash)));
            if (aboveAscii)
                mask |= unsigned(_mm_movemask_epi8(chunk));
            // `valid` clears the lanes past pieceEnd, so bytes beyond the piece never stop the
            // run.
            mask &= valid;
            if (mask == 0) {
                const std::size_t copied = std::min<std::size_t>(left, 16);
                in += copied;
                out += copied;
                continue;
            }
            // For example, a mask of 0b100 means lanes 0 and 1 are plain, so two bytes are kept
            // and escapeAt() handles the third.
            const int plain = std::countr_zero(mask);
            in += plain;
            out += plain;
#else
            while (in < pieceEnd && !escapes::stopsRun(*in, atSlash, aboveAscii))
                *out++ = static_cast<char>(*in++);
            if (in == pieceEnd)
                break;
#endif
            // escapeAt() is given `end`, not pieceEnd, so a character that straddles the end of
            // the piece is read whole.
            out = escapeAt(in, end, out);
        }
        m_out.moveTo(out);
    }
    m_out.put('"');
}

// Writes the character at `in`, one that ends a plain run, and moves past it.
char *StyledWriter::escapeAt(const unsigned char *&in, const unsigned char *end, char *out) const
{
    const char *hex = m_style.upperHex ? escapes::upperHex : escapes::lowerHex;
    const unsigned char c = *in;
    if (c < 0x80) {
        const escapes::ByteEscape &escape = escapes::byteEscapes[c];
        ++in;
        // '/' reaches this point only when the file escapes slashes, so it is always written as
        // "\/".
        if (c == '/') {
            *out++ = '\\';
            *out++ = '/';
            return out;
        }
        if (escape.text[1] == 'u')
            return escapes::writeUnitEscape(out, c, hex);
        std::memcpy(out, escape.text, escape.length);
        return out + escape.length;
    }
    if (escapes::isLoneSurrogate(in, std::size_t(end - in))) {
        out = escapes::writeUnitEscape(out, escapes::surrogateUnit(in), hex);
        in += 3;
        return out;
    }
    // A whole UTF-8 character, escaped when the file escapes such characters.
    const std::size_t length = std::min<std::size_t>(c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2, std::size_t(end - in));
    if (!m_style.escapeNonAscii) {
        std::memcpy(out, in, length);
        in += length;
        return out + length;
    }
    char32_t codePoint = c & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (in[i] & 0x3F);
    in += length;
    // For U+1F600, subtracting 0x10000 leaves 0xF600. The high unit is 0xD800 + 0x3D = 0xD83D and
    // the low unit is 0xDC00 + 0x200 = 0xDE00.
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        out = escapes::writeUnitEscape(out, 0xD800 + unsigned(codePoint >> 10), hex);
        codePoint = 0xDC00 + (codePoint & 0x3FF);
    }
    return escapes::writeUnitEscape(out, unsigned(codePoint), hex);
}

void StyledWriter::value(const JsonValue &value, const Placement &placement)
{
    switch (value.kind()) {
    case JsonValue::Kind::Text:
        text(value.scalar());
        return;
    case JsonValue::Kind::Literal:
        m_out.append(value.scalar());
        return;
    case JsonValue::Kind::Array:
        container('[', ']', value.asArray(), placement,
            [this](const JsonValue &element, const Placement &inner) { this->value(element, inner); });
        return;
    case JsonValue::Kind::Object:
        object(value.asObject(), placement);
        return;
    }
}

void StyledWriter::object(const JsonObject &object, const Placement &placement)
{
    container('{', '}', object, placement, [this](const JsonObject::Member &member, const Placement &inner) {
        text(member.key);
        m_out.append(inner.colon);
        value(member.value, inner);
    });
}

// "{}" or "[]" when empty; else each item on a line of its own, one level
// deeper than the line the brackets open on, or all on one line.
template <typename Items, typename WriteItem>
void StyledWriter::container(char open, char close, const Items &items, const Placement &placement,
    WriteItem writeItem)
{
    m_out.put(open);
    if (items.empty()) {
        m_out.put(close);
        return;
    }
    // Items sit one indentUnit deeper than `placement.indent`, and the closing bracket returns to
    // `placement.indent`.
    Placement inner = placement;
    if (placement.multiline)
        inner.indent += m_style.indentUnit;
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            m_out.put(',');
        if (placement.multiline) {
            m_out.append(m_style.newline);
            m_out.append(inner.indent);
        } else {
            // On one line, the spacing comes from the placement: one string before the first item,
            // another before each later one, and another before the close.
            m_out.append(first ? placement.inlineFirst : placement.inlineOther);
        }
        first = false;
        writeItem(item, inner);
    }
    if (placement.multiline) {
        m_out.append(m_style.newline);
        m_out.append(placement.indent);
    } else {
        m_out.append(placement.inlineClose);
    }
    m_out.put(close);
}

}  // namespace tessaly
