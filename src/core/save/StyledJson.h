#pragma once

#include "document/JsonObject.h"
#include "save/SourceLayout.h"

#include <array>
#include <string>
#include <string_view>

namespace tessaly {

// Where a value written whole goes, and how it is laid out there.
struct Placement {
    bool multiline = true;  // each member or element on a line of its own
    std::string indent;     // of the line the value starts on
    std::string_view colon = ": ";
    // The spacing of an object or array written on one line: after its
    // opening bracket, after each comma, and before its closing bracket.
    std::string_view inlineFirst, inlineOther = " ", inlineClose;
};

// Writes keys and values that a file did not hold in that file's style:
// its line ending, one level of its indentation per level of nesting, and
// its texts' escapes of non-ASCII characters and of '/'.
class StyledWriter {
public:
    StyledWriter(const FileStyle &style, std::string &out);

    // A text as a JSON string, quotes included.
    void text(std::string_view wtf8);
    void value(const JsonValue &value, const Placement &placement);
    void object(const JsonObject &object, const Placement &placement);

private:
    template <typename Items, typename WriteItem>
    void container(char open, char close, const Items &items, const Placement &placement, WriteItem writeItem);
    void escapeAt(const unsigned char *&in, const unsigned char *end);

    const FileStyle &m_style;
    std::string &m_out;
    std::array<bool, 256> m_looked{};  // bytes that are not simply copied
};

}  // namespace tessaly
