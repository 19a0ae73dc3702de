#include "Placeholders.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <set>

namespace tessaly {

namespace {

bool isIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isIdentifierChar(char c) { return isIdentifierStart(c) || isDigit(c) || c == '.' || c == '-'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads the placeholders of a text, or of one ICU sub-message.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : m_text(text)
    {
    }

    // Reads up to the end, or up to the '}' that closes a sub-message.
    void scan(std::vector<std::string> &found, bool inSubMessage)
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '}' && inSubMessage)
                return;
            if (c == '\'' && quoteStarts()) {
                skipQuoted();
            } else if (c == '{') {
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
        if (at(after) == ',')
            readArgumentRest(found);
    }

    // After "{name,": the type, and for plural and select their branches,
    // up to and past the argument's closing brace.
    void readArgumentRest(std::vector<std::string> &found)
    {
        const std::size_t typeStart = skipBlanks(m_at);
        const std::size_t typeEnd = nameEnd(typeStart);
        const std::string_view type = m_text.substr(typeStart, typeEnd - typeStart);
        m_at = skipBlanks(typeEnd);
        if (type != "plural" && type != "select" && type != "selectordinal") {
            skipToClose();  // number, date, time: a style, no placeholders
            return;
        }
        if (at(m_at) == ',')
            ++m_at;
        std::set<std::string> inBranches;
        while (m_at < m_text.size() && m_text[m_at] != '}') {
            if (m_text[m_at] != '{') {
                ++m_at;  // the selectors: one, other, =0, offset:1
                continue;
            }
            ++m_at;
            std::vector<std::string> branch;
            scan(branch, true);
            inBranches.insert(branch.begin(), branch.end());
            if (m_at < m_text.size())
                ++m_at;  // the branch's closing brace
        }
        if (m_at < m_text.size())
            ++m_at;  // the argument's closing brace
        found.insert(found.end(), inBranches.begin(), inBranches.end());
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
    std::size_t m_at = 0;
};

std::vector<std::string> without(const std::vector<std::string> &all, const std::vector<std::string> &removed)
{
    std::vector<std::string> rest;
    std::set_difference(all.begin(), all.end(), removed.begin(), removed.end(), std::back_inserter(rest));
    return rest;
}

}  // namespace

std::vector<std::string> placeholdersOf(std::string_view text)
{
    std::vector<std::string> found;
    // Most texts hold none of the characters that start one.
    if (text.find_first_of("{%$") == std::string_view::npos)
        return found;
    Scanner(text).scan(found, false);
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
        parts.append(QStringLiteral("lacks %1").arg(QString::fromStdString(placeholder)));
    for (const std::string &placeholder : difference.extra)
        parts.append(QStringLiteral("has %1 that the source does not").arg(QString::fromStdString(placeholder)));
    return parts.join(QStringLiteral("; "));
}

}  // namespace tessaly
