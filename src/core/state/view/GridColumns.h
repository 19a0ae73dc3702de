#pragma once

#include "state/view/ColumnsInView.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>

#include <functional>
#include <vector>

namespace tessaly {

class ShownLanguages;

// The columns of the main screen's grid: the key column, then a column for
// each file shown, the source's (the first shown) pinned beside the keys and
// the others scrolling sideways under them when they do not fit. Columns
// split the window's width while each gets at least minimumCellWidth; a
// column the user resized keeps its own width, which width() reports for
// saving and setWidths() gives back.
//
// Every x here is in the grid's own coordinates, the key column's left edge
// at 0, with the scrolled columns where the offset puts them.
class GridColumns : public QObject {
    Q_OBJECT
    Q_PROPERTY(double viewportWidth READ viewportWidth WRITE setViewportWidth NOTIFY layoutChanged)
    // The files shown, in the grid's order; the first is pinned. Empty while nothing is open.
    Q_PROPERTY(QList<int> shownFiles READ shownFiles WRITE setShownFiles NOTIFY layoutChanged)
    Q_PROPERTY(double keyWidth READ keyWidth NOTIFY layoutChanged)
    // Where the scrolling columns' view starts: right of the key and the pinned column.
    Q_PROPERTY(double pinnedWidth READ pinnedWidth NOTIFY layoutChanged)
    // How far the scrolling columns are scrolled, from 0 to maxOffset.
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(bool scrolls READ scrolls NOTIFY layoutChanged)
    // The scroll bar under the scrolling columns: its thumb's share and position.
    Q_PROPERTY(double scrollBarSize READ scrollBarSize NOTIFY layoutChanged)
    Q_PROPERTY(double scrollBarPosition READ scrollBarPosition WRITE setScrollBarPosition NOTIFY offsetChanged)
    // The same files as a model that changes a row at a time as the grid scrolls.
    Q_PROPERTY(QAbstractItemModel *columnsInView READ columnsInView CONSTANT)
    // For each file shown, in the grid's order: its left edge before the
    // offset moves it (the pinned one's where it stays), and its width.
    Q_PROPERTY(QList<double> lefts READ lefts NOTIFY layoutChanged)
    Q_PROPERTY(QList<double> widths READ widthList NOTIFY layoutChanged)

public:
    // Wide enough for a file name and a short text to read.
    static constexpr double minimumCellWidth = 160;
    // The narrowest a column may be made by hand.
    static constexpr double minimumResizedWidth = 60;
    // How far one notch of a mouse wheel scrolls.
    static constexpr double wheelStep = 60;
    // What the calls below take for the key column rather than a file's.
    enum SpecialColumn { KeyColumn = -1 };
    Q_ENUM(SpecialColumn)
    static constexpr int keyColumn = KeyColumn;

    explicit GridColumns(QObject *parent = nullptr);
    // Columns for the files the languages show, following them.
    explicit GridColumns(const ShownLanguages *languages, QObject *parent = nullptr);

    double viewportWidth() const { return m_viewportWidth; }
    void setViewportWidth(double width);
    QList<int> shownFiles() const { return m_shownFiles; }
    void setShownFiles(const QList<int> &files);

    // The width a column has until the user resizes it.
    double cellWidth() const;
    double keyWidth() const { return width(keyColumn); }
    double pinnedWidth() const;
    double offset() const { return m_offset; }
    void setOffset(double offset);
    double maxOffset() const;
    bool scrolls() const { return maxOffset() > 0; }
    double scrollBarSize() const;
    double scrollBarPosition() const;
    void setScrollBarPosition(double position);
    // The scrolling files some part of which is in view, in order.
    QList<int> visibleFiles() const { return m_visibleFiles; }
    ColumnsInView *columnsInView() { return &m_columnsInView; }
    QList<double> lefts() const;
    QList<double> widthList() const;

    // The column's width and its left edge, for a file shown or the key
    // column; 0 and -1 for a file not shown.
    Q_INVOKABLE double width(int file) const;
    double left(int file) const;
    // Whether the file's column scrolls (it is shown and not pinned).
    bool scrollsSideways(int file) const;
    // The column under x: a file, keyColumn, or -2 for none.
    int columnAt(double x) const;
    // The user dragged the column's right edge: it takes that width from now on.
    Q_INVOKABLE void resize(int file, double width);
    // Scrolls the least that brings the file's whole column into view.
    Q_INVOKABLE void reveal(int file);
    void scrollBy(double delta);
    // A wheel turned or a touchpad swiped over the grid: the sideways part
    // scrolls it, and with verticalToo (Shift held, or over the file strip)
    // so does a vertical turn. Pixel deltas, where the device gives them, win.
    Q_INVOKABLE void scrollByWheel(QPointF angleDelta, QPointF pixelDelta, bool verticalToo);

    // The widths the user gave, by file (keyColumn for the key column), to keep and give back.
    QHash<int, double> widths() const { return m_widths; }
    void setWidths(const QHash<int, double> &widths);

signals:
    void layoutChanged();
    void offsetChanged();
    void visibleFilesChanged();
    // The user resized a column; widths() holds the new width.
    void resized();

private:
    // The scrolling files' total width, and the width they show in.
    double scrollingWidth() const;
    double scrollingView() const;
    // A file's left edge among the scrolling columns, before the offset.
    double scrollingLeft(int file) const;
    // Sets the offset, clamped, and notifies what it changes.
    void moveTo(double offset);
    void changeLayout(const std::function<void()> &change);
    void updateVisibleFiles();

    double m_viewportWidth = 0;
    QList<int> m_shownFiles;
    QHash<int, double> m_widths;
    double m_offset = 0;
    QList<int> m_visibleFiles;
    ColumnsInView m_columnsInView;
};

}  // namespace tessaly
