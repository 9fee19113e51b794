/*
 * Draws the current crane into an image held in memory and helps tests look for ink in it. A test
 * renders the picture, turns a page point into a pixel with CanvasPixel and passes that to
 * InkNear.
 */
#include "support/ui/crane_pictures.h"

#include "scene/current_crane_geometry.h"
#include "scene/drawing_state.h"
#include "scene/ui/qpainter_target.h"

#include <QColor>
#include <QtGlobal>

namespace veltrano::test {

QImage RenderCurrentCrane(int width, int height, void (*over)(DrawingTarget*)) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The target draws into `img` and is destroyed at the end of this block, before the image
        // is returned.
        QPainterTarget target(img);
        const Status posed = ComputeCraneGeometry();
        if (!posed) qWarning("%s", posed.error().description.c_str());
        drawing().CraneDrawingFlag = true;
        const Status drawn = DrawCraneByType(target, false);
        drawing().CraneDrawingFlag = false;
        if (!drawn) qWarning("%s", drawn.error().description.c_str());
        if (over) over(&target);
    }
    return img;
}

QPoint CanvasPixel(double x, double y, int width, int height) {
    // On an 800 by 654 image, (4000, 3270) gives pixel (400, 327).
    return QPoint(int(x / 8000.0 * width), int(height - y / 6540.0 * height));
}

bool InkNear(const QImage& img, QPoint p, int reach) {
    for (int dx = -reach; dx <= reach; ++dx)
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            if (img.rect().contains(q) && img.pixelColor(q) != QColor(Qt::white)) return true;
        }
    return false;
}

} // namespace veltrano::test
