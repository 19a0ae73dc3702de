/*
 * Scene-graph nodes for one string row. PictureNode owns an image node and its texture, and makes
 * a new texture only when the image's cache key changes. CellNode pairs a bar rectangle with a
 * PictureNode. RowNode holds the row's fixed parts and an optional pinned cell inserted before the
 * clip. Under the clip, a transform node holds the scrolling cells, which are added or removed to
 * match a count.
 */
#include "RowNodes.h"

#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

namespace tessaly {

// The texture is kept apart from the image node's ownership, so it is deleted here.
PictureNode::~PictureNode() { delete m_texture; }

void PictureNode::show(QQuickWindow *window, const QImage &image, const QRectF &rect)
{
    if (image.isNull()) {
        clear();
        return;
    }
    // A copy of the same QImage keeps its cache key, so showing the same picture again reuses the
    // texture.
    if (!m_node || image.cacheKey() != m_imageKey) {
        QSGTexture *texture = window->createTextureFromImage(image,
            QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel)
                | QQuickWindow::TextureCanUseAtlas);
        const bool added = !m_node;
        if (added) {
            m_node = window->createImageNode();
            m_node->setFiltering(QSGTexture::Nearest);
        }
        m_node->setTexture(texture);
        // The old texture is freed only after the node holds the new one.
        delete m_texture;
        m_texture = texture;
        m_imageKey = image.cacheKey();
        // A node joins a tree already shown only whole: the software renderer reads its texture at once.
        if (added) {
            m_node->setRect(rect);
            appendChildNode(m_node);
        }
    }
    // Set on every call, so a picture that only moves needs no new texture.
    m_node->setRect(rect);
}

void PictureNode::clear()
{
    if (!m_node)
        return;
    removeChildNode(m_node);
    delete m_node;
    m_node = nullptr;
    delete m_texture;
    m_texture = nullptr;
}

CellNode::CellNode(QQuickWindow *window)
    : bar(window->createRectangleNode())
    , text(new PictureNode)
{
    appendChildNode(bar);
    appendChildNode(text);
}

RowNode::RowNode(QQuickWindow *window)
    : band(window->createRectangleNode())
    , keyCell(window->createRectangleNode())
    , icon(new PictureNode)
    , key(new PictureNode)
    , clip(new QSGClipNode)
    , shift(new QSGTransformNode)
    , m_clipGeometry(QSGGeometry::defaultAttributes_Point2D(), 4)
{
    // The clip is rectangular, but it also keeps a geometry that setClipRect keeps in step with
    // the rect.
    clip->setIsRectangular(true);
    clip->setGeometry(&m_clipGeometry);
    for (QSGNode *child : {static_cast<QSGNode *>(band), static_cast<QSGNode *>(keyCell),
             static_cast<QSGNode *>(icon), static_cast<QSGNode *>(key), static_cast<QSGNode *>(clip)})
        appendChildNode(child);
    clip->appendChildNode(shift);
}

void RowNode::setClipRect(const QRectF &rect)
{
    if (rect == clip->clipRect())
        return;
    clip->setClipRect(rect);
    QSGGeometry::updateRectGeometry(&m_clipGeometry, rect);
    clip->markDirty(QSGNode::DirtyGeometry);
}

void RowNode::setPinnedCell(QQuickWindow *window, bool shown)
{
    // This does nothing when the pinned cell already exists or is already absent as asked.
    if (shown == (pinned != nullptr))
        return;
    if (shown) {
        pinned = new CellNode(window);
        // It is placed before the clip, so the pinned cell is neither clipped nor shifted with the
        // scrolling cells.
        insertChildNodeBefore(pinned, clip);
    } else {
        removeChildNode(pinned);
        delete pinned;
        pinned = nullptr;
    }
}

void RowNode::setCellCount(QQuickWindow *window, std::size_t count)
{
    // Cells are trimmed from the back, so the cells left keep their nodes and textures.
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

}  // namespace tessaly
