#pragma once

#include "row/CellTextCache.h"

#include "state/list/StringRowContent.h"
#include "state/view/GridColumns.h"

#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

// One string row of the group list, drawn by this one item: the band in
// the row's colour, the key cell with its delete button and the key on one
// line, then a text cell under each file column in view, a bar at its left
// and the text on at most two lines, or a muted "missing" where the file
// has none; the bar takes the warning colour where the text's placeholders
// differ from the first file's; the search's matches are marked behind their
// glyphs, in the key too. The first file shown stands pinned beside the
// key; the others scroll with the grid. It shows what it is given: the row's
// content, the grid's columns and the colours, all bound from outside. The
// texts it draws come from the window's cache, so a row costs what it
// shows; texts not drawn before are drawn off the GUI thread and show in a
// later frame, so a row that a fast scroll only passes through costs little.
//
// A tap on the delete button asks for the string's deletion; a tap anywhere
// else on the band for its edit sheet. Hovering a key or a text cut short
// names it whole in hoveredText, and a text's placeholder difference with it.
class StringRowItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaly::StringRowContent content READ content WRITE setContent NOTIFY contentChanged)
    // The key's font, as a label of the theme has it; the texts take its family and size.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor keyCellColor READ keyCellColor WRITE setKeyCellColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor barColor READ barColor WRITE setBarColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor warningColor READ warningColor WRITE setWarningColor NOTIFY colorsChanged)
    // Behind the search's matches in the key and the texts, and behind the current one.
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor currentMarkColor READ currentMarkColor WRITE setCurrentMarkColor NOTIFY colorsChanged)
    // The grid's columns: where each stands, and which are in view.
    Q_PROPERTY(tessaly::GridColumns *columns READ columns WRITE setColumns NOTIFY columnsChanged)

    // For the tap feedback: a press on the band, and whether it began on the delete button.
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool deletePressed READ deletePressed NOTIFY pressedChanged)
    // Where the key or text that the pointer rests on stands when it shows
    // cut short (hoveredText); empty otherwise.
    Q_PROPERTY(QRectF hoveredRect READ hoveredRect NOTIFY hoverChanged)
    // The hovered text once the pointer has rested on it for tipDelay, for
    // the tooltip: rows that a scroll moves under a still pointer tell the
    // tooltip nothing, and one that shows starts afresh over another part.
    Q_PROPERTY(QString tipText READ tipText NOTIFY tipTextChanged)
    // What a screen reader hears of the row beside its key: what the source
    // says of the string, then the key and each text in view that shows cut
    // short, whole, a line each. Empty from a change of what the row shows
    // until it has stood for descriptionDelay: rows a scroll passes through
    // hand the QML engine no long strings to collect.
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)

public:
    static constexpr qreal bandTop = 2.5;
    static constexpr qreal bandHeight = 40;
    static constexpr qreal deleteButtonSize = 40;
    static constexpr qreal barWidth = 5;
    static constexpr qreal textPadding = 9;
    static constexpr int tipDelay = 600;  // ms
    static constexpr int descriptionDelay = 250;  // ms
    // The room a text keeps from its cell's right edge: as much as from the bar at its left.
    static constexpr qreal textEndPadding = textPadding - barWidth;
    // What the queries below take for the key rather than a file's cell.
    static constexpr int keyCell = -1;

    explicit StringRowItem(QQuickItem *parent = nullptr);
    ~StringRowItem() override;

    StringRowContent content() const { return m_content; }
    void setContent(const StringRowContent &content);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor keyCellColor() const { return m_keyCellColor; }
    void setKeyCellColor(const QColor &color);
    QColor barColor() const { return m_barColor; }
    void setBarColor(const QColor &color);
    QColor warningColor() const { return m_warningColor; }
    void setWarningColor(const QColor &color);
    QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor &color);
    QColor currentMarkColor() const { return m_currentMarkColor; }
    void setCurrentMarkColor(const QColor &color);
    GridColumns *columns() const { return m_columns; }
    void setColumns(GridColumns *columns);

    bool pressed() const { return m_press != Press::None; }
    bool deletePressed() const { return m_press == Press::Delete; }
    QRectF hoveredRect() const { return m_hoveredRect; }
    QString tipText() const { return m_tipText; }
    QString description() const { return m_description; }

    // What the row shows, for the tests' probe. The whole key or text that
    // the pointer rests on when it shows cut short; empty otherwise.
    QString hoveredText() const { return m_hoveredText; }
    // Whether the key and every text in view show; false while some wait for a later frame.
    bool textsShown() const { return m_textsShown; }
    // Where the parts stand in the item and what they show, for a file's
    // cell while it is in view (empty otherwise) or for the key (keyCell):
    // the cell's box, the lines as they show ("\n" between them), where
    // their glyphs stand, and whether the text shows cut short.
    QRectF deleteButtonRect() const;
    QRectF cellRect(int file) const;
    QString shownText(int file) const;
    QRectF textRect(int file) const;
    bool truncated(int file) const;
    // Where the search's marks stand in the item, for a file's cell in view or the key.
    QList<QRectF> markRects(int file) const;

signals:
    void contentChanged();
    void fontChanged();
    void colorsChanged();
    void columnsChanged();
    void pressedChanged();
    void hoverChanged();
    void tipTextChanged();
    void descriptionChanged();
    void deleteRequested();
    void editRequested();

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    enum class Press { None, Row, Delete };

    // A file's text cell as drawn; its text is empty until drawn.
    struct Cell {
        int file = -1;
        bool missing = false;
        bool drawn = false;
        CellText text;
    };
    // How the cells are drawn: now, whatever it takes, or as the frame's time allows.
    enum class Drawing { Now, InFrame };

    // The files drawn: the pinned one, then those scrolled into view.
    QList<int> filesInView() const;
    // What the cells show changed: drawn anew at the next polish. Or other files came into view.
    void cellsDirty();
    void viewDirty();
    void drawPending() const;
    void drawCells(Drawing drawing);
    // The cell drawn whole first, for what the row reports; or as it stands.
    const Cell *cellOf(int file) const;
    const Cell *shownCell(int file) const;
    QRectF cellBox(int file) const;
    QRectF keyRect() const;
    QString cellNote(int file) const;
    CellTextStyle textStyle(int file, bool missing) const;
    CellTextStyle keyStyle() const;
    // What the search marks in the key (keyCell) or a file's text.
    TextMarks marksOf(int file) const;
    void updateDescription();
    void setPress(Press press);
    void updateHover();
    void setHover(const QString &text, const QRectF &rect);

    StringRowContent m_content;
    QFont m_font;
    QColor m_textColor;
    QColor m_keyCellColor;
    QColor m_barColor;
    QColor m_warningColor;
    QColor m_markColor = Qt::transparent;
    QColor m_currentMarkColor = Qt::transparent;
    QPointer<GridColumns> m_columns;
    QList<QMetaObject::Connection> m_columnConnections;

    bool m_cellsDirty = true;
    bool m_drawPending = true;
    CellTextCache *m_cache = nullptr;
    CellText m_key;
    bool m_keyDrawn = false;
    bool m_textsShown = false;
    QString m_description;
    QString m_settledDescription;  // what the description becomes once the row stands
    QBasicTimer m_descriptionTimer;
    std::vector<Cell> m_cells;

    Press m_press = Press::None;
    std::optional<QPointF> m_hoverPoint;
    QString m_hoveredText;
    QRectF m_hoveredRect;
    QString m_tipText;
    QBasicTimer m_tipTimer;
};

}  // namespace tessaly
