/*
 * Splits the replay of recorded drawing primitives into a preparing and a painting step, so that
 * only the second needs timing. BuildPlainOps turns each primitive except pictures into a PlainOp
 * holding its device coordinates and Qt objects, using the recording's scale and the device's font
 * metrics. PaintPlain then walks that list in order on an open painter and computes no coordinates
 * beyond placing text. The operations hold pixels, so they fit only the window and device they
 * were built for.
 */
#pragma once
// The floor a redraw is measured against: the primitives one redraw made,
// turned once into device pixels with their pens, brushes, fonts and texts
// built beforehand, then painted with nothing but QPainter calls. What is
// left is the painting itself.
#include "scene/primitives.h"
#include "scene/recording_target.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cmath>
#include <vector>

namespace veltrano::bench {

// One flat record for every kind of operation; the kind tells which fields count. For a line, a
// and b are its ends; for a text, a is the anchor and b the offset from it to the baseline. Arc
// start and span are in sixteenths of a degree, as QPainter takes them, while the text angle is in
// whole-degree units.
struct PlainOp {
    enum Kind { Line, Rect, FillRect, Ellipse, Arc, Text, Polygon } kind = Line;
    QPen pen;
    QBrush brush;
    QFont font;
    QString text;
    QPointF a, b;
    QRectF rect;
    int start = 0, span = 0;
    double angle = 0;
    QPolygon polygon;
};

inline QColor PlainColour(Rgb c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// `scale` holds the coordinate window the primitives were drawn in and the
// device's size; `device` measures the texts.
inline std::vector<PlainOp> BuildPlainOps(const std::vector<RecordedPrimitive>& prims,
                                          const DrawingTarget& scale, QPaintDevice& device) {
    constexpr double kPi = 3.14159265358979323846;
    std::vector<PlainOp> ops;
    // A primitive gives at most one operation, so the list never has to grow while it is filled.
    ops.reserve(prims.size());
    auto linePen = [](const RecordedPrimitive& p) {
        QPen pen(PlainColour(p.colour));
        // Widths below one pixel are raised to one: 0.12 becomes 1, while 2.5 stays 2.5.
        pen.setWidthF(p.width < 1.0f ? 1.0 : p.width);
        pen.setStyle(p.drawStyle == DrawStyle::Dash  ? Qt::DashLine
                     : p.drawStyle == DrawStyle::Dot ? Qt::DotLine
                                                     : Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    };
    for (const RecordedPrimitive& p : prims) {
        PlainOp op;
        switch (p.kind) {
        case PrimitiveKind::Line:
            op.kind = PlainOp::Line;
            op.pen = linePen(p);
            op.a = QPointF(scale.ToPixelX(p.xs[0]), scale.ToPixelY(p.ys[0]));
            op.b = QPointF(scale.ToPixelX(p.xs[1]), scale.ToPixelY(p.ys[1]));
            break;
        case PrimitiveKind::Box:
            op.kind = p.filled ? PlainOp::FillRect : PlainOp::Rect;
            op.pen = linePen(p);
            op.brush = p.filled ? QBrush(PlainColour(p.colour)) : QBrush(Qt::NoBrush);
            // The two points are opposite corners in either order, and the conversion may flip an
            // axis; normalizing keeps width and height from being negative.
            op.rect = QRectF(QPointF(scale.ToPixelX(p.xs[0]), scale.ToPixelY(p.ys[0])),
                             QPointF(scale.ToPixelX(p.xs[1]), scale.ToPixelY(p.ys[1])))
                          .normalized();
            break;
        case PrimitiveKind::Circle: {
            // The radius is converted with the horizontal scale alone and the aspect then sets the
            // height. A radius of 100 at 2.5 units per pixel and aspect 0.5 gives rx 40 and ry 20,
            // a rectangle of 80 by 40.
            const double rx = std::fabs(p.radius / scale.UnitsPerPixelX()), ry = rx * p.aspect;
            op.pen = linePen(p);
            op.rect =
                QRectF(scale.ToPixelX(p.xs[0]) - rx, scale.ToPixelY(p.ys[0]) - ry, 2 * rx, 2 * ry);
            // Equal start and end angles mean the whole circle, not an empty arc.
            if (p.start == p.end) {
                op.kind = PlainOp::Ellipse;
                op.brush = p.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush);
            } else {
                op.kind = PlainOp::Arc;
                double span = p.end - p.start;
                // An arc that passes zero has its end below its start, so full turns are added.
                // From 3π/2 to π/2 the span is -π, which becomes π: start 4320 and span 2880 in
                // sixteenths of a degree.
                while (span < 0)
                    span += 2 * kPi;
                op.start = int(std::lround(p.start * 180.0 / kPi * 16.0));
                op.span = int(std::lround(span * 180.0 / kPi * 16.0));
            }
            break;
        }
        case PrimitiveKind::Text: {
            op.kind = PlainOp::Text;
            op.font = QFont(QString::fromStdString(p.font.name));
            op.font.setStyleHint(QFont::SansSerif);
            // Qt needs a point size above zero, so a missing size becomes 8.
            op.font.setPointSizeF(p.font.size > 0 ? p.font.size : 8.0);
            op.font.setBold(p.font.bold);
            op.font.setItalic(p.font.italic);
            op.pen = QPen(PlainColour(p.colour));
            op.text = QString::fromStdString(p.text);
            op.angle = p.angle;
            // The recorded point is the top of the text, but drawText places the baseline, so the
            // ascent is measured on the device that will be painted. It is kept apart from the
            // anchor so that turned text pivots on the anchor.
            const double ascent = QFontMetrics(op.font, &device).ascent();
            op.a = QPointF(scale.ToPixelX(p.xs[0]), scale.ToPixelY(p.ys[0]));
            op.b = QPointF(0, ascent);
            break;
        }
        case PrimitiveKind::FillPolygon:
            op.kind = PlainOp::Polygon;
            op.brush = QBrush(PlainColour(p.colour));
            // The area is painted in both cases; the flag only adds a one-pixel edge in the same
            // colour.
            op.pen = p.filled ? QPen(PlainColour(p.colour), 1) : QPen(Qt::NoPen);
            for (std::size_t i = 0; i < p.xs.size(); ++i)
                op.polygon << QPoint(int(p.xs[i]), int(p.ys[i]));
            break;
        // These points are taken as device pixels already and skip the scale, as the polygon's do.
        // The width is cut to a whole pixel, at least 1: 2.7 becomes 2.
        case PrimitiveKind::StyledSegment:
            op.kind = PlainOp::Line;
            op.pen = QPen(PlainColour(p.colour));
            op.pen.setWidth(p.width < 1 ? 1 : int(p.width));
            op.pen.setStyle(p.dashed ? Qt::DashLine : Qt::SolidLine);
            op.pen.setCapStyle(Qt::FlatCap);
            op.pen.setJoinStyle(Qt::BevelJoin);
            op.a = QPointF(p.xs[0], p.ys[0]);
            op.b = QPointF(p.xs[1], p.ys[1]);
            break;
        case PrimitiveKind::Picture:
            // This continues the loop over the primitives, past the push below, so the list can be
            // shorter than the recording.
            continue;
        }
        ops.push_back(std::move(op));
    }
    return ops;
}

// Later operations cover earlier ones, so the order must be kept. The painter must already be
// active, and its pen, brush and font are left as the last operations set them.
inline void PaintPlain(QPainter& painter, const std::vector<PlainOp>& ops) {
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const PlainOp& op : ops) {
        switch (op.kind) {
        case PlainOp::Line:
            painter.setPen(op.pen);
            painter.drawLine(op.a, op.b);
            break;
        case PlainOp::FillRect:
            // The rectangle is filled with the brush alone; the pen stored with it is not used.
            painter.fillRect(op.rect, op.brush);
            break;
        case PlainOp::Rect:
            painter.setPen(op.pen);
            painter.setBrush(op.brush);
            painter.drawRect(op.rect);
            break;
        case PlainOp::Ellipse:
            painter.setPen(op.pen);
            painter.setBrush(op.brush);
            painter.drawEllipse(op.rect);
            break;
        case PlainOp::Arc:
            painter.setPen(op.pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(op.rect, op.start, op.span);
            break;
        case PlainOp::Text:
            painter.setFont(op.font);
            painter.setPen(op.pen);
            if (op.angle == 0.0) {
                painter.drawText(op.a + op.b, op.text);
            } else {
                // The move to the anchor comes before the turn, so the text turns about its own
                // anchor and not the image's corner. Restoring removes the transform, which would
                // otherwise shift everything painted after it.
                painter.save();
                painter.translate(op.a);
                // QPainter turns clockwise for positive angles, so the sign is reversed: an angle
                // of 90 makes the text read upwards.
                painter.rotate(-op.angle);
                painter.drawText(op.b, op.text);
                painter.restore();
            }
            break;
        case PlainOp::Polygon:
            painter.setBrush(op.brush);
            painter.setPen(op.pen);
            // With the odd-even rule, parts that a self-crossing outline encloses twice stay
            // unpainted.
            painter.drawPolygon(op.polygon, Qt::OddEvenFill);
            break;
        }
    }
}

} // namespace veltrano::bench
