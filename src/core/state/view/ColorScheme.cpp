/*
 * Answers every colour the screen asks for from the current mode, which starts dark.
 * toggleDarkMode() flips it. The file strip's colour also follows the set's unsaved state through
 * setUnsavedShown(). Derived colours are computed on each read, with nothing cached. So
 * darkModeChanged and stripColorChanged are all views need to re-read them.
 */
#include "ColorScheme.h"

#include "state/set/TranslationSet.h"
#include "state/view/Palette.h"

namespace tessaly {

using palette::color;

ColorScheme::ColorScheme(const TranslationSet *set, QObject *parent)
    : QObject(parent)
{
    // The set's own flag is re-read on each notification; setUnsavedShown drops repeats.
    connect(set, &TranslationSet::hasUnsavedChangesChanged, this,
        [this, set] { setUnsavedShown(set->hasUnsavedChanges()); });
}

void ColorScheme::toggleDarkMode()
{
    // stripColor depends on the mode through accent or the unsaved colour, so it is signalled too.
    m_darkMode = !m_darkMode;
    emit darkModeChanged();
    emit stripColorChanged();
}

QColor ColorScheme::accentLight() const { return color(palette::accentLight); }
QColor ColorScheme::accentDark() const { return color(palette::accentDark); }
QColor ColorScheme::buttonLight() const { return color(palette::buttonLight); }
QColor ColorScheme::panelLight() const { return color(palette::panelLight); }
QColor ColorScheme::panelDark() const { return color(palette::panelDark); }
QColor ColorScheme::unsavedDark() const { return color(palette::unsavedDark); }

QColor ColorScheme::accent() const { return color(m_darkMode ? palette::accentDark : palette::accentLight); }

QColor ColorScheme::buttonBackground() const { return color(m_darkMode ? palette::black : palette::buttonLight); }

QColor ColorScheme::panelBackground() const { return color(m_darkMode ? palette::panelDark : palette::panelLight); }

QColor ColorScheme::screenBackground() const { return color(m_darkMode ? palette::black87 : palette::white); }

// Derived from the current accent, so it changes with the mode.
QColor ColorScheme::accent200() const { return color(palette::withAlpha200(accent().rgba())); }

QColor ColorScheme::columnBarColor() const { return color(m_darkMode ? palette::black : palette::white); }

QColor ColorScheme::darkModeLabelColor() const { return color(m_darkMode ? palette::white : palette::black); }

// Same as the label colour: white in dark mode, black in light.
QColor ColorScheme::focusColor() const { return darkModeLabelColor(); }

QColor ColorScheme::stripColor() const
{
    // With nothing unsaved, the strip just wears the accent.
    if (!m_unsavedShown)
        return accent();
    return color(m_darkMode ? palette::unsavedDark : palette::red);
}

void ColorScheme::setUnsavedShown(bool shown)
{
    if (shown == m_unsavedShown)
        return;
    m_unsavedShown = shown;
    emit stripColorChanged();
}

QColor ColorScheme::rowColor(bool matched) const
{
    // Matching rows are red in both modes; only unmatched rows follow the mode.
    if (matched)
        return color(palette::red);
    return color(m_darkMode ? palette::grey500 : palette::grey400);
}

QColor ColorScheme::matchMarkColor() const { return color(palette::yellow100); }

QColor ColorScheme::currentMatchMarkColor() const { return color(palette::yellowA400); }

// Static and independent of the mode: only the alpha is changed, whatever colour is passed.
QColor ColorScheme::withAlpha200(const QColor &colour) { return color(palette::withAlpha200(colour.rgba())); }

}  // namespace tessaly
