/*
 * Draws the editor's small pictures in memory: the dotted grid behind the drawing box and the
 * icons of the tool buttons. The grid builder walks the cell crossings inside the canvas window
 * and turns each into one black pixel. The icon builder paints in a 36 by 36 square and passes its
 * open painter to helpers for shared shapes. These helpers change the pen, brush or font and do
 * not put them back, so the order of drawing calls within a picture matters.
 */
#include "site/editor/ui/editor_pictures.h"
#include "app/ui/sharp_pixmap.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace veltrano {

namespace {

const QColor kInk(30, 30, 40);
const QColor kFill(120, 140, 200);

// A bold capital centred in `box`: the letter marking a picture's kind.
void Letter(QPainter& p, const QRectF& box, const QString& letter, int pixels, const QColor& ink) {
    QFont f = p.font();
    f.setPixelSize(pixels);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, letter);
}

// `dir` must have length 1, since it sets the size: the head runs 5 back from the tip and 3 to
// each side. For tip (6, 18) and dir (-1, 0) the corners are (6, 18), (11, 15) and (11, 21). The
// outline uses the current pen, and the brush stays ink afterwards.
void Arrowhead(QPainter& p, QPointF tip, QPointF dir) {
    const QPointF n(-dir.y(), dir.x());
    QPolygonF head;
    head << tip << tip - dir * 5 + n * 3 << tip - dir * 5 - n * 3;
    p.setBrush(kInk);
    p.drawPolygon(head);
}

void DimensionPicture(QPainter& p, bool vertical, const QString& letter) {
    p.setPen(QPen(kInk, 1.5));
    if (!vertical) {
        p.drawLine(QPointF(5, 10), QPointF(5, 26));
        p.drawLine(QPointF(31, 10), QPointF(31, 26));
        // The shaft stops 2 short of each tip, so its blunt end lies under the arrowhead, which
        // covers 6 to 11 on the left.
        p.drawLine(QPointF(8, 18), QPointF(28, 18));
        Arrowhead(p, QPointF(6, 18), QPointF(-1, 0));
        Arrowhead(p, QPointF(30, 18), QPointF(1, 0));
    } else {
        p.drawLine(QPointF(10, 5), QPointF(26, 5));
        p.drawLine(QPointF(10, 31), QPointF(26, 31));
        p.drawLine(QPointF(18, 8), QPointF(18, 28));
        Arrowhead(p, QPointF(18, 6), QPointF(0, -1));
        Arrowhead(p, QPointF(18, 30), QPointF(0, 1));
    }
    Letter(p, QRectF(vertical ? 22 : 12, vertical ? 12 : 4, 12, 12), letter, 10, kInk);
}

void Magnifier(QPainter& p, bool in) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QPointF(15, 15), 9, 9);
    p.drawLine(QPointF(22, 22), QPointF(31, 31));
    p.drawLine(QPointF(10, 15), QPointF(20, 15));
    if (in) p.drawLine(QPointF(15, 10), QPointF(15, 20));
}

} // namespace

QImage BuildDottedGrid(QSize pixels, bool gridOn, const CanvasWindow& window) {
    // An empty size still gives a usable image, one white pixel, and not a null one.
    QImage img(pixels.isEmpty() ? QSize(1, 1) : pixels, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The negated tests also turn away a width or height that is not a number, which would slip
    // past a plain <= 0.
    if (!gridOn || pixels.isEmpty() || !(window.width > 0) || !(window.height > 0)) return img;
    constexpr double kCell = 260;
    const QRgb black = qRgb(0, 0, 0);
    // Points strictly inside the window, on the cells counted from unit 0.
    const double right = window.left + window.width, bottom = window.top - window.height;
    // Adding 1 to the floor gives the first crossing beyond the edge and leaves out one lying on
    // it: a left edge of 260 gives cell 2, at 520, and one of -100 gives cell 0, at 0.
    const double firstX = std::floor(window.left / kCell) + 1;
    const double firstY = std::floor(bottom / kCell) + 1;
    for (double i = firstX; i * kCell < right; ++i)
        for (double j = firstY; j * kCell < window.top; ++j) {
            const UnitPoint at =
                PixelAtUnits(window, pixels.width(), pixels.height(), i * kCell, j * kCell);
            const int x = static_cast<int>(std::lround(at.x));
            const int y = static_cast<int>(std::lround(at.y));
            // Rounding can carry a point near an edge one pixel past the image: 399.6 in a width
            // of 400 becomes 400.
            if (x >= 0 && x < img.width() && y >= 0 && y < img.height()) img.setPixel(x, y, black);
        }
    return img;
}

QIcon EditorToolPicture(int index) {
    QPixmap pm = SharpPixmap(QSize(36, 36));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kFill);
    switch (index) {
    case 0: { // box
        QPolygonF front, top, side;
        // Top and side reuse the front's corners shifted by (7, -7), so the three faces meet
        // without gaps: (24, 14) becomes (31, 7).
        front << QPointF(6, 14) << QPointF(24, 14) << QPointF(24, 30) << QPointF(6, 30);
        top << QPointF(6, 14) << QPointF(13, 7) << QPointF(31, 7) << QPointF(24, 14);
        side << QPointF(24, 14) << QPointF(31, 7) << QPointF(31, 23) << QPointF(24, 30);
        p.drawPolygon(front);
        p.setBrush(kFill.lighter(130));
        p.drawPolygon(top);
        p.setBrush(kFill.darker(120));
        p.drawPolygon(side);
        break;
    }
    case 1: // cylinder along X
        p.drawRect(QRectF(9, 11, 20, 14));
        p.drawEllipse(QRectF(4, 11, 10, 14));
        p.drawEllipse(QRectF(24, 11, 10, 14));
        break;
    case 2: // upright cylinder
        p.drawRect(QRectF(10, 8, 16, 20));
        p.drawEllipse(QRectF(10, 24, 16, 8));
        p.setBrush(kFill.lighter(130));
        // Drawn last so that the lighter lid covers the body's upper edge at y 8.
        p.drawEllipse(QRectF(10, 4, 16, 8));
        break;
    case 3: // cylinder seen end-on
        p.drawEllipse(QRectF(7, 7, 22, 22));
        p.setBrush(kFill.lighter(130));
        p.drawEllipse(QRectF(13, 13, 10, 10));
        break;
    case 4: { // text
        QFont f = p.font();
        f.setPixelSize(24);
        f.setBold(true);
        f.setFamily("Times New Roman");
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, 36, 36), Qt::AlignCenter, "A");
        break;
    }
    case 5: // line
        p.setPen(QPen(kInk, 2.5));
        p.drawLine(QPointF(6, 30), QPointF(30, 6));
        break;
    case 6:
        DimensionPicture(p, false, "X");
        break;
    case 7:
        DimensionPicture(p, true, "Y");
        break;
    case 8:
        DimensionPicture(p, true, "Z");
        break;
    case 9: { // pan: four arrows
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(18, 6), QPointF(18, 30));
        p.drawLine(QPointF(6, 18), QPointF(30, 18));
        Arrowhead(p, QPointF(18, 4), QPointF(0, -1));
        Arrowhead(p, QPointF(18, 32), QPointF(0, 1));
        Arrowhead(p, QPointF(4, 18), QPointF(-1, 0));
        Arrowhead(p, QPointF(32, 18), QPointF(1, 0));
        break;
    }
    case 10:
        Magnifier(p, true);
        break;
    case 11:
        Magnifier(p, false);
        break;
    case 14: { // plan now: a footprint seen from above
        p.setBrush(kFill.lighter(130));
        p.drawRect(QRectF(6, 6, 24, 24));
        p.setBrush(kFill);
        p.drawRect(QRectF(12, 12, 12, 12));
        Letter(p, QRectF(12, 12, 12, 12), "P", 9, Qt::white);
        break;
    }
    case 15: { // elevation now: a building on the ground
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(3, 30), QPointF(33, 30));
        p.setPen(QPen(kInk, 1.5));
        p.drawRect(QRectF(8, 14, 10, 16));
        p.drawRect(QRectF(20, 8, 9, 22));
        Letter(p, QRectF(20, 12, 9, 12), "E", 9, Qt::white);
        break;
    }
    // Indices without a picture, 12 and 13 among them, keep the pixmap as it was made.
    default:
        break;
    }
    // The painter has to let go of the pixmap before the icon takes it.
    p.end();
    return QIcon(pm);
}

} // namespace veltrano
