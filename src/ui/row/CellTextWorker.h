#pragma once

#include "row/CellTypesetter.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace tessaly {

// Shapes and draws the grid's texts on a thread of its own, so that a frame
// of the GUI thread never waits for a text that comes into view: the newest
// request first, as what a scroll brought into view last is what shows now;
// the oldest given up when too many wait, as a fast scroll passes them by.
//
// Qt allows it: QFont, QFontMetricsF and QTextLayout are reentrant ("All
// functions in this class are reentrant", their reference pages), and
// QPainter may paint onto a QImage in any thread ("Thread-Support in Qt
// Modules: Painting in Threads"). Reentrant is not thread-safe: a QFont
// copy shares its private data, where each thread keeps the font engines
// it made: a job's font is one made for handing over (handOver), which no
// thread shapes with, and the worker shapes with a font it makes from its
// description, shared with nothing, in typesetters of its own. What comes
// back is a QImage, rectangles and strings, implicitly shared with atomic
// counts, which Qt lets cross threads.
class CellTextWorker : public QObject {
    Q_OBJECT

public:
    // An equal font that shares no private data with the given one: made
    // once for each style, copied into its jobs, and never shaped with.
    static QFont handOver(const QFont &font);

    // One text to draw, in a style whose font was handed over; `tag` is the asker's, given back with the text.
    struct Job {
        QString text;
        CellTextStyle style;
        TextMarks marks;
        quint64 tag = 0;
    };
    // Called on the asker's (this object's) thread with each batch drawn.
    using Delivery = std::function<void(std::vector<std::pair<quint64, CellText>> drawn)>;

    static constexpr std::size_t mostWaiting = 256;

    explicit CellTextWorker(Delivery deliver, QObject *parent = nullptr);
    ~CellTextWorker() override;

    // Queues the job; the tags of jobs given up to make room, which will not come back.
    std::vector<quint64> ask(Job job);

private:
    void run();
    void deliverDrawn();

    Delivery m_deliver;
    QThread *m_thread = nullptr;
    QMutex m_mutex;
    QWaitCondition m_wake;
    std::deque<Job> m_queue;  // newest first
    std::vector<std::pair<quint64, CellText>> m_drawn;
    bool m_stopping = false;
};

}  // namespace tessaly
