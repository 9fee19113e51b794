#include "jobspec/rigged_load_sketch.h"

#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"

#include <array>
#include <cmath>

namespace veltrano {

bool DrawRiggedLoadSketch(std::int16_t view, double scale, Rgb colour, double x, double y,
                          DrawingTarget* target, std::int16_t pointSelector, float& out1,
                          float& out2) {
    const auto& r = riggingState();
    const auto& j = jobSpec();
    const float length = GetRiggedLoadLength(false);
    const float width = GetRiggedLoadWidth(false);
    const float height = GetRiggedLoadHeight();
    if (scale <= 0.0 || target == nullptr) {
        if (view != 1) return false;
        if (pointSelector == 0) {
            const auto& top = r.RiggedLoadCornersB[1];
            out1 = j.LiftDepth + top.x;
            out2 = j.LoadElevation + height + top.y;
            return true;
        }
        // Slings and spreader bars come with the rigging builder; until one
        // has been built there is no rigging point to clear.
        return false;
    }
    if (view == 1) {
        const double bottom = y + j.LoadElevation * scale;
        target->Box(x - length / 2.0 * scale, bottom, x + length / 2.0 * scale,
                    bottom + height * scale, colour, true);
        return true;
    }
    const auto& t = jobSketchResults();
    const double a = std::atan2(-static_cast<double>(t.JobTipZ), t.JobTipX);
    const double l = length * scale / 2.0, w = width * scale / 2.0;
    const double c = std::cos(a), s = std::sin(a);
    const std::array<double, 4> dx{-l, l, l, -l}, dz{-w, -w, w, w};
    std::array<PixelPoint, 4> pts;
    for (int i = 0; i < 4; ++i) {
        const double px = x + dx[i] * c - dz[i] * s;
        const double py = y + dx[i] * s + dz[i] * c;
        pts[i] = PixelPoint{static_cast<std::int32_t>(std::lround(target->ToPixelX(px))),
                            static_cast<std::int32_t>(std::lround(target->ToPixelY(py)))};
    }
    target->FillPolygonPixels(pts, colour, true);
    return true;
}

} // namespace veltrano
