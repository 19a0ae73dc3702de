/*
 * Reads an XLIFF 2.x document back into returned units with QXmlStreamReader. read checks the root
 * with readRoot, then walks the whole stream and hands each unit element, in a group or not, to
 * readUnit. readUnit joins a unit's segments and ignorables and resolves inline codes through
 * readInline and readCode. Utf8Places runs beside the reader and turns its character offsets into
 * the line and column of each unit's start tag. The first failure is kept and stops the walk, and
 * an error clears every unit, so a caller gets all units or none.
 */
#include "XliffFile.h"

#include "exchange/ExchangeKeys.h"
#include "load/JsonText.h"

#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>
#include <vector>

namespace tessaly {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Exchange)
};

// A prefix, so that any 2.x namespace matches.
constexpr QStringView xliff2Namespace = u"urn:oasis:names:tc:xliff:document:2.";

// Follows the reader through UTF-8 input, from its offsets (in UTF-16 code
// units after a byte order mark) to lines and columns as the JSON reader
// counts them, and remembers where the last tag began.
class Utf8Places {
public:
    // Skips a byte order mark, since the reader's offsets count from after it.
    explicit Utf8Places(const QByteArray &bytes)
        : m_text(bytes.constData(), std::size_t(bytes.size()))
        , m_at(bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0)
    {
    }

    // The line and column of the last '<' before the offset; offsets only grow.
    std::pair<qint64, qint64> tagStartBefore(qint64 offset)
    {
        // Moves one UTF-8 character at a time until it reaches the offset. The count is in UTF-16
        // units, so "é" (2 bytes) counts 1 and a 4-byte character counts 2. The max with 1 keeps
        // the scan moving where utf8Length gives 0.
        while (m_offset < offset && m_at < m_text.size()) {
            const auto lead = static_cast<unsigned char>(m_text[m_at]);
            if (lead == '<')
                m_tagStart = {m_line, m_column};
            // A CR that endsLine doesn't take as a line end adds no column.
            if (endsLine(m_text, m_at)) {
                ++m_line;
                m_column = 1;
            } else if (lead != '\r') {
                ++m_column;
            }
            const std::size_t length = std::max<std::size_t>(1, utf8Length(m_text, m_at));
            m_offset += length == 4 ? 2 : 1;
            m_at += length;
        }
        return m_tagStart;
    }

private:
    std::string_view m_text;
    std::size_t m_at;
    qint64 m_offset = 0;
    qint64 m_line = 1;
    qint64 m_column = 1;
    std::pair<qint64, qint64> m_tagStart{1, 1};
};

class XliffReader {
public:
    explicit XliffReader(const QByteArray &bytes)
        : m_places(bytes)
        , m_xml(bytes)
    {
    }

    ReturnedFile read()
    {
        if (readRoot()) {
            // Stops at the end of the input or at the first reported failure.
            while (!m_xml.atEnd() && m_result.error.isEmpty()) {
                if (m_xml.readNext() == QXmlStreamReader::StartElement && isXliff(u"unit"))
                    readUnit();
            }
        }
        // An XML error not already reported becomes the message, placed where the reader stopped.
        if (m_xml.hasError() && m_result.error.isEmpty())
            fail(Texts::tr("malformed XML: %1").arg(m_xml.errorString()));
        // Any error drops every unit read so far.
        if (!m_result.error.isEmpty())
            m_result.units.clear();
        return std::move(m_result);
    }

private:
    bool isXliff(QStringView name) const
    {
        // An element of the right name in another namespace isn't taken as XLIFF.
        return m_xml.name() == name && m_xml.namespaceUri().startsWith(xliff2Namespace);
    }

    // At the reader's place, the end of what it read last, unless told where.
    void fail(const QString &message, qint64 line = 0, qint64 column = 0)
    {
        if (!m_result.error.isEmpty())
            return;
        m_result.error = message;
        // A line of 0 means no place was given, so the reader's own line and column are used.
        m_result.errorLine = line ? line : m_xml.lineNumber();
        m_result.errorColumn = line ? column : m_xml.columnNumber() + 1;  // Qt counts columns from 0
    }

    bool readRoot()
    {
        if (!m_xml.readNextStartElement())
            return false;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (m_xml.name() != u"xliff") {
            fail(Texts::tr("is no XLIFF file: its root is <%1>").arg(m_xml.name()));
            return false;
        }
        const QStringView version = attributes.value(QLatin1String("version"));
        // Both the version attribute and the namespace must be 2.x. For example, version "1.2" is
        // refused with its number in the message.
        if (!version.startsWith(u"2.") || !m_xml.namespaceUri().startsWith(xliff2Namespace)) {
            fail(version.isEmpty() ? Texts::tr("is XLIFF of no version; XLIFF 2.0 is read")
                                   : Texts::tr("is XLIFF %1; XLIFF 2.0 is read").arg(version));
            return false;
        }
        m_result.sourceLanguage = attributes.value(QLatin1String("srcLang")).toString();
        m_result.targetLanguage = attributes.value(QLatin1String("trgLang")).toString();
        return true;
    }

    // Where the start tag just read begins: its '<', the last before its end.
    std::pair<qint64, qint64> startOfTag() { return m_places.tagStartBefore(m_xml.characterOffset()); }

    void readUnit()
    {
        ReturnedUnit unit;
        // Must run straight after the start tag is read, because Utf8Places only moves forward and
        // reports the last '<' before the reader's offset.
        std::tie(unit.line, unit.column) = startOfTag();
        unit.key = m_xml.attributes().value(QLatin1String("id")).toString();
        // A unit without an id stops the whole read. An id that pathOfUnitId can't read still
        // keeps its unit, with no path.
        if (unit.key.isEmpty())
            return fail(Texts::tr("a <unit> has no id"), unit.line, unit.column);
        unit.path = pathOfUnitId(unit.key);
        // Data is gathered in document order, so a reference resolves only to data read before it.
        // Each data entry goes through readInline, so it may itself hold <cp> and the like.
        QHash<QString, QString> originalData;
        QString target;
        bool everyTarget = true;
        bool anySegment = false;
        while (m_xml.readNextStartElement()) {
            if (isXliff(u"originalData")) {
                while (m_xml.readNextStartElement()) {
                    const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
                    originalData.insert(id, readInline(originalData));
                }
            } else if (isXliff(u"segment") || isXliff(u"ignorable")) {
                // An ignorable has no target of its own here, so its source text is added to the
                // target as well. This keeps the whitespace between segments in both texts.
                const bool ignorable = m_xml.name() == u"ignorable";
                std::optional<QString> segmentTarget;
                QString segmentSource;
                while (m_xml.readNextStartElement()) {
                    if (isXliff(u"source"))
                        segmentSource = readInline(originalData);
                    else if (isXliff(u"target"))
                        segmentTarget = readInline(originalData);
                    else
                        m_xml.skipCurrentElement();
                }
                // A unit of only ignorables gets no target.
                anySegment = anySegment || !ignorable;
                unit.source += segmentSource;
                if (segmentTarget)
                    target += *segmentTarget;
                else if (ignorable)
                    target += segmentSource;
                else
                    everyTarget = false;
            } else {
                m_xml.skipCurrentElement();
            }
        }
        // For example, with two segments where the second lacks a target, everyTarget is false and
        // the unit has no target.
        if (anySegment && everyTarget)
            unit.target = target;
        // A unit cut short by an XML error is dropped.
        if (!m_xml.hasError())
            m_result.units.push_back(std::move(unit));
    }

    // The text of the current element up to its end, inline codes as their text.
    QString readInline(const QHash<QString, QString> &originalData)
    {
        QString text;
        // Nested start elements are read to their end by readCode, so the first end tag seen here
        // belongs to the element this began in. CDATA arrives as Characters.
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                text += m_xml.text();
                break;
            case QXmlStreamReader::StartElement:
                text += readCode(originalData);
                break;
            case QXmlStreamReader::EndElement:
                return text;
            default:
                break;
            }
        }
        return text;
    }

    // An inline element at its start, read to its end.
    QString readCode(const QHash<QString, QString> &originalData)
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const auto codeText = [&](QLatin1String dataRef, QLatin1String equiv) -> std::optional<QString> {
            // A dataRef counts only when its id is in the unit's original data; otherwise the
            // equiv attribute is used, if any.
            if (attributes.hasAttribute(dataRef) && originalData.contains(attributes.value(dataRef).toString()))
                return originalData.value(attributes.value(dataRef).toString());
            if (attributes.hasAttribute(equiv))
                return attributes.value(equiv).toString();
            return std::nullopt;
        };
        const QStringView name = m_xml.name();
        if (name == u"cp") {
            bool ok = false;
            const uint code = attributes.value(QLatin1String("hex")).toUInt(&ok, 16);
            // Skips to the end first, so that the reader is past the element whether or not the
            // code is good.
            m_xml.skipCurrentElement();
            // A code above U+10FFFF or one that isn't hex fails. A surrogate value is accepted as
            // a single QChar.
            if (!ok || code > 0x10FFFF) {
                fail(Texts::tr("a <cp> has no hex code point"));
                return {};
            }
            return code > 0xFFFF ? QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1) : QString(QChar(code));
        }
        if (name == u"pc") {
            // A pc element gives its start code, then its content, then its end code; a missing
            // code gives nothing.
            const QString start = codeText(QLatin1String("dataRefStart"), QLatin1String("equivStart")).value_or(QString());
            const QString end = codeText(QLatin1String("dataRefEnd"), QLatin1String("equivEnd")).value_or(QString());
            return start + readInline(originalData) + end;
        }
        if (name == u"ph" || name == u"sc" || name == u"ec") {
            std::optional<QString> text = codeText(QLatin1String("dataRef"), QLatin1String("equiv"));
            if (!text && attributes.hasAttribute(QLatin1String("disp")))
                text = attributes.value(QLatin1String("disp")).toString();
            // With no dataRef, equiv or disp, the element's content stands for it.
            if (!text)
                return readInline(originalData);
            m_xml.skipCurrentElement();
            return *text;
        }
        return readInline(originalData);  // <mrk>, <sm>, <em> and the like: their content
    }

    Utf8Places m_places;
    QXmlStreamReader m_xml;
    ReturnedFile m_result;
};

}  // namespace

ReturnedFile readXliff(const QByteArray &bytes) { return XliffReader(bytes).read(); }

}  // namespace tessaly
