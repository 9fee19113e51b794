/*
 * Collects what the rigged-load sketch reads from the job, its rigging and the boom tip, then
 * draws or measures it. With rigging built, both kinds of request go on to the full sketch; before
 * any build, the load's box alone is worked out here. A request without a positive scale or
 * without a target measures, and its outputs count only when the result is true.
 */
#include "jobspec/rigged_load_model.h"

#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"

#include <array>
#include <cmath>

namespace veltrano {

RiggedLoadSketchInputs CurrentRiggedLoadSketchInputs(const JobSpecification& j,
                                                     const RiggingState& r,
                                                     const SketchBoomTip& tip) {
    RiggedLoadSketchInputs in;
    in.LoadHeight = j.LoadHeight;
    in.LoadElevation = j.LoadElevation;
    in.LiftDepth = j.LiftDepth;
    // The sketch tests for exactly -1, so a set flag has to arrive as -1 and not as 1.
    in.LoadRotated90 = r.LoadRotated90 ? -1 : 0;
    in.NumSpreaderBars = r.NumSpreaderBars;
    in.KeepLowerSlingsStraight = r.KeepLowerSlingsStraight;
    in.SlingsPerBottomSpreaderBar = r.Spreaders.SlingsPerBottomSpreaderBar;
    in.RiggedLoadRound = r.RiggedLoadRound;
    in.RiggedLoadStepped = r.RiggedLoadStepped;
    in.BoomTipX = tip.X;
    in.BoomTipZ = tip.Z;
    in.Points = r.RiggedLoadPoints;
    return in;
}

bool DrawRiggedLoadSketch(const JobSpecification& j, const RiggingState& r,
                          const SketchBoomTip& tip, std::int16_t view, double scale, Rgb colour,
                          double x, double y, DrawingTarget* target, std::int16_t pointSelector,
                          float& out1, float& out2) {
    if (r.NumSpreaderBars >= 0) {
        const RiggedLoadSketchInputs in = CurrentRiggedLoadSketchInputs(j, r, tip);
        if (scale <= 0.0 || target == nullptr) {
            // The sketch writes no corner for a plan or for more than 3 bars, so false tells the
            // caller not to read out1 and out2.
            if (view != 1 || r.NumSpreaderBars > 3) return false;
            // Scale goes in as exactly 0, since the sketch measures only then; the caller's may be
            // negative, or positive with no target.
            DrawRiggedLoadSketch(in, 1, 0.0, 0, 0, 0, nullptr, pointSelector, out1, out2);
            return true;
        }
        DrawRiggedLoadSketch(in, view, scale, colour, static_cast<float>(x), static_cast<float>(y),
                             target, pointSelector, out1, out2, colour);
        return true;
    }
    // No rigging built: the load's box alone.
    const float length = GetRiggedLoadLength(r, false);
    const float width = GetRiggedLoadWidth(r, false);
    const float height = GetRiggedLoadHeight(r);
    if (scale <= 0.0 || target == nullptr) {
        // Without rigging there is no bar corner, so only selector 0 has an answer.
        if (view != 1 || pointSelector != 0) return false;
        out1 = j.LiftDepth + r.RiggedLoadPoints.LoadBoxTop[0].x;
        out2 = j.LoadElevation + height;
        return true;
    }
    if (view == 1) {
        const double bottom = y + j.LoadElevation * scale;
        target->Box(x - length / 2.0 * scale, bottom, x + length / 2.0 * scale,
                    bottom + height * scale, colour, true);
        return true;
    }
    // Z is negated: a tip at X 10, Z 10 turns the length axis by -45 degrees.
    const double a = std::atan2(-static_cast<double>(tip.Z), tip.X);
    const double l = length * scale / 2.0, w = width * scale / 2.0;
    const double c = std::cos(a), s = std::sin(a);
    // The corners run round the outline, so the polygon does not cross itself.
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
