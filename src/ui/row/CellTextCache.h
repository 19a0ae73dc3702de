#pragma once

#include "row/CellTypesetter.h"

#include <QCache>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class QQuickItem;
class QQuickWindow;

namespace tessaly {

// The texts drawn lately, kept within a budget of pixels, so that rows
// scrolled back into view or reused for a string seen before draw nothing
// anew. One for each window, shared by its rows, used on the GUI thread.
//
// It also hands out the time a frame may spend on drawing texts: rows that
// a fast scroll or a jump brings into view draw what fits into the frame's
// share and the rest in the frames after it, so that a frame stays short,
// and rows the list only passes through draw little or nothing.
class CellTextCache : public QObject {
    Q_OBJECT

public:
    // What one frame may spend on drawing texts that are not drawn yet.
    static constexpr qint64 frameDrawingNanoseconds = 1'500'000;

    static CellTextCache *of(QQuickWindow *window);
    ~CellTextCache() override;

    // A text is drawn again for other marks: a search marks a text anew with each needle.
    CellText text(const QString &text, const CellTextStyle &style, const TextMarks &marks = {});
    // The text, when it is drawn already or the frame has time left to draw
    // it; none otherwise. The first text a frame asks for is always drawn.
    std::optional<CellText> textInFrame(const QString &text, const CellTextStyle &style, const TextMarks &marks = {});
    // The item is polished again for the next frame, to draw what this one had no time for.
    void polishNextFrame(QQuickItem *item);
    // Whether some item waits for a frame to draw the rest of its texts in.
    bool drawingLeft() const { return !m_waiting.empty() || m_retrying; }

private:
    explicit CellTextCache(QQuickWindow *window);
    void frameDone();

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

    std::vector<std::unique_ptr<Style>> m_styles;
    QCache<Key, CellText> m_texts{64 * 1024 * 1024};
    QElapsedTimer m_frameDrawing;  // since the frame drew its first text
    std::vector<QPointer<QQuickItem>> m_waiting;
    bool m_retrying = false;  // the waiting items are polished once the frame is done
};

}  // namespace tessaly
