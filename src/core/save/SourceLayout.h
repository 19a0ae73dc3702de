#pragma once

#include "document/JsonObject.h"
#include "save/ContainerSkip.h"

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
    // The value's ObjectSpan when it is an object; noObject for any other
    // value, notScanned for an object skipped over (see SourceLayout::scan).
    std::uint32_t object;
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
    static constexpr std::uint32_t notScanned = UINT32_MAX - 1;

    // Scans a file's bytes, checking on the way that they decode to exactly
    // `document`: same keys in the same order, same texts, same spelling of
    // every literal. None when they do not, or when they are not JSON.
    //
    // With `edited` (the document as edited since), an object or array that
    // `edited` still shares with `document` under the same key is only
    // skipped over, to its end: its bytes are copied as they stand, so they
    // are trusted as a save trusts them once the file's stamp matched.
    static std::optional<SourceLayout> scan(std::string_view text, const Document &document,
        const Document *edited = nullptr);

    // The object of a member that the scan skipped over (or scanned), scanned
    // now against `expected`, what the member holds: its index, or noObject
    // when the bytes do not decode to it.
    std::uint32_t scanObjectOf(const MemberSpan &member, const JsonObject &expected);

    std::string_view text() const { return m_text; }
    std::string_view slice(std::uint32_t from, std::uint32_t to) const { return m_text.substr(from, to - from); }
    // Copies, which stay whole while scanObjectOf() adds spans.
    ObjectSpan root() const { return m_objects[m_root]; }
    ObjectSpan object(std::uint32_t index) const { return m_objects[index]; }
    MemberSpan member(const ObjectSpan &object, std::size_t position) const
    {
        return m_members[object.firstMember + position];
    }
    const FileStyle &style() const { return m_style; }

    // The white space that starts the line holding `position`.
    std::string_view lineIndentAt(std::uint32_t position) const;

private:
    friend class LayoutScanner;
    void detectStyle();

    std::string_view m_text;
    std::vector<ObjectSpan> m_objects;  // an object after the objects within it
    std::uint32_t m_root = 0;
    std::vector<MemberSpan> m_members;  // each object's members one after the other
    EscapesSeen m_escapesSeen;
    FileStyle m_style;
};

}  // namespace tessaly
