#include "JsonWriter.h"

#include "save/TextEscapes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessaly {

namespace {

constexpr std::size_t indentUnit = 4;

using escapes::ByteEscape;
using escapes::surrogateLead;
using escapes::byteEscapes;

constexpr bool needsLook(unsigned char c) { return byteEscapes[c].length != 0 || c == surrogateLead; }

// A line break followed by the indentation of up to maxTableDepth levels.
constexpr std::size_t maxTableDepth = 32;
constexpr std::array<char, 1 + indentUnit * maxTableDepth> makeNewlineIndent()
{
    std::array<char, 1 + indentUnit * maxTableDepth> text{};
    text[0] = '\n';
    for (std::size_t i = 1; i < text.size(); ++i)
        text[i] = ' ';
    return text;
}
constexpr auto newlineIndent = makeNewlineIndent();

// Bytes a value needs when nothing in it is escaped: the buffer is sized
// from this once, so a document is written with hardly any reallocation.
std::size_t plainSize(const JsonValue &value, std::size_t depth);

std::size_t plainSize(const JsonObject &object, std::size_t depth)
{
    std::size_t size = 2 + (indentUnit * depth + 1);
    for (const JsonObject::Member &member : object)
        size += member.key.size() + 6 + indentUnit * (depth + 1) + plainSize(member.value, depth + 1);
    return size;
}

std::size_t plainSize(const JsonValue &value, std::size_t depth)
{
    switch (value.kind()) {
    case JsonValue::Kind::Text:
        return value.scalar().size() + 2;
    case JsonValue::Kind::Literal:
        return value.scalar().size();
    case JsonValue::Kind::Array: {
        std::size_t size = 2 + (indentUnit * depth + 1);
        for (const JsonValue &element : value.asArray())
            size += 2 + indentUnit * (depth + 1) + plainSize(element, depth + 1);
        return size;
    }
    case JsonValue::Kind::Object:
        return plainSize(value.asObject(), depth);
    }
    return 0;
}

// Where the encoder's bytes go: it writes from cursor on and asks for room
// when it would pass limit.
class Output {
public:
    char *cursor = nullptr;
    char *limit = nullptr;

    // Room for at least `size` more bytes at cursor.
    virtual void makeRoom(std::size_t size) = 0;

protected:
    ~Output() = default;
};

// The whole text in one array, sized once from the plain size.
class ByteArrayOutput final : public Output {
public:
    explicit ByteArrayOutput(std::size_t expectedSize)
    {
        m_bytes.resize(static_cast<qsizetype>(expectedSize + expectedSize / 32 + 64));
        cursor = m_bytes.data();
        limit = cursor + m_bytes.size();
    }

    void makeRoom(std::size_t size) override
    {
        const qsizetype used = cursor - m_bytes.data();
        m_bytes.resize(std::max<qsizetype>(2 * m_bytes.size(), used + static_cast<qsizetype>(size)));
        cursor = m_bytes.data() + used;
        limit = m_bytes.data() + m_bytes.size();
    }

    QByteArray finish() &&
    {
        m_bytes.truncate(static_cast<qsizetype>(cursor - m_bytes.data()));
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
};

// The text a buffer at a time, handed to `write` whenever the buffer fills.
class PieceOutput final : public Output {
public:
    PieceOutput(char *buffer, std::size_t size, const std::function<bool(std::string_view)> &write)
        : m_buffer(buffer)
        , m_write(write)
    {
        cursor = buffer;
        limit = buffer + size;
    }

    void makeRoom(std::size_t) override { flush(); }

    // Whether every piece was written.
    bool finish()
    {
        flush();
        return m_written;
    }

private:
    // After a failed write the rest of the text is dropped, piece by piece.
    void flush()
    {
        if (m_written && cursor > m_buffer)
            m_written = m_write(std::string_view(m_buffer, std::size_t(cursor - m_buffer)));
        cursor = m_buffer;
    }

    char *m_buffer;
    const std::function<bool(std::string_view)> &m_write;
    bool m_written = true;
};

class Encoder {
public:
    explicit Encoder(Output &output)
        : m_out(output)
    {
    }

    void writeObject(const JsonObject &object, std::size_t depth)
    {
        writeContainer('{', '}', object, depth, [this, depth](const JsonObject::Member &member) {
            writeString(member.key);
            append(": ", 2);
            writeValue(member.value, depth + 1);
        });
    }

private:
    void writeValue(const JsonValue &value, std::size_t depth)
    {
        switch (value.kind()) {
        case JsonValue::Kind::Text:
            writeString(value.scalar());
            return;
        case JsonValue::Kind::Literal:
            append(value.scalar().data(), value.scalar().size());
            return;
        case JsonValue::Kind::Array:
            writeArray(value.asArray(), depth);
            return;
        case JsonValue::Kind::Object:
            writeObject(value.asObject(), depth);
            return;
        }
    }

    void writeArray(const JsonArray &array, std::size_t depth)
    {
        writeContainer('[', ']', array, depth, [this, depth](const JsonValue &element) {
            writeValue(element, depth + 1);
        });
    }

    // "{}" or "[]" when empty, else one item per line, indented one level
    // deeper than the brackets.
    template <typename Items, typename WriteItem>
    void writeContainer(char open, char close, const Items &items, std::size_t depth, WriteItem writeItem)
    {
        put(open);
        if (items.empty()) {
            put(close);
            return;
        }
        bool first = true;
        for (const auto &item : items) {
            if (!first)
                put(',');
            first = false;
            newline(depth + 1);
            writeItem(item);
        }
        newline(depth);
        put(close);
    }

    void writeString(std::string_view text)
    {
        const auto *in = reinterpret_cast<const unsigned char *>(text.data());
        const unsigned char *const end = in + text.size();
        put('"');
        // In pieces, so that a huge text never reserves six times its size.
        constexpr std::size_t pieceSize = 64 * 1024;
        while (in < end) {
            const std::size_t piece = std::min<std::size_t>(static_cast<std::size_t>(end - in), pieceSize);
            // Every byte escaped as \u00xx is the worst case; the wide loop
            // also stores up to 16 bytes past what it keeps.
            reserve(6 * piece + 16);
            m_out.cursor = writeEscaped(in, in + piece, end, m_out.cursor);
        }
        put('"');
    }

    // Writes the bytes up to pieceEnd (a lone surrogate that starts before it
    // is taken whole) and moves `in` past them.
    static char *writeEscaped(const unsigned char *&in, const unsigned char *pieceEnd, const unsigned char *end,
        char *out)
    {
        while (in < pieceEnd) {
#if defined(__SSE2__)
            // Copies 16 bytes at a time and stops at the first that needs a look.
            const std::size_t left = static_cast<std::size_t>(pieceEnd - in);
            unsigned valid;
            const __m128i chunk = escapes::loadChunk(in, left, valid);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), chunk);
            const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(escapes::stopMask(chunk, false))) & valid;
            if (mask == 0) {
                const std::size_t copied = std::min<std::size_t>(left, 16);
                in += copied;
                out += copied;
                continue;
            }
            const int plain = __builtin_ctz(mask);
            in += plain;
            out += plain;
#endif
            const unsigned char c = *in;
            if (!needsLook(c)) {
                *out++ = static_cast<char>(c);
                ++in;
            } else if (c == surrogateLead) {
                out = writeAfterSurrogateLead(in, end, out);
            } else {
                const ByteEscape &escape = byteEscapes[c];
                std::memcpy(out, escape.text, sizeof escape.text);
                out += escape.length;
                ++in;
            }
        }
        return out;
    }

    // A lone surrogate (0xED 0xA0..0xBF xx) becomes \udxxx; any other
    // character that starts with 0xED is written as itself.
    static char *writeAfterSurrogateLead(const unsigned char *&in, const unsigned char *end, char *out)
    {
        if (escapes::isLoneSurrogate(in, std::size_t(end - in))) {
            out = escapes::writeUnitEscape(out, escapes::surrogateUnit(in));
            in += 3;
            return out;
        }
        *out++ = static_cast<char>(*in++);
        return out;
    }

    void newline(std::size_t depth)
    {
        if (depth <= maxTableDepth) {
            append(newlineIndent.data(), 1 + indentUnit * depth);
            return;
        }
        put('\n');
        for (std::size_t level = 0; level < depth; ++level)
            append(newlineIndent.data() + 1, indentUnit);
    }

    void put(char c)
    {
        reserve(1);
        *m_out.cursor++ = c;
    }

    // A literal may be longer than a piece: it is copied in as many as it takes.
    void append(const char *data, std::size_t size)
    {
        while (size > static_cast<std::size_t>(m_out.limit - m_out.cursor)) [[unlikely]] {
            const std::size_t room = static_cast<std::size_t>(m_out.limit - m_out.cursor);
            std::memcpy(m_out.cursor, data, room);
            m_out.cursor += room;
            data += room;
            size -= room;
            m_out.makeRoom(size);
        }
        std::memcpy(m_out.cursor, data, size);
        m_out.cursor += size;
    }

    void reserve(std::size_t size)
    {
        if (static_cast<std::size_t>(m_out.limit - m_out.cursor) < size) [[unlikely]]
            m_out.makeRoom(size);
    }

    Output &m_out;
};

}  // namespace

QByteArray encodeDocument(const Document &document)
{
    ByteArrayOutput output(plainSize(document, 0));
    Encoder(output).writeObject(document, 0);
    return std::move(output).finish();
}

// Holds the widest escape of the longest piece a text is written in.
PieceEncoder::PieceEncoder()
    : m_buffer(hugePageSize)
{
}

bool PieceEncoder::encode(const Document &document, const std::function<bool(std::string_view)> &write)
{
    PieceOutput output(m_buffer.data(), m_buffer.size(), write);
    Encoder(output).writeObject(document, 0);
    return output.finish();
}

}  // namespace tessaly
