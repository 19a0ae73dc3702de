#include "StyledJson.h"

#include "save/TextEscapes.h"

namespace tessaly {

StyledWriter::StyledWriter(const FileStyle &style, std::string &out)
    : m_style(style)
    , m_out(out)
{
    for (int c = 0; c < 256; ++c) {
        m_looked[c] = escapes::byteEscapes[c].length != 0 || c == escapes::surrogateLead
            || (c == '/' && style.escapeSlash) || (c >= 0x80 && style.escapeNonAscii);
    }
}

void StyledWriter::text(std::string_view wtf8)
{
    const auto *in = reinterpret_cast<const unsigned char *>(wtf8.data());
    const unsigned char *const end = in + wtf8.size();
    m_out += '"';
    while (in < end) {
        const unsigned char *run = in;
        while (in < end && !m_looked[*in])
            ++in;
        m_out.append(reinterpret_cast<const char *>(run), std::size_t(in - run));
        if (in < end)
            escapeAt(in, end);
    }
    m_out += '"';
}

// Writes the character at `in`, a byte the table marks, and moves past it.
void StyledWriter::escapeAt(const unsigned char *&in, const unsigned char *end)
{
    const char *hex = m_style.upperHex ? escapes::upperHex : escapes::lowerHex;
    char escaped[12];
    const unsigned char c = *in;
    if (c < 0x80) {
        const escapes::ByteEscape &escape = escapes::byteEscapes[c];
        if (c == '/')
            m_out += "\\/";
        else if (escape.text[1] == 'u')
            m_out.append(escaped, std::size_t(escapes::writeUnitEscape(escaped, c, hex) - escaped));
        else
            m_out.append(escape.text, escape.length);
        ++in;
        return;
    }
    if (escapes::isLoneSurrogate(in, std::size_t(end - in))) {
        m_out.append(escaped, std::size_t(escapes::writeUnitEscape(escaped, escapes::surrogateUnit(in), hex) - escaped));
        in += 3;
        return;
    }
    // A whole UTF-8 character, escaped when the file escapes such characters.
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (!m_style.escapeNonAscii || std::size_t(end - in) < length) {
        m_out.append(reinterpret_cast<const char *>(in), std::min(length, std::size_t(end - in)));
        in += std::min(length, std::size_t(end - in));
        return;
    }
    char32_t codePoint = c & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (in[i] & 0x3F);
    in += length;
    char *out = escaped;
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        out = escapes::writeUnitEscape(out, 0xD800 + unsigned(codePoint >> 10), hex);
        codePoint = 0xDC00 + (codePoint & 0x3FF);
    }
    out = escapes::writeUnitEscape(out, unsigned(codePoint), hex);
    m_out.append(escaped, std::size_t(out - escaped));
}

void StyledWriter::value(const JsonValue &value, const Placement &placement)
{
    switch (value.kind()) {
    case JsonValue::Kind::Text:
        text(value.scalar());
        return;
    case JsonValue::Kind::Literal:
        m_out += value.scalar();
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
        m_out += inner.colon;
        value(member.value, inner);
    });
}

// "{}" or "[]" when empty; else each item on a line of its own, one level
// deeper than the line the brackets open on, or all on one line.
template <typename Items, typename WriteItem>
void StyledWriter::container(char open, char close, const Items &items, const Placement &placement,
    WriteItem writeItem)
{
    m_out += open;
    if (items.empty()) {
        m_out += close;
        return;
    }
    Placement inner = placement;
    if (placement.multiline)
        inner.indent += m_style.indentUnit;
    bool first = true;
    for (const auto &item : items) {
        if (!first)
            m_out += ',';
        if (placement.multiline) {
            m_out += m_style.newline;
            m_out += inner.indent;
        } else {
            m_out += first ? placement.inlineFirst : placement.inlineOther;
        }
        first = false;
        writeItem(item, inner);
    }
    if (placement.multiline) {
        m_out += m_style.newline;
        m_out += placement.indent;
    } else {
        m_out += placement.inlineClose;
    }
    m_out += close;
}

}  // namespace tessaly
