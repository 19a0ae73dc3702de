/*
 * Lays out the grid's columns from the viewport width, the files shown and the widths the user
 * set, and keeps the sideways offset in range. Each setter goes through changeLayout(), which
 * applies the change, announces the layout, clamps the offset again and recomputes the scrolling
 * files in view. moveTo() is the one place the offset changes, and it too ends by recomputing
 * them. The files in view go both to visibleFiles and to the ColumnsInView model.
 */
#include "GridColumns.h"

#include "state/view/ShownLanguages.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

GridColumns::GridColumns(QObject *parent)
    : QObject(parent)
{
}

GridColumns::GridColumns(const ShownLanguages *languages, QObject *parent)
    : GridColumns(parent)
{
    // The columns take the languages' files at each shownChanged, not when they are built.
    connect(languages, &ShownLanguages::shownChanged, this, [this, languages] { setShownFiles(languages->shownFiles()); });
}

void GridColumns::changeLayout(const std::function<void()> &change)
{
    change();
    emit layoutChanged();
    // A narrower grid may leave the offset past its end.
    moveTo(m_offset);
    // Runs even when the offset stays, since moveTo() recomputes the files in view only when it
    // moves.
    updateVisibleFiles();
}

void GridColumns::setViewportWidth(double width)
{
    if (width != m_viewportWidth)
        changeLayout([&] { m_viewportWidth = width; });
}

void GridColumns::setShownFiles(const QList<int> &files)
{
    if (files != m_shownFiles)
        changeLayout([&] { m_shownFiles = files; });
}

void GridColumns::setWidths(const QHash<int, double> &widths)
{
    if (widths != m_widths)
        changeLayout([&] { m_widths = widths; });
}

double GridColumns::cellWidth() const
{
    if (m_shownFiles.isEmpty())
        return 0;
    // There is one share for the key column and one for each file. A 1000-pixel viewport with
    // three files gives 250 each; with nine files it gives 100, which is raised to 160.
    return std::max(m_viewportWidth / double(m_shownFiles.size() + 1), minimumCellWidth);
}

double GridColumns::width(int file) const
{
    // The key column always has a width; a hidden file has 0, whatever width it was given.
    if (file != keyColumn && !m_shownFiles.contains(file))
        return 0;
    const auto own = m_widths.constFind(file);
    return own != m_widths.constEnd() ? *own : cellWidth();
}

double GridColumns::pinnedWidth() const
{
    return m_shownFiles.isEmpty() ? 0 : keyWidth() + width(m_shownFiles.constFirst());
}

QList<double> GridColumns::lefts() const
{
    QList<double> edges;
    double x = keyWidth();
    for (const int file : m_shownFiles) {
        edges.append(x);
        x += width(file);
    }
    return edges;
}

QList<double> GridColumns::widthList() const
{
    QList<double> list;
    for (const int file : m_shownFiles)
        list.append(width(file));
    return list;
}

bool GridColumns::scrollsSideways(int file) const { return m_shownFiles.indexOf(file) > 0; }

double GridColumns::scrollingWidth() const
{
    double total = 0;
    for (qsizetype i = 1; i < m_shownFiles.size(); ++i)
        total += width(m_shownFiles[i]);
    return total;
}

double GridColumns::scrollingView() const { return std::max(0.0, m_viewportWidth - pinnedWidth()); }

double GridColumns::scrollingLeft(int file) const
{
    double x = 0;
    for (qsizetype i = 1; i < m_shownFiles.size() && m_shownFiles[i] != file; ++i)
        x += width(m_shownFiles[i]);
    return x;
}

double GridColumns::left(int file) const
{
    if (file == keyColumn)
        return 0;
    const qsizetype at = m_shownFiles.indexOf(file);
    if (at < 0)
        return -1;
    if (at == 0)
        return keyWidth();
    // The pinned column's right edge, plus the file's place among the scrolling columns, less how
    // far they are scrolled.
    return pinnedWidth() + scrollingLeft(file) - m_offset;
}

int GridColumns::columnAt(double x) const
{
    if (x < 0 || m_shownFiles.isEmpty())
        return -2;
    if (x < keyWidth())
        return keyColumn;
    if (x < pinnedWidth())
        return m_shownFiles.constFirst();
    // Tracks the right edge of each scrolling column in turn, from where the scrolled columns
    // start; a point past the last one is no column.
    double right = pinnedWidth() - m_offset;
    for (qsizetype i = 1; i < m_shownFiles.size(); ++i) {
        right += width(m_shownFiles[i]);
        if (x < right)
            return m_shownFiles[i];
    }
    return -2;
}

double GridColumns::maxOffset() const
{
    // Below a pixel the columns fit: the split of the width leaves a rounding error.
    const double overflow = scrollingWidth() - scrollingView();
    return overflow > 0.5 ? overflow : 0;
}

double GridColumns::scrollBarSize() const
{
    const double content = scrollingWidth();
    return content > 0 ? std::min(1.0, scrollingView() / content) : 1;
}

double GridColumns::scrollBarPosition() const
{
    const double content = scrollingWidth();
    return content > 0 ? m_offset / content : 0;
}

void GridColumns::setScrollBarPosition(double position) { setOffset(position * scrollingWidth()); }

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
    updateVisibleFiles();
}

void GridColumns::updateVisibleFiles()
{
    QList<int> visible;
    const double view = scrollingView();
    double x = 0;
    // x is each scrolling column's left edge before the offset, and the walk stops once x passes
    // the view's right edge. With offset 100, a 300-pixel view and columns 160 wide, the columns
    // at 0, 160 and 320 are in view, and the one at 480 is not reached.
    for (qsizetype i = 1; i < m_shownFiles.size() && x < m_offset + view; ++i) {
        const double w = width(m_shownFiles[i]);
        if (x + w > m_offset && w > 0)
            visible.append(m_shownFiles[i]);
        x += w;
    }
    // The model is told even when the list is unchanged, since other files shown change its rows'
    // positions.
    m_columnsInView.update(m_shownFiles, visible);
    if (visible == m_visibleFiles)
        return;
    m_visibleFiles = visible;
    emit visibleFilesChanged();
}

void GridColumns::resize(int file, double width)
{
    if (file != keyColumn && !m_shownFiles.contains(file))
        return;
    const double clamped = std::max(width, minimumResizedWidth);
    // A width equal to the one already set changes nothing and announces no resize.
    if (m_widths.value(file, -1) == clamped)
        return;
    changeLayout([&] { m_widths.insert(file, clamped); });
    emit resized();
}

void GridColumns::reveal(int file)
{
    if (!scrollsSideways(file))
        return;
    const double start = scrollingLeft(file);
    const double end = start + width(file);
    // A column left of the view is brought to its left edge, and one right of it to its right
    // edge, though never past its start. With a 300-pixel view at offset 0, a column from 400 to
    // 560 moves the offset to 260.
    if (start < m_offset)
        moveTo(start);
    else if (end > m_offset + scrollingView())
        moveTo(std::min(start, end - scrollingView()));
}

void GridColumns::scrollBy(double delta) { moveTo(m_offset + delta); }

void GridColumns::scrollByWheel(QPointF angleDelta, QPointF pixelDelta, bool verticalToo)
{
    const bool pixels = !pixelDelta.isNull();
    // Angle deltas count 120 per wheel notch, so one notch scrolls wheelStep pixels.
    const QPointF delta = pixels ? pixelDelta : angleDelta / 120.0 * wheelStep;
    // Turning the wheel down, or swiping to the left, brings the columns on the right into view.
    double sideways = -delta.x();
    // A vertical turn scrolls only when there is no sideways part to use.
    if (verticalToo && sideways == 0)
        sideways = -delta.y();
    scrollBy(sideways);
}

}  // namespace tessaly
