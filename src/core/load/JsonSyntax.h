#pragma once

#include "load/JsonReader.h"

#include <optional>
#include <string_view>

namespace tessaly {

// The first problem of a text that the reader refuses, read from its start
// as a person would: a byte that is no UTF-8, a character that breaks the
// JSON grammar, a bracket nested deeper than `maxDepth`, or the second of two
// equal keys of one object, whichever comes first in the text. The reader's
// own passes find problems in an order of their own (every byte's UTF-8 before
// any grammar, an object's duplicates once it closes); it asks this walk for
// the one to report. None for a text without such a problem. The text has no
// byte-order mark; positions count as DecodeError says.
std::optional<DecodeError> firstJsonProblem(std::string_view text, std::size_t maxDepth = JsonReader::maxDepth);

}  // namespace tessaly
