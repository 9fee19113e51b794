/*
 * Hit-tests a sketch point against the boxes and marks held in the sketch state, with the job
 * record deciding which marks count; it changes neither.
 */
#include "jobspec/sketch_picking.h"

#include "jobspec/sketch_geometry.h"

namespace veltrano {

namespace {
constexpr double kTolerance = 50.0; // sketch units
}

std::int16_t SketchDimensionAt(const LiftSketchState& s, const JobSpecification& j, double x,
                               double y) {
    std::int16_t hit = 0;
    // Slot 0 is skipped because 0 means no hit; where boxes overlap, the highest number wins.
    for (int i = 1; i <= 39; ++i) {
        const SketchRect& b = s.DimensionLabelBoxes[static_cast<std::size_t>(i)];
        if (b.left < x && x < b.right && b.bottom < y && y < b.top)
            hit = static_cast<std::int16_t>(i);
    }
    if (hit != 0) return hit;

    const bool elevation = j.SketchView == 1;
    const SketchMark& bc = s.BoomClearanceLine;
    if (elevation) {
        if (bc.x1 < x && x < bc.x2 && bc.y1 - kTolerance < y && y < bc.y2 + kTolerance &&
            PointToLineDistance(bc.x1, bc.y1, bc.x2, bc.y2, float(x), float(y)) < kTolerance)
            hit = 13;
    } else {
        // Outside elevation the band widens with the clearance: 3.0 at scale 50 gives t = 250. The
        // line tested is the other diagonal, (x1, y2) to (x2, y1).
        const double t = (j.BoomClearance + 2.0) * j.SketchScale;
        if (bc.x1 < x && x < bc.x2 && bc.y1 - t < y && y < bc.y2 + t &&
            PointToLineDistance(bc.x1, bc.y2, bc.x2, bc.y1, float(x), float(y)) < t)
            hit = 13;
    }
    // Here y1 is the upper edge and y2 the lower, unlike the boom clearance line.
    const SketchMark& rc = s.RearClearanceMark;
    if (j.RearObstructionDistance > 0.0f && rc.x1 - kTolerance < x && x < rc.x2 + kTolerance &&
        rc.y2 - kTolerance < y && y < rc.y1 + kTolerance)
        hit = 14;
    const SketchMark& cc = s.CeilingClearanceMark;
    if (elevation && j.CeilingHeight > 0.0f && cc.x1 - kTolerance < x && x < cc.x2 + kTolerance &&
        cc.y2 - kTolerance < y && y < cc.y1 + kTolerance)
        hit = 15;
    const SketchMark& bm = s.BaseHeightMark;
    // A pedestal takes precedence over matting; with neither, an earlier hit stands.
    if (elevation && bm.x1 < x && x < bm.x2 && bm.y1 < y && y < bm.y2) {
        if (j.PedestalHeight > 0.0f)
            hit = 17;
        else if (j.MattingDistance > 0.0f)
            hit = 16;
    }
    return hit;
}

} // namespace veltrano
