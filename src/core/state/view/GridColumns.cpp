#include "GridColumns.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

GridColumns::GridColumns(QObject *parent)
    : QObject(parent)
{
}

void GridColumns::changeLayout(const std::function<void()> &change)
{
    const double widthBefore = cellWidth();
    change();
    emit layoutChanged();
    if (cellWidth() != widthBefore)
        emit cellWidthChanged();
    // A narrower grid may leave the offset past its end.
    moveTo(m_offset);
    const int first = firstVisibleFile();
    if (first != m_firstVisibleFile) {
        m_firstVisibleFile = first;
        emit firstVisibleFileChanged();
    }
}

void GridColumns::setViewportWidth(double width)
{
    if (width != m_viewportWidth)
        changeLayout([&] { m_viewportWidth = width; });
}

void GridColumns::setColumnCount(int count)
{
    if (count != m_columnCount)
        changeLayout([&] { m_columnCount = count; });
}

double GridColumns::cellWidth() const
{
    if (m_columnCount <= 0)
        return 0;
    return std::max(m_viewportWidth / m_columnCount, minimumCellWidth);
}

double GridColumns::filesViewWidth() const { return std::max(0.0, m_viewportWidth - cellWidth()); }

double GridColumns::filesWidth() const { return fileCount() * cellWidth(); }

double GridColumns::maxOffset() const
{
    // Below a pixel the columns fit: the split of the width leaves a rounding error.
    const double overflow = filesWidth() - filesViewWidth();
    return overflow > 0.5 ? overflow : 0;
}

double GridColumns::scrollBarSize() const
{
    const double content = filesWidth();
    return content > 0 ? std::min(1.0, filesViewWidth() / content) : 1;
}

double GridColumns::scrollBarPosition() const
{
    const double content = filesWidth();
    return content > 0 ? m_offset / content : 0;
}

void GridColumns::setScrollBarPosition(double position) { setOffset(position * filesWidth()); }

void GridColumns::setOffset(double offset) { moveTo(offset); }

void GridColumns::moveTo(double offset)
{
    // A position read back from the scroll bar can differ from the offset in
    // its last bits; that is no move.
    const double clamped = std::clamp(offset, 0.0, maxOffset());
    if (std::abs(clamped - m_offset) < 1e-6)
        return;
    m_offset = clamped;
    emit offsetChanged();
    const int first = firstVisibleFile();
    if (first != m_firstVisibleFile) {
        m_firstVisibleFile = first;
        emit firstVisibleFileChanged();
    }
}

void GridColumns::scrollBy(double delta) { moveTo(m_offset + delta); }

void GridColumns::scrollByWheel(QPointF angleDelta, QPointF pixelDelta, bool verticalToo)
{
    const bool pixels = !pixelDelta.isNull();
    const QPointF delta = pixels ? pixelDelta : angleDelta / 120.0 * wheelStep;
    // Turning the wheel down, or swiping to the left, brings the columns on the right into view.
    double sideways = -delta.x();
    if (verticalToo && sideways == 0)
        sideways = -delta.y();
    scrollBy(sideways);
}

int GridColumns::slotCount() const
{
    const double width = cellWidth();
    if (width <= 0)
        return 0;
    // A view of w shows parts of at most ceil(w / cell) + 1 columns.
    const int visible = int(std::ceil(filesViewWidth() / width - 1e-9)) + 1;
    return std::min(fileCount(), visible);
}

int GridColumns::firstVisibleFile() const
{
    const double width = cellWidth();
    if (width <= 0)
        return 0;
    const int first = int(std::floor(m_offset / width));
    return std::clamp(first, 0, std::max(0, fileCount() - slotCount()));
}

int GridColumns::fileInSlot(int slot, int firstVisibleFile, int slotCount) const
{
    if (slot < 0 || slot >= slotCount || slotCount <= 0)
        return -1;
    const int file = firstVisibleFile + ((slot - firstVisibleFile) % slotCount + slotCount) % slotCount;
    return file < fileCount() ? file : -1;
}

int GridColumns::slotOfFile(int file) const
{
    const int count = slotCount();
    return count > 0 && file >= 0 ? file % count : -1;
}

int GridColumns::fileAt(double x) const
{
    const double width = cellWidth();
    if (width <= 0 || x < 0)
        return -1;
    const int file = int(std::floor((x + m_offset) / width));
    return file < fileCount() ? file : -1;
}

}  // namespace tessaly
