#pragma once

#include "document/JsonObject.h"
#include "document/PageMemory.h"

#include <QByteArray>

#include <functional>
#include <string_view>

namespace tessaly {

// Encodes a document as the indented JSON text of a saved file: four spaces
// per level, "{}" and "[]" for empty ones, one member or element per line,
// UTF-8 without byte order mark and without a line break at the end. Texts
// escape only the quotation mark, the backslash, control characters and lone
// surrogates; literals keep the spelling they were read with.
QByteArray encodeDocument(const Document &document);

// Encodes documents in the same form a piece at a time, through a buffer
// that it reuses from one document to the next, so that a save touches no
// fresh memory for its output.
class PieceEncoder {
public:
    PieceEncoder();
    // Hands the text to `write` in order, a piece at a time; after a write
    // fails it calls it no more. Returns whether every write succeeded.
    bool encode(const Document &document, const std::function<bool(std::string_view piece)> &write);

private:
    PageBuffer m_buffer;
};

}  // namespace tessaly
