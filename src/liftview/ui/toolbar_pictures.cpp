/*
 * Draws small icons with QPainter at the moment they are asked for, on a pixmap that SharpPixmap
 * supplies. A switch on the index picks the strokes, and the crane and arrow helpers are shared by
 * several cases. The helpers work on the caller's painter, so pen and brush carry over from one
 * call to the next and the order of calls decides the colours. Coordinates are laid out for a 32
 * by 32 square, or 18 by 16 for the draw styles, with y growing downwards.
 */
#include "liftview/ui/toolbar_pictures.h"
#include "app/ui/sharp_pixmap.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace veltrano {

namespace {

constexpr int kSide = 32;
const QColor kInk(30, 45, 80);
const QColor kAccent(200, 120, 0);

// The head takes the colour of the current pen, so set the pen before calling. Its two wings lie 5
// units back from the tip, 0.5 radian to either side of the shaft: an arrow from (16, 9) to (16,
// 2) gets wings near (18.4, 6.4) and (13.6, 6.4).
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double s = 5.0;
    QPolygonF head;
    head << to << QPointF(to.x() - s * std::cos(a - 0.5), to.y() - s * std::sin(a - 0.5))
         << QPointF(to.x() - s * std::cos(a + 0.5), to.y() - s * std::sin(a + 0.5));
    // The fill brush is needed for the head alone; restoring keeps the caller's brush for its
    // later shapes.
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// The angle is in degrees up from the horizontal. The painter is left with the accent pen and the
// grey brush, so callers set their own pen before drawing on.
void Crane(QPainter& p, double boomDeg, double boomLen) {
    // A small crawler with a boom from its top.
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(170, 180, 200));
    p.drawRoundedRect(QRectF(4, 24, 16, 4), 1.5, 1.5);
    p.drawRect(QRectF(7, 19, 10, 5));
    const QPointF foot(13, 20);
    const double a = boomDeg * M_PI / 180.0;
    // The sine is subtracted because y grows downwards: 60 degrees and length 16 put the tip near
    // (21, 6.1).
    const QPointF tip(foot.x() + boomLen * std::cos(a), foot.y() - boomLen * std::sin(a));
    p.setPen(QPen(kAccent, 2.5));
    p.drawLine(foot, tip);
}

QIcon Picture(int index) {
    QPixmap px = SharpPixmap(QSize(kSide, kSide));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(kInk, 2);
    p.setPen(pen);
    QFont f = p.font();
    f.setBold(true);
    // A pixel size ties the lettering to the picture's own units instead of the screen's dots per
    // inch.
    f.setPixelSize(11);
    p.setFont(f);
    switch (index) {
    case 0: // crane X
        Crane(p, 55, 12);
        p.setPen(QPen(Qt::darkRed, 2));
        Arrow(p, QPointF(10, 30), QPointF(2, 30));
        Arrow(p, QPointF(16, 30), QPointF(30, 30));
        break;
    case 1: // crane Z
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(170, 180, 200));
        p.drawRect(QRectF(10, 10, 12, 12));
        p.setPen(QPen(Qt::darkRed, 2));
        Arrow(p, QPointF(16, 9), QPointF(16, 2));
        Arrow(p, QPointF(16, 23), QPointF(16, 30));
        break;
    case 2: // swing
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(170, 180, 200));
        p.drawEllipse(QPointF(16, 16), 4, 4);
        p.setPen(QPen(kAccent, 2.5));
        p.drawLine(QPointF(16, 16), QPointF(29, 10));
        p.setPen(QPen(Qt::darkRed, 2));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // one runs from 200 to 320 degrees and ends near (25, 24), where the arrow head sits.
        p.drawArc(QRectF(4, 4, 24, 24), 200 * 16, 120 * 16);
        Arrow(p, QPointF(22, 27), QPointF(26, 24));
        break;
    case 3: // boom angle
        Crane(p, 60, 16);
        p.setPen(QPen(Qt::darkRed, 1.5));
        p.setBrush(Qt::NoBrush);
        // The square is centred on the boom foot (13, 20), and the 60 degrees match the angle
        // given to Crane; change them together.
        p.drawArc(QRectF(5, 12, 16, 16), 0, 60 * 16);
        break;
    case 4: // boom length
        Crane(p, 45, 14);
        p.setPen(QPen(Qt::darkRed, 2));
        // The arrow starts on the 45 degree boom, as (21, 12) is 8 across and 8 up from the foot,
        // so it prolongs the boom past its tip.
        Arrow(p, QPointF(21, 12), QPointF(29, 4));
        break;
    case 5: // luffing jib
        Crane(p, 75, 12);
        p.setPen(QPen(kAccent, 2));
        // The jib begins where the 75 degree boom ends, near (16.1, 8.4).
        p.drawLine(QPointF(16, 8), QPointF(28, 6));
        p.setPen(QPen(Qt::darkRed, 1.5));
        Arrow(p, QPointF(28, 12), QPointF(28, 4));
        break;
    case 6: // hook height
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(12, 2), QPointF(12, 18));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(8, 17, 8, 8), 180 * 16, 200 * 16);
        p.setPen(QPen(Qt::darkRed, 2));
        Arrow(p, QPointF(24, 16), QPointF(24, 4));
        Arrow(p, QPointF(24, 18), QPointF(24, 30));
        break;
    case 7: // trolley
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(6, 4), QPointF(6, 30));
        p.drawLine(QPointF(6, 8), QPointF(30, 8));
        p.drawRect(QRectF(16, 9, 6, 4));
        p.setPen(QPen(Qt::darkRed, 2));
        Arrow(p, QPointF(14, 20), QPointF(28, 20));
        break;
    case 9: // pan
        p.setPen(QPen(kInk, 2));
        Arrow(p, QPointF(16, 13), QPointF(16, 3));
        Arrow(p, QPointF(16, 19), QPointF(16, 29));
        Arrow(p, QPointF(13, 16), QPointF(3, 16));
        Arrow(p, QPointF(19, 16), QPointF(29, 16));
        break;
    case 10:
    case 11: // zoom
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(13, 13), 8, 8);
        p.setPen(QPen(kInk, 3.5));
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
        p.setPen(QPen(kInk, 2));
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
        // Both zoom pictures share the horizontal stroke; the upright one turns the minus into a
        // plus for index 10.
        if (index == 10) p.drawLine(QPointF(13, 9), QPointF(13, 17));
        break;
    case 12:
    case 13: // load attached / set down
        p.setPen(QPen(kInk, 1.5));
        // For index 12 the rope reaches the load's top at 14; for 13 it stops at 8, leaving a gap
        // above the load, which rests on the ground line at 28.
        p.drawLine(QPointF(16, 2), QPointF(16, index == 12 ? 14 : 8));
        p.setBrush(QColor(90, 150, 90));
        p.drawRect(index == 12 ? QRectF(9, 14, 14, 10) : QRectF(9, 18, 14, 10));
        if (index == 13) p.drawLine(QPointF(3, 28), QPointF(29, 28));
        break;
    case 14: // plan shown: switch to elevation
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(170, 180, 200));
        p.drawRect(QRectF(6, 10, 20, 12));
        p.setPen(QPen(kAccent, 2.5));
        p.drawLine(QPointF(16, 16), QPointF(30, 5));
        p.setPen(kInk);
        p.drawText(QRectF(0, 22, 32, 10), Qt::AlignCenter, "PLAN");
        break;
    case 15: // elevation shown: switch to plan
        Crane(p, 60, 16);
        p.setPen(kInk);
        p.drawText(QRectF(14, 20, 18, 12), Qt::AlignCenter, "EL");
        break;
    default:
        break;
    }
    return QIcon(px);
}

} // namespace

QIcon ToolbarPicture(int index) {
    return Picture(index);
}

QIcon DrawStylePicture(int index) {
    QPixmap px = SharpPixmap(QSize(18, 16));
    QPainter p(&px);
    const QColor face(120, 170, 220);
    // An index other than 1 or 2 gets edges in the face colour, which vanish into the fill.
    const QColor edge = index == 1 ? QColor(20, 70, 160) : index == 2 ? Qt::black : face;
    p.setBrush(face);
    // Width 0 does not switch the pen off: Qt draws it as a one-pixel line.
    p.setPen(QPen(edge, index == 0 ? 0 : 1.5));
    p.drawRect(QRectF(2, 4, 10, 9));
    p.drawPolygon(QPolygonF{QPointF(2, 4), QPointF(6, 1), QPointF(16, 1), QPointF(12, 4)});
    p.drawPolygon(QPolygonF{QPointF(12, 4), QPointF(16, 1), QPointF(16, 10), QPointF(12, 13)});
    return QIcon(px);
}

} // namespace veltrano
