/*
 * Reads the delete icon's SVG at the screen's pixel size, paints it at reduced opacity into a
 * transparent image, and keeps the result in a static so later calls can reuse it.
 */
#include "RowIcons.h"

#include <QImageReader>
#include <QPainter>

namespace tessaly {

namespace {

constexpr qreal iconOpacity = 0.87;

}  // namespace

QImage deleteIcon(qreal devicePixelRatio)
{
    static QImage icon;
    const int side = qRound(rowIconSize * devicePixelRatio);
    // The icon is redrawn only when the rounded side changes: 20 logical pixels give 30 at ratio
    // 1.5 and 40 at ratio 2.
    if (icon.isNull() || icon.width() != side) {
        QImageReader reader(QStringLiteral(":/qt/qml/Tessaly/icons/delete.svg"));
        reader.setScaledSize(QSize(side, side));
        const QImage drawn = reader.read();
        QImage faded(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(iconOpacity);
        painter.drawImage(0, 0, drawn);
        painter.end();
        faded.setDevicePixelRatio(devicePixelRatio);
        icon = faded;
    }
    return icon;
}

}  // namespace tessaly
