#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace tessaly {

// How a box of the grid draws a text: font, colour, the box's size, how
// many lines it takes, and the pixels per logical pixel of the screen.
struct CellTextStyle {
    QFont font;
    QColor color;
    QSizeF box;
    int maxLines = 1;
    qreal devicePixelRatio = 1;

    bool operator==(const CellTextStyle &other) const = default;
};

// A text drawn for a box: a picture of its glyphs, where the picture
// stands in the box, and what shows.
struct CellText {
    QImage image;  // null when no glyph shows
    QRectF rect;   // in logical pixels, from the box's top left
    bool truncated = false;
    QString shown;  // the lines as they show, '\n' between them
    bool rightToLeft = false;
};

// Lays texts out in a style's box and draws them: wrapped at word
// boundaries (inside a word where one word is too long), at most maxLines
// lines, the last ending in an ellipsis where text is left over; the lines
// centred in height, each standing at the side its text reads from. Only as
// much of a text is shaped as the lines can show, however long the text.
// What a style draws with (the ellipsis, the metrics) is worked out once.
// A pure function of the text and the style.
class CellTypesetter {
public:
    explicit CellTypesetter(const CellTextStyle &style);

    CellText draw(const QString &text) const;

    // One line as laid out: its glyphs, where it stands and what it holds.
    struct Line;

private:
    std::vector<Line> visibleLines(const QString &text, bool rightToLeft, bool &truncated) const;
    bool layOut(const QString &text, bool rightToLeft, bool cut, std::vector<Line> &lines, qsizetype &end,
        bool &truncated) const;
    QString withEllipsis(const QString &text) const;

    CellTextStyle m_style;
    QFontMetricsF m_metrics;
    QList<QGlyphRun> m_ellipsis;
    qreal m_ellipsisWidth = 0;
    qreal m_ellipsisAscent = 0;
};

// The same, once: a typesetter for the style drawing the one text.
CellText drawCellText(const QString &text, const CellTextStyle &style);

}  // namespace tessaly
