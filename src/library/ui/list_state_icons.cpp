/*
 * Paints a 16 by 16 icon on a transparent pixmap at each call, as a larger green disc with a tick
 * or a smaller grey disc.
 */
#include "library/ui/list_state_icons.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace veltrano {

QIcon ListStateIcon(bool marked) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (marked) {
        p.setPen(QPen(QColor(0, 110, 0), 1));
        p.setBrush(QColor(40, 170, 40));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.setPen(QPen(Qt::white, 2));
        // Both strokes share the point (7, 11), which makes them one tick.
        p.drawLine(QPointF(5, 8), QPointF(7, 11));
        p.drawLine(QPointF(7, 11), QPointF(11, 5));
    } else {
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.setBrush(QColor(225, 225, 225));
        p.drawEllipse(QRectF(3, 3, 10, 10));
    }
    return QIcon(pm);
}

} // namespace veltrano
