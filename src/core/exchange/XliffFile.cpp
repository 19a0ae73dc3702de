/*
 * Writes exchange units as an XLIFF 2.0 document with QXmlStreamWriter. writeXliff opens the xliff
 * root and a single file element, and writeUnit writes each unit with its id, readable name, notes
 * and segment. Source and target go through writeText, which keeps every character so it reads
 * back as it was. Attributes and notes go through readableInXml, which puts U+FFFD in place of
 * what XML cannot hold. Indentation is written as character data by newLine, so the depth passed
 * at each call has to match the nesting.
 */
#include "XliffFile.h"

#include "exchange/ExchangeKeys.h"

#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tessaly {

namespace {

const QString xliffNamespace = QStringLiteral("urn:oasis:names:tc:xliff:document:2.0");

bool allowedInXml(char32_t c)
{
    // XML 1.0's Char ranges: tab, LF and CR, then three ranges. A lone surrogate and U+FFFE or
    // U+FFFF fall outside them.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Text as XML holds it, every character read back as it was written.
void writeText(QXmlStreamWriter &xml, const QString &text)
{
    // Writes runs of characters XML can hold as one piece each and breaks a run at any other
    // character. For example, "a\x01b" becomes "a", <cp hex="0001"/> and "b": number(1, 16) is
    // "1", which is padded to "0001".
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end > runStart)
            xml.writeCharacters(text.mid(runStart, end - runStart));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        char32_t code = c.unicode();
        qsizetype width = 1;
        // A valid surrogate pair counts as one code point above U+FFFF. A lone surrogate keeps its
        // own value, which allowedInXml rejects, so it goes out as <cp>.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            width = 2;
        }
        if (code != 0xD && allowedInXml(code)) {
            // Steps over the low half of a pair as well.
            i += width - 1;
            continue;
        }
        flush(i);
        // XML allows a CR, but a parser turns line ends into LF, so the CR is written as &#13; to
        // keep it.
        if (code == 0xD) {
            xml.writeEntityReference(QStringLiteral("#13"));  // a CR XML would read as a line break
        } else {
            xml.writeEmptyElement(QStringLiteral("cp"));
            xml.writeAttribute(QStringLiteral("hex"), QString::number(code, 16).toUpper().rightJustified(4, u'0'));
        }
        // A character that breaks a run is always a single UTF-16 unit, because every pair's code
        // point lies in an allowed range.
        runStart = i + 1;
    }
    flush(text.size());
}

// For what only a person reads and XML gives no <cp> in (an attribute, a
// note): a character XML cannot hold shows as U+FFFD.
QString readableInXml(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Pairs are copied whole; a lone surrogate or a control character becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            shown += c;
            shown += text[++i];
        } else {
            shown += allowedInXml(c.unicode()) ? c : QChar(QChar::ReplacementCharacter);
        }
    }
    return shown;
}

void newLine(QXmlStreamWriter &xml, int depth) { xml.writeCharacters(u'\n' + QString(depth * 2, u' ')); }

void writeTextElement(QXmlStreamWriter &xml, const QString &name, const QString &text)
{
    xml.writeStartElement(name);
    writeText(xml, text);
    xml.writeEndElement();
}

void writeUnit(QXmlStreamWriter &xml, const ExchangeUnit &unit)
{
    newLine(xml, 2);
    xml.writeStartElement(QStringLiteral("unit"));
    xml.writeAttribute(QStringLiteral("id"), unitIdOf(unit.path));
    xml.writeAttribute(QStringLiteral("name"), readableInXml(readablePathOf(unit.path)));
    const QString plural = pluralNoteOf(unit);
    // The notes element appears only when at least one note has text, and each empty note is
    // skipped.
    if (!unit.description.isEmpty() || !plural.isEmpty()) {
        newLine(xml, 3);
        xml.writeStartElement(QStringLiteral("notes"));
        for (const auto &[category, note] : {std::pair{QStringLiteral("description"), unit.description},
                 std::pair{QStringLiteral("plural"), plural}}) {
            if (note.isEmpty())
                continue;
            newLine(xml, 4);
            xml.writeStartElement(QStringLiteral("note"));
            xml.writeAttribute(QStringLiteral("category"), category);
            xml.writeCharacters(readableInXml(note));
            xml.writeEndElement();
        }
        newLine(xml, 3);
        xml.writeEndElement();
    }
    newLine(xml, 3);
    xml.writeStartElement(QStringLiteral("segment"));
    newLine(xml, 4);
    writeTextElement(xml, QStringLiteral("source"), unit.source);
    // A unit without a target gets no target element at all.
    if (unit.target) {
        newLine(xml, 4);
        writeTextElement(xml, QStringLiteral("target"), *unit.target);
    }
    newLine(xml, 3);
    xml.writeEndElement();
    newLine(xml, 2);
    xml.writeEndElement();
}

}  // namespace

bool writeXliff(QIODevice &out, const ExchangeHeader &header, const std::vector<const ExchangeUnit *> &units)
{
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    newLine(xml, 0);
    xml.writeStartElement(QStringLiteral("xliff"));
    // The default namespace has to be declared on the root so that every element written after it
    // lies in the XLIFF namespace.
    xml.writeDefaultNamespace(xliffNamespace);
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeAttribute(QStringLiteral("srcLang"), header.sourceLanguage);
    xml.writeAttribute(QStringLiteral("trgLang"), header.targetLanguage);
    newLine(xml, 1);
    xml.writeStartElement(QStringLiteral("file"));
    // Every unit goes into this one file element.
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("f1"));
    if (!header.original.isEmpty())
        xml.writeAttribute(QStringLiteral("original"), readableInXml(header.original));
    for (const ExchangeUnit *unit : units)
        writeUnit(xml, *unit);
    newLine(xml, 1);
    xml.writeEndElement();
    newLine(xml, 0);
    xml.writeEndElement();
    xml.writeEndDocument();
    // hasError reports a failed write to the device.
    return !xml.hasError();
}

}  // namespace tessaly
