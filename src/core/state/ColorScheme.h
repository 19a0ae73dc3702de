#pragma once

#include <QColor>
#include <QObject>

namespace tessaly {

// The dark or light palette in use and every colour the screen derives from it.
class ColorScheme : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool darkMode() const { return m_darkMode; }
    void toggleDarkMode();

    QColor accent() const;
    QColor buttonBackground() const;
    QColor panelBackground() const;
    QColor screenBackground() const;
    QColor accent200() const;
    // The bars that open the file columns of the strip and the rows.
    QColor columnBarColor() const;
    QColor darkModeLabelColor() const;
    // The file strip, with or without unsaved changes.
    QColor stripColor(bool unsaved) const;
    // A string row, matching the search or not.
    QColor rowColor(bool matched) const;

signals:
    void darkModeChanged();

private:
    bool m_darkMode = true;
};

}  // namespace tessaly
