#pragma once

#include "document/JsonObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The new bytes of a file whose document was `saved` when `original` was
// read from it (or written to it), and is `now`.
//
// Every byte outside the members that changed stays as it was: indentation,
// line endings, the final line break or its absence, a byte-order mark, the
// escapes of every text, the spacing around colons, objects on one line. A
// changed value keeps its key's bytes; a renamed key (a member gone and one
// of the same kind in its place) changes only its key. A new member stands
// where `now` has it, in the style of its neighbours: their indentation and
// colon, the file's line ending and its escapes of non-ASCII characters and
// of '/'; an object that the file lacked is written whole in that style at
// its depth. A member gone takes away its own lines and the comma that went
// with it. So a document saved without an edit keeps every byte, and one
// edited text changes its own line alone.
//
// None when `original` does not decode to `saved`: the writer then cannot
// tell what stands where, and guesses nothing. It checks every member it
// writes or keeps within an object that changed; an object or array that
// `now` still shares with `saved` (no edit touched it) it copies as it
// stands, trusting the stamp that a save checks first that the file holds
// the bytes `saved` was read from.
std::optional<std::string> writeKeepingLayout(std::string_view original, const Document &saved, const Document &now);
// The same into `out`; false, with `out` empty, where the other gives none.
bool writeKeepingLayout(std::string_view original, const Document &saved, const Document &now, std::string &out);

// The same handed to `write` a piece at a time, as a save writes it to its
// file, through `buffer`, whose memory it reuses from one file to the next.
// The file is checked before the first piece: a refusal writes nothing.
enum class WriteOutcome { Written, Refused, WriteFailed };
WriteOutcome writeKeepingLayout(std::string_view original, const Document &saved, const Document &now,
    std::string &buffer, const std::function<bool(std::string_view piece)> &write);

}  // namespace tessaly
