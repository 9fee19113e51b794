/*
 * Replay walks the list in its recorded order and sets the target's fields for each entry before
 * the call that paints it. ReplayLoop wraps this for Google Benchmark. It allocates the image
 * once, outside the timed loop, then on each pass clears it, builds a new QPainterTarget on it and
 * replays the whole list, so the clearing and the target's set-up count towards the measured time.
 */
#pragma once
// Paints recorded primitives straight onto a target: the floor a redraw of
// the same picture is measured against.
#include "scene/primitives.h"
#include "scene/recording_target.h"
#include "scene/ui/qpainter_target.h"

#include <benchmark/benchmark.h>
#include <QImage>

#include <cstdint>
#include <vector>

namespace veltrano::bench {

inline void Replay(const std::vector<RecordedPrimitive>& prims, DrawingTarget& t) {
    WindowValues w;
    SetupDrawingScale(&t, false, w);
    std::vector<PixelPoint> pts;
    for (const RecordedPrimitive& p : prims) {
        // The target holds these fields between calls, so both are set for each primitive;
        // otherwise the previous one's width and style would carry over.
        t.DrawWidth = p.width;
        t.drawStyle = p.drawStyle;
        switch (p.kind) {
        case PrimitiveKind::Line:
            t.Line(p.xs[0], p.ys[0], p.xs[1], p.ys[1], p.colour);
            break;
        case PrimitiveKind::Box:
            t.Box(p.xs[0], p.ys[0], p.xs[1], p.ys[1], p.colour, p.filled);
            break;
        case PrimitiveKind::Circle:
            // Circle has no fill argument as Box does, so the fill is handed over through the
            // target's state.
            t.fillStyle = p.filled ? FillStyle::Solid : FillStyle::Transparent;
            t.Circle(p.xs[0], p.ys[0], p.radius, p.colour, p.start, p.end, p.aspect);
            break;
        case PrimitiveKind::Text:
            t.Font = p.font;
            t.ForeColor = p.colour;
            t.CurrentX = p.xs[0];
            t.CurrentY = p.ys[0];
            t.Print(p.text, p.angle);
            break;
        case PrimitiveKind::FillPolygon:
            pts.clear();
            // The count comes from xs alone, so ys must hold at least as many values.
            for (std::size_t i = 0; i < p.xs.size(); ++i)
                pts.push_back(PixelPoint{std::int32_t(p.xs[i]), std::int32_t(p.ys[i])});
            t.FillPolygonPixels(pts, p.colour, p.filled);
            break;
        case PrimitiveKind::StyledSegment:
            t.StyledSegmentPixels(PixelPoint{std::int32_t(p.xs[0]), std::int32_t(p.ys[0])},
                                  PixelPoint{std::int32_t(p.xs[1]), std::int32_t(p.ys[1])},
                                  p.colour, int(p.width), p.dashed);
            break;
        // Picture entries paint nothing here, though the "primitives" counter in ReplayLoop
        // includes them.
        case PrimitiveKind::Picture:
            break;
        }
    }
}

// The benchmark loop: the primitives painted onto a white image of that size.
inline void ReplayLoop(benchmark::State& state, const std::vector<RecordedPrimitive>& prims,
                       QSize pixels) {
    state.counters["primitives"] = double(prims.size());
    QImage image(pixels, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainterTarget target(image);
        Replay(prims, target);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace veltrano::bench
