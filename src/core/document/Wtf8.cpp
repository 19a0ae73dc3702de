/*
 * Converts text between QString's UTF-16 and WTF-8, the UTF-8 form that also encodes lone
 * surrogates, so that a key holding half of a surrogate pair survives both directions. Each
 * direction first scans for surrogates and, finding none, leaves the work to Qt's UTF-8
 * conversion. Otherwise it goes code point by code point, and the encoding side ends in writeWtf8,
 * which encodes a surrogate like any other code point of its range.
 */
#include "Wtf8.h"

namespace tessaly {

namespace {

// A surrogate code point in WTF-8 starts with 0xED followed by 0xA0..0xBF.
bool holdsSurrogate(std::string_view wtf8)
{
    // The loop stops one byte short of the end, since a lead 0xED needs a following byte to check.
    for (std::size_t i = 0; i + 1 < wtf8.size(); ++i) {
        if (static_cast<unsigned char>(wtf8[i]) == 0xED && (static_cast<unsigned char>(wtf8[i + 1]) & 0xE0) == 0xA0)
            return true;
    }
    return false;
}

bool holdsLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A high surrogate followed by a low one is a pair, and both are skipped; any other
        // surrogate, such as a low one first or a high one at the end, is lone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

}  // namespace

QString qStringFromWtf8(std::string_view wtf8)
{
    // With no surrogate bytes the input is plain UTF-8, which Qt decodes directly.
    if (!holdsSurrogate(wtf8))
        return QString::fromUtf8(wtf8.data(), static_cast<qsizetype>(wtf8.size()));

    QString result;
    // One UTF-16 unit per byte is an upper bound, since every code point takes at least as many
    // bytes as units.
    result.reserve(static_cast<qsizetype>(wtf8.size()));
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(wtf8[i]); };
    for (std::size_t i = 0; i < wtf8.size();) {
        const unsigned char lead = byte(i);
        char32_t codePoint = 0;
        std::size_t length = 1;
        // The lead byte's high bits give the sequence length, and each continuation byte adds its
        // low six bits. Example: ED A0 BD gives (0xD << 12) | (0x20 << 6) | 0x3D = 0xD83D, a high
        // surrogate kept as it is.
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0 && i + 1 < wtf8.size()) {
            codePoint = ((lead & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
            length = 2;
        } else if ((lead & 0xF0) == 0xE0 && i + 2 < wtf8.size()) {
            codePoint = ((lead & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            length = 3;
        } else if ((lead & 0xF8) == 0xF0 && i + 3 < wtf8.size()) {
            codePoint = ((lead & 0x07u) << 18) | ((byte(i + 1) & 0x3Fu) << 12) | ((byte(i + 2) & 0x3Fu) << 6)
                | (byte(i + 3) & 0x3Fu);
            length = 4;
        } else {
            // A stray or unknown lead byte, or a sequence cut short by the end, becomes U+FFFD and
            // advances one byte, so decoding goes on at the next byte.
            codePoint = QChar::ReplacementCharacter;
        }
        // Code points beyond the BMP need a pair, while a surrogate decoded from three bytes stays
        // one unit. Example: F0 9F 98 80 gives 0x1F600, which becomes D83D DE00.
        if (codePoint >= 0x10000) {
            result.append(QChar::highSurrogate(codePoint));
            result.append(QChar::lowSurrogate(codePoint));
        } else {
            result.append(QChar(static_cast<char16_t>(codePoint)));
        }
        i += length;
    }
    return result;
}

std::string wtf8FromQString(const QString &text)
{
    if (!holdsLoneSurrogate(text)) {
        const QByteArray utf8 = text.toUtf8();
        return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }

    std::string result;
    // Three bytes per UTF-16 unit is an upper bound: a single unit needs at most three bytes, and
    // a pair of two units needs four.
    result.reserve(static_cast<std::size_t>(text.size()) * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        // A valid pair becomes one code point of four bytes, and a lone surrogate becomes three
        // bytes starting with 0xED.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        appendWtf8(result, codePoint);
    }
    return result;
}

void appendWtf8(std::string &out, char32_t codePoint)
{
    char bytes[4];
    // The pointer writeWtf8 returns ends the range of the four-byte array that is appended.
    out.append(bytes, writeWtf8(bytes, codePoint));
}

char *writeWtf8(char *out, char32_t codePoint)
{
    // The code point's range picks one to four bytes; for example, U+00E9 gives C3 A9.
    if (codePoint < 0x80) {
        *out++ = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        *out++ = static_cast<char>(0xC0 | (codePoint >> 6));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (codePoint >> 12));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (codePoint >> 18));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    // Returns one past the last byte written, which appendWtf8 uses as the end of its range.
    return out;
}

}  // namespace tessaly
