#pragma once

#include <QColor>
#include <QRgb>

namespace tessaly::palette {

// Material shades used by name across the screen.
inline constexpr QRgb accentLight = 0xFF1E88E5;  // blue 600
inline constexpr QRgb accentDark = 0xFF0D47A1;   // blue 900
inline constexpr QRgb buttonLight = 0xFFF5F5F5;  // grey 100
inline constexpr QRgb panelLight = 0xFFF5F5F5;   // grey 100
inline constexpr QRgb panelDark = 0xFF9E9E9E;    // grey 500
inline constexpr QRgb unsavedDark = 0xFFB71C1C;  // red 900

inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb black87 = 0xDD000000;
// Material's light theme on a disabled raised button: its face and its label.
inline constexpr QRgb black12 = 0x1E000000;
inline constexpr QRgb black38 = 0x60000000;
inline constexpr QRgb red = 0xFFF44336;     // red 500
inline constexpr QRgb orange = 0xFFFF9800;  // orange 500
inline constexpr QRgb blue = 0xFF2196F3;    // blue 500
inline constexpr QRgb yellow100 = 0xFFFFF9C4;
inline constexpr QRgb yellowA400 = 0xFFFFEA00;
inline constexpr QRgb grey400 = 0xFFBDBDBD;
inline constexpr QRgb grey500 = 0xFF9E9E9E;
inline constexpr QRgb scrollThumb = 0xFF1976D2;  // blue 700
inline constexpr QRgb themeSeed = 0xFF673AB7;    // deep purple 500

// The colour with its red, green and blue kept and its alpha set to 200.
constexpr QRgb withAlpha200(QRgb colour) { return (colour & 0x00FFFFFFu) | 0xC8000000u; }

inline QColor color(QRgb argb) { return QColor::fromRgba(argb); }

}  // namespace tessaly::palette
