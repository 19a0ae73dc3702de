#include "XliffFile.h"

#include "exchange/ExchangeKeys.h"
#include "load/JsonText.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>
#include <vector>

namespace tessaly {

namespace {

constexpr QStringView xliff2Namespace = u"urn:oasis:names:tc:xliff:document:2.";

bool isUtf8(const QByteArray &bytes)
{
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8Length(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

class XliffReader {
public:
    // UTF-8, as XLIFF nearly always is, is decoded here, so that a unit's
    // place can be told from the reader's offset into the same text; other
    // encodings are left to the reader, and a unit is placed where its
    // start tag ends.
    explicit XliffReader(const QByteArray &bytes)
    {
        if (isUtf8(bytes)) {
            m_text = QString::fromUtf8(bytes);
            m_xml.addData(m_text);
        } else {
            m_xml.addData(bytes);
        }
    }

    ReturnedFile read()
    {
        if (readRoot()) {
            while (!m_xml.atEnd() && m_result.error.isEmpty()) {
                if (m_xml.readNext() == QXmlStreamReader::StartElement && isXliff(u"unit"))
                    readUnit();
            }
        }
        if (m_xml.hasError() && m_result.error.isEmpty())
            fail(QStringLiteral("malformed XML: %1").arg(m_xml.errorString()));
        if (!m_result.error.isEmpty())
            m_result.units.clear();
        return std::move(m_result);
    }

private:
    bool isXliff(QStringView name) const
    {
        return m_xml.name() == name && m_xml.namespaceUri().startsWith(xliff2Namespace);
    }

    // At the reader's place, the end of what it read last, unless told where.
    void fail(const QString &message, qint64 line = 0, qint64 column = 0)
    {
        if (!m_result.error.isEmpty())
            return;
        m_result.error = message;
        m_result.errorLine = line ? line : m_xml.lineNumber();
        m_result.errorColumn = line ? column : m_xml.columnNumber() + 1;  // Qt counts columns from 0
    }

    bool readRoot()
    {
        if (!m_xml.readNextStartElement())
            return false;
        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (m_xml.name() != u"xliff") {
            fail(QStringLiteral("is no XLIFF file: its root is <%1>").arg(m_xml.name()));
            return false;
        }
        const QStringView version = attributes.value(QLatin1String("version"));
        if (!version.startsWith(u"2.") || !m_xml.namespaceUri().startsWith(xliff2Namespace)) {
            fail(QStringLiteral("is XLIFF %1; XLIFF 2.0 is read").arg(version.isEmpty() ? QStringView(u"of no version") : version));
            return false;
        }
        m_result.sourceLanguage = attributes.value(QLatin1String("srcLang")).toString();
        m_result.targetLanguage = attributes.value(QLatin1String("trgLang")).toString();
        return true;
    }

    // Where the start tag just read begins: its '<', the last before its end.
    std::pair<qint64, qint64> startOfTag()
    {
        const qint64 end = m_xml.characterOffset();
        if (m_text.isEmpty() || end > m_text.size())
            return {m_xml.lineNumber(), m_xml.columnNumber() + 1};
        const qsizetype open = m_text.lastIndexOf(u'<', end - 1);
        if (m_lineStarts.empty()) {
            m_lineStarts.push_back(0);
            for (qsizetype i = 0; i < m_text.size(); ++i) {
                if (m_text[i] == u'\n' || (m_text[i] == u'\r' && (i + 1 == m_text.size() || m_text[i + 1] != u'\n')))
                    m_lineStarts.push_back(i + 1);
            }
        }
        const auto line = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), open) - 1;
        qint64 column = 1;
        for (qsizetype i = *line; i < open; ++i)
            column += !m_text[i].isLowSurrogate() && m_text[i] != u'\r';
        return {qint64(line - m_lineStarts.begin()) + 1, column};
    }

    void readUnit()
    {
        ReturnedUnit unit;
        std::tie(unit.line, unit.column) = startOfTag();
        unit.key = m_xml.attributes().value(QLatin1String("id")).toString();
        if (unit.key.isEmpty())
            return fail(QStringLiteral("a <unit> has no id"), unit.line, unit.column);
        unit.path = pathOfUnitId(unit.key);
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
        if (anySegment && everyTarget)
            unit.target = target;
        if (!m_xml.hasError())
            m_result.units.push_back(std::move(unit));
    }

    // The text of the current element up to its end, inline codes as their text.
    QString readInline(const QHash<QString, QString> &originalData)
    {
        QString text;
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
            m_xml.skipCurrentElement();
            if (!ok || code > 0x10FFFF) {
                fail(QStringLiteral("a <cp> has no hex code point"));
                return {};
            }
            return code > 0xFFFF ? QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1) : QString(QChar(code));
        }
        if (name == u"pc") {
            const QString start = codeText(QLatin1String("dataRefStart"), QLatin1String("equivStart")).value_or(QString());
            const QString end = codeText(QLatin1String("dataRefEnd"), QLatin1String("equivEnd")).value_or(QString());
            return start + readInline(originalData) + end;
        }
        if (name == u"ph" || name == u"sc" || name == u"ec") {
            std::optional<QString> text = codeText(QLatin1String("dataRef"), QLatin1String("equiv"));
            if (!text && attributes.hasAttribute(QLatin1String("disp")))
                text = attributes.value(QLatin1String("disp")).toString();
            if (!text)
                return readInline(originalData);
            m_xml.skipCurrentElement();
            return *text;
        }
        return readInline(originalData);  // <mrk>, <sm>, <em> and the like: their content
    }

    QString m_text;  // the file's text, where it is UTF-8
    std::vector<qsizetype> m_lineStarts;
    QXmlStreamReader m_xml;
    ReturnedFile m_result;
};

}  // namespace

ReturnedFile readXliff(const QByteArray &bytes) { return XliffReader(bytes).read(); }

}  // namespace tessaly
