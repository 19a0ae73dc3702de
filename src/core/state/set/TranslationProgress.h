#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace tessaly {

class TranslationSet;

// How much of the source every file of the open set holds, as the file
// strip shows it under each name: "source" for the first file, a percentage
// for the others, an i18next plural counted once as SetChecks counts it
// against each file's language. Counted on a worker thread from a snapshot a moment after
// each change, so that counting a large set never holds up the window.
class TranslationProgress : public QObject {
    Q_OBJECT
    // One per file, in file order; empty while nothing is open.
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)

public:
    explicit TranslationProgress(const TranslationSet *set, QObject *parent = nullptr);

    QStringList labels() const { return m_labels; }

signals:
    void labelsChanged();

private:
    // Counts again a moment from now; several changes in a row count once.
    void refresh() { m_delay.start(); }
    void count();
    void setLabels(const QStringList &labels);

    const TranslationSet *m_set;
    QTimer m_delay;
    QStringList m_labels;
    quint64 m_requests = 0;
};

}  // namespace tessaly
