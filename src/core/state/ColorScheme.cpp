/*
 * Maps one dark-mode flag to the palette colours the interface uses. Each getter picks the dark or
 * light palette entry on every call, and toggleDarkMode flips the flag and emits darkModeChanged
 * so bound colours are read again.
 */
#include "ColorScheme.h"

#include "state/Palette.h"

namespace tessaly {

using palette::color;

void ColorScheme::toggleDarkMode()
{
    m_darkMode = !m_darkMode;
    emit darkModeChanged();
}

QColor ColorScheme::accent() const { return color(m_darkMode ? palette::accentDark : palette::accentLight); }

QColor ColorScheme::buttonBackground() const { return color(m_darkMode ? palette::black : palette::buttonLight); }

QColor ColorScheme::panelBackground() const { return color(m_darkMode ? palette::panelDark : palette::panelLight); }

QColor ColorScheme::screenBackground() const { return color(m_darkMode ? palette::black87 : palette::white); }

// Built from accent(), so it follows dark mode too.
QColor ColorScheme::accent200() const { return color(palette::withAlpha200(accent().rgba())); }

QColor ColorScheme::columnBarColor() const { return color(m_darkMode ? palette::black : palette::white); }

QColor ColorScheme::darkModeLabelColor() const { return color(m_darkMode ? palette::white : palette::black); }

QColor ColorScheme::stripColor(bool unsaved) const
{
    // A saved strip takes the accent colour; an unsaved one is red in light mode and the unsaved
    // dark colour in dark mode.
    if (!unsaved)
        return accent();
    return color(m_darkMode ? palette::unsavedDark : palette::red);
}

QColor ColorScheme::rowColor(bool matched) const
{
    if (matched)
        return color(palette::red);
    return color(m_darkMode ? palette::grey500 : palette::grey400);
}

}  // namespace tessaly
