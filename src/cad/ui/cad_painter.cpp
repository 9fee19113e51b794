/*
 * Draws each item of a finished view frame onto a painter in the frame's order, so later items
 * cover earlier ones. An item's points are a run of the frame's shared point array. Lines are
 * drawn open; faces may be filled, and the edges they show follow the bits of edgeMask.
 */
#include "cad/ui/cad_painter.h"

#include <QPainter>
#include <QPolygonF>

namespace veltrano {

namespace {
QColor ToColor(Rgb c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
} // namespace

void PaintCadFrame(QPainter& painter, const CadFrame& frame, double penWidth) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRectF(0, 0, frame.width, frame.height), ToColor(frame.background));
    QPolygonF poly;
    QPen pen;
    pen.setWidthF(penWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (const CadViewItem& it : frame.items) {
        poly.resize(static_cast<int>(it.count));
        for (std::uint32_t i = 0; i < it.count; ++i) {
            const CadScreenPoint& p = frame.points[it.first + i];
            poly[static_cast<int>(i)] = QPointF(p.x, p.y);
        }
        pen.setColor(ToColor(it.pen));
        if (it.kind == CadItemKind::Line) {
            painter.setPen(pen);
            painter.drawPolyline(poly);
            continue;
        }
        // Bit i stands for the edge from point i to the next. Four points give (1 << 4) - 1 = 15;
        // from 32 points on the full mask is written out, because shifting a 32-bit one by 32 is
        // undefined.
        const std::uint32_t all = it.count >= 32 ? 0xFFFFFFFFu : ((1u << it.count) - 1u);
        const bool outline = (it.edgeMask & all) == all;
        if (it.filled) {
            painter.setBrush(ToColor(it.fill));
            // A shaded face is edged in its own colour, which closes the
            // seams; a hidden-line face draws its edges below.
            if (it.pen == it.fill && it.edgeMask == 0) {
                QPen edge(ToColor(it.fill));
                edge.setWidthF(penWidth);
                painter.setPen(edge);
            } else if (outline) {
                painter.setPen(pen);
            } else {
                painter.setPen(Qt::NoPen);
            }
            painter.drawPolygon(poly);
            if (outline || (it.edgeMask & all) == 0) continue;
        } else if (outline) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(pen);
            painter.drawPolygon(poly);
            continue;
        }
        // Here some edges show and others do not: with four points and a mask of 5, edges 0-1 and
        // 2-3 are drawn singly.
        painter.setPen(pen);
        for (std::uint32_t i = 0; i < it.count && i < 32; ++i)
            if (it.edgeMask & (1u << i))
                painter.drawLine(poly[static_cast<int>(i)],
                                 poly[static_cast<int>((i + 1) % it.count)]);
    }
    painter.restore();
}

} // namespace veltrano
