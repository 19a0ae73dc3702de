#include "Placeholders.h"

#include "check/plural/IcuMessage.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Check)
};

bool isIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentifierChar(char c) { return isIdentifierStart(c) || isDigit(c) || c == '.' || c == '-'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the placeholders of a text by hand: of every text that ICU cannot
// read as a message (i18next's {{name}}, a brace left open), and of the
// literal text between an ICU message's arguments, where braces are plain.
class Scanner {
public:
    enum class Braces { Placeholders, Plain };

    Scanner(std::string_view text, Braces braces)
        : m_text(text)
        , m_braces(braces)
    {
    }

    void scan(std::vector<std::string> &found)
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\'' && m_braces == Braces::Placeholders && quoteStarts()) {
                skipQuoted();
            } else if (c == '{' && m_braces == Braces::Placeholders) {
                readBrace(found);
            } else if (c == '%') {
                readPercent(found);
            } else if (c == '$' && m_at + 1 < m_text.size() && isIdentifierStart(m_text[m_at + 1])) {
                const std::size_t start = m_at++;
                while (m_at < m_text.size() && isIdentifierChar(m_text[m_at]) && m_text[m_at] != '.')
                    ++m_at;
                found.emplace_back(m_text.substr(start, m_at - start));
            } else {
                ++m_at;
            }
        }
    }

private:
    char at(std::size_t i) const { return i < m_text.size() ? m_text[i] : '\0'; }

    // As ICU reads apostrophes: one starts quoted text only before a brace
    // (or another apostrophe, which makes one plain apostrophe).
    bool quoteStarts() const
    {
        const char next = at(m_at + 1);
        return next == '{' || next == '}' || next == '\'';
    }

    void skipQuoted()
    {
        if (at(m_at + 1) == '\'') {
            m_at += 2;
            return;
        }
        const std::size_t close = m_text.find('\'', m_at + 1);
        m_at = close == std::string_view::npos ? m_text.size() : close + 1;
    }

    std::size_t skipBlanks(std::size_t i) const
    {
        while (i < m_text.size() && isBlank(m_text[i]))
            ++i;
        return i;
    }

    // An identifier or a number from i; its end, or i when there is none.
    std::size_t nameEnd(std::size_t i) const
    {
        if (isDigit(at(i))) {
            while (isDigit(at(i)))
                ++i;
            return i;
        }
        if (!isIdentifierStart(at(i)))
            return i;
        while (isIdentifierChar(at(i)))
            ++i;
        return i;
    }

    void readBrace(std::vector<std::string> &found)
    {
        const std::size_t open = m_at;
        // {{name}}
        if (at(open + 1) == '{') {
            const std::size_t nameStart = skipBlanks(open + 2);
            const std::size_t end = nameEnd(nameStart);
            const std::size_t close = skipBlanks(end);
            if (end > nameStart && at(close) == '}' && at(close + 1) == '}') {
                found.emplace_back("{{" + std::string(m_text.substr(nameStart, end - nameStart)) + "}}");
                m_at = close + 2;
                return;
            }
        }
        const std::size_t nameStart = skipBlanks(open + 1);
        const std::size_t end = nameEnd(nameStart);
        const std::size_t after = skipBlanks(end);
        if (end == nameStart || (at(after) != '}' && at(after) != ',')) {
            ++m_at;  // a brace of plain text
            return;
        }
        found.emplace_back("{" + std::string(m_text.substr(nameStart, end - nameStart)) + "}");
        m_at = after + 1;
        // "{name, ...}" that ICU could not read: the argument counts, what follows up to its brace does not.
        if (at(after) == ',')
            skipToClose();
    }

    void skipToClose()
    {
        int depth = 1;
        while (m_at < m_text.size() && depth > 0) {
            if (m_text[m_at] == '{')
                ++depth;
            else if (m_text[m_at] == '}')
                --depth;
            ++m_at;
        }
    }

    void readPercent(std::vector<std::string> &found)
    {
        const std::size_t start = m_at;
        std::size_t i = start + 1;
        if (at(i) == '%') {  // an escaped percent sign
            m_at = i + 1;
            return;
        }
        // Qt's %1 to %99, or printf's positional %1$s.
        if (isDigit(at(i))) {
            std::size_t digits = i;
            while (isDigit(at(digits)))
                ++digits;
            if (at(digits) != '$') {
                found.emplace_back(m_text.substr(start, digits - start));
                m_at = digits;
                return;
            }
            i = digits + 1;
        }
        // printf: flags (not a blank: "50% off" holds none), width, precision, length, conversion.
        while (std::string_view("-+#0").find(at(i)) != std::string_view::npos && at(i) != '\0')
            ++i;
        while (isDigit(at(i)) || at(i) == '*')
            ++i;
        if (at(i) == '.') {
            ++i;
            while (isDigit(at(i)) || at(i) == '*')
                ++i;
        }
        while (std::string_view("hlLqjzt").find(at(i)) != std::string_view::npos && at(i) != '\0')
            ++i;
        if (at(i) != '\0' && std::string_view("diouxXeEfFgGaAcspn@").find(at(i)) != std::string_view::npos) {
            found.emplace_back(m_text.substr(start, i + 1 - start));
            m_at = i + 1;
            return;
        }
        m_at = start + 1;  // a plain percent sign
    }

    std::string_view m_text;
    Braces m_braces;
    std::size_t m_at = 0;
};

std::vector<std::string> without(const std::vector<std::string> &all, const std::vector<std::string> &removed)
{
    std::vector<std::string> rest;
    std::set_difference(all.begin(), all.end(), removed.begin(), removed.end(), std::back_inserter(rest));
    return rest;
}

// Whether each brace of the text is one of "{name}" or "{0}" and it holds no
// apostrophe: ICU would read it as those arguments and plain text between
// them, as the hand reading does, at a fraction of the cost.
bool holdsOnlyPlainArguments(std::string_view text)
{
    if (text.find('\'') != std::string_view::npos)
        return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '}')
            return false;
        if (text[at] != '{')
            continue;
        std::size_t end = at + 1;
        const bool number = end < text.size() && isDigit(text[end]);
        while (end < text.size() && (isDigit(text[end]) || (!number && isIdentifierStart(text[end]))))
            ++end;
        if (end == at + 1 || end == text.size() || text[end] != '}')
            return false;
        at = end;
    }
    return true;
}

}  // namespace

std::vector<std::string> placeholdersOf(std::string_view text)
{
    std::vector<std::string> found;
    // Most texts hold none of the characters that start one (memchr reads
    // many bytes at a time, find_first_of one).
    const auto holds = [&](char c) { return std::memchr(text.data(), c, text.size()) != nullptr; };
    const bool brace = holds('{');
    if (!brace && !holds('%') && !holds('$'))
        return found;
    std::optional<IcuMessage> message;
    if (brace && !holdsOnlyPlainArguments(text))
        message = IcuMessage::read(text);
    if (message) {
        found = message->placeholders([](std::string_view literal, std::vector<std::string> &inText) {
            Scanner(literal, Scanner::Braces::Plain).scan(inText);
        });
    } else {
        Scanner(text, Scanner::Braces::Placeholders).scan(found);
    }
    std::sort(found.begin(), found.end());
    return found;
}

PlaceholderDifference comparePlaceholders(std::string_view source, std::string_view translation)
{
    return comparePlaceholders(placeholdersOf(source), translation);
}

PlaceholderDifference comparePlaceholders(const std::vector<std::string> &expected, std::string_view translation)
{
    const std::vector<std::string> actual = placeholdersOf(translation);
    return {without(expected, actual), without(actual, expected)};
}

QString describe(const PlaceholderDifference &difference)
{
    QStringList parts;
    for (const std::string &placeholder : difference.lacking)
        parts.append(Texts::tr("lacks %1").arg(QString::fromStdString(placeholder)));
    for (const std::string &placeholder : difference.extra)
        parts.append(Texts::tr("has %1 that the source does not").arg(QString::fromStdString(placeholder)));
    return parts.join(QStringLiteral("; "));
}

}  // namespace tessaly
