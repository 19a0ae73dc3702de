#pragma once

#include <QImage>
#include <QRectF>
#include <QSGGeometry>
#include <QSGNode>

#include <vector>

class QQuickWindow;
class QSGClipNode;
class QSGImageNode;
class QSGRectangleNode;
class QSGTexture;
class QSGTransformNode;

namespace tessaly {

// A picture in the scene graph; its texture is made anew only when the
// image it shows is another.
class PictureNode : public QSGNode {
public:
    ~PictureNode() override;

    // Shows the image in the rect; a null image shows nothing.
    void show(QQuickWindow *window, const QImage &image, const QRectF &rect);

private:
    void clear();

    QSGImageNode *m_node = nullptr;
    QSGTexture *m_texture = nullptr;
    qint64 m_imageKey = 0;
};

// One file's cell of a string row: the bar at its left and its text.
class CellNode : public QSGNode {
public:
    explicit CellNode(QQuickWindow *window);

    QSGRectangleNode *bar;
    PictureNode *text;
};

// A string row: band, key cell, icon and key, the pinned file cell, then
// the scrolling file cells, clipped to the right of the pinned columns and
// shifted by the grid's offset together.
class RowNode : public QSGNode {
public:
    explicit RowNode(QQuickWindow *window);

    void setClipRect(const QRectF &rect);
    void setPinnedCell(QQuickWindow *window, bool shown);
    void setCellCount(QQuickWindow *window, std::size_t count);

    QSGRectangleNode *band;
    QSGRectangleNode *keyCell;
    PictureNode *icon;
    PictureNode *key;
    CellNode *pinned = nullptr;
    QSGClipNode *clip;
    QSGTransformNode *shift;
    std::vector<CellNode *> cells;

private:
    QSGGeometry m_clipGeometry;
};

}  // namespace tessaly
