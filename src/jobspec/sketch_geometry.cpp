/*
 * Works out the boom tip a job needs, and supplies the label texts and the point-to-line distance.
 * ComputeRequiredTip asks findtip for the tip height over one corner after another, keeps the
 * highest and derives the boom length from it. For a custom load, corners also come from measuring
 * the rigged-load sketch at scale 0.
 */
#include "jobspec/sketch_geometry.h"

#include "jobspec/rigged_load_model.h"
#include "jobspec/rigged_load_sketch.h"
#include "loads/rigging_state.h"
#include "settings/preferences_state.h"
#include "util/number_format.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

// Solves the quadratic for a line through the foot that passes the corner at distance d. Foot (0,
// 0), d = 3, corner (5, 0) and xtip = 10 give a root of 120 and a denominator of -16, so the tip
// height is 7.5.
std::optional<float> findtip(float d, float xbase, float ybase, float, float xtip, float,
                             float xbuild, float ybuild, float) {
    const float u = xbuild - xbase;
    const float v = ybuild - ybase;
    const float w = xtip - xbase;
    const float radicand = d * d * w * w * (u * u + v * v - d * d);
    if (radicand < 0.0f || !std::isfinite(radicand)) return std::nullopt;
    const float root = std::sqrt(radicand);
    const float numerator = ybase * (d * d - u * u) - u * v * w;
    float denominator = d * d - u * u;
    // Zero when the corner is exactly d from the foot horizontally.
    if (denominator == 0.0f) denominator = 0.000001f;
    return (numerator - root) / denominator;
}

float PointToLineDistance(float x1, float y1, float x2, float y2, float px, float py) {
    // In double: near-vertical lines make the slope huge, and single
    // precision would lose the foot of the perpendicular.
    const double k = (double(y2) - y1) / (double(x2) - x1 + 0.0000001);
    const double b = y1 - x1 * k;
    const double k2 = -1.0 / (k + 0.0001);
    const double b2 = py - px * k2;
    const double xi = (b2 - b) / (k + 1.0 / (k + 0.0001));
    const double yi = xi * k + b;
    return static_cast<float>(std::sqrt((py - yi) * (py - yi) + (px - xi) * (px - xi)));
}

namespace {
std::string cutPointZero(std::string text) {
    // Only a lone zero after the decimal mark is cut: 12.0 becomes 12, while 12.5 and 10.05 stay.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, numberLocale().decimal + "0") == 0)
        text.resize(text.size() - 2);
    return text;
}
} // namespace

std::string FormatLengthText(float lengthFeet, const PreferencesState& units) {
    const double f = units.MetricUnits != 0 ? 0.3048 : 1.0;
    return cutPointZero(FormatNumber(lengthFeet * f, "#####0.0#"));
}

std::string FormatWeightText(float weightPounds, const PreferencesState& units) {
    const double f = units.MetricUnits != 0 ? 0.0004536 : 1.0;
    return cutPointZero(FormatNumber(weightPounds * f, "#####0.0#"));
}

float SketchBoomFootHeight(const JobSpecification& j, const CraneClassValues& c) {
    if (j.PedestalHeight != 0.0f) return j.PedestalHeight + 3.0f;
    return c.BoomFootHeight + j.MattingDistance;
}

RequiredTip ComputeRequiredTip(const JobSpecification& j, const RiggingState& rigging,
                               const CraneClassValues& c) {
    RequiredTip r;
    const float d = j.BoomClearance + 2.0f;
    const float A = j.SetupDistance;
    r.ActualSetupDistance = A;
    r.JobTipX = A + j.LiftDepth;
    r.JobTipZ = j.LiftOffset;
    r.footX = c.BoomFootOffset;
    r.footY = SketchBoomFootHeight(j, c);

    float t = 0.0f;
    // Corners without a solution are left out. As t starts at 0, the required height is never
    // negative.
    auto fold = [&](float cx, float cy) {
        if (auto h = findtip(d, r.footX, r.footY, 0.0f, r.JobTipX, r.JobTipZ, cx, cy, 1.0f))
            if (std::isfinite(*h)) t = std::max(t, *h);
    };
    // Obstructions count from 1, and x advances only after the test, so the near corner is used: a
    // setup distance of 20 with depths 10 and 15 gives corners at 20 and 30.
    float x = A;
    for (int i = 1;
         i <= j.NumObstructions && i < int(j.ObstructionX.size()) && i < int(j.ObstructionY.size());
         ++i) {
        fold(x, j.ObstructionY[i]);
        x += j.ObstructionX[i];
    }
    if (j.LoadType == loadtype::Custom) {
        const float top = j.LoadElevation + GetRiggedLoadHeight(rigging);
        float ox = 0.0f, oy = 0.0f;
        const SketchBoomTip tip{r.JobTipX, r.JobTipZ};
        // Measured corners count from the first obstruction's face, so the setup distance is
        // added. Before any rigging is built, selector 1 gives false and no bar corner is tested.
        if (DrawRiggedLoadSketch(j, rigging, tip, 1, 0.0, 0, 0.0, 0.0, nullptr, 1, ox, oy))
            fold(A + ox, oy);
        if (DrawRiggedLoadSketch(j, rigging, tip, 1, 0.0, 0, 0.0, 0.0, nullptr, 0, ox, oy))
            fold(A + ox, oy);
        fold(A + j.LiftDepth, top);
    } else {
        // The near top edge of the load as it is drawn: half the box's
        // length, or the cylinder's radius.
        const float half =
            j.LoadType == loadtype::Box ? j.BoxLoadLength / 2.0f : j.LoadCylinderRadius;
        fold(A + j.LiftDepth - half, j.LoadElevation + j.LoadHeight);
    }
    r.JobTipHeight = t;
    // The boom length runs from the boom foot, the radius from the slewing centre, so the foot
    // offset enters only the length.
    const float dx = r.JobTipX - r.footX, dy = r.JobTipHeight - r.footY, dz = r.JobTipZ;
    r.MinBoomLength = std::sqrt(dx * dx + dy * dy + dz * dz);
    r.JobRadius = std::sqrt(r.JobTipX * r.JobTipX + r.JobTipZ * r.JobTipZ);
    return r;
}

} // namespace veltrano
