/*
 * Makes a transparent pixmap whose pixel count is rounded up: 15 units at a ratio of 1.5 give 23
 * pixels, not 22.
 */
#include "app/ui/sharp_pixmap.h"

#include <QGuiApplication>

#include <cmath>

namespace veltrano {

QPixmap SharpPixmap(QSize size) {
    const qreal ratio = std::max<qreal>(1.0, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    QPixmap pm(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))));
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace veltrano
