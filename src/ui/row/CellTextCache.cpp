#include "CellTextCache.h"

#include "row/CellTextWorker.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace tessaly {

struct CellTextCache::Style {
    CellTextStyle style;
    CellTypesetter typesetter;
    CellTextStyle forWorker;  // the style with its font handed over to the worker
};

CellTextCache::CellTextCache(QQuickWindow *window)
    : QObject(window)
    , m_worker(new CellTextWorker([this](auto drawn) { received(std::move(drawn)); }, this))
{
}

CellTextCache::~CellTextCache()
{
    // The worker stops before what it delivers to goes.
    delete m_worker;
}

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
        // What the worker gives back for the styles gone is dropped.
        m_asked.clear();
        m_tags.clear();
    }
    CellTextStyle forWorker = style;
    forWorker.font = CellTextWorker::handOver(style.font);
    m_styles.push_back(std::make_unique<Style>(Style{style, CellTypesetter(style), std::move(forWorker)}));
    return int(m_styles.size()) - 1;
}

std::optional<CellText> CellTextCache::textInFrame(const QString &text, const CellTextStyle &style, const TextMarks &marks)
{
    const int id = styleId(style);
    Key key{text, id, marks};
    if (const CellText *known = m_texts.object(key))
        return *known;
    if (!m_asked.contains(key)) {
        const quint64 tag = m_nextTag++;
        for (const quint64 dropped : m_worker->ask({text, m_styles[std::size_t(id)]->forWorker, marks, tag}))
            m_asked.remove(m_tags.take(dropped));
        m_tags.insert(tag, key);
        m_asked.insert(std::move(key), tag);
    }
    return std::nullopt;
}

void CellTextCache::polishNextFrame(QQuickItem *item) { m_waiting.emplace_back(item); }

void CellTextCache::received(std::vector<std::pair<quint64, CellText>> drawn)
{
    for (const auto &[tag, text] : drawn) {
        if (const auto key = m_tags.constFind(tag); key != m_tags.cend()) {
            m_asked.remove(*key);
            insert(*key, text);
            m_tags.erase(key);
        }
    }
    // Each asks again for what it still lacks, and what the worker gave up on with it.
    std::vector<QPointer<QQuickItem>> waiting;
    waiting.swap(m_waiting);
    for (const QPointer<QQuickItem> &item : waiting) {
        if (item)
            item->polish();
    }
}

void CellTextCache::insert(const Key &key, const CellText &drawn)
{
    m_texts.insert(key, new CellText(drawn), std::max<qsizetype>(1, drawn.image.sizeInBytes()));
}

CellText CellTextCache::text(const QString &text, const CellTextStyle &style, const TextMarks &marks)
{
    const int id = styleId(style);
    const Key key{text, id, marks};
    if (const CellText *known = m_texts.object(key))
        return *known;
    const CellText drawn = m_styles[std::size_t(id)]->typesetter.draw(text, marks);
    insert(key, drawn);
    return drawn;
}

}  // namespace tessaly
