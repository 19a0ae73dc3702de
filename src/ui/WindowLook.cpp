#include "WindowLook.h"

#include <QQuickStyle>
#include <QQuickWindow>

namespace tessaly {

void setWindowLook()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

}  // namespace tessaly
