#pragma once

namespace tessaly {

// The look of every window of the editor, the tests and the tools alike,
// set before their QML engine loads: Qt Quick Controls in the Material
// style, and text drawn by the platform's rasterizer, as the desktop's own
// text is, rather than from distance fields, which are built for each
// glyph before it first shows; and a texture atlas for the icons of their
// size, not of the window's. Call it before other threads start: it may
// set the environment.
void setWindowLook();

}  // namespace tessaly
