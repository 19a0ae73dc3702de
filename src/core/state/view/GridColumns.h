#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

namespace tessaly {

// The columns of the main screen's grid: the key column and one column per
// file, all of one width, and how far the file columns are scrolled
// sideways. Columns split the window's width while each gets at least
// minimumCellWidth; with more files they keep that width and the file
// columns scroll under the key column, which stays at the left edge.
//
// A row builds cells for the visible file columns only: slotCount cells,
// each showing one file. As the grid scrolls, the cell whose file leaves at
// one side takes the file that comes in at the other, so a step of one
// column changes one cell of a row, not all of them.
class GridColumns : public QObject {
    Q_OBJECT
    Q_PROPERTY(double viewportWidth READ viewportWidth WRITE setViewportWidth NOTIFY layoutChanged)
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY layoutChanged)
    Q_PROPERTY(double cellWidth READ cellWidth NOTIFY cellWidthChanged)
    // How far the file columns are scrolled, from 0 to maxOffset.
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(double maxOffset READ maxOffset NOTIFY layoutChanged)
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY layoutChanged)
    // The scroll bar under the file columns: its thumb's share and position.
    Q_PROPERTY(double scrollBarSize READ scrollBarSize NOTIFY layoutChanged)
    Q_PROPERTY(double scrollBarPosition READ scrollBarPosition WRITE setScrollBarPosition NOTIFY offsetChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY layoutChanged)
    Q_PROPERTY(int firstVisibleFile READ firstVisibleFile NOTIFY firstVisibleFileChanged)

public:
    // Wide enough for a file name and a short text to read.
    static constexpr double minimumCellWidth = 160;
    // How far one notch of a mouse wheel scrolls.
    static constexpr double wheelStep = 60;

    explicit GridColumns(QObject *parent = nullptr);

    double viewportWidth() const { return m_viewportWidth; }
    void setViewportWidth(double width);
    // The key column and one column per file; 0 while nothing is open.
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);

    double cellWidth() const;
    double offset() const { return m_offset; }
    void setOffset(double offset);
    double maxOffset() const;
    bool scrolls() const { return maxOffset() > 0; }
    double scrollBarSize() const;
    double scrollBarPosition() const;
    void setScrollBarPosition(double position);
    int slotCount() const;
    int firstVisibleFile() const;

    // The file a row's cell slot shows, for the given first visible file
    // and slot count (passed in so that a binding follows both); -1 for none.
    Q_INVOKABLE int fileInSlot(int slot, int firstVisibleFile, int slotCount) const;
    // The slot that shows the file while it is visible.
    Q_INVOKABLE int slotOfFile(int file) const;
    // The file under x, measured from the left edge of the file columns'
    // view (the key column's right edge); -1 for none.
    Q_INVOKABLE int fileAt(double x) const;
    Q_INVOKABLE void scrollBy(double delta);
    // A wheel turned or a touchpad swiped over the grid: the sideways part
    // scrolls it, and with verticalToo (Shift held, or over the file strip)
    // so does a vertical turn. Pixel deltas, where the device gives them, win.
    Q_INVOKABLE void scrollByWheel(QPointF angleDelta, QPointF pixelDelta, bool verticalToo);

signals:
    void layoutChanged();
    void cellWidthChanged();
    void offsetChanged();
    void firstVisibleFileChanged();

private:
    int fileCount() const { return m_columnCount > 1 ? m_columnCount - 1 : 0; }
    // The width the file columns show in and the width they take in all.
    double filesViewWidth() const;
    double filesWidth() const;
    // Sets the offset, clamped, and notifies what it changes.
    void moveTo(double offset);
    void changeLayout(const std::function<void()> &change);

    double m_viewportWidth = 0;
    int m_columnCount = 0;
    double m_offset = 0;
    int m_firstVisibleFile = 0;
};

}  // namespace tessaly
