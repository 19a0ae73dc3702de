#pragma once

#include "CellText.h"

#include "state/GroupListModel.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaly {

class MyHomePageState;

// One string row of the group list, drawn by this one item: the band in
// the row's colour, the key cell with its delete button and the key on one
// line, then a text cell under each file column in view, a bar at its left
// and the text on at most two lines, or a muted "missing" where the file
// has none; the bar is orange where the text's placeholders differ from the
// first file's. It reads its row from the group list in one go and follows the
// list's changes and the grid's sideways offset itself; the texts it draws
// come from the window's cache, so a row costs what it shows. Texts not
// drawn before come within the frame's share of time for drawing; what
// does not fit shows in the next frames, so a row that a fast scroll only
// passes through costs little.
//
// A tap on the delete button deletes the string; a tap anywhere else on the
// band opens its edit sheet. Hovering a key or a text cut short names it
// whole in hoveredText, and a text's placeholder difference with it.
class StringRowItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaly::MyHomePageState *state READ state WRITE setState NOTIFY stateChanged)
    // The row of the group list this item shows.
    Q_PROPERTY(int row READ row WRITE setRow NOTIFY rowChanged)
    // The key's font, as a label of the theme has it; the texts take its family and size.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

    Q_PROPERTY(int groupIndex READ groupIndex NOTIFY contentChanged)
    Q_PROPERTY(QString stringKey READ stringKey NOTIFY contentChanged)
    Q_PROPERTY(QStringList stringPath READ stringPath NOTIFY contentChanged)
    Q_PROPERTY(QColor rowColor READ rowColor NOTIFY contentChanged)

    // For the tap feedback: a press on the band, and whether it began on the delete button.
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool deletePressed READ deletePressed NOTIFY pressedChanged)
    // The whole key or text that the pointer rests on when it shows cut
    // short, and where it stands; empty otherwise.
    Q_PROPERTY(QString hoveredText READ hoveredText NOTIFY hoverChanged)
    Q_PROPERTY(QRectF hoveredRect READ hoveredRect NOTIFY hoverChanged)
    // Whether the key and every text in view show; false while some wait for a later frame.
    Q_PROPERTY(bool textsShown READ textsShown NOTIFY textsShownChanged)

public:
    static constexpr qreal bandTop = 2.5;
    static constexpr qreal bandHeight = 40;
    static constexpr qreal deleteButtonSize = 40;
    static constexpr qreal barWidth = 5;
    static constexpr qreal textPadding = 9;

    explicit StringRowItem(QQuickItem *parent = nullptr);
    ~StringRowItem() override;

    MyHomePageState *state() const { return m_state; }
    void setState(MyHomePageState *state);
    int row() const { return m_row; }
    void setRow(int row);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);

    int groupIndex() const { return m_content ? m_content->groupIndex : -1; }
    QString stringKey() const { return m_content ? m_content->stringKey : QString(); }
    QStringList stringPath() const { return m_content ? m_content->stringPath : QStringList(); }
    QColor rowColor() const { return m_content ? m_content->rowColor : QColor(); }
    bool pressed() const { return m_press != Press::None; }
    bool deletePressed() const { return m_press == Press::Delete; }
    QString hoveredText() const { return m_hoveredText; }
    QRectF hoveredRect() const { return m_hoveredRect; }
    bool textsShown() const { return m_textsShown; }

    // Where the parts stand in the item, and what they show.
    Q_INVOKABLE QRectF deleteButtonRect() const;
    Q_INVOKABLE QRectF keyRect() const;
    // The cell of the file while it is in view, else an empty rect.
    Q_INVOKABLE QRectF cellRect(int file) const;
    // The file's text for the string, or null where it has none.
    Q_INVOKABLE QVariant cellText(int file) const;
    // How the file's placeholders differ from the first file's text, or empty.
    Q_INVOKABLE QString cellNote(int file) const;
    // The lines as they show, "\n" between them, and where their glyphs stand.
    Q_INVOKABLE QString shownKey() const;
    Q_INVOKABLE QString shownText(int file) const;
    Q_INVOKABLE QRectF keyTextRect() const;
    Q_INVOKABLE QRectF cellTextRect(int file) const;
    Q_INVOKABLE bool keyTruncated() const;
    Q_INVOKABLE bool cellTruncated(int file) const;

signals:
    void stateChanged();
    void rowChanged();
    void fontChanged();
    void textColorChanged();
    void contentChanged();
    void pressedChanged();
    void hoverChanged();
    void textsShownChanged();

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

    void connectState();
    // The row's content changed in the list: read at once, drawn at the next polish. Or the look of its cells changed.
    void contentDirty();
    void cellsDirty();
    // Other files came into view.
    void viewDirty();
    void drawPending() const;
    void fetchContent();
    void drawCells(Drawing drawing);
    // The cell drawn whole first, for what the row reports; or as it stands.
    const Cell *cellOf(int file) const;
    const Cell *shownCell(int file) const;
    QRectF cellBox(int file) const;
    qreal cellWidth() const;
    CellTextStyle textStyle(bool missing) const;
    CellTextStyle keyStyle() const;
    void setTextsShown(bool shown);
    void setPress(Press press);
    void updateHover();
    void setHover(const QString &text, const QRectF &rect);

    QPointer<MyHomePageState> m_state;
    QList<QMetaObject::Connection> m_connections;
    int m_row = -1;
    QFont m_font;
    QColor m_textColor;

    std::optional<GroupListModel::StringRowContent> m_content;
    bool m_cellsDirty = true;
    bool m_drawPending = true;
    CellTextCache *m_cache = nullptr;
    CellText m_key;
    bool m_keyDrawn = false;
    bool m_textsShown = false;
    std::vector<Cell> m_cells;

    Press m_press = Press::None;
    std::optional<QPointF> m_hoverPoint;
    QString m_hoveredText;
    QRectF m_hoveredRect;
};

}  // namespace tessaly
