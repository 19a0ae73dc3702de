#pragma once

#include <QColor>
#include <QObject>

namespace tessaly {

class TranslationSet;

// The dark or light palette in use and every colour the screen derives
// from it; the palette's own colours, which never change, with them.
class ColorScheme : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)
    Q_PROPERTY(QColor accentDark READ accentDark CONSTANT)
    Q_PROPERTY(QColor accent READ accent NOTIFY darkModeChanged)
    Q_PROPERTY(QColor buttonBackground READ buttonBackground NOTIFY darkModeChanged)
    Q_PROPERTY(QColor panelBackground READ panelBackground NOTIFY darkModeChanged)
    Q_PROPERTY(QColor screenBackground READ screenBackground NOTIFY darkModeChanged)
    Q_PROPERTY(QColor accent200 READ accent200 NOTIFY darkModeChanged)
    Q_PROPERTY(QColor columnBarColor READ columnBarColor NOTIFY darkModeChanged)
    Q_PROPERTY(QColor darkModeLabelColor READ darkModeLabelColor NOTIFY darkModeChanged)
    Q_PROPERTY(QColor focusColor READ focusColor NOTIFY darkModeChanged)
    Q_PROPERTY(QColor stripColor READ stripColor NOTIFY stripColorChanged)
    // Behind a search's matches in a matching row's key and texts, and behind its current match.
    Q_PROPERTY(QColor matchMarkColor READ matchMarkColor CONSTANT)
    Q_PROPERTY(QColor currentMatchMarkColor READ currentMatchMarkColor CONSTANT)

public:
    using QObject::QObject;
    // The file strip follows the set's unsaved mark.
    explicit ColorScheme(const TranslationSet *set, QObject *parent = nullptr);

    bool darkMode() const { return m_darkMode; }
    Q_INVOKABLE void toggleDarkMode();

    QColor accentLight() const;
    QColor accentDark() const;
    QColor buttonLight() const;
    QColor panelLight() const;
    QColor panelDark() const;
    QColor unsavedDark() const;

    QColor accent() const;
    QColor buttonBackground() const;
    QColor panelBackground() const;
    QColor screenBackground() const;
    QColor accent200() const;
    // The bars that open the file columns of the strip and the rows.
    QColor columnBarColor() const;
    QColor darkModeLabelColor() const;
    // The frame around what has the keys, in the mode's strongest contrast.
    QColor focusColor() const;
    // The file strip, in its unsaved colour while the set shows its mark.
    QColor stripColor() const;
    // A string row, matching the search or not.
    QColor rowColor(bool matched) const;
    // Light against the matching row's red, in either mode, so that the texts'
    // dark glyphs read on them as on the row; the current match the more vivid.
    QColor matchMarkColor() const;
    QColor currentMatchMarkColor() const;
    // The colour with its alpha byte set to 200.
    static QColor withAlpha200(const QColor &colour);

signals:
    void darkModeChanged();
    void stripColorChanged();

private:
    void setUnsavedShown(bool shown);

    bool m_darkMode = true;
    bool m_unsavedShown = false;
};

}  // namespace tessaly
