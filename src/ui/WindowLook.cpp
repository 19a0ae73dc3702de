#include "WindowLook.h"

#include <QQuickStyle>
#include <QQuickWindow>

namespace tessaly {

namespace {

// The scene graph keeps small images in one texture atlas, made at its
// full size when the first image is drawn, and sizes it to the window:
// 2048 x 1024 pixels, 8 MB, for the editor's window, which a software
// renderer allocates and clears on the way to the first frame. The
// editor's icons fill a corner of 512 x 512, the smallest atlas the scene
// graph makes on its own. A size set in the environment is kept.
void limitImageAtlas()
{
    for (const char *name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, "512");
    }
}

}  // namespace

void setWindowLook()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    limitImageAtlas();
}

}  // namespace tessaly
