/*
 * Draws one string row of the group list straight into the scene graph: a coloured band, a key
 * cell with a delete icon and the key text, then one cell per visible file, clipped at the key
 * cell and scrolled by the grid's offset. The row's content comes from the group list model;
 * changes go through contentDirty, cellsDirty and viewDirty, which mark work and ask for a polish.
 * updatePolish draws text pictures through a per-window CellTextCache as time allows, and
 * updatePaintNode turns the drawn key and cells into nodes. The getters that report shown text
 * finish any pending drawing first, so they agree with the next frame; presses open or delete the
 * string on release, and hover reports what a cut-short cell hides.
 */
#include "StringRowItem.h"

#include "state/GridColumns.h"
#include "state/Palette.h"
#include "state/MyHomePageState.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGGeometry>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// In logical pixels; the icon image is drawn at this size times the device pixel ratio.
constexpr qreal iconSize = 20;
constexpr qreal iconOpacity = 0.87;

// Rounds to the nearest device pixel: 10.3 at ratio 2 gives round(20.6) / 2 = 10.5.
qreal snapped(qreal value, qreal devicePixelRatio) { return std::round(value * devicePixelRatio) / devicePixelRatio; }

// The delete icon as the theme's icon buttons show it, for this screen's pixels.
QImage deleteIcon(qreal devicePixelRatio)
{
    // One image for every row, redrawn only when its pixel side changes: at ratio 1.5 the side is
    // 30, at 2 it is 40.
    static QImage icon;
    const int side = qRound(iconSize * devicePixelRatio);
    if (icon.isNull() || icon.width() != side) {
        // Reading the SVG at the pixel size renders it sharp for this screen instead of scaling a
        // bitmap.
        QImageReader reader(QStringLiteral(":/qt/qml/Tessaly/icons/delete.svg"));
        reader.setScaledSize(QSize(side, side));
        const QImage drawn = reader.read();
        // The icon is painted into a transparent premultiplied image at the reduced opacity, which
        // fades every pixel of it at once.
        QImage faded(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(iconOpacity);
        painter.drawImage(0, 0, drawn);
        painter.end();
        // With the ratio set, the 40-pixel image at ratio 2 still counts as 20 logical pixels.
        faded.setDevicePixelRatio(devicePixelRatio);
        icon = faded;
    }
    return icon;
}

// A picture in the scene graph; its texture is made anew only when the
// image it shows is another.
class PictureNode : public QSGNode {
public:
    // The texture belongs to this node, not to the image node, so it is deleted here.
    ~PictureNode() override { delete m_texture; }

    // A null image takes the picture away; otherwise a texture is made only for a new image, and
    // the rectangle is set on every call so a moved cell just moves.
    void show(QQuickWindow *window, const QImage &image, const QRectF &rect)
    {
        if (image.isNull()) {
            clear();
            return;
        }
        // Equal cache keys mean the same image data, so the existing texture is kept.
        if (!m_node || image.cacheKey() != m_imageKey) {
            QSGTexture *texture = window->createTextureFromImage(image,
                QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel)
                    | QQuickWindow::TextureCanUseAtlas);
            const bool added = !m_node;
            if (added) {
                m_node = window->createImageNode();
                // The pictures are drawn at the screen's pixel ratio, so nearest filtering keeps
                // their pixels one to one.
                m_node->setFiltering(QSGTexture::Nearest);
            }
            // The new texture is set before the old one is deleted, so the image node never points
            // at a freed texture.
            m_node->setTexture(texture);
            delete m_texture;
            m_texture = texture;
            m_imageKey = image.cacheKey();
            // A node joins a tree already shown only whole: the software renderer reads its texture at once.
            if (added) {
                m_node->setRect(rect);
                appendChildNode(m_node);
            }
        }
        m_node->setRect(rect);
    }

private:
    // Drops both node and texture; the next show builds them anew.
    void clear()
    {
        if (!m_node)
            return;
        removeChildNode(m_node);
        delete m_node;
        m_node = nullptr;
        delete m_texture;
        m_texture = nullptr;
    }

    QSGImageNode *m_node = nullptr;
    QSGTexture *m_texture = nullptr;
    // Only meaningful while m_node exists; show compares against it only then.
    qint64 m_imageKey = 0;
};

// One file's cell: the column bar and its text picture, drawn in that order.
class CellNode : public QSGNode {
public:
    explicit CellNode(QQuickWindow *window)
        : bar(window->createRectangleNode())
        , text(new PictureNode)
    {
        appendChildNode(bar);
        appendChildNode(text);
    }

    QSGRectangleNode *bar;
    PictureNode *text;
};

// The row: band, key cell, icon and key, then the file cells, clipped to
// the right of the key cell and shifted by the grid's offset together.
class RowNode : public QSGNode {
public:
    // Children are drawn in the order they are appended, so the band lies under the key cell, icon
    // and key, and the cells under the clip come last.
    explicit RowNode(QQuickWindow *window)
        : band(window->createRectangleNode())
        , keyCell(window->createRectangleNode())
        , icon(new PictureNode)
        , key(new PictureNode)
        , clip(new QSGClipNode)
        , shift(new QSGTransformNode)
        , m_clipGeometry(QSGGeometry::defaultAttributes_Point2D(), 4)
    {
        // A rectangular clip lets the renderer clip by a scissor; the clip node reads its
        // rectangle from the geometry kept in this node.
        clip->setIsRectangular(true);
        clip->setGeometry(&m_clipGeometry);
        for (QSGNode *child : {static_cast<QSGNode *>(band), static_cast<QSGNode *>(keyCell),
                 static_cast<QSGNode *>(icon), static_cast<QSGNode *>(key), static_cast<QSGNode *>(clip)})
            appendChildNode(child);
        clip->appendChildNode(shift);
    }

    // Leaves an unchanged clip alone so that no geometry is marked dirty on every frame.
    void setClipRect(const QRectF &rect)
    {
        if (rect == clip->clipRect())
            return;
        clip->setClipRect(rect);
        QSGGeometry::updateRectGeometry(&m_clipGeometry, rect);
        clip->markDirty(QSGNode::DirtyGeometry);
    }

    // Trims or grows the cell nodes at the end only; node i serves whatever file m_cells[i] holds,
    // and keeps its texture while that image stays the same.
    void setCellCount(QQuickWindow *window, std::size_t count)
    {
        while (cells.size() > count) {
            shift->removeChildNode(cells.back());
            delete cells.back();
            cells.pop_back();
        }
        while (cells.size() < count) {
            cells.push_back(new CellNode(window));
            shift->appendChildNode(cells.back());
        }
    }

    QSGRectangleNode *band;
    QSGRectangleNode *keyCell;
    PictureNode *icon;
    PictureNode *key;
    QSGClipNode *clip;
    QSGTransformNode *shift;
    std::vector<CellNode *> cells;

private:
    // Lives here because the clip node holds only a pointer to it.
    QSGGeometry m_clipGeometry;
};

}  // namespace

StringRowItem::StringRowItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without ItemHasContents updatePaintNode is never called; hover events feed the hover text.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

StringRowItem::~StringRowItem() = default;

// A new state brings other models, so the connections are remade before the content is read again.
void StringRowItem::setState(MyHomePageState *state)
{
    if (state == m_state)
        return;
    m_state = state;
    connectState();
    contentDirty();
    emit stateChanged();
}

void StringRowItem::setRow(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    contentDirty();
    emit rowChanged();
}

// A font change alters the pictures but not the content, so only the cells are redrawn.
void StringRowItem::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    cellsDirty();
    emit fontChanged();
}

void StringRowItem::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    cellsDirty();
    emit textColorChanged();
}

void StringRowItem::connectState()
{
    // Dropping the old connections first keeps a previous state's signals from reaching this item.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (!m_state)
        return;
    const GroupListModel *rows = m_state->groupList();
    const GridColumns *grid = m_state->gridColumns();
    m_connections = {
        connect(rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                // Only roles that change what the row draws count; an empty role list means every
                // role changed.
                static const QList<int> shown{GroupListModel::StringKeyRole, GroupListModel::StringPathRole,
                    GroupListModel::CellsRole, GroupListModel::CellNotesRole, GroupListModel::RowColorRole};
                const bool touched = roles.isEmpty()
                    || std::any_of(roles.begin(), roles.end(), [](int role) { return shown.contains(role); });
                if (touched && m_row >= first.row() && m_row <= last.row())
                    contentDirty();
            }),
        connect(rows, &QAbstractItemModel::modelReset, this, &StringRowItem::contentDirty),
        // A step of the offset moves the cells; a new column in view draws one.
        connect(grid, &GridColumns::offsetChanged, this, [this] {
            // A step of the offset changes only the shift matrix in updatePaintNode, so no text is
            // drawn again.
            update();
            updateHover();
        }),
        connect(grid, &GridColumns::firstVisibleFileChanged, this, &StringRowItem::viewDirty),
        connect(grid, &GridColumns::layoutChanged, this, &StringRowItem::cellsDirty),
        connect(m_state, &MyHomePageState::darkModeChanged, this, [this] { update(); }),
    };
}

void StringRowItem::contentDirty()
{
    // Each step includes the next: new content redraws the cells, and redrawn cells need a new
    // view.
    fetchContent();
    cellsDirty();
}

void StringRowItem::cellsDirty()
{
    // Marks every picture stale; drawCells clears them on its next run.
    m_cellsDirty = true;
    viewDirty();
}

void StringRowItem::viewDirty()
{
    m_drawPending = true;
    // Texts count as not shown until drawing has caught up, and the polish does the drawing.
    setTextsShown(false);
    polish();
}

// Drawing here runs synchronously, so a getter reports what the next frame will show.
void StringRowItem::drawPending() const
{
    // What is asked for is what the next frame shows.
    if (m_drawPending && m_state && window())
        const_cast<StringRowItem *>(this)->drawCells(Drawing::Now);
}

qreal StringRowItem::cellWidth() const { return m_state ? m_state->gridColumns()->cellWidth() : 0; }

void StringRowItem::fetchContent()
{
    // No state, or a row the model has no string for, leaves no content, and nothing is drawn.
    auto content = m_state ? m_state->groupList()->stringRow(m_row) : std::nullopt;
    m_content = std::move(content);
    emit contentChanged();
}

CellTextStyle StringRowItem::textStyle(bool missing) const
{
    QFont font;
    font.setFamily(m_font.family());
    // A font given in points has no pixel size; 14 pixels are used then.
    font.setPixelSize(m_font.pixelSize() > 0 ? m_font.pixelSize() : 14);
    font.setItalic(missing);
    // The mark is muted; texts keep the key's colour.
    QColor color = m_textColor;
    if (missing)
        color.setAlphaF(color.alphaF() * 0.4f);
    return {font, color, QSizeF(cellWidth() - textPadding, bandHeight), 2, window()->effectiveDevicePixelRatio()};
}

CellTextStyle StringRowItem::keyStyle() const
{
    QFont font = m_font;
    font.setBold(true);
    font.setItalic(true);
    // The key's room excludes the delete button and never goes below zero.
    return {font, m_textColor, QSizeF(std::max(0.0, cellWidth() - deleteButtonSize), bandHeight), 1,
        window()->effectiveDevicePixelRatio()};
}

void StringRowItem::drawCells(Drawing drawing)
{
    // The cache is per window, so it is fetched lazily and dropped on a scene change.
    if (!m_cache)
        m_cache = CellTextCache::of(window());
    if (m_cellsDirty) {
        m_cellsDirty = false;
        m_key = {};
        m_keyDrawn = false;
        m_cells.clear();
    }
    m_drawPending = false;
    // With no content or no width nothing can be drawn; all pictures are dropped and the row
    // counts as shown.
    if (!m_content || cellWidth() <= 0) {
        m_key = {};
        m_keyDrawn = false;
        m_cells.clear();
        setTextsShown(true);
        return;
    }
    const auto draw = [this, drawing](const QString &text, const CellTextStyle &style) -> std::optional<CellText> {
        if (drawing == Drawing::Now)
            return m_cache->text(text, style);
        // A frame has a limited drawing budget; when it is spent the text is not drawn and
        // m_drawPending stays set for the next polish.
        std::optional<CellText> drawn = m_cache->textInFrame(text, style);
        m_drawPending = m_drawPending || !drawn;
        return drawn;
    };
    if (!m_keyDrawn) {
        // The key is drawn once and kept until the cells are marked dirty.
        if (std::optional<CellText> key = draw(m_content->stringKey, keyStyle())) {
            m_key = std::move(*key);
            m_keyDrawn = true;
        }
    }
    const GridColumns *grid = m_state->gridColumns();
    const int first = grid->firstVisibleFile();
    // Only the slots in view are drawn: first 3 with 4 slots and 5 files gives files 3 and 4.
    const int end = std::min(first + grid->slotCount(), int(m_content->cells.size()));
    std::vector<Cell> cells;
    cells.reserve(std::size_t(std::max(0, end - first)));
    const CellTextStyle present = textStyle(false);
    const CellTextStyle missing = textStyle(true);
    for (int file = first; file < end; ++file) {
        // Cells already drawn are reused, so scrolling a column into view draws only the new one.
        const Cell *known = shownCell(file);
        if (known && known->drawn) {
            cells.push_back(*known);
            continue;
        }
        const QVariant &text = m_content->cells[file];
        const bool isMissing = text.isNull();
        std::optional<CellText> drawn
            = isMissing ? draw(QStringLiteral("missing"), missing) : draw(text.toString(), present);
        // An undrawn cell is kept with drawn false, so the next pass tries it again.
        cells.push_back({file, isMissing, drawn.has_value(), drawn.value_or(CellText())});
    }
    m_cells = std::move(cells);
    // Texts are reported shown only when nothing is left to draw.
    setTextsShown(!m_drawPending);
}

void StringRowItem::setTextsShown(bool shown)
{
    if (shown == m_textsShown)
        return;
    m_textsShown = shown;
    emit textsShownChanged();
}

void StringRowItem::updatePolish()
{
    // An invisible row does no work; the polish asked for when it becomes visible catches up.
    if (!m_state || !window() || !isVisible())
        return;
    if (m_drawPending) {
        drawCells(Drawing::InFrame);
        if (m_drawPending)
            m_cache->polishNextFrame(this);
    }
    updateHover();
    update();
}

const StringRowItem::Cell *StringRowItem::cellOf(int file) const
{
    // Unlike shownCell, this finishes pending drawing first, so it is for callers outside the
    // drawing itself.
    drawPending();
    return shownCell(file);
}

const StringRowItem::Cell *StringRowItem::shownCell(int file) const
{
    const auto found = std::find_if(m_cells.begin(), m_cells.end(), [file](const Cell &cell) { return cell.file == file; });
    return found != m_cells.end() ? &*found : nullptr;
}

QSGNode *StringRowItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Returning no node removes the row's drawing altogether.
    if (!m_content || !m_state) {
        delete oldNode;
        return nullptr;
    }
    QQuickWindow *view = window();
    auto *node = static_cast<RowNode *>(oldNode);
    if (!node)
        node = new RowNode(view);
    const qreal dpr = view->effectiveDevicePixelRatio();
    const qreal cell = cellWidth();
    node->band->setRect(QRectF(0, bandTop, width(), bandHeight));
    node->band->setColor(m_content->rowColor);
    node->keyCell->setRect(QRectF(0, bandTop, cell, bandHeight));
    node->keyCell->setColor(m_state->accent200());
    const qreal iconInset = (deleteButtonSize - iconSize) / 2;
    node->icon->show(view, deleteIcon(dpr), QRectF(iconInset, snapped(bandTop + iconInset, dpr), iconSize, iconSize));
    // The texts' pictures stand on whole pixels; the band's half pixel is rounded down, as a label centred in it shows.
    const qreal textTop = std::floor(bandTop * dpr) / dpr;
    node->key->show(view, m_key.image, m_key.rect.translated(deleteButtonSize, textTop));

    // The clip starts at the key cell's right edge, so scrolled cells never cover the key.
    node->setClipRect(QRectF(cell, bandTop, std::max(0.0, width() - cell), bandHeight));
    QMatrix4x4 shift;
    // Inside the shift a cell sits at file times the cell width, so with width 100 and offset 250
    // file 3 shows at 100 + 300 - 250 = 150, as cellBox gives.
    shift.translate(float(snapped(cell - m_state->gridColumns()->offset(), dpr)), 0);
    node->shift->setMatrix(shift);
    // Makes the cell nodes match m_cells one to one before they are filled in order.
    node->setCellCount(view, m_cells.size());
    const QColor barColor = m_state->columnBarColor();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const Cell &drawn = m_cells[i];
        CellNode *cellNode = node->cells[i];
        const qreal x = snapped(drawn.file * cell, dpr);
        cellNode->bar->setRect(QRectF(x, bandTop, barWidth, bandHeight));
        // A text whose placeholders differ from the first file's is marked at its bar.
        cellNode->bar->setColor(cellNote(drawn.file).isEmpty() ? barColor : QColor(palette::color(palette::orange)));
        cellNode->text->show(view, drawn.text.image, drawn.text.rect.translated(x + textPadding, textTop));
    }
    return node;
}

void StringRowItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The band spans the item's width, so a new size needs a new paint.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void StringRowItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        // A new window may have another cache and pixel ratio, so every picture is drawn anew.
        m_cache = nullptr;
        cellsDirty();
    } else if (change == ItemVisibleHasChanged) {
        // A row the list lets go of keeps no press and no hover.
        if (!value.boolValue) {
            setPress(Press::None);
            m_hoverPoint.reset();
            updateHover();
        }
        // Visibility changes are caught up by a polish, since updatePolish does nothing while
        // hidden.
        polish();
    }
}

QRectF StringRowItem::deleteButtonRect() const { return {0, bandTop, deleteButtonSize, bandHeight}; }

QRectF StringRowItem::keyRect() const
{
    return {deleteButtonSize, bandTop, std::max(0.0, cellWidth() - deleteButtonSize), bandHeight};
}

// Empty when the file's cell is not shown in this row.
QRectF StringRowItem::cellRect(int file) const { return cellOf(file) ? cellBox(file) : QRectF(); }

QRectF StringRowItem::cellBox(int file) const
{
    const qreal cell = cellWidth();
    // The same position updatePaintNode gives the cell, in item coordinates.
    return {cell + file * cell - m_state->gridColumns()->offset(), bandTop, cell, bandHeight};
}

QVariant StringRowItem::cellText(int file) const
{
    // Out-of-range and missing cells give QML a null rather than an empty string.
    if (!m_content || file < 0 || file >= m_content->cells.size() || m_content->cells[file].isNull())
        return QVariant::fromValue(nullptr);
    return m_content->cells[file];
}

QString StringRowItem::cellNote(int file) const
{
    if (!m_content || file < 0 || file >= m_content->cellNotes.size())
        return {};
    return m_content->cellNotes[file].toString();
}

QString StringRowItem::shownKey() const
{
    drawPending();
    return m_key.shown;
}

QString StringRowItem::shownText(int file) const
{
    const Cell *cell = cellOf(file);
    return cell ? cell->text.shown : QString();
}

QRectF StringRowItem::keyTextRect() const
{
    drawPending();
    return m_key.rect.translated(deleteButtonSize, bandTop);
}

QRectF StringRowItem::cellTextRect(int file) const
{
    const Cell *cell = cellOf(file);
    if (!cell)
        return {};
    const QRectF box = cellRect(file);
    return cell->text.rect.translated(box.x() + textPadding, box.y());
}

bool StringRowItem::keyTruncated() const
{
    drawPending();
    return m_key.truncated;
}

bool StringRowItem::cellTruncated(int file) const
{
    const Cell *cell = cellOf(file);
    return cell && cell->text.truncated;
}

void StringRowItem::setPress(Press press)
{
    if (press == m_press)
        return;
    m_press = press;
    emit pressedChanged();
}

void StringRowItem::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // A press outside the band is ignored so items beneath it get it; an accepted press grabs the
    // mouse.
    if (!m_content || at.y() < bandTop || at.y() >= bandTop + bandHeight) {
        event->ignore();
        return;
    }
    setPress(deleteButtonRect().contains(at) ? Press::Delete : Press::Row);
}

void StringRowItem::mouseReleaseEvent(QMouseEvent *event)
{
    const Press press = m_press;
    setPress(Press::None);
    // Like a button, a release counts only inside the pressed target: the delete button for a
    // delete, the whole band for the row.
    const QRectF target = press == Press::Delete ? deleteButtonRect() : QRectF(0, bandTop, width(), bandHeight);
    if (press == Press::None || !m_content || !m_state || !target.contains(event->position()))
        return;
    // Deleting takes the row out of the list, which may let this item go: the call comes last.
    const int group = m_content->groupIndex;
    // The group, path and state are copied first because the call may let this item and its
    // content go.
    const QStringList path = m_content->stringPath;
    MyHomePageState *state = m_state;
    if (press == Press::Delete)
        state->deleteString(group, path);
    else
        state->editString(group, path);
}

// Losing the grab ends the press, so a later release cannot act on it.
void StringRowItem::mouseUngrabEvent() { setPress(Press::None); }

void StringRowItem::hoverEnterEvent(QHoverEvent *event)
{
    m_hoverPoint = event->position();
    updateHover();
}

void StringRowItem::hoverMoveEvent(QHoverEvent *event)
{
    m_hoverPoint = event->position();
    updateHover();
}

void StringRowItem::hoverLeaveEvent(QHoverEvent *)
{
    m_hoverPoint.reset();
    updateHover();
}

void StringRowItem::updateHover()
{
    if (!m_hoverPoint || !m_content || !isVisible()) {
        setHover({}, {});
        return;
    }
    const QPointF at = *m_hoverPoint;
    if (keyRect().contains(at)) {
        // The key's full text is offered only when it is cut short.
        setHover(m_key.truncated ? m_content->stringKey : QString(), keyRect());
        return;
    }
    // Only what shows: the hover draws nothing itself.
    const int file = at.x() >= cellWidth() ? m_state->gridColumns()->fileAt(at.x() - cellWidth()) : -1;
    const Cell *cell = shownCell(file);
    // Only a drawn, present cell whose box holds the point shows a hover, as the hover draws
    // nothing itself.
    if (!cell || !cell->drawn || cell->missing || !cellBox(file).contains(at)) {
        setHover({}, {});
        return;
    }
    // A text cut short shows whole; a placeholder difference is named under it.
    QStringList lines;
    if (cell->text.truncated)
        lines.append(m_content->cells[file].toString());
    if (const QString note = cellNote(file); !note.isEmpty())
        lines.append(note);
    setHover(lines.join(QLatin1Char('\n')), cellBox(file));
}

void StringRowItem::setHover(const QString &text, const QRectF &rect)
{
    // An empty text carries no rectangle, so hoverChanged is emitted only when what shows really
    // changes.
    const QRectF shownRect = text.isEmpty() ? QRectF() : rect;
    if (text == m_hoveredText && shownRect == m_hoveredRect)
        return;
    m_hoveredText = text;
    m_hoveredRect = shownRect;
    emit hoverChanged();
}

}  // namespace tessaly
