// The files handed to translators: key paths spelt so that they read back,
// texts that survive XML and CSV to the byte, and what translators' tools
// write read as they mean it.

#include "document/Wtf8.h"
#include "exchange/CsvFile.h"
#include "exchange/ExchangeKeys.h"
#include "exchange/XliffFile.h"

#include "TestSupport.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// The characters besides letters and digits that an XML NMTOKEN allows; the caller also limits
// every character to ASCII.
bool isNmtokenChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u':';
}

// Writes the units as CSV or XLIFF into memory under a fixed en to de header and reads the bytes
// back with the matching reader; written, when given, receives the bytes. The pointers point into
// units, which outlives the call.
ReturnedFile writtenAndRead(bool csv, const std::vector<ExchangeUnit> &units, QByteArray *written = nullptr)
{
    std::vector<const ExchangeUnit *> pointers;
    for (const ExchangeUnit &unit : units)
        pointers.push_back(&unit);
    // Opened for writing only; data() still returns what was written, and the readers take the
    // bytes from there.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const ExchangeHeader header{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("de.json")};
    EXPECT_TRUE(csv ? writeCsv(buffer, header, pointers) : writeXliff(buffer, header, pointers));
    if (written)
        *written = buffer.data();
    return csv ? readCsv(buffer.data()) : readXliff(buffer.data());
}

}  // namespace

TEST(ExchangeKeys, EveryKeyPathReadsBackFromItsIdAndItsReadableSpelling)
{
    // Paths with separator characters inside segments, empty segments, non-ASCII and non-BMP text,
    // a lone surrogate in WTF-8, and control characters; each must give a non-empty ASCII id and
    // read back exactly.
    const std::vector<KeyPath> paths{
        {"menu", "open"},
        {"menu", "link.create"},
        {"a/b", "c\\d", "e:f"},
        {"", "x", ""},
        {""},
        {"größe", "ключ", "😀"},
        {"lone \xED\xA0\x80 surrogate", "tab\there", "new\nline"},
        {"::", ":3A", "-_"},
    };
    for (const KeyPath &path : paths) {
        const QString id = unitIdOf(path);
        EXPECT_FALSE(id.isEmpty());
        // Every id character must be ASCII and allowed in a NMTOKEN.
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](QChar c) { return c.unicode() < 0x80 && isNmtokenChar(c); }))
            << id.toStdString();
        EXPECT_EQ(pathOfUnitId(id), path) << id.toStdString();
        // The readable spelling must read back as well, apart from the id.
        EXPECT_EQ(pathOfReadable(readablePathOf(path)), path) << readablePathOf(path).toStdString();
    }
    // The dot separates segments, so a dot inside one is written as a colon and two hex digits, 2E
    // for '.'.
    EXPECT_EQ(unitIdOf({"menu", "link.create"}), "menu.link:2Ecreate");
    // In the readable spelling segments are joined by '/', and a '/' inside a segment gets a
    // backslash.
    EXPECT_EQ(readablePathOf({"a/b", "c"}), "a\\/b/c");
    // Each of these ids is refused: pathOfUnitId's result tests false.
    for (const char *id : {"a..b", "a:2", "a:zz", "a b", "ä", ":::"})
        EXPECT_FALSE(pathOfUnitId(QString::fromUtf8(id))) << id;
    // A trailing backslash and a backslash before a plain letter are both refused.
    for (const char *readable : {"a\\", "a\\b"})
        EXPECT_FALSE(pathOfReadable(QString::fromUtf8(readable))) << readable;
}

TEST(ExchangeFiles, TextsXmlOrASpreadsheetWouldChangeReadBackAsTheyWere)
{
    // Texts with line ends of each kind, runs of blanks, control characters, a lone surrogate and
    // a surrogate pair, XML and CSV specials including ]]>, one the row itself marks as no
    // character, and the empty text.
    const char *const texts[] = {
        "plain",
        "CR\rLF\nCRLF\r\n",
        "\ttabs and  double  spaces ",
        "control \x01 and \x1F, escape \x1B",
        "lone \xED\xA0\x80 surrogate and \xF0\x9F\x98\x80 a pair",
        "quotes \" ' , and <&> ]]>",
        "\xEF\xBF\xBE not a character",
        "",
    };
    std::vector<ExchangeUnit> units;
    for (const char *text : texts) {
        ExchangeUnit unit;
        // The text is also the key segment, so ids and key columns carry the same characters.
        unit.path = {"g", text};
        unit.source = qStringFromWtf8(text);
        // The target differs from the source by a trailing '!', so swapped columns would show.
        unit.target = qStringFromWtf8(std::string(text) + "!");
        unit.description = qStringFromWtf8(text);
        units.push_back(unit);
    }
    for (const bool csv : {false, true}) {
        QByteArray written;
        const ReturnedFile read = writtenAndRead(csv, units, &written);
        // The description goes out as context, for a person to read.
        EXPECT_TRUE(written.contains(csv ? "\r\ng/plain,plain,plain!,plain\r\n"
                                         : "<note category=\"description\">plain</note>"))
            << written.left(600).toStdString();
        ASSERT_EQ(read.error, QString()) << csv;
        EXPECT_EQ(read.sourceLanguage, "en");
        EXPECT_EQ(read.targetLanguage, "de");
        ASSERT_EQ(read.units.size(), units.size()) << csv;
        for (std::size_t i = 0; i < units.size(); ++i) {
            // UTF-8 cannot hold a lone surrogate: the CSV's unit comes back with another source.
            QString expected = units[i].source;
            if (csv)
                expected.replace(QChar(0xD800), QChar::ReplacementCharacter);
            EXPECT_EQ(read.units[i].source, expected) << csv << ' ' << texts[i];
            EXPECT_EQ(read.units[i].target, expected + u'!') << csv << ' ' << texts[i];
            // The path is compared only for XLIFF.
            if (!csv)
                EXPECT_EQ(read.units[i].path, units[i].path) << texts[i];
        }
    }
}

TEST(ExchangeFiles, ReadsATranslatorToolsXliffAsItMeansIt)
{
    // An XLIFF 2 file as a translation tool writes it: nested groups, notes, original data
    // referenced by inline codes, character references, CDATA, an ignorable between segments and
    // an empty target.
    const QByteArray xliff = R"(<?xml version="1.0" encoding="UTF-8"?>
<xliff xmlns="urn:oasis:names:tc:xliff:document:2.0" version="2.1" srcLang="en-US" trgLang="de-DE">
 <file id="f1"><notes><note>a note of the file</note></notes>
  <group id="g"><group id="h">
   <unit id="a.b">
    <notes><note>unit note</note></notes>
    <originalData><data id="d1">{{name}}</data><data id="d2">&lt;b&gt;</data><data id="d3">&lt;/b&gt;</data></originalData>
    <segment><source>Hi <ph id="1" dataRef="d1"/></source><target>Hallo <ph id="1" dataRef="d1"/>, <pc id="2" dataRefStart="d2" dataRefEnd="d3">fett</pc> <sc id="3" dataRef="d2"/>x<ec startRef="3" dataRef="d3"/></target></segment>
   </unit>
  </group></group>
  <unit id="c"><segment><source>&amp;&#x41;&#66;<![CDATA[<raw>]]><cp hex="0001"/></source><target><ph id="1" equiv="%s" disp="[name]"/> <ph id="2" disp="[d]"/> <mrk id="m" translate="no">T<sm id="s"/>M</mrk></target></segment></unit>
  <unit id="d"><segment><source>one</source><target>eins</target></segment><ignorable><source>  </source></ignorable><segment><source>two</source></segment></unit>
  <unit id="e"><segment><source>x</source><target/></segment></unit>
 </file>
</xliff>
)";
    const ReturnedFile read = readXliff(xliff);
    ASSERT_EQ(read.error, QString()) << read.errorLine << ':' << read.errorColumn;
    EXPECT_EQ(read.sourceLanguage, "en-US");
    EXPECT_EQ(read.targetLanguage, "de-DE");
    ASSERT_EQ(read.units.size(), 4u);
    // The unit id a.b alone gives the path; the enclosing groups g and h add nothing.
    EXPECT_EQ(read.units[0].path, (KeyPath{"a", "b"}));
    // ph, pc, sc and ec are replaced by their original data, so {{name}} and the <b> tags come
    // back as text.
    EXPECT_EQ(read.units[0].source, "Hi {{name}}");
    EXPECT_EQ(read.units[0].target, "Hallo {{name}}, <b>fett</b> <b>x</b>");
    // The position is that of the unit's start tag: fifth line, after three spaces.
    EXPECT_EQ(read.units[0].line, 5);
    EXPECT_EQ(read.units[0].column, 4);
    // Entity, decimal and hex character references, CDATA and cp all become characters of the
    // source.
    EXPECT_EQ(read.units[1].source, QStringLiteral("&AB<raw>") + QChar(1));
    // A ph with equiv gives its equiv, one without gives its disp, and mrk and sm leave only their
    // text.
    EXPECT_EQ(read.units[1].target, "%s [d] TM");
    // Segments are joined with the ignorable's whitespace between them; since the second segment
    // lacks a target, the whole target is absent.
    EXPECT_EQ(read.units[2].source, "one  two");
    EXPECT_EQ(read.units[2].target, std::nullopt) << "a segment without a target leaves the unit untranslated";
    EXPECT_EQ(read.units[3].target, "") << "an empty target is there, and empty";
}

TEST(ExchangeFiles, RefusesWhatCannotBeReadWithItsLineAndColumn)
{
    // Each row gives the input, the expected message and the 1-based line and column of the
    // failure.
    const struct {
        bool csv;
        QByteArray content;
        const char *error;
        qint64 line, column;
    } cases[] = {
        {false, "", "malformed XML: Premature end of document.", 1, 1},
        {false, "<xliff version=\"2.0\" xmlns=\"urn:oasis:names:tc:xliff:document:2.0\">\n<file>\n</xliff>",
            "malformed XML: Opening and ending tag mismatch.", 3, 9},
        {false, "<xliff version=\"2.0\" xmlns=\"urn:oasis:names:tc:xliff:document:2.0\">&nbsp;</xliff>",
            "malformed XML: Entity 'nbsp' not declared.", 1, 74},
        {false, "<html/>", "is no XLIFF file: its root is <html>", 1, 8},
        {false, "<xliff version=\"2.0\" xmlns=\"urn:oasis:names:tc:xliff:document:2.0\"><unit/></xliff>",
            "a <unit> has no id", 1, 68},
        {true, "", "holds no header", 1, 1},
        {true, "key,en,de\r\n", "a row of 3 fields, where the header has key, source, target and context", 1, 1},
        {true, "id,en,de,context\r\n", "the header is not key, the source's language, the target's and context", 1, 1},
        {true, "key,en,de,context\r\na,\"b\"c,d,e\r\n", "a quoted field goes on after its closing quotation mark", 2, 6},
        {true, "key,en,de,context\r\na,b\"c,d,e\r\n", "a quotation mark inside a field that does not start with one", 2,
            4},
        {true, "key,en,de,context\r\na,b,\"c\r\nd,e\r\n", "a quoted field is never closed", 2, 5},
        {true, "key,en,de,context\r\na,b,\xC3\x28,e\r\n", "is not UTF-8 text", 2, 5},
    };
    for (const auto &c : cases) {
        const ReturnedFile read = c.csv ? readCsv(c.content) : readXliff(c.content);
        EXPECT_EQ(read.error, c.error) << c.content.toStdString();
        EXPECT_EQ(read.errorLine, c.line) << c.content.toStdString();
        EXPECT_EQ(read.errorColumn, c.column) << c.content.toStdString();
        // A refused file yields no units at all.
        EXPECT_TRUE(read.units.empty());
    }
}
