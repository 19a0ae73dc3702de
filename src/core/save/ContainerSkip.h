#pragma once

#include <cstddef>

namespace tessaly {

// What escapes a file's texts hold, as a scan meets them: a save writes its
// new texts as the file writes most of its own.
struct EscapesSeen {
    std::size_t nonAscii = 0;  // \u escapes of characters above ASCII
    std::size_t slashes = 0;   // \/
    int hexCase = 0;           // of the first \u escape with a letter: -1 lower, 1 upper

    // Notes the escape at `escape`, its backslash, with `available` bytes from there on.
    void note(const char *escape, std::size_t available);
};

// Past the object or array that opens at `at`, minding only where strings
// and brackets stand, 64 bytes at a time: for bytes that a save trusts as
// JSON, the file's stamp having matched. Notes the escapes on the way.
// Null when the bytes end first.
const char *skipContainer(const char *at, const char *end, EscapesSeen &seen);

}  // namespace tessaly
