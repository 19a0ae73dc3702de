/*
 * Converts key paths to and from two string forms. Unit ids keep ASCII letters, digits, underscore
 * and hyphen, escape any other byte as a colon and two uppercase hex digits, and join the parts
 * with dots. Readable paths join the parts with slashes, escaping slashes and backslashes with a
 * backslash.
 */
#include "ExchangeKeys.h"

#include "document/Wtf8.h"

namespace tessaly {

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

bool standsForItself(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

std::optional<std::string> keyOfIdPart(QStringView part)
{
    // An empty key part is written "::", a form whose colons are not followed by hex digits and so
    // cannot come from escaping; a truly empty segment, as in "a..b", is refused.
    if (part == u"::")
        return std::string();
    if (part.isEmpty())
        return std::nullopt;
    std::string key;
    for (qsizetype i = 0; i < part.size(); ++i) {
        const QChar c = part[i];
        if (c == u':') {
            // Both hex digits must be present and uppercase, as unitIdOf writes them, so ":2e" or
            // a trailing ":2" is refused.
            const int high = i + 2 < part.size() ? hexValue(part[i + 1]) : -1;
            const int low = i + 2 < part.size() ? hexValue(part[i + 2]) : -1;
            if (high < 0 || low < 0)
                return std::nullopt;
            key += char(high * 16 + low);
            i += 2;
        } else if (c.unicode() < 0x80 && standsForItself(char(c.unicode()))) {
            key += char(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    return key;
}

}  // namespace

QString unitIdOf(const KeyPath &path)
{
    QString id;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            id += u'.';
        if (path[i].empty())
            id += QStringLiteral("::");
        for (const char c : path[i]) {
            if (standsForItself(c)) {
                id += QLatin1Char(c);
                continue;
            }
            const auto byte = static_cast<unsigned char>(c);
            id += u':';
            // Each byte is escaped on its own, so a multibyte UTF-8 character becomes several
            // escapes; "." is 0x2E and gives ":2E".
            id += QLatin1Char(hexDigits[byte >> 4]);
            id += QLatin1Char(hexDigits[byte & 0xF]);
        }
    }
    return id;
}

std::optional<KeyPath> pathOfUnitId(const QString &id)
{
    KeyPath path;
    for (const QStringView part : QStringView(id).split(u'.')) {
        std::optional<std::string> key = keyOfIdPart(part);
        if (!key)
            return std::nullopt;
        path.push_back(std::move(*key));
    }
    return path;
}

QString readablePathOf(const KeyPath &path)
{
    QString text;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            text += u'/';
        for (const QChar c : qStringFromWtf8(path[i])) {
            if (c == u'/' || c == u'\\')
                text += u'\\';
            text += c;
        }
    }
    return text;
}

std::optional<KeyPath> pathOfReadable(const QString &text)
{
    KeyPath path;
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            // A backslash must escape a slash or another backslash; any other pairing, or a
            // backslash at the end, means the text spells no path.
            if (i + 1 == text.size() || (text[i + 1] != u'/' && text[i + 1] != u'\\'))
                return std::nullopt;
            key += text[++i];
        } else if (c == u'/') {
            path.push_back(wtf8FromQString(key));
            key.clear();
        } else {
            key += c;
        }
    }
    // The last part is pushed after the loop, so empty text gives one empty part, and "a/" gives
    // "a" followed by an empty part.
    path.push_back(wtf8FromQString(key));
    return path;
}

}  // namespace tessaly
