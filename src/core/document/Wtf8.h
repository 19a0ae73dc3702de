#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tessaly {

// Texts are held as WTF-8 (see JsonValue). QString is UTF-16 and may hold a
// lone surrogate too, so these conversions keep one across an edit, where
// QString's own UTF-8 codec would replace it.
QString qStringFromWtf8(std::string_view wtf8);
std::string wtf8FromQString(const QString &text);

// Appends one code point, a lone surrogate included, in UTF-8's byte pattern.
void appendWtf8(std::string &out, char32_t codePoint);
// The same into memory with room for four bytes; returns the end of what it wrote.
char *writeWtf8(char *out, char32_t codePoint);

}  // namespace tessaly
