/*
 * Writes exchange units as comma-separated rows and reads such rows back into a ReturnedFile.
 * writeCsv builds four fields per unit, encodes each as UTF-8 through utf8Of, quotes it in
 * appendField where needed and ends the row in rowOf. readCsv first checks the bytes with
 * invalidUtf8At, then lets CsvReader walk the decoded text a row at a time, taking the first row
 * as the header and each later row as a unit.
 */
#include "CsvFile.h"

#include "exchange/ExchangeKeys.h"
#include "load/JsonText.h"

#include <QCoreApplication>
#include <QIODevice>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Exchange)
};

constexpr int fieldCount = 4;

// UTF-8 has no lone surrogate: it goes out as U+FFFD, so that its unit
// comes back with another source text and is left out, not merged changed.
QByteArray utf8Of(const QString &text)
{
    QString whole = text;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (whole[i].isHighSurrogate() && i + 1 < whole.size() && whole[i + 1].isLowSurrogate())
            ++i;
        else if (whole[i].isSurrogate())
            whole[i] = QChar::ReplacementCharacter;
    }
    return whole.toUtf8();
}

void appendField(QByteArray &row, const QString &field)
{
    const QByteArray bytes = utf8Of(field);
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n')) {
        QByteArray quoted = bytes;
        // Doubles every inner quotation mark, so the field say "hi" is written "say ""hi""", which
        // readQuoted turns back into single marks.
        quoted.replace("\"", "\"\"");
        row += '"' + quoted + '"';
    } else {
        row += bytes;
    }
}

QByteArray rowOf(const QStringList &fields)
{
    QByteArray row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        appendField(row, fields[i]);
    }
    return row + "\r\n";
}

// A field as read, and where it starts.
struct Field {
    QString text;
    qint64 line;
    qint64 column;
};

// Reads fields one row at a time, counting lines and columns as the JSON
// reader counts them (columns in characters, from 1).
class CsvReader {
public:
    // Holds a reference, not a copy: the text must outlive the reader.
    explicit CsvReader(const QString &text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_at >= m_text.size(); }

    // The next row's fields; false, with the error set, where the text breaks the format.
    bool readRow(std::vector<Field> &fields)
    {
        fields.clear();
        while (true) {
            Field field{{}, m_line, m_column};
            if (peek() == u'"') {
                if (!readQuoted(field.text))
                    return false;
            } else {
                const qsizetype start = m_at;
                // An unquoted field stops at a comma or a line break; on a blank line this loop
                // stops at once, the row is one empty field, and readCsv refuses it as a row of 1
                // field.
                while (!atEnd() && peek() != u',' && peek() != u'\r' && peek() != u'\n') {
                    if (peek() == u'"')
                        return fail(Texts::tr("a quotation mark inside a field that does not start with one"));
                    take();
                }
                field.text = m_text.mid(start, m_at - start);
            }
            fields.push_back(std::move(field));
            if (atEnd())
                return true;
            if (peek() == u',') {
                take();
                continue;
            }
            // A row may end in CRLF, a lone LF or a lone CR; at most one of each is taken, so an
            // empty line after it begins a new row.
            if (peek() == u'\r')
                take();
            if (!atEnd() && peek() == u'\n')
                take();
            return true;
        }
    }

    QString error;
    qint64 errorLine = 0;
    qint64 errorColumn = 0;

    qint64 line() const { return m_line; }
    qint64 column() const { return m_column; }

    // Records the current position, which callers reach just before the offending character, so
    // the error points at that character itself.
    bool fail(const QString &message)
    {
        error = message;
        errorLine = m_line;
        errorColumn = m_column;
        return false;
    }

private:
    QChar peek() const { return m_text[m_at]; }

    QChar take()
    {
        const QChar c = m_text[m_at];
        // A CR is a line end only when no LF follows, so CRLF advances the line once, at its LF.
        const bool lineEnd = c == u'\n' || (c == u'\r' && (m_at + 1 == m_text.size() || m_text[m_at + 1] != u'\n'));
        ++m_at;
        if (lineEnd) {
            ++m_line;
            m_column = 1;
        } else if (c != u'\r' && !c.isLowSurrogate()) {
            ++m_column;
        }
        return c;
    }

    // Takes the text a run at a time, between the doubled quotation marks that stand for one.
    bool readQuoted(QString &text)
    {
        // The opening quote's position is kept so that an unclosed field is reported where it
        // starts, not at the end of the text.
        const qint64 line = m_line;
        const qint64 column = m_column;
        take();
        qsizetype runStart = m_at;
        while (true) {
            if (atEnd()) {
                error = Texts::tr("a quoted field is never closed");
                errorLine = line;
                errorColumn = column;
                return false;
            }
            if (take() != u'"')
                continue;
            // Appends the run before the quote just taken; for a doubled pair runStart moves onto
            // the second mark, which opens the next run, so "a""b" yields a"b.
            text += QStringView(m_text).mid(runStart, m_at - 1 - runStart);
            if (!atEnd() && peek() == u'"') {
                runStart = m_at;
                take();
                continue;
            }
            if (atEnd() || peek() == u',' || peek() == u'\r' || peek() == u'\n')
                return true;
            return fail(Texts::tr("a quoted field goes on after its closing quotation mark"));
        }
    }

    const QString &m_text;
    qsizetype m_at = 0;
    qint64 m_line = 1;
    qint64 m_column = 1;
};

// Where the bytes stop being UTF-8, or none.
std::optional<std::pair<std::size_t, std::size_t>> invalidUtf8At(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        // A length of zero marks the first byte that does not begin a valid UTF-8 sequence;
        // positionAt turns that byte offset into the reported line and column.
        const std::size_t length = utf8Length(text, i);
        if (length == 0) {
            const TextPosition at = positionAt(text, i);
            return std::pair{at.line, at.column};
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace

bool writeCsv(QIODevice &out, const ExchangeHeader &header, const std::vector<const ExchangeUnit *> &units)
{
    if (out.write(rowOf({QStringLiteral("key"), header.sourceLanguage, header.targetLanguage,
            QStringLiteral("context")})) < 0)
        return false;
    for (const ExchangeUnit *unit : units) {
        QStringList context;
        for (const QString &part : {unit->description, pluralNoteOf(*unit)}) {
            if (!part.isEmpty())
                context.append(part);
        }
        // A missing target is written as an empty field, and readCsv reads an empty field back as
        // no target, so an empty target also returns as none.
        if (out.write(rowOf({readablePathOf(unit->path), unit->source, unit->target.value_or(QString()),
                context.join(QStringLiteral("; "))})) < 0)
            return false;
    }
    return true;
}

ReturnedFile readCsv(const QByteArray &bytes)
{
    ReturnedFile result;
    // The byte order mark is dropped first, so every reported line and column counts from the text
    // after it.
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    if (const auto at = invalidUtf8At(std::string_view(body.constData(), std::size_t(body.size())))) {
        result.error = Texts::tr("is not UTF-8 text");
        result.errorLine = qint64(at->first);
        result.errorColumn = qint64(at->second);
        return result;
    }
    const QString text = QString::fromUtf8(body);
    CsvReader reader(text);
    std::vector<Field> fields;
    // Each refusal clears the units already read, so a caller gets either the whole file or an
    // error.
    const auto refuse = [&](const QString &message, qint64 line, qint64 column) {
        result.error = message;
        result.errorLine = line;
        result.errorColumn = column;
        result.units.clear();
        return result;
    };
    bool header = true;
    // Empty input, or input holding only a byte order mark, never enters this loop and is refused
    // below as having no header, at 1:1.
    while (!reader.atEnd()) {
        const qint64 rowLine = reader.line();
        if (!reader.readRow(fields))
            return refuse(reader.error, reader.errorLine, reader.errorColumn);
        if (fields.size() != fieldCount) {
            const bool tooMany = fields.size() > fieldCount;
            // With too many fields the fifth field's column is reported, the first surplus one;
            // with too few the row's first column is.
            const Field &at = tooMany ? fields[fieldCount] : fields.back();
            return refuse(Texts::tr("a row of %1 fields, where the header has key, source, target and context")
                              .arg(fields.size()),
                rowLine, tooMany ? at.column : 1);
        }
        if (header) {
            if (fields[0].text != u"key" || fields[3].text != u"context")
                return refuse(Texts::tr("the header is not key, the source's language, the target's and context"),
                    rowLine, 1);
            result.sourceLanguage = fields[1].text;
            result.targetLanguage = fields[2].text;
            header = false;
            continue;
        }
        std::optional<QString> target;
        if (!fields[2].text.isEmpty())
            target = fields[2].text;
        // The key is kept as written even when pathOfReadable finds no path in it, so planImport
        // can report it as an unknown key; a unit's line is its row's first line.
        result.units.push_back({fields[0].text, pathOfReadable(fields[0].text), fields[1].text, target, rowLine, 1});
    }
    if (header)
        return refuse(Texts::tr("holds no header"), 1, 1);
    return result;
}

}  // namespace tessaly
