#include "StringRowItem.h"

#include "row/RowIcons.h"
#include "row/RowNodes.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

qreal snapped(qreal value, qreal devicePixelRatio) { return std::round(value * devicePixelRatio) / devicePixelRatio; }

}  // namespace

StringRowItem::StringRowItem(QQuickItem *parent)
    : QQuickItem(parent)
{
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

void StringRowItem::setCellWidth(double width)
{
    if (width == m_cellWidth)
        return;
    m_cellWidth = width;
    cellsDirty();
    emit columnsChanged();
}

void StringRowItem::setColumnOffset(double offset)
{
    if (offset == m_columnOffset)
        return;
    // A step of the offset moves the cells; the files in view draw anew only when they change.
    m_columnOffset = offset;
    update();
    updateHover();
    emit columnsChanged();
}

void StringRowItem::setFirstVisibleFile(int file)
{
    if (file == m_firstVisibleFile)
        return;
    m_firstVisibleFile = file;
    viewDirty();
    emit columnsChanged();
}

void StringRowItem::setVisibleFileCount(int count)
{
    if (count == m_visibleFileCount)
        return;
    m_visibleFileCount = count;
    viewDirty();
    emit columnsChanged();
}

void StringRowItem::cellsDirty()
{
    m_cellsDirty = true;
    viewDirty();
}

void StringRowItem::viewDirty()
{
    m_drawPending = true;
    setTextsShown(false);
    polish();
}

void StringRowItem::drawPending() const
{
    // What is asked for is what the next frame shows.
    if (m_drawPending && window())
        const_cast<StringRowItem *>(this)->drawCells(Drawing::Now);
}

CellTextStyle StringRowItem::textStyle(bool missing) const
{
    QFont font;
    font.setFamily(m_font.family());
    font.setPixelSize(m_font.pixelSize() > 0 ? m_font.pixelSize() : 14);
    font.setItalic(missing);
    // The mark is muted; texts keep the key's colour.
    QColor color = m_textColor;
    if (missing)
        color.setAlphaF(color.alphaF() * 0.4f);
    return {font, color, QSizeF(m_cellWidth - textPadding, bandHeight), 2, window()->effectiveDevicePixelRatio()};
}

CellTextStyle StringRowItem::keyStyle() const
{
    QFont font = m_font;
    font.setBold(true);
    font.setItalic(true);
    return {font, m_textColor, QSizeF(std::max(0.0, m_cellWidth - deleteButtonSize), bandHeight), 1,
        window()->effectiveDevicePixelRatio()};
}

void StringRowItem::drawCells(Drawing drawing)
{
    if (!m_cache)
        m_cache = CellTextCache::of(window());
    if (m_cellsDirty) {
        m_cellsDirty = false;
        m_key = {};
        m_keyDrawn = false;
        m_cells.clear();
    }
    m_drawPending = false;
    if (!m_content.valid() || m_cellWidth <= 0) {
        m_key = {};
        m_keyDrawn = false;
        m_cells.clear();
        setTextsShown(true);
        return;
    }
    const auto draw = [this, drawing](const QString &text, const CellTextStyle &style) -> std::optional<CellText> {
        if (drawing == Drawing::Now)
            return m_cache->text(text, style);
        std::optional<CellText> drawn = m_cache->textInFrame(text, style);
        m_drawPending = m_drawPending || !drawn;
        return drawn;
    };
    if (!m_keyDrawn) {
        if (std::optional<CellText> key = draw(m_content.stringKey, keyStyle())) {
            m_key = std::move(*key);
            m_keyDrawn = true;
        }
    }
    const int first = m_firstVisibleFile;
    const int end = std::min(first + m_visibleFileCount, int(m_content.cells.size()));
    std::vector<Cell> cells;
    cells.reserve(std::size_t(std::max(0, end - first)));
    const CellTextStyle present = textStyle(false);
    const CellTextStyle missing = textStyle(true);
    for (int file = first; file < end; ++file) {
        const Cell *known = shownCell(file);
        if (known && known->drawn) {
            cells.push_back(*known);
            continue;
        }
        const QVariant &text = m_content.cells[file];
        const bool isMissing = text.isNull();
        std::optional<CellText> drawn
            = isMissing ? draw(QStringLiteral("missing"), missing) : draw(text.toString(), present);
        cells.push_back({file, isMissing, drawn.has_value(), drawn.value_or(CellText())});
    }
    m_cells = std::move(cells);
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
    if (!window() || !isVisible())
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
    if (!m_content.valid()) {
        delete oldNode;
        return nullptr;
    }
    QQuickWindow *view = window();
    auto *node = static_cast<RowNode *>(oldNode);
    if (!node)
        node = new RowNode(view);
    const qreal dpr = view->effectiveDevicePixelRatio();
    const qreal cell = m_cellWidth;
    node->band->setRect(QRectF(0, bandTop, width(), bandHeight));
    node->band->setColor(m_content.rowColor);
    node->keyCell->setRect(QRectF(0, bandTop, cell, bandHeight));
    node->keyCell->setColor(m_keyCellColor);
    const qreal iconInset = (deleteButtonSize - rowIconSize) / 2;
    node->icon->show(view, deleteIcon(dpr),
        QRectF(iconInset, snapped(bandTop + iconInset, dpr), rowIconSize, rowIconSize));
    // The texts' pictures stand on whole pixels; the band's half pixel is rounded down, as a label centred in it shows.
    const qreal textTop = std::floor(bandTop * dpr) / dpr;
    node->key->show(view, m_key.image, m_key.rect.translated(deleteButtonSize, textTop));

    node->setClipRect(QRectF(cell, bandTop, std::max(0.0, width() - cell), bandHeight));
    QMatrix4x4 shift;
    shift.translate(float(snapped(cell - m_columnOffset, dpr)), 0);
    node->shift->setMatrix(shift);
    node->setCellCount(view, m_cells.size());
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const Cell &drawn = m_cells[i];
        CellNode *cellNode = node->cells[i];
        const qreal x = snapped(drawn.file * cell, dpr);
        cellNode->bar->setRect(QRectF(x, bandTop, barWidth, bandHeight));
        // A text whose placeholders differ from the first file's is marked at its bar.
        cellNode->bar->setColor(cellNote(drawn.file).isEmpty() ? m_barColor : m_warningColor);
        cellNode->text->show(view, drawn.text.image, drawn.text.rect.translated(x + textPadding, textTop));
    }
    return node;
}

void StringRowItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void StringRowItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange) {
        m_cache = nullptr;
        cellsDirty();
    } else if (change == ItemVisibleHasChanged) {
        // A row the list lets go of keeps no press and no hover.
        if (!value.boolValue) {
            setPress(Press::None);
            m_hoverPoint.reset();
            updateHover();
        }
        polish();
    }
}

QRectF StringRowItem::deleteButtonRect() const { return {0, bandTop, deleteButtonSize, bandHeight}; }

QRectF StringRowItem::keyRect() const
{
    return {deleteButtonSize, bandTop, std::max(0.0, m_cellWidth - deleteButtonSize), bandHeight};
}

QRectF StringRowItem::cellRect(int file) const
{
    if (file == keyCell)
        return keyRect();
    return cellOf(file) ? cellBox(file) : QRectF();
}

QRectF StringRowItem::cellBox(int file) const
{
    return {m_cellWidth + file * m_cellWidth - m_columnOffset, bandTop, m_cellWidth, bandHeight};
}

int StringRowItem::fileAt(qreal x) const
{
    if (x < m_cellWidth || m_cellWidth <= 0)
        return -1;
    const int file = int(std::floor((x - m_cellWidth + m_columnOffset) / m_cellWidth));
    return file >= 0 && file < int(m_content.cells.size()) ? file : -1;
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
    if (!m_content.valid() || at.y() < bandTop || at.y() >= bandTop + bandHeight) {
        event->ignore();
        return;
    }
    setPress(deleteButtonRect().contains(at) ? Press::Delete : Press::Row);
}

void StringRowItem::mouseReleaseEvent(QMouseEvent *event)
{
    const Press press = m_press;
    setPress(Press::None);
    const QRectF target = press == Press::Delete ? deleteButtonRect() : QRectF(0, bandTop, width(), bandHeight);
    if (press == Press::None || !m_content.valid() || !target.contains(event->position()))
        return;
    // Deleting takes the row out of the list, which may let this item go: the signal comes last.
    if (press == Press::Delete)
        emit deleteRequested();
    else
        emit editRequested();
}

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
    if (!m_hoverPoint || !m_content.valid() || !isVisible()) {
        setHover({}, {});
        return;
    }
    const QPointF at = *m_hoverPoint;
    if (keyRect().contains(at)) {
        setHover(m_key.truncated ? m_content.stringKey : QString(), keyRect());
        return;
    }
    // Only what shows: the hover draws nothing itself.
    const int file = fileAt(at.x());
    const Cell *cell = shownCell(file);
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

void StringRowItem::setHover(const QString &text, const QRectF &rect)
{
    const QRectF shownRect = text.isEmpty() ? QRectF() : rect;
    if (text == m_hoveredText && shownRect == m_hoveredRect)
        return;
    m_hoveredText = text;
    m_hoveredRect = shownRect;
    emit hoverChanged();
}

}  // namespace tessaly
