/*
 * A Qt Quick item that draws one string row of the grid: delete icon, key cell and one cell per
 * file in view. Each text is drawn to an image through a cache shared per window. Setters that
 * change what a text looks like call cellsDirty; those that only change a fill call update. Both
 * paths schedule a polish, where drawCells draws what the frame allows and asks for further
 * polishes until the rest is drawn. updatePaintNode lays the images into a RowNode tree, and
 * queries such as shownText finish pending drawing first. Presses become delete or edit requests,
 * and hovering builds tip and description texts that appear after a delay.
 */
#include "StringRowItem.h"

#include "row/RowIcons.h"
#include "row/RowNodes.h"

#include <QQuickWindow>
#include <QTimerEvent>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// Rounds to the nearest device pixel: at ratio 2, the value 10.3 becomes 21 / 2 = 10.5.
qreal snapped(qreal value, qreal devicePixelRatio) { return std::round(value * devicePixelRatio) / devicePixelRatio; }

}  // namespace

StringRowItem::StringRowItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

StringRowItem::~StringRowItem() = default;

void StringRowItem::setContent(const StringRowContent &content)
{
    if (content == m_content)
        return;
    m_content = content;
    cellsDirty();
    emit contentChanged();
}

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
    // The texts are drawn in it.
    cellsDirty();
    emit colorsChanged();
}

// The key cell, bar and warning colours only fill rectangles, so a repaint is enough and the texts
// are not drawn again.
void StringRowItem::setKeyCellColor(const QColor &color)
{
    if (color == m_keyCellColor)
        return;
    m_keyCellColor = color;
    update();
    emit colorsChanged();
}

void StringRowItem::setBarColor(const QColor &color)
{
    if (color == m_barColor)
        return;
    m_barColor = color;
    update();
    emit colorsChanged();
}

void StringRowItem::setWarningColor(const QColor &color)
{
    if (color == m_warningColor)
        return;
    m_warningColor = color;
    update();
    emit colorsChanged();
}

void StringRowItem::setMarkColor(const QColor &color)
{
    if (color == m_markColor)
        return;
    m_markColor = color;
    cellsDirty();
    emit colorsChanged();
}

void StringRowItem::setCurrentMarkColor(const QColor &color)
{
    if (color == m_currentMarkColor)
        return;
    m_currentMarkColor = color;
    cellsDirty();
    emit colorsChanged();
}

// The old model's connections are cut first, so its signals no longer reach this item.
void StringRowItem::setColumns(GridColumns *columns)
{
    if (columns == m_columns)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_columnConnections))
        disconnect(connection);
    m_columnConnections.clear();
    m_columns = columns;
    if (m_columns) {
        m_columnConnections = {
            // Widths change what a cell's text shows; a step of the offset only moves the cells.
            connect(m_columns, &GridColumns::layoutChanged, this, &StringRowItem::cellsDirty),
            connect(m_columns, &GridColumns::offsetChanged, this, [this] {
                update();
                updateHover();
            }),
            connect(m_columns, &GridColumns::visibleFilesChanged, this, &StringRowItem::viewDirty),
        };
    }
    cellsDirty();
    emit columnsChanged();
}

// The first shown file always leads, followed by the visible files. For example, shownFiles
// [2,4,6] with visibleFiles [6] gives [2,6].
QList<int> StringRowItem::filesInView() const
{
    if (!m_columns || m_columns->shownFiles().isEmpty())
        return {};
    return QList<int>{m_columns->shownFiles().constFirst()} + m_columns->visibleFiles();
}

// Drawn texts are discarded at the next drawCells, not here, so paint and queries keep the old
// ones until then. viewDirty alone keeps them and only rechecks which files show.
void StringRowItem::cellsDirty()
{
    m_cellsDirty = true;
    viewDirty();
}

void StringRowItem::viewDirty()
{
    m_drawPending = true;
    // This stays false until a draw leaves nothing pending.
    m_textsShown = false;
    polish();
}

// Lets const queries draw whatever is pending at once, so they answer for the coming frame.
void StringRowItem::drawPending() const
{
    // What is asked for is what the next frame shows.
    if (m_drawPending && window())
        const_cast<StringRowItem *>(this)->drawCells(Drawing::Now);
}

CellTextStyle StringRowItem::textStyle(int file, bool missing) const
{
    QFont font;
    font.setFamily(m_font.family());
    // A font sized in points has no pixel size, so the text falls back to 14 pixels.
    font.setPixelSize(m_font.pixelSize() > 0 ? m_font.pixelSize() : 14);
    font.setItalic(missing);
    // The mark is muted; texts keep the key's colour.
    QColor color = m_textColor;
    if (missing)
        color.setAlphaF(color.alphaF() * 0.4f);
    // The box is the column's width minus both paddings, two lines high. The key's box below has
    // one line and the width left after the delete button, clamped to zero.
    return {font, color, QSizeF(m_columns->width(file) - textPadding - textEndPadding, bandHeight), 2,
        window()->effectiveDevicePixelRatio(), m_markColor, m_currentMarkColor};
}

CellTextStyle StringRowItem::keyStyle() const
{
    QFont font = m_font;
    font.setBold(true);
    font.setItalic(true);
    return {font, m_textColor, QSizeF(std::max(0.0, m_columns->keyWidth() - deleteButtonSize), bandHeight), 1,
        window()->effectiveDevicePixelRatio(), m_markColor, m_currentMarkColor};
}

TextMarks StringRowItem::marksOf(int file) const
{
    const RowMarks &marks = m_content.marks;
    // Only the current cell carries the current occurrence; the key and every other cell get -1.
    const int current = marks.currentCell == file ? marks.currentOccurrence : -1;
    if (file == keyCell)
        return {marks.key, current};
    // A file past the marks' list gets no marks.
    if (file < 0 || std::size_t(file) >= marks.cells.size())
        return {};
    return {marks.cells[std::size_t(file)], current};
}

void StringRowItem::drawCells(Drawing drawing)
{
    // The cache belongs to the window, so it is looked up on first use and reset on a scene
    // change.
    if (!m_cache)
        m_cache = CellTextCache::of(window());
    if (m_cellsDirty) {
        m_cellsDirty = false;
        m_key = {};
        m_keyDrawn = false;
        m_cells.clear();
    }
    m_drawPending = false;
    // With no content, no columns or no key width, nothing is drawn. Texts count as shown because
    // nothing is waiting.
    if (!m_content.valid() || !m_columns || m_columns->keyWidth() <= 0) {
        m_key = {};
        m_keyDrawn = false;
        m_cells.clear();
        m_textsShown = true;
        updateDescription();
        return;
    }
    // Drawing::Now always draws. Drawing::InFrame may return nothing, which keeps the draw pending
    // for a later polish.
    const auto draw = [this, drawing](const QString &text, const CellTextStyle &style,
                          const TextMarks &marks = {}) -> std::optional<CellText> {
        if (drawing == Drawing::Now)
            return m_cache->text(text, style, marks);
        std::optional<CellText> drawn = m_cache->textInFrame(text, style, marks);
        m_drawPending = m_drawPending || !drawn;
        return drawn;
    };
    if (!m_keyDrawn) {
        // The key is drawn once after each reset, and tried again on later passes until it
        // succeeds.
        if (std::optional<CellText> key = draw(m_content.stringKey, keyStyle(), marksOf(keyCell))) {
            m_key = std::move(*key);
            m_keyDrawn = true;
        }
    }
    const QList<int> files = filesInView();
    std::vector<Cell> cells;
    cells.reserve(std::size_t(files.size()));
    for (const int file : files) {
        if (file >= m_content.cells.size())
            continue;
        const Cell *known = shownCell(file);
        // Cells already drawn are kept, so a scroll draws only the files newly in view.
        if (known && known->drawn) {
            cells.push_back(*known);
            continue;
        }
        // A text the content does not hold yet comes with the content that reads its column.
        if (!m_content.holdsCell(file)) {
            m_drawPending = true;
            // A placeholder entry keeps the file's place undrawn until its text arrives.
            cells.push_back({file, false, false, {}});
            continue;
        }
        const QVariant &text = m_content.cells[file];
        // A null value marks a missing text. It is drawn as the word "missing" in italic at 40%
        // alpha, with no marks.
        const bool isMissing = text.isNull();
        std::optional<CellText> drawn = isMissing ? draw(tr("missing"), textStyle(file, true))
                                                  : draw(text.toString(), textStyle(file, false), marksOf(file));
        // An undrawn cell is kept with drawn false, so the next pass draws it.
        cells.push_back({file, isMissing, drawn.has_value(), drawn.value_or(CellText())});
    }
    m_cells = std::move(cells);
    m_textsShown = !m_drawPending;
    updateDescription();
}

// The description is the context plus the full text of the key and of every drawn cell cut short.
// It is published only after descriptionDelay without change, and a change clears the published
// text at once.
void StringRowItem::updateDescription()
{
    QStringList lines;
    if (!m_content.context.isEmpty())
        lines.append(m_content.context);
    if (m_keyDrawn && m_key.truncated)
        lines.append(m_content.stringKey);
    for (const Cell &cell : m_cells) {
        if (cell.drawn && !cell.missing && cell.text.truncated)
            lines.append(m_content.cells[cell.file].toString());
    }
    QString description = lines.join(QLatin1Char('\n'));
    // Nothing happens when this text is already published or already waiting on the timer.
    if (description == m_settledDescription && (description == m_description || m_descriptionTimer.isActive()))
        return;
    m_settledDescription = std::move(description);
    if (!m_description.isEmpty()) {
        m_description.clear();
        emit descriptionChanged();
    }
    if (m_settledDescription.isEmpty())
        m_descriptionTimer.stop();
    else
        m_descriptionTimer.start(descriptionDelay, this);
}

// Without a window or while hidden nothing is drawn, and the work stays pending; a change of
// visibility polishes again.
void StringRowItem::updatePolish()
{
    if (!window() || !isVisible())
        return;
    if (m_drawPending) {
        drawCells(Drawing::InFrame);
        // Whatever is still undrawn asks the cache to polish this item in the next frame.
        if (m_drawPending)
            m_cache->polishNextFrame(this);
    }
    updateHover();
    update();
}

// Unlike shownCell, this first draws anything pending, so it reflects what the coming frame shows.
const StringRowItem::Cell *StringRowItem::cellOf(int file) const
{
    drawPending();
    return shownCell(file);
}

const StringRowItem::Cell *StringRowItem::shownCell(int file) const
{
    const auto found = std::find_if(m_cells.begin(), m_cells.end(), [file](const Cell &cell) { return cell.file == file; });
    return found != m_cells.end() ? &*found : nullptr;
}

// Builds or updates the RowNode tree from the drawn texts; without content or columns, the tree is
// removed.
QSGNode *StringRowItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!m_content.valid() || !m_columns) {
        delete oldNode;
        return nullptr;
    }
    QQuickWindow *view = window();
    auto *node = static_cast<RowNode *>(oldNode);
    if (!node)
        node = new RowNode(view);
    const qreal dpr = view->effectiveDevicePixelRatio();
    const qreal keyWidth = m_columns->keyWidth();
    const qreal pinnedWidth = m_columns->pinnedWidth();
    node->band->setRect(QRectF(0, bandTop, width(), bandHeight));
    node->band->setColor(m_content.rowColor);
    node->keyCell->setRect(QRectF(0, bandTop, keyWidth, bandHeight));
    node->keyCell->setColor(m_keyCellColor);
    // The icon is centred in the delete button's square, inset by half the difference of the two
    // sides.
    const qreal iconInset = (deleteButtonSize - rowIconSize) / 2;
    node->icon->show(view, deleteIcon(dpr),
        QRectF(iconInset, snapped(bandTop + iconInset, dpr), rowIconSize, rowIconSize));
    // The texts' pictures stand on whole pixels; the band's half pixel is rounded down, as a label centred in it shows.
    const qreal textTop = std::floor(bandTop * dpr) / dpr;
    node->key->show(view, m_key.image, m_key.rect.translated(deleteButtonSize, textTop));

    // The scrolled cells stand in the shift at their place among the scrolling
    // columns, so that a step of the offset moves the shift alone.
    node->setClipRect(QRectF(pinnedWidth, bandTop, std::max(0.0, width() - pinnedWidth), bandHeight));
    // The shift moves every scrolling cell by the negative offset, snapped to device pixels.
    const qreal offset = m_columns->offset();
    QMatrix4x4 shift;
    shift.translate(float(snapped(-offset, dpr)), 0);
    node->shift->setMatrix(shift);
    // The first cell is pinned when its column does not scroll sideways. It then takes the pinned
    // node and no offset, and the rest fill the cell nodes in order.
    const bool pinned = !m_cells.empty() && !m_columns->scrollsSideways(m_cells.front().file);
    node->setPinnedCell(view, pinned);
    node->setCellCount(view, m_cells.size() - (pinned ? 1 : 0));
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const Cell &drawn = m_cells[i];
        CellNode *cellNode = pinned ? (i == 0 ? node->pinned : node->cells[i - 1]) : node->cells[i];
        // For a scrolling cell the offset is added here and taken off again by the shift, so the
        // cell ends at left(file), to within rounding.
        const qreal x = snapped(m_columns->left(drawn.file) + (pinned && i == 0 ? 0 : offset), dpr);
        cellNode->bar->setRect(QRectF(x, bandTop, barWidth, bandHeight));
        // A text whose placeholders differ from the first file's is marked at its bar.
        cellNode->bar->setColor(cellNote(drawn.file).isEmpty() ? m_barColor : m_warningColor);
        // A cell whose picture is null shows no text but keeps its bar.
        cellNode->text->show(view, drawn.text.image, drawn.text.rect.translated(x + textPadding, textTop));
    }
    return node;
}

void StringRowItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // The band and clip depend on the width, so only a size change repaints.
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void StringRowItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // A new window may bring another cache and pixel ratio, so every text is drawn again.
    if (change == ItemSceneChange) {
        m_cache = nullptr;
        cellsDirty();
    } else if (change == ItemVisibleHasChanged) {
        // A row the list lets go of keeps no press and no hover.
        if (!value.boolValue) {
            // The press is cleared so a later release starts nothing.
            setPress(Press::None);
            m_hoverPoint.reset();
            updateHover();
        }
        // updatePolish skips hidden rows, so showing the row again runs the pending drawing.
        polish();
    }
}

QRectF StringRowItem::deleteButtonRect() const { return {0, bandTop, deleteButtonSize, bandHeight}; }

QRectF StringRowItem::keyRect() const
{
    const qreal keyWidth = m_columns ? m_columns->keyWidth() : 0;
    return {deleteButtonSize, bandTop, std::max(0.0, keyWidth - deleteButtonSize), bandHeight};
}

QRectF StringRowItem::cellRect(int file) const
{
    if (file == keyCell)
        return keyRect();
    // A file not in view gives an empty rect.
    return cellOf(file) ? cellBox(file) : QRectF();
}

QRectF StringRowItem::cellBox(int file) const
{
    if (!m_columns)
        return {};
    return {m_columns->left(file), bandTop, m_columns->width(file), bandHeight};
}

QString StringRowItem::cellNote(int file) const
{
    if (file < 0 || file >= m_content.cellNotes.size())
        return {};
    return m_content.cellNotes[file].toString();
}

QString StringRowItem::shownText(int file) const
{
    if (file == keyCell) {
        drawPending();
        return m_key.shown;
    }
    const Cell *cell = cellOf(file);
    return cell ? cell->text.shown : QString();
}

QRectF StringRowItem::textRect(int file) const
{
    if (file == keyCell) {
        drawPending();
        return m_key.rect.translated(deleteButtonSize, bandTop);
    }
    const Cell *cell = cellOf(file);
    if (!cell)
        return {};
    const QRectF box = cellBox(file);
    return cell->text.rect.translated(box.x() + textPadding, box.y());
}

QList<QRectF> StringRowItem::markRects(int file) const
{
    // Every mark moves by the same amount as the text's picture. For example, a picture at (4,3)
    // shown at (130,8) moves its marks by (126,5).
    const QRectF text = textRect(file);
    const CellText *drawn = nullptr;
    if (file == keyCell)
        drawn = &m_key;
    else if (const Cell *cell = cellOf(file))
        drawn = &cell->text;
    QList<QRectF> rects;
    // A file with nothing drawn, or an empty text rect, gives no marks.
    if (!drawn || text.isNull())
        return rects;
    // The marks stand where the text's picture does, moved as textRect moves it.
    const QPointF shift = text.topLeft() - drawn->rect.topLeft();
    for (const CellText::Mark &mark : drawn->marks)
        rects.append(mark.rect.translated(shift));
    return rects;
}

bool StringRowItem::truncated(int file) const
{
    if (file == keyCell) {
        drawPending();
        return m_key.truncated;
    }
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
    // A press outside the band is ignored, so the event goes on to the items beneath.
    if (!m_content.valid() || at.y() < bandTop || at.y() >= bandTop + bandHeight) {
        event->ignore();
        return;
    }
    setPress(deleteButtonRect().contains(at) ? Press::Delete : Press::Row);
}

void StringRowItem::mouseReleaseEvent(QMouseEvent *event)
{
    // The press is read before it is cleared, because the release must know its target.
    const Press press = m_press;
    setPress(Press::None);
    const QRectF target = press == Press::Delete ? deleteButtonRect() : QRectF(0, bandTop, width(), bandHeight);
    // A release outside the pressed target does nothing; for example, a press on delete released
    // over the key requests nothing.
    if (press == Press::None || !m_content.valid() || !target.contains(event->position()))
        return;
    // Deleting takes the row out of the list, which may let this item go: the signal comes last.
    if (press == Press::Delete)
        emit deleteRequested();
    else
        emit editRequested();
}

// Losing the grab cancels the press without a request.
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
    // Without a point, valid content or visibility, the hover is cleared.
    if (!m_hoverPoint || !m_content.valid() || !isVisible()) {
        setHover({}, {});
        return;
    }
    const QPointF at = *m_hoverPoint;
    if (keyRect().contains(at)) {
        // A key cut short shows whole; what the source says of the string for its translators under it.
        QStringList lines;
        if (m_key.truncated)
            lines.append(m_content.stringKey);
        if (!m_content.context.isEmpty())
            lines.append(m_content.context);
        setHover(lines.join(QLatin1Char('\n')), keyRect());
        return;
    }
    // Only what shows: the hover draws nothing itself.
    const int file = m_columns ? m_columns->columnAt(at.x()) : -2;
    const Cell *cell = shownCell(file);
    // The pointer must be inside the box of a drawn, non-missing cell; otherwise the hover is
    // cleared.
    if (!cell || !cell->drawn || cell->missing || !cellBox(file).contains(at)) {
        setHover({}, {});
        return;
    }
    // A text cut short shows whole; a placeholder difference is named under it.
    QStringList lines;
    if (cell->text.truncated)
        lines.append(m_content.cells[file].toString());
    if (const QString note = cellNote(file); !note.isEmpty())
        lines.append(note);
    setHover(lines.join(QLatin1Char('\n')), cellBox(file));
}

// The rect is kept only with a text, and hoverChanged fires on any change. A change of text also
// clears the shown tip at once and restarts its delay.
void StringRowItem::setHover(const QString &text, const QRectF &rect)
{
    const QRectF shownRect = text.isEmpty() ? QRectF() : rect;
    if (text == m_hoveredText && shownRect == m_hoveredRect)
        return;
    const bool textChanged = text != m_hoveredText;
    m_hoveredText = text;
    m_hoveredRect = shownRect;
    emit hoverChanged();
    if (!textChanged)
        return;
    if (!m_tipText.isEmpty()) {
        m_tipText.clear();
        emit tipTextChanged();
    }
    if (text.isEmpty())
        m_tipTimer.stop();
    else
        m_tipTimer.start(tipDelay, this);
}

void StringRowItem::timerEvent(QTimerEvent *event)
{
    // The description timer publishes the settled description; the tip timer shows the hovered
    // text.
    if (event->timerId() == m_descriptionTimer.timerId()) {
        m_descriptionTimer.stop();
        m_description = m_settledDescription;
        emit descriptionChanged();
        return;
    }
    if (event->timerId() != m_tipTimer.timerId()) {
        QQuickItem::timerEvent(event);
        return;
    }
    m_tipTimer.stop();
    // The tip already shows this text, so no signal is needed.
    if (m_tipText == m_hoveredText)
        return;
    m_tipText = m_hoveredText;
    emit tipTextChanged();
}

}  // namespace tessaly
