#pragma once

#include <QObject>

namespace tessaly {

// The scroll offset of one list, kept in the state so that it outlives
// rebuilds, loads and resets of the list that shows it.
class ScrollPosition : public QObject {
    Q_OBJECT
    Q_PROPERTY(double offset READ offset WRITE setOffset NOTIFY offsetChanged)

public:
    explicit ScrollPosition(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    double offset() const { return m_offset; }
    void setOffset(double offset)
    {
        if (offset == m_offset)
            return;
        m_offset = offset;
        emit offsetChanged();
    }

signals:
    void offsetChanged();

private:
    double m_offset = 0;
};

}  // namespace tessaly
