#include "CellTextWorker.h"

#include "background/BackgroundWork.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace tessaly {

CellTextWorker::CellTextWorker(Delivery deliver, QObject *parent)
    : QObject(parent)
    , m_deliver(std::move(deliver))
{
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QStringLiteral("cell texts"));
    m_thread->start();
}

CellTextWorker::~CellTextWorker()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.wakeAll();
    m_thread->wait();
    delete m_thread;
}

QFont CellTextWorker::handOver(const QFont &font)
{
    QFont copy;
    copy.fromString(font.toString());
    return copy;
}

std::vector<quint64> CellTextWorker::ask(Job job)
{
    std::vector<quint64> dropped;
    {
        QMutexLocker lock(&m_mutex);
        m_queue.push_front(std::move(job));
        while (m_queue.size() > mostWaiting) {
            dropped.push_back(m_queue.back().tag);
            m_queue.pop_back();
        }
    }
    m_wake.wakeOne();
    return dropped;
}

void CellTextWorker::run()
{
    // The GUI and render threads come first: on two cores the worker would take their time.
    giveWayToTheWindow();
    // A few styles are in use at a time: the texts', the missing mark's, the key's.
    std::vector<std::unique_ptr<CellTypesetter>> typesetters;
    std::vector<CellTextStyle> styles;
    for (;;) {
        Job job;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.empty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_stopping)
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        auto known = std::find(styles.begin(), styles.end(), job.style);
        if (known == styles.end()) {
            if (styles.size() >= 16) {
                styles.clear();
                typesetters.clear();
            }
            styles.push_back(job.style);
            CellTextStyle own = job.style;
            own.font = handOver(job.style.font);
            typesetters.push_back(std::make_unique<CellTypesetter>(own));
            known = styles.end() - 1;
        }
        CellText drawn = typesetters[std::size_t(known - styles.begin())]->draw(job.text, job.marks);
        // A picture keeps the paint engine that drew it until it goes: the copy, without one, is
        // what the cache lets go of on the GUI thread, and the engine goes here.
        drawn.image = drawn.image.copy();
        bool first = false;
        {
            QMutexLocker lock(&m_mutex);
            first = m_drawn.empty();
            m_drawn.emplace_back(job.tag, std::move(drawn));
        }
        // One delivery for all that is drawn until the asker's thread turns to it.
        if (first)
            QMetaObject::invokeMethod(this, &CellTextWorker::deliverDrawn, Qt::QueuedConnection);
    }
}

void CellTextWorker::deliverDrawn()
{
    std::vector<std::pair<quint64, CellText>> drawn;
    {
        QMutexLocker lock(&m_mutex);
        drawn.swap(m_drawn);
    }
    if (!drawn.empty())
        m_deliver(std::move(drawn));
}

}  // namespace tessaly
