/*
 * Gives the palette's fixed colours to the screen as constant properties of one object. Each is
 * read through a static getter that turns the palette's ARGB value into a QColor. Nothing is
 * stored: every read builds the colour afresh.
 */
#pragma once

#include "state/view/Palette.h"

#include <QColor>
#include <QObject>

namespace tessaly {

// The fixed colours of the palette, by name, for the screen to bind to.
class NamedColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor black READ black CONSTANT)
    Q_PROPERTY(QColor black87 READ black87 CONSTANT)
    Q_PROPERTY(QColor black12 READ black12 CONSTANT)
    Q_PROPERTY(QColor black38 READ black38 CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor scrollThumb READ scrollThumb CONSTANT)
    Q_PROPERTY(QColor themeSeed READ themeSeed CONSTANT)

public:
    using QObject::QObject;

    // QColor::fromRgba keeps the alpha, so black87, black12 and black38 stay translucent over what
    // lies beneath them.
    static QColor white() { return palette::color(palette::white); }
    static QColor black() { return palette::color(palette::black); }
    static QColor black87() { return palette::color(palette::black87); }
    static QColor black12() { return palette::color(palette::black12); }
    static QColor black38() { return palette::color(palette::black38); }
    static QColor red() { return palette::color(palette::red); }
    static QColor orange() { return palette::color(palette::orange); }
    static QColor blue() { return palette::color(palette::blue); }
    static QColor scrollThumb() { return palette::color(palette::scrollThumb); }
    static QColor themeSeed() { return palette::color(palette::themeSeed); }
};

}  // namespace tessaly
