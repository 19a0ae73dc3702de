#include "CellTypesetter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

constexpr QChar ellipsis(0x2026);
// How far past the last line a cut text must go, so that nothing after the
// cut could change the lines: breaking and shaping look a few characters on.
constexpr qsizetype lookAhead = 8;
// How far past the last line an ellipsis may take characters from.
constexpr qsizetype elisionReach = 16;

// Lines read from the side the text starts from: a right-to-left text stands at the right.
QTextOption lineOption(QTextOption::WrapMode wrap, bool rightToLeft)
{
    QTextOption option(Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(wrap);
    return option;
}

}  // namespace

struct CellTypesetter::Line {
    QList<QGlyphRun> glyphs;
    qreal y = 0;
    qreal height = 0;
    QString text;
    std::vector<CellText::Mark> marks;
};

namespace {

// Marks the ranges on the line as far as they lie within [from, to) of its
// layout's text, which starts at `shift` in the cell's: each behind the
// glyphs its characters make, so that a script read from the right or whose
// letters join marks what it shows of the match.
void markLine(const QTextLine &line, qsizetype from, qsizetype to, const TextMarks &marks, qsizetype shift,
    std::vector<CellText::Mark> &out)
{
    for (std::size_t k = 0; k < marks.ranges.size(); ++k) {
        const TextRange &range = marks.ranges[k];
        const qsizetype start = std::max(range.start - shift, from);
        const qsizetype end = std::min(range.start + range.length - shift, to);
        if (start >= end)
            continue;
        for (const QGlyphRun &run : line.glyphRuns(int(start), int(end - start))) {
            // A pixel of room at either side, for glyphs that touch or lean past their advance.
            if (run.boundingRect().width() > 0)
                out.push_back({run.boundingRect().adjusted(-1, 0, 1, 0), int(k), int(k) == marks.current});
        }
    }
}

// The text as one line at y, however wide; its first `kept` characters,
// which stand at `shift` in the cell's text, take the marks.
CellTypesetter::Line singleLine(const QString &text, const QFont &font, qreal width, qreal y, bool rightToLeft,
    const TextMarks &marks, qsizetype shift, qsizetype kept)
{
    QTextLayout layout(text, font);
    layout.setTextOption(lineOption(QTextOption::NoWrap, rightToLeft));
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    layout.endLayout();
    CellTypesetter::Line result{line.glyphRuns(), y, line.height(), text, {}};
    markLine(line, 0, kept, marks, shift, result.marks);
    return result;
}

// Whether a text cut inside a word of this script still shows its letters
// as they are: scripts whose letters join or combine are cut by shaping
// the shortened text anew.
bool cutsCleanly(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Hebrew:
    case QChar::Script_Georgian:
    case QChar::Script_Hangul:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Han:
        return true;
    default:
        return false;
    }
}

}  // namespace

CellTypesetter::CellTypesetter(const CellTextStyle &style)
    : m_style(style)
    , m_metrics(style.font)
{
    QTextLayout mark(QString(ellipsis), style.font);
    mark.setCacheEnabled(true);
    mark.beginLayout();
    QTextLine line = mark.createLine();
    line.setLineWidth(1e6);
    mark.endLayout();
    m_ellipsis = line.glyphRuns();
    m_ellipsisWidth = line.naturalTextWidth();
    m_ellipsisAscent = line.ascent();
}

// The start of the text cut where it must, so that with an ellipsis after it
// it fits the width; the ellipsis shows even where the text would fit.
QString CellTypesetter::withEllipsis(const QString &text) const
{
    const qreal width = m_style.box.width();
    const QString elided = m_metrics.elidedText(text, Qt::ElideRight, width);
    if (elided != text)
        return elided;
    const QString marked = text + ellipsis;
    return m_metrics.horizontalAdvance(marked) <= width ? marked : m_metrics.elidedText(marked, Qt::ElideRight, width);
}

// Lays out the first lines of the text, each the box's width wide, from y
// 0 down: at most maxLines, and no more than the box's height takes. A
// little more is let pass, for the generous line boxes of some scripts'
// fonts; a script whose two lines would reach far past the band shows one.
// `cut`: the text goes on past its end. Where text is left over, the last
// line ends in an ellipsis, cut in this layout, without shaping anything
// anew, where its script allows. False when the text ran out before the
// lines did, so that a longer start of a cut text is needed.
bool CellTypesetter::layOut(const QString &text, const TextMarks &marks, bool rightToLeft, bool cut,
    std::vector<Line> &lines, qsizetype &end, bool &truncated) const
{
    const qreal width = m_style.box.width();
    const qreal tallest = m_style.box.height() * 1.1;
    QTextLayout layout(text, m_style.font);
    layout.setTextOption(lineOption(QTextOption::WrapAtWordBoundaryOrAnywhere, rightToLeft));
    layout.setCacheEnabled(true);
    lines.clear();
    end = 0;
    bool tooTall = false;
    qreal y = 0;
    layout.beginLayout();
    for (int i = 0; i < m_style.maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (i > 0 && y + line.height() > tallest) {
            tooTall = true;
            break;
        }
        line.setPosition(QPointF(0, y));
        lines.push_back({{}, y, line.height(), {}, {}});
        end = line.textStart() + line.textLength();
        y += line.height();
    }
    // Enough when the lines end well before a cut, so that nothing after it could change them.
    if (cut && end + lookAhead > text.size()) {
        layout.endLayout();
        return false;
    }
    truncated = cut || end < text.size();
    // Where the last line's characters stop for the ellipsis; -1 where it is cut the slow way.
    qsizetype cutAt = -1;
    if (truncated && !tooTall && !rightToLeft && !lines.empty()) {
        QTextLine last = layout.lineAt(int(lines.size()) - 1);
        const qsizetype start = last.textStart();
        const qsizetype shortEnd = start + last.textLength();
        // The line again as far as its paragraph goes, for where the characters after its end would stand.
        last.setLineWidth(1e6);
        const qsizetype reach = std::min(start + last.textLength(), shortEnd + elisionReach);
        const bool clean = std::all_of(text.begin() + start, text.begin() + reach, [](QChar c) {
            return cutsCleanly(c.script()) && c.direction() != QChar::DirR && c.direction() != QChar::DirAL;
        });
        if (clean) {
            const qreal x0 = last.cursorToX(int(start));
            const qreal room = width - m_ellipsisWidth;
            // The most characters from the line's start that leave room for the ellipsis.
            qsizetype low = start, high = reach;
            while (low < high) {
                const qsizetype middle = (low + high + 1) / 2;
                if (last.cursorToX(int(middle)) - x0 <= room)
                    low = middle;
                else
                    high = middle - 1;
            }
            // Back to a whole character, and past spaces and the text's own line break.
            while (low > start && (!layout.isValidCursorPosition(int(low)) || text.at(low - 1).isSpace()))
                --low;
            cutAt = low;
        } else {
            last.setLineWidth(width);
        }
        last.setPosition(QPointF(0, lines.back().y));
    }
    layout.endLayout();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QTextLine line = layout.lineAt(int(i));
        const bool cut = cutAt >= 0 && i + 1 == lines.size();
        const qsizetype length = cut ? cutAt - line.textStart() : line.textLength();
        lines[i].glyphs = line.glyphRuns(line.textStart(), int(length));
        lines[i].text = text.mid(line.textStart(), length);
        markLine(line, line.textStart(), line.textStart() + length, marks, 0, lines[i].marks);
    }
    if (cutAt >= 0) {
        const QTextLine line = layout.lineAt(int(lines.size()) - 1);
        const QPointF at(line.cursorToX(int(cutAt)), line.y() + line.ascent() - m_ellipsisAscent);
        for (QGlyphRun run : m_ellipsis) {
            QList<QPointF> positions = run.positions();
            for (QPointF &position : positions)
                position += at;
            run.setPositions(positions);
            run.setBoundingRect(run.boundingRect().translated(at));
            lines.back().glyphs.append(run);
        }
        lines.back().text += ellipsis;
    } else if (truncated && !lines.empty()) {
        Line &last = lines.back();
        const qsizetype lineStart = end - last.text.size();
        QString rest = text.mid(lineStart, last.text.size() + elisionReach);
        const qsizetype lineBreak = rest.indexOf(QChar::LineSeparator);
        if (lineBreak >= 0)
            rest.truncate(lineBreak);
        const QString elided = withEllipsis(rest);
        // The characters of the line that the ellipsis leaves as they were.
        qsizetype kept = 0;
        while (kept < elided.size() && kept < rest.size() && elided[kept] == rest[kept])
            ++kept;
        last = singleLine(elided, m_style.font, width, last.y, rightToLeft, marks, lineStart, kept);
    }
    return true;
}

// The lines that show; only the start of a long text is laid out, enough
// for the lines, so the cost follows the box and not the text.
std::vector<CellTypesetter::Line> CellTypesetter::visibleLines(
    const QString &text, const TextMarks &marks, bool rightToLeft, bool &truncated) const
{
    // Rather a few characters too many than a second try.
    const qreal perCharacter = std::max(1.0, m_metrics.averageCharWidth() * 0.6);
    qsizetype take = qsizetype(m_style.maxLines * m_style.box.width() / perCharacter) + elisionReach;
    std::vector<Line> lines;
    qsizetype end = 0;
    for (;;) {
        qsizetype at = std::min(take, text.size());
        if (at < text.size() && text[at].isLowSurrogate())
            ++at;
        const bool cut = at < text.size();
        if (layOut(cut ? text.left(at) : text, marks, rightToLeft, cut, lines, end, truncated))
            return lines;
        take *= 2;
    }
}

CellText CellTypesetter::draw(const QString &source, const TextMarks &marks) const
{
    QString text = source;
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    CellText result;
    result.rightToLeft = text.isRightToLeft();
    const std::vector<Line> lines = visibleLines(text, marks, result.rightToLeft, result.truncated);

    QStringList shown;
    qreal height = 0;
    QRectF bounds;
    for (const Line &line : lines) {
        QString lineText = line.text;
        while (!lineText.isEmpty() && (lineText.back() == QChar::LineSeparator || lineText.back().isSpace()))
            lineText.chop(1);
        shown.append(lineText);
        height += line.height;
        for (const QGlyphRun &run : line.glyphs)
            bounds |= run.boundingRect();
        for (const CellText::Mark &mark : line.marks)
            bounds |= mark.rect;
    }
    result.shown = shown.join(QLatin1Char('\n'));
    if (bounds.isEmpty())
        return result;

    // Centred in height on a whole pixel, so that the glyphs stay sharp.
    const qreal dpr = m_style.devicePixelRatio;
    const qreal top = std::round((m_style.box.height() - height) / 2 * dpr) / dpr;
    // A little room around the lines for slanted and overhanging glyphs.
    bounds.translate(0, top);
    bounds.adjust(-3, -1, 3, 1);
    const QRect pixels = QRectF(bounds.topLeft() * dpr, bounds.size() * dpr).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-pixels.topLeft());
    painter.scale(dpr, dpr);
    for (const Line &line : lines) {
        for (const CellText::Mark &mark : line.marks) {
            const QRectF rect = mark.rect.translated(0, top);
            painter.fillRect(rect, mark.current ? m_style.currentMarkColor : m_style.markColor);
            result.marks.push_back({rect, mark.range, mark.current});
        }
    }
    painter.setPen(m_style.color);
    for (const Line &line : lines) {
        for (const QGlyphRun &run : line.glyphs)
            painter.drawGlyphRun(QPointF(0, top), run);
    }
    painter.end();
    image.setDevicePixelRatio(dpr);
    result.image = image;
    result.rect = QRectF(QPointF(pixels.topLeft()) / dpr, QSizeF(pixels.size()) / dpr);
    return result;
}

CellText drawCellText(const QString &text, const CellTextStyle &style, const TextMarks &marks)
{
    return CellTypesetter(style).draw(text, marks);
}

}  // namespace tessaly
