#include "NeedleFilter.h"

#include "document/Wtf8.h"

#include <algorithm>

namespace tessaly {

namespace {

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool holdsSurrogate(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether ignoring case can change nothing about finding the needle: each
// of its characters is a letter of a script without case (Arabic, Chinese,
// Hebrew ...), a digit, a blank or punctuation, which no other character
// folds to. (A mark or a symbol may: U+0345 folds to ι, Ⓐ to ⓐ.)
bool isCaseless(const QString &needle)
{
    return std::all_of(needle.begin(), needle.end(), [](QChar c) {
        if (c.unicode() < 0x80)
            return !c.isLetter();
        switch (c.category()) {
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Separator_Space:
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Dash:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
            return true;
        default:
            return false;
        }
    });
}

}  // namespace

NeedleFilter::NeedleFilter(const QString &needle, bool caseSensitive)
    : m_bytes(wtf8FromQString(needle))
    , m_exactBytes(caseSensitive || isCaseless(needle))
    // A surrogate pair could stand in a text as two lone surrogates.
    , m_usable(!holdsSurrogate(needle) && (m_exactBytes || isAscii(m_bytes)))
{
    if (!m_exactBytes)
        std::transform(m_bytes.begin(), m_bytes.end(), m_bytes.begin(), asciiLower);
}

// Of the characters beyond ASCII only the long s and the Kelvin sign fold
// to ASCII letters; no byte of any other equals an ASCII one.
bool NeedleFilter::foldsIntoAscii(std::string_view text) const
{
    return text.find("\xC5\xBF") != std::string_view::npos || text.find("\xE2\x84\xAA") != std::string_view::npos;
}

bool NeedleFilter::mayHold(std::string_view text) const
{
    if (!m_usable)
        return true;
    if (m_exactBytes)
        return text.find(m_bytes) != std::string_view::npos;
    if (foldsIntoAscii(text))
        return true;
    return std::search(text.begin(), text.end(), m_bytes.begin(), m_bytes.end(),
               [](char a, char b) { return asciiLower(a) == b; })
        != text.end();
}

std::optional<std::size_t> NeedleFilter::countIn(std::string_view text) const
{
    if (!m_usable || m_bytes.empty() || (!m_exactBytes && foldsIntoAscii(text)))
        return std::nullopt;
    std::size_t count = 0;
    if (m_exactBytes) {
        for (std::size_t at = text.find(m_bytes); at != std::string_view::npos; at = text.find(m_bytes, at + m_bytes.size()))
            ++count;
        return count;
    }
    for (auto at = text.begin();; at += std::ptrdiff_t(m_bytes.size()), ++count) {
        at = std::search(at, text.end(), m_bytes.begin(), m_bytes.end(), [](char a, char b) { return asciiLower(a) == b; });
        if (at == text.end())
            return count;
    }
}

}  // namespace tessaly
