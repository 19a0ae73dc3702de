#pragma once

#include "row/CellTypesetter.h"

#include <QCache>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace tessaly {

class CellTextWorker;

// The texts drawn lately, kept within a budget of pixels, so that rows
// scrolled back into view or reused for a string seen before draw nothing
// anew. One for each window, shared by its rows, used on the GUI thread.
//
// Texts that a frame finds undrawn are drawn by a worker thread
// (CellTextWorker) while the frame goes on without them; the rows that wait
// for them are polished again as they come, so a frame's cost stays what
// showing the drawn texts costs, and rows that a fast scroll only passes
// through cost the worker, not the window.
class CellTextCache : public QObject {
    Q_OBJECT

public:
    static CellTextCache *of(QQuickWindow *window);
    ~CellTextCache() override;

    // A text is drawn again for other marks: a search marks a text anew with each needle.
    CellText text(const QString &text, const CellTextStyle &style, const TextMarks &marks = {});
    // The text, when it is drawn already; none otherwise, and the worker is
    // asked to draw it. On the GUI thread nothing is shaped.
    std::optional<CellText> textInFrame(const QString &text, const CellTextStyle &style, const TextMarks &marks = {});
    // The item is polished again once some text it waits for comes from the worker.
    void polishNextFrame(QQuickItem *item);
    // Whether some item waits for a text, or the worker draws some.
    bool drawingLeft() const { return !m_waiting.empty() || !m_asked.isEmpty(); }

private:
    explicit CellTextCache(QQuickWindow *window);
    void received(std::vector<std::pair<quint64, CellText>> drawn);

    struct Key {
        QString text;
        int style;
        TextMarks marks;
        bool operator==(const Key &other) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0) noexcept
        {
            size_t hash = qHashMulti(seed, key.text, key.style, key.marks.current);
            for (const TextRange &range : key.marks.ranges)
                hash = qHashMulti(hash, range.start, range.length);
            return hash;
        }
    };
    // A style with its typesetter.
    struct Style;

    int styleId(const CellTextStyle &style);

    void insert(const Key &key, const CellText &drawn);

    std::vector<std::unique_ptr<Style>> m_styles;
    QCache<Key, CellText> m_texts{64 * 1024 * 1024};
    CellTextWorker *m_worker;
    // What the worker was asked for and has not given yet, by its tag.
    QHash<Key, quint64> m_asked;
    QHash<quint64, Key> m_tags;
    quint64 m_nextTag = 1;
    std::vector<QPointer<QQuickItem>> m_waiting;
};

}  // namespace tessaly
