#pragma once

#include "document/JsonObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Where the members of a file's objects stand in its bytes, so that a save
// can keep every byte outside the members that changed. An object reads
//
//     { lead "key" colon value trail , lead "key" colon value close }
//
// where a member's lead is the white space after the '{' or ',' before it,
// its trail the white space between its value and the ',' after it, and the
// object's close the white space after its last value (or all there is
// between the brackets of an empty object).
struct MemberSpan {
    std::uint32_t lead;
    std::uint32_t key;       // the key's opening quote
    std::uint32_t keyEnd;    // past its closing quote
    std::uint32_t value;     // the value's first byte
    std::uint32_t valueEnd;  // past its last byte
    std::uint32_t trailEnd;  // the ',' or '}' after the member
    std::uint32_t object;    // the value's ObjectSpan when it is an object, else noObject
};

struct ObjectSpan {
    std::uint32_t open;   // the '{'
    std::uint32_t close;  // the '}'
    std::uint32_t firstMember;
    std::uint32_t memberCount;
};

// How a file writes what its members do not show: the line ending, one
// level of indentation, the spacing of a colon, and how texts escape what
// JSON lets them write as itself.
struct FileStyle {
    std::string newline = "\n";
    std::string indentUnit = "    ";
    std::string colon = ": ";
    bool escapeNonAscii = false;  // "\u00e9" rather than "é"
    bool escapeSlash = false;     // "\/" rather than "/"
    bool upperHex = false;        // "\u00E9" rather than "\u00e9"
};

class SourceLayout {
public:
    static constexpr std::uint32_t noObject = UINT32_MAX;

    // Scans a file's bytes, checking on the way that they decode to exactly
    // `document`: same keys in the same order, same texts, same spelling of
    // every literal. None when they do not, or when they are not JSON.
    static std::optional<SourceLayout> scan(std::string_view text, const Document &document);

    std::string_view text() const { return m_text; }
    std::string_view slice(std::uint32_t from, std::uint32_t to) const { return m_text.substr(from, to - from); }
    const ObjectSpan &root() const { return m_objects.back(); }
    const ObjectSpan &object(std::uint32_t index) const { return m_objects[index]; }
    const MemberSpan &member(const ObjectSpan &object, std::size_t position) const
    {
        return m_members[object.firstMember + position];
    }
    const FileStyle &style() const { return m_style; }

    // The white space that starts the line holding `position`.
    std::string_view lineIndentAt(std::uint32_t position) const;

private:
    friend class LayoutScanner;
    void detectStyle();

    // The escapes the texts hold, as the scan meets them.
    struct TextEscapesSeen {
        std::size_t nonAscii = 0;  // \u escapes of characters above ASCII
        std::size_t slashes = 0;   // \/
        int hexCase = 0;           // of the first \u escape with a letter: -1 lower, 1 upper
    };

    std::string_view m_text;
    std::vector<ObjectSpan> m_objects;  // an object after the objects within it; the root last
    std::vector<MemberSpan> m_members;  // each object's members one after the other
    TextEscapesSeen m_escapesSeen;
    FileStyle m_style;
};

}  // namespace tessaly
