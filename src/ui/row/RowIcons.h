#pragma once

#include <QImage>

namespace tessaly {

// The string rows' delete icon as the theme's icon buttons show it, for
// this screen's pixels: drawn once per pixel ratio and kept.
QImage deleteIcon(qreal devicePixelRatio);

// The side of the icon, in logical pixels.
inline constexpr qreal rowIconSize = 20;

}  // namespace tessaly
