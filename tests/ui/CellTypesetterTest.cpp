// How a grid cell shows a text: at most its lines, cut with an ellipsis,
// each script read from its own side and shaped whole.

#include "row/CellTypesetter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tessaly;

namespace {

// Every case draws with this style: a 14-pixel DejaVu Sans in black, in a box 40 pixels high and
// `width` wide (150 unless given), with `maxLines` as the case's limit.
CellTextStyle cellStyle(int maxLines, qreal width = 150)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return {font, Qt::black, QSizeF(width, 40), maxLines, 1};
}

// Holds when each high surrogate has a low one right after it and each low one has a high one
// right before it, so no character beyond the first plane was split by a cut; an empty text
// passes.
bool pairsEverySurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return false;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return false;
    }
    return true;
}

// The single-character ellipsis, U+2026, which a cut text must end with.
const QChar ellipsis(0x2026);

}  // namespace

TEST(CellTypesetter, ShowsWhatFitsAndCutsTheRestWithAnEllipsis)
{
    const QString longLatin = QStringLiteral("A text far too long for its cell, so that its two lines show only its start");
    const QString longArabic = QString::fromUtf8("نص طويل جدا لا يتسع في الخلية فيظهر أوله فقط ويقطع الباقي بعلامة الحذف");
    const QString longHan = QString(60, QChar(0x6F22));
    // Thirty characters, each two UTF-16 units, repeated three times: 90 characters in 180 units,
    // so any cut can land between the two halves of one.
    const QString wideCharacters = QString::fromUcs4(U"𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇𠀈𠀉𠀊𠀋𠀌𠀍𠀎𠀏𠀐𠀑𠀒𠀓𠀔𠀕𠀖𠀗𠀘𠀙𠀚𠀛𠀜𠀝").repeated(3);
    const struct {
        const char *name;
        QString text;
        int maxLines;
        bool truncated;
        bool rightToLeft;
        int lines;
    } cases[] = {
        {"a short text", QStringLiteral("Open"), 2, false, false, 1},
        {"a long text in two lines", longLatin, 2, true, false, 2},
        {"the same in one", longLatin, 1, true, false, 1},
        {"its own line breaks", QStringLiteral("first\nsecond"), 2, false, false, 2},
        {"a line break past the last line", QStringLiteral("first\nsecond"), 1, true, false, 1},
        {"a joining script, right to left", longArabic, 2, true, true, 2},
        {"a short right-to-left text", QString::fromUtf8("فتح"), 2, false, true, 1},
        {"ideographs, cut anywhere", longHan, 2, true, false, 2},
        {"characters beyond the first plane", wideCharacters, 2, true, false, 2},
    };
    for (const auto &c : cases) {
        const CellTextStyle style = cellStyle(c.maxLines);
        const CellText drawn = drawCellText(c.text, style);
        EXPECT_EQ(drawn.truncated, c.truncated) << c.name;
        EXPECT_EQ(drawn.rightToLeft, c.rightToLeft) << c.name;
        // Lines are counted by splitting on '\n', so the shown text must join its lines with that
        // break.
        const QStringList lines = drawn.shown.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), c.lines) << c.name << ": " << drawn.shown.toStdString();
        EXPECT_EQ(drawn.shown.endsWith(ellipsis), c.truncated) << c.name << ": " << drawn.shown.toStdString();
        EXPECT_TRUE(pairsEverySurrogate(drawn.shown)) << c.name;
        // What shows is the text's own start, but for the ellipsis and the breaks and blanks between lines;
        // a letter of a joining script cut before the ellipsis keeps its form by a zero-width joiner.
        const auto bare = [](QString text) {
            // Stripping the ellipsis, the joiner and all whitespace leaves only the source's own
            // letters, so the prefix check ignores where the line breaks fell.
            text.remove(ellipsis);
            text.remove(QChar(0x200D));
            return text.remove(QRegularExpression(QStringLiteral("\\s")));
        };
        EXPECT_TRUE(bare(c.text).startsWith(bare(drawn.shown))) << c.name << ": " << drawn.shown.toStdString();
        ASSERT_FALSE(drawn.image.isNull()) << c.name;
        // The glyphs stay inside the box, but for the room kept around slanted glyphs.
        EXPECT_LE(drawn.rect.width(), style.box.width() + 6.5) << c.name;
    }
}

TEST(CellTypesetter, EachTextStandsAtTheSideItReadsFrom)
{
    const CellTextStyle style = cellStyle(2, 300);
    const CellText leftToRight = drawCellText(QStringLiteral("Open"), style);
    const CellText rightToLeft = drawCellText(QString::fromUtf8("פתח"), style);
    // In a 300-wide box, left-to-right text starts within 10 pixels of the left edge, while
    // right-to-left text starts past 200 and ends within 10 pixels of 300.
    EXPECT_LT(leftToRight.rect.left(), 10);
    EXPECT_GT(rightToLeft.rect.left(), 200);
    EXPECT_NEAR(rightToLeft.rect.right(), style.box.width(), 10);
}

TEST(CellTypesetter, TheCostFollowsTheBoxNotTheText)
{
    // A megabyte of text shows its start as a short one does.
    const QString huge = QStringLiteral("word ").repeated(200000);
    const CellText drawn = drawCellText(huge, cellStyle(2));
    EXPECT_TRUE(drawn.truncated);
    EXPECT_LT(drawn.shown.size(), 100);
    // The shown text equals what the first 400 units alone give, so nothing past them changes the
    // result.
    EXPECT_EQ(drawn.shown, drawCellText(huge.left(400), cellStyle(2)).shown);
}

TEST(CellTypesetter, MarksStandBehindTheGlyphsOfTheirRangesOnly)
{
    CellTextStyle style = cellStyle(2, 300);
    style.markColor = QColor(0xFF, 0xF9, 0xC4);
    style.currentMarkColor = QColor(0xFF, 0xEA, 0x00);
    const QFontMetricsF metrics(style.font);
    const qreal width = style.box.width();
    // The expected mark edges are measured as the advance of a prefix in the style's own font.
    const auto advance = [&metrics](const char *text) { return metrics.horizontalAdvance(QString::fromUtf8(text)); };
    const QString latin = QStringLiteral("Open the file now");
    const QString hebrew = QString::fromUtf8("שלום עולם");
    const QString arabic = QString::fromUtf8("مرحبا بالعالم");
    const QString twoLines = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa");
    const struct {
        const char *name;
        QString text;
        TextRange range;
        int maxLines;
        // Where the marks must stand, from the box's left: their outer edges.
        qreal left, right;
        std::size_t marks;
    } cases[] = {
        {"a word after others", latin, {9, 4}, 1, advance("Open the "), advance("Open the file"), 1},
        {"a text's start read from the right", hebrew, {0, 4}, 1, width - advance("שלום"), width, 1},
        {"letters inside a joined word, read from the right", arabic, {1, 3},
            1, width - advance("مرحبا"), width, 1},
        {"a range over a line's end", twoLines, {0, twoLines.size()}, 2, 0, width, 2},
        {"a range past what shows", twoLines, {twoLines.size() - 5, 5}, 1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        style.maxLines = c.maxLines;
        // The markings are the case's single range with current index -1, so no mark is current.
        const CellText drawn = drawCellText(c.text, style, {{c.range}, -1});
        ASSERT_EQ(drawn.marks.size(), c.marks) << c.name;
        if (c.marks == 0)
            continue;
        // Starting `left` at the width and `right` at zero lets the min and max collect the outer
        // edges of all marks.
        qreal left = width, right = 0;
        for (const CellText::Mark &mark : drawn.marks) {
            left = std::min(left, mark.rect.left());
            right = std::max(right, mark.rect.right());
            EXPECT_FALSE(mark.current) << c.name;
            EXPECT_TRUE(drawn.rect.contains(mark.rect)) << c.name << ": the picture holds its marks";
        }
        if (c.marks > 1) {
            // The first mark's bottom above the second one's centre puts the two marks on
            // different lines.
            EXPECT_LT(drawn.marks[0].rect.bottom(), drawn.marks[1].rect.center().y()) << c.name << ": one mark a line";
            continue;
        }
        // A joined word's letters inside it: narrower than the word, off both its ends.
        if (c.text == arabic) {
            // Range {1, 3} covers the inner three of the word's five letters, so its mark must lie
            // more than a pixel inside the word on each side.
            EXPECT_GT(left, c.left + 1) << c.name;
            EXPECT_LT(right, c.right - 1) << c.name;
            continue;
        }
        EXPECT_NEAR(left, c.left, 1.5) << c.name;
        EXPECT_NEAR(right, c.right, 1.5) << c.name;
    }
}

TEST(CellTypesetter, TheCurrentMarkTakesTheStrongerColourAndEveryMarkingIsDrawnApart)
{
    CellTextStyle style = cellStyle(1, 300);
    style.markColor = QColor(0xFF, 0xF9, 0xC4);
    style.currentMarkColor = QColor(0xFF, 0xEA, 0x00);
    const QString text = QStringLiteral("find and find");
    // Two ranges cover both "find"s, and current index 1 makes the second one current.
    const CellText drawn = drawCellText(text, style, {{{0, 4}, {9, 4}}, 1});
    ASSERT_EQ(drawn.marks.size(), 2u);
    EXPECT_FALSE(drawn.marks[0].current);
    EXPECT_TRUE(drawn.marks[1].current);
    // Below the letters, none of which descends: the mark's colour alone.
    const auto colourAt = [&drawn](const CellText::Mark &mark) {
        // The sample point sits 1.5 pixels above the mark's bottom at its centre, moved into image
        // coordinates by subtracting the picture's top-left.
        const QPointF at = QPointF(mark.rect.center().x(), mark.rect.bottom() - 1.5) - drawn.rect.topLeft();
        return QColor(drawn.image.pixel(at.toPoint()));
    };
    EXPECT_EQ(colourAt(drawn.marks[0]), style.markColor);
    EXPECT_EQ(colourAt(drawn.marks[1]), style.currentMarkColor);
    EXPECT_TRUE(drawCellText(text, style).marks.empty());
    // Drawn without markings, the same text gives no marks and a different image, so the marks are
    // painted into the picture itself.
    EXPECT_NE(drawCellText(text, style).image, drawn.image);
}
