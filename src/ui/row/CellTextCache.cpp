#include "CellTextCache.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace tessaly {

struct CellTextCache::Style {
    CellTextStyle style;
    CellTypesetter typesetter;
};

CellTextCache::CellTextCache(QQuickWindow *window)
    : QObject(window)
{
    // Emitted on the GUI thread once the frame's items are polished, whichever the render loop.
    connect(window, &QQuickWindow::afterAnimating, this, &CellTextCache::frameDone);
}

CellTextCache::~CellTextCache() = default;

CellTextCache *CellTextCache::of(QQuickWindow *window)
{
    auto *cache = window->findChild<CellTextCache *>(QString(), Qt::FindDirectChildrenOnly);
    return cache ? cache : new CellTextCache(window);
}

int CellTextCache::styleId(const CellTextStyle &style)
{
    const auto known = std::find_if(m_styles.begin(), m_styles.end(),
        [&style](const std::unique_ptr<Style> &entry) { return entry->style == style; });
    if (known != m_styles.end())
        return int(known - m_styles.begin());
    // Each width of the window is a style of its own: a window resized
    // again and again starts afresh now and then.
    if (m_styles.size() >= 64) {
        m_styles.clear();
        m_texts.clear();
    }
    m_styles.push_back(std::make_unique<Style>(Style{style, CellTypesetter(style)}));
    return int(m_styles.size()) - 1;
}

std::optional<CellText> CellTextCache::textInFrame(const QString &text, const CellTextStyle &style, const TextMarks &marks)
{
    if (const CellText *known = m_texts.object({text, styleId(style), marks}))
        return *known;
    if (!m_frameDrawing.isValid())
        m_frameDrawing.start();
    else if (m_frameDrawing.nsecsElapsed() > frameDrawingNanoseconds)
        return std::nullopt;
    return this->text(text, style, marks);
}

void CellTextCache::polishNextFrame(QQuickItem *item) { m_waiting.emplace_back(item); }

void CellTextCache::frameDone()
{
    m_frameDrawing.invalidate();
    if (m_waiting.empty())
        return;
    // Past this frame's polish: a polish asked for now is the next frame's.
    m_retrying = true;
    QTimer::singleShot(0, this, [this] {
        m_retrying = false;
        std::vector<QPointer<QQuickItem>> waiting;
        waiting.swap(m_waiting);
        for (const QPointer<QQuickItem> &item : waiting) {
            if (item)
                item->polish();
        }
    });
}

CellText CellTextCache::text(const QString &text, const CellTextStyle &style, const TextMarks &marks)
{
    const int id = styleId(style);
    const Key key{text, id, marks};
    if (const CellText *known = m_texts.object(key))
        return *known;
    const CellText drawn = m_styles[std::size_t(id)]->typesetter.draw(text, marks);
    m_texts.insert(key, new CellText(drawn), std::max<qsizetype>(1, drawn.image.sizeInBytes()));
    return drawn;
}

}  // namespace tessaly
