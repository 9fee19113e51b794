#include "jobspec/rigged_load_model.h"

#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"

#include <array>
#include <cmath>

namespace veltrano {

namespace {
RiggedLoadModel g_model;

template <std::size_t N> void Clear(std::array<Point4, N>& points) {
    for (auto& p : points)
        p.x = p.y = p.z = 0.0f;
}
} // namespace

RiggedLoadModel& riggedLoadModel() {
    return g_model;
}

void ResetRiggedLoadModel() {
    g_model = RiggedLoadModel{};
}

void ClearRiggedLoadPoints() {
    auto& p = g_model.RiggedLoadPoints;
    Clear(p.UpperBarHookPoints);
    Clear(p.UpperBarLowerPoints);
    Clear(p.UpperBarBottomFace);
    Clear(p.UpperBarTopFace);
    Clear(p.Bar1UpperPoints);
    Clear(p.Bar1LowerPoints);
    Clear(p.Bar1BottomFace);
    Clear(p.Bar1TopFace);
    Clear(p.Bar2UpperPoints);
    Clear(p.Bar2LowerPoints);
    Clear(p.Bar2BottomFace);
    Clear(p.Bar2TopFace);
    Clear(p.LoadPickPoints);
    Clear(p.LoadBottomFace);
    Clear(p.LoadTopFace);
    Clear(p.SecondLoadBottomFace);
    Clear(p.SecondLoadTopFace);
}

RiggedLoadSketchInputs CurrentRiggedLoadSketchInputs() {
    const auto& j = jobSpec();
    const auto& r = riggingState();
    RiggedLoadSketchInputs in;
    in.LoadHeight = j.LoadHeight;
    in.LoadElevation = j.LoadElevation;
    in.LiftDepth = j.LiftDepth;
    in.LoadRotated90 = r.LoadRotated90 ? -1 : 0;
    in.NumSpreaderBars = r.NumSpreaderBars;
    in.KeepLowerSlingsStraight = r.KeepLowerSlingsStraight;
    in.SlingsPerBottomSpreaderBar = g_model.SlingsPerBottomSpreaderBar;
    in.RiggedLoadIsCylinder = g_model.RiggedLoadIsCylinder;
    in.RiggedLoadHasSecondBox = g_model.RiggedLoadHasSecondBox;
    in.BoomTipX = jobSketchResults().JobTipX;
    in.BoomTipZ = jobSketchResults().JobTipZ;
    in.Points = g_model.RiggedLoadPoints;
    return in;
}

bool DrawRiggedLoadSketch(std::int16_t view, double scale, Rgb colour, double x, double y,
                          DrawingTarget* target, std::int16_t pointSelector, float& out1,
                          float& out2) {
    const auto& r = riggingState();
    const auto& j = jobSpec();
    if (r.NumSpreaderBars >= 0) {
        const RiggedLoadSketchInputs in = CurrentRiggedLoadSketchInputs();
        if (scale <= 0.0 || target == nullptr) {
            if (view != 1 || r.NumSpreaderBars > 3) return false;
            DrawRiggedLoadSketch(in, 1, 0.0, 0, 0, 0, nullptr, pointSelector, out1, out2);
            return true;
        }
        DrawRiggedLoadSketch(in, view, scale, colour, static_cast<float>(x), static_cast<float>(y),
                             target, pointSelector, out1, out2, colour);
        return true;
    }
    // No rigging built: the load's box alone.
    const float length = GetRiggedLoadLength(false);
    const float width = GetRiggedLoadWidth(false);
    const float height = GetRiggedLoadHeight();
    if (scale <= 0.0 || target == nullptr) {
        if (view != 1 || pointSelector != 0) return false;
        const auto& top = r.RiggedLoadCornersB[1];
        out1 = j.LiftDepth + top.x;
        out2 = j.LoadElevation + height + top.y;
        return true;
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
