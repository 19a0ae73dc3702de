#pragma once

#include "document/JsonObject.h"
#include "save/SourceLayout.h"

#include <functional>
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

// Where a writer's bytes go: a string that grows ahead of the cursor in
// large steps, so that a text is copied in without a check for each piece.
// The string holds exactly what was written once the output is gone.
class TextOutput {
public:
    explicit TextOutput(std::string &bytes);
    // Hands what it holds to `write` whenever that passes `pieceSize`, and
    // at its end; once a write fails it drops the rest. `bytes` is its memory.
    TextOutput(std::string &bytes, const std::function<bool(std::string_view piece)> &write);
    ~TextOutput();
    TextOutput(const TextOutput &) = delete;
    TextOutput &operator=(const TextOutput &) = delete;

    void append(std::string_view piece);
    void put(char c) { *room(1) = c, ++m_size; }
    // Room for `size` bytes at the cursor; moveTo() the end of what was written there.
    char *room(std::size_t size);
    void moveTo(char *end) { m_size = std::size_t(end - m_bytes.data()); }
    // Whether every piece handed to the writer was written.
    bool finish();

private:
    static constexpr std::size_t pieceSize = 1024 * 1024;

    std::string &m_bytes;
    std::size_t m_size = 0;
    const std::function<bool(std::string_view)> *m_write = nullptr;
    bool m_written = true;
};

// Writes keys and values that a file did not hold in that file's style:
// its line ending, one level of its indentation per level of nesting, and
// its texts' escapes of non-ASCII characters and of '/'.
class StyledWriter {
public:
    StyledWriter(const FileStyle &style, TextOutput &out);

    // A text as a JSON string, quotes included.
    void text(std::string_view wtf8);
    void value(const JsonValue &value, const Placement &placement);
    void object(const JsonObject &object, const Placement &placement);

private:
    template <typename Items, typename WriteItem>
    void container(char open, char close, const Items &items, const Placement &placement, WriteItem writeItem);
    char *escapeAt(const unsigned char *&in, const unsigned char *end, char *out) const;

    const FileStyle &m_style;
    TextOutput &m_out;
};

}  // namespace tessaly
