#pragma once

#include "document/JsonObject.h"

#include <QByteArray>

namespace tessaly {

// Encodes a document as the indented JSON text of a saved file: four spaces
// per level, "{}" and "[]" for empty ones, one member or element per line,
// UTF-8 without byte order mark and without a line break at the end. Texts
// escape only the quotation mark, the backslash, control characters and lone
// surrogates; literals keep the spelling they were read with.
QByteArray encodeDocument(const Document &document);

}  // namespace tessaly
