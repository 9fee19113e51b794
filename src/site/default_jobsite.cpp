/*
 * Builds a starting site from a job: first the solid blocks for ground, obstructions, ceiling and
 * rear obstruction, then the dimensions the user has ticked. X runs from the front of the first
 * obstruction into the building, Y is height and Z runs across, all in feet. The job's numbers are
 * cleaned before use, and blocks and dimensions are worked out from the same cleaned values, so
 * that they line up.
 */
#include "site/default_jobsite.h"

#include "settings/length_format.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

constexpr float kLabelPlane = 1001.0f; // the unseen coordinate of generated dimensions
constexpr Rgb kBlockGrey = RgbColor(210, 210, 210);
// Values beyond this are taken as typing errors (feet).
constexpr float kFarFeet = 100000.0f;

float Sane(float v) {
    // NaN has to be caught here, since it would slip through the comparisons and spread into the
    // coordinates.
    if (!std::isfinite(v) || v < 0) return 0;
    return std::min(v, kFarFeet);
}
// For values that may rightly be negative, such as the lift offset and the load elevation.
float SaneSigned(float v) {
    if (!std::isfinite(v)) return 0;
    return std::max(-kFarFeet, std::min(v, kFarFeet));
}

SiteObject Block(float x1, float x2, float y1, float y2, float z1, float z2, Rgb colour,
                 std::int16_t role) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1, o.X2 = x2, o.Y1 = y1, o.Y2 = y2, o.Z1 = z1, o.Z2 = z2;
    o.Red = static_cast<std::int16_t>(RedOf(colour));
    o.Green = static_cast<std::int16_t>(GreenOf(colour));
    o.Blue = static_cast<std::int16_t>(BlueOf(colour));
    o.OutlineWidth = 1;
    o.Role = role;
    return o;
}

} // namespace

std::int16_t DefaultGapStart(float length) {
    if (!std::isfinite(length)) return 10;
    // A length of 30 gives 20; 9 gives 6, raised to 10; 90 gives 60, lowered to 45. NaN and
    // infinity are turned away above, because converting them to an integer is undefined.
    const double g = std::nearbyint(static_cast<double>(length) / 1.5);
    if (g < 10) return 10;
    if (g > 45) return 45;
    return static_cast<std::int16_t>(g);
}

std::int32_t AddDimensionObject(SiteObjectsState& site, std::int16_t typeCode, float x1, float x2,
                                float y1, float y2, float z1, float z2, const std::string& caption,
                                std::int16_t role) {
    SiteObject o;
    o.TypeCode = typeCode;
    o.X1 = x1, o.X2 = x2, o.Y1 = y1, o.Y2 = y2, o.Z1 = z1, o.Z2 = z2;
    o.Text = caption;
    o.Role = role;
    o.OutlineWidth = 1;
    o.CenterLine = 50;
    const SiteAxis axis = KindOf(typeCode).Axis;
    const bool alongX = axis == SiteAxis::X;
    // The gap width goes into a different field for dimensions along X than for the others, and
    // the remaining field is set to 0.
    o.GapWidthOrTextLeft = alongX ? 1 : 0;
    o.TextTopOrGapWidth = alongX ? 0 : 1;
    // Measured along the dimension's own axis, with X as the fallback; it serves just to place the
    // gap.
    float length = x2 - x1;
    if (axis == SiteAxis::Y) length = y2 - y1;
    if (axis == SiteAxis::Z) length = z2 - z1;
    o.GapStart = DefaultGapStart(length);
    return AddSiteObject(site, o);
}

DefaultSite BuildDefaultSite(const JobSpecification& job, const DefaultSiteInputs& in) {
    DefaultSite out;
    SiteObjectsState& site = out.site;
    // A number outside the list counts as not ticked, so a short list is allowed.
    auto tick = [&](int k) {
        return k >= 0 && k < static_cast<int>(in.showDim.size()) && in.showDim[k];
    };
    const float W = Sane(job.BuildingWidths);
    const float ceiling = Sane(job.CeilingHeight);
    const float rear = Sane(job.RearObstructionDistance);
    const float D = Sane(job.LiftDepth);
    const float O = SaneSigned(job.LiftOffset);
    const float E = SaneSigned(job.LoadElevation);
    const float H = Sane(job.LoadHeight);
    const float R = Sane(job.LoadCylinderRadius);
    const float S = SaneSigned(in.setupDistance);
    // Obstructions are numbered from 1 and entry 0 is not used, so 11 entries allow 10 of them. An
    // empty list works out as -1 and is raised to 0.
    const int n = std::max<int>(
        0, std::min<int>(job.NumObstructions, static_cast<int>(job.ObstructionX.size()) - 1));
    auto depth = [&](int i) { return Sane(job.ObstructionX[static_cast<std::size_t>(i)]); };
    auto height = [&](int i) {
        return static_cast<std::size_t>(i) < job.ObstructionY.size()
                   ? Sane(job.ObstructionY[static_cast<std::size_t>(i)])
                   : 0.0f;
    };

    SiteObject ground = Block(-345, 345, -100, 0, -345, 345, in.groundColour, kGroundObject);
    ground.IgnoreCollisionsWithCrane = -1;
    AddSiteObject(site, ground);
    float xi = 0;
    // An obstruction without height gets no block but still takes up its depth: with depths 20 and
    // 30 and heights 0 and 50, the one block runs from 20 to 50.
    for (int i = 1; i <= n; ++i) {
        if (height(i) > 0)
            AddSiteObject(site, Block(xi, xi + depth(i), 0, height(i), -W / 2, W / 2, kBlockGrey,
                                      kUserObject));
        xi += depth(i);
    }
    if (ceiling > 0) {
        SiteObject c =
            Block(-245, 245, ceiling, ceiling + 20, -245, 245, kBlockGrey, kPlanTransparentBlock);
        c.TransparentPlan = -1;
        AddSiteObject(site, c);
    }
    if (rear > 0) {
        // The near face stands at the distance given; the block reaches at
        // least 20 feet behind it.
        const float farX = -std::max(245.0f, rear + 20);
        // A distance of 100 gives a block from -245 to -100, and 240 gives one from -260 to -240.
        // It ends at the ceiling, or at 245 feet when there is none.
        AddSiteObject(site, Block(farX, -rear, 0, ceiling > 0 ? ceiling : 245, -W / 2, W / 2,
                                  kBlockGrey, kUserObject));
    }

    auto elev = [&](std::int16_t type, float x1, float x2, float y1, float y2, float caption,
                    std::int16_t role = kUserObject) {
        // In elevation Z is the coordinate not seen, in plan it is Y; that one gets kLabelPlane at
        // both ends.
        return AddDimensionObject(site, type, x1, x2, y1, y2, kLabelPlane, kLabelPlane,
                                  FormatLength(caption), role);
    };
    auto plan = [&](std::int16_t type, float x1, float x2, float z1, float z2, float caption) {
        return AddDimensionObject(site, type, x1, x2, kLabelPlane, kLabelPlane, z1, z2,
                                  FormatLength(caption), kUserObject);
    };
    using namespace sitetype;
    // Walks the depths again exactly as for the blocks, so each dimension meets its block.
    xi = 0;
    for (int i = 1; i <= n; ++i) {
        if (tick(1) && height(i) > 0) elev(YDimension, xi, xi + 15, 0, height(i), height(i));
        // The plan dimension goes on the side away from the lift offset: with a width of 60 and an
        // offset of 10 it lies between -45 and -30.
        if (tick(2) && depth(i) > 0) {
            elev(XDimensionElevation, xi, xi + depth(i), -15, 0, depth(i));
            if (O > 0)
                plan(XDimensionPlan, xi, xi + depth(i), -W / 2 - 15, -W / 2, depth(i));
            else
                plan(XDimensionPlan, xi, xi + depth(i), W / 2, W / 2 + 15, depth(i));
        }
        xi += depth(i);
    }
    // The setup distance may be negative, so the caption shows its size without the sign. The
    // index is handed back and the role differs from that of the other dimensions, so this one can
    // be found again.
    if (tick(9))
        out.SetupDimensionIndex =
            elev(XDimensionElevation, -S, 0, -15, 0, std::fabs(S), kGeneratedDimension);
    // Drawn 5 feet above the top of the load, which is at H + E; in plan it lies just outside the
    // load radius, on the side towards the centre line.
    if (tick(3) && D > 0) {
        elev(XDimensionElevation, 0, D, H + E + 5, H + E + 20, D);
        if (O > 0)
            plan(XDimensionPlan, 0, D, O - R - 15, O - R, D);
        else
            plan(XDimensionPlan, 0, D, R + O, R + O + 15, D);
    }
    if (tick(4) && O != 0) {
        // The ends are passed in rising order for either sign, so the length worked out from them
        // is positive.
        if (O > 0)
            plan(ZDimension, R + D, R + D + 15, 0, O, std::fabs(O));
        else
            plan(ZDimension, R + D, R + D + 15, O, 0, std::fabs(O));
    }
    if (tick(5)) elev(YDimension, D - 7, D + 7, 0, E, E);
    // Box and cylinder loads take their size from the job; other types use the rigged sizes from
    // the inputs.
    const bool rigged = job.LoadType != loadtype::Box && job.LoadType != loadtype::Cylinder;
    const float L = rigged ? Sane(in.riggedLength) : Sane(job.BoxLoadLength);
    const float B = rigged ? Sane(in.riggedWidth) : Sane(job.BoxLoadWidth);
    const float T = Sane(in.riggedHeight);
    if (tick(6)) {
        if (job.LoadType == loadtype::Custom)
            elev(YDimension, L / 2 + D, L / 2 + D + 15, E, E + T, T);
        else
            elev(YDimension, R + D, R + D + 15, E, E + H, H);
    }
    if (tick(7)) {
        if (job.LoadType == loadtype::Cylinder) {
            elev(XDimensionElevation, D, D + R, H + E, H + E + 15, R);
            if (O > 0)
                plan(XDimensionPlan, D, D + R, O + R, O + R + 15, R);
            else
                plan(XDimensionPlan, D, D + R, O - R - 15, O - R, R);
        } else if (O == 0) {
            // The top of a rigged load comes from its own height, that of a box from the job's
            // load height.
            const float top = rigged ? E + T : H + E;
            elev(XDimensionElevation, D - L / 2, D + L / 2, top, top + 15, L);
            plan(ZDimension, D + L / 2, D + L / 2 + 15, O - B / 2, O + B / 2, B);
            plan(XDimensionPlan, D - L / 2, D + L / 2, O - B / 2 - 15, O - B / 2, L);
        }
    }
    if (tick(10) && ceiling > 0) elev(YDimension, R + D + 50, R + D + 65, 0, ceiling, ceiling);
    // Placed from -35 to -20, below the row at -15 to 0 that holds the obstruction depths and the
    // setup distance.
    if (tick(11) && rear > 0) {
        elev(XDimensionElevation, -rear, 0, -35, -20, rear);
        if (O > 0)
            plan(XDimensionPlan, -rear, 0, -75, -60, rear);
        else
            plan(XDimensionPlan, -rear, 0, 60, 75, rear);
    }
    return out;
}

} // namespace veltrano
