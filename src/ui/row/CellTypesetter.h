#pragma once

#include "translate/TextMatch.h"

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
// many lines it takes, the pixels per logical pixel of the screen, and the
// colours behind the parts of a text that are marked.
struct CellTextStyle {
    QFont font;
    QColor color;
    QSizeF box;
    int maxLines = 1;
    qreal devicePixelRatio = 1;
    QColor markColor = Qt::transparent;
    QColor currentMarkColor = Qt::transparent;

    bool operator==(const CellTextStyle &other) const = default;
};

// The parts of a text to mark (a search's matches), in UTF-16 code units of
// the text, and which of them is the current one (-1 for none).
struct TextMarks {
    std::vector<TextRange> ranges;
    int current = -1;

    friend bool operator==(const TextMarks &, const TextMarks &) = default;
};

// A text drawn for a box: a picture of its glyphs, where the picture
// stands in the box, and what shows.
struct CellText {
    // A mark drawn behind the glyphs of a range's characters, on one line:
    // a range that a line break or the direction of a script splits takes a
    // mark for each piece, and a range past what shows takes none.
    struct Mark {
        QRectF rect;  // in logical pixels, from the box's top left
        int range = 0;
        bool current = false;
    };

    QImage image;  // null when no glyph shows
    QRectF rect;   // in logical pixels, from the box's top left
    bool truncated = false;
    QString shown;  // the lines as they show, '\n' between them
    bool rightToLeft = false;
    std::vector<Mark> marks;
};

// Lays texts out in a style's box and draws them: wrapped at word
// boundaries (inside a word where one word is too long), at most maxLines
// lines, the last ending in an ellipsis where text is left over; the lines
// centred in height, each standing at the side its text reads from; the
// marked ranges with the mark colour behind their glyphs. Only as
// much of a text is shaped as the lines can show, however long the text.
// What a style draws with (the ellipsis, the metrics) is worked out once.
// A pure function of the text and the style.
class CellTypesetter {
public:
    explicit CellTypesetter(const CellTextStyle &style);

    CellText draw(const QString &text, const TextMarks &marks = {}) const;

    // One line as laid out: its glyphs, where it stands and what it holds.
    struct Line;

private:
    std::vector<Line> visibleLines(const QString &text, const TextMarks &marks, bool rightToLeft, bool &truncated) const;
    bool layOut(const QString &text, const TextMarks &marks, bool rightToLeft, bool cut, std::vector<Line> &lines,
        qsizetype &end, bool &truncated) const;
    QString withEllipsis(const QString &text) const;

    CellTextStyle m_style;
    QFontMetricsF m_metrics;
    QList<QGlyphRun> m_ellipsis;
    qreal m_ellipsisWidth = 0;
    qreal m_ellipsisAscent = 0;
};

// The same, once: a typesetter for the style drawing the one text.
CellText drawCellText(const QString &text, const CellTextStyle &style, const TextMarks &marks = {});

}  // namespace tessaly
