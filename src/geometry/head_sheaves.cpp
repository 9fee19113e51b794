#include "geometry/head_sheaves.h"

#include "geometry/angles.h"
#include "geometry/crane_type_traits.h"
#include "geometry/scaled_dimensions.h"
#include "geometry/wide_lanes.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

struct LuffingHeadMissing {
    int last;
};

template <class F> Status Guarded(const char* routine, F&& body) {
    try {
        body();
        return Status{};
    } catch (const MissingDimension& e) {
        return MissingDimensionError(e, routine);
    } catch (const LuffingHeadMissing& e) {
        return AppError{errnum::SubscriptOutOfRange,
                        std::string(routine) + ": the crane's dimension list ends at entry " +
                            std::to_string(e.last < 0 ? 0 : e.last) +
                            "; the jib head's sheaves need entries 168 and 175 to 177. Check "
                            "the crane file."};
    }
}

float S(const CraneModelState& m, int k) {
    return DimensionAt(m.ScaledDimensions, k, true);
}

// Unscaled value of scaled entry k.
float Unscaled(const ModelInputs& in, const CraneModelState& m, int k) {
    return static_cast<float>(S(m, k) * in.DrawingScale);
}

// Fills the six fields in record order from consecutive entries first..first+5.
template <class Get> void FillSheaves(SheaveRecord& r, int first, Get get) {
    r.Radius1 = get(first);
    r.Radius2 = get(first + 1);
    r.Along1 = get(first + 2);
    r.Across1 = get(first + 3);
    r.Along2 = get(first + 4);
    r.Across2 = get(first + 5);
}

} // namespace

Result<float> TeleSectionTipOffset(int k, bool next, const SectionExtensionList& extensions,
                                   const CraneModelState& m) {
    const int section = next ? k + 1 : k;
    const bool inRange = next ? (k >= 0 && k <= 5) : (k >= 1 && k <= 6);
    if (!inRange) return 0.0f;
    if (extensions[static_cast<std::size_t>(section - 1)] == 0.0f) return 0.0f;
    try {
        return S(m, 139);
    } catch (const MissingDimension& e) {
        return MissingDimensionError(e, "TeleSectionTipOffset");
    }
}

Status SelectJibDimensions(const ModelInputs& in, const JibLengths& jib, bool hasExtendedDimensions,
                           CraneModelState& m) {
    return Guarded("SelectJibDimensions", [&] {
        const CraneTypeTraits& type = CraneTraitsOf(in.CraneTypeCode);
        m.BoomHeadOffset = S(m, 69);
        FillSheaves(m.BoomHeadSheaves, 70, [&](int k) { return in.D(k); });
        if ((!(jib.LuffingJibLength > 0.0f) || jib.FixedJibLength != 0.0f) &&
            !type.HoistsFromLuffingJibHead) {
            m.HoistHeadSheaves = m.BoomHeadSheaves;
        } else {
            // A luffing jib without a fixed jib (and a type that hoists from
            // the luffing-jib head always) runs the hoist line from there.
            FillSheaves(m.HoistHeadSheaves, 94, [&](int k) { return Unscaled(in, m, k); });
        }
        if (hasExtendedDimensions && jib.FixedJibLength > 0.0f && type.ExtendedFixedJibSheaves) {
            FillSheaves(m.HoistHeadSheaves, 131, [&](int k) { return Unscaled(in, m, k); });
        } else if (jib.FixedJibLength > 0.0f && !type.HoistsFromLuffingJibHead) {
            SheaveRecord& h = m.HoistHeadSheaves;
            h.Radius1 = h.Radius2;
            h.Along1 = h.Across1 = h.Along2 = h.Across2 = 0.0f;
        }
    });
}

Status SelectLuffingJibDimensions(const ModelInputs& in, const JibLengths& jib,
                                  CraneModelState& m) {
    return Guarded("SelectLuffingJibDimensions", [&] {
        const CraneTypeTraits& type = CraneTraitsOf(in.CraneTypeCode);
        SheaveRecord& h = m.HoistHeadSheaves;
        if (jib.LuffingJibLength != 0.0f ||
            (jib.FixedJibLength > 0.0f && type.FixedJibOnLuffingHeadSheaves)) {
            // The jib head's sheaves have entries of their own; a crane file
            // without them must not keep the sheaves another crane left.
            const int last = in.DimensionVector ? HighestDimensionIndex(*in.DimensionVector) : -1;
            if (last < 177) throw LuffingHeadMissing{last};
            h.Radius2 = in.D(175);
            h.Radius1 = in.D(168);
            h.Across1 = in.D(176);
            h.Across2 = in.D(177);
        } else {
            h.Radius1 = in.D(130);
            h.Radius2 = in.D(132);
            h.Across1 = in.D(131);
            h.Across2 = in.D(133);
            m.BoomHeadSheaves.Radius1 = in.D(132);
        }
        if (jib.FixedJibLength > 0.0f && !type.FixedJibOnLuffingHeadSheaves) {
            h.Across1 = -in.D(150);
            h.Across2 = -in.D(150);
            h.Radius1 = h.Radius2;
        }
    });
}

Status SetFixedJibPoints(const ModelInputs& in, const JibLengths& jib, CraneModelState& m) {
    return Guarded("SetFixedJibPoints", [&] {
        if (jib.FixedJibLength == 0.0f && jib.LuffingJibLength == 0.0f) return;
        SheaveRecord& b = m.BoomHeadSheaves;
        b.Radius1 = in.D(130);
        b.Radius2 = in.D(132);
        b.Across1 = in.D(131);
        b.Across2 = in.D(133);
    });
}

void SetHookBlockBox(float halfWidth, float drop, float reach, float sideOffset,
                     const SectionExtensionList& extensions, CraneModelState& m) {
    if (!(halfWidth > 0.0f)) {
        m.HookBlockBoxShown = false;
        return;
    }
    // The tip of the outermost extended section: the base section when
    // section 1 is retracted, else the section before the first retracted one.
    int pair = 6;
    if (extensions[0] == 0.0f) {
        pair = 0;
    } else {
        for (int k = 2; k <= 6; ++k) {
            if (extensions[static_cast<std::size_t>(k - 1)] == 0.0f) {
                pair = k - 1;
                break;
            }
        }
    }
    const auto& tips = m.Telescopic.SectionBoxes[static_cast<std::size_t>(pair)].Model;
    const Point4 A = tips[0], B = tips[1];
    auto& p = m.Points.HookBlockBoxModelPoints;
    p[0] = {A.x, A.y + drop, A.z + halfWidth, 1.0f};
    p[1] = {A.x, A.y, A.z, 1.0f};
    p[2] = {A.x, A.y + 2.0f * drop, A.z, 1.0f};
    p[3] = {B.x, B.y, B.z, 1.0f};
    p[4] = {B.x, B.y + 2.0f * drop, B.z, 1.0f};
    p[5] = {B.x, B.y + drop, B.z - halfWidth, 1.0f};
    p[6] = {A.x + reach, A.y, A.z + sideOffset, 1.0f};
    p[7] = {B.x + reach, B.y, B.z - sideOffset, 1.0f};
    p[8] = {B.x + reach, B.y + 2.0f * drop, B.z - sideOffset, 1.0f};
    p[9] = {A.x + reach, A.y + 2.0f * drop, A.z + sideOffset, 1.0f};
    m.HookBlockBoxShown = true;
}

VELTRANO_WIDE_LANES void TransformUpperPoints10(const ModelInputs& in, CraneModelState& m) {
    const WideFrame frame(m.Matrices.BoomFrame());
    for (std::size_t i = 0; i < m.Points.HookBlockBoxModelPoints.size(); ++i)
        m.Points.HookBlockBoxPagePoints[i] =
            frame.ToPage(m.Points.HookBlockBoxModelPoints[i], in.Origin);
}

float MainHeadLineOffset(const SheaveRecord& boomHead) {
    return std::max(boomHead.Radius1, boomHead.Radius2);
}

float BoomHeadLineLength(const SheaveRecord& boomHead, BoomHeadLine rule) {
    return rule == BoomHeadLine::FirstSheaveValue ? MainHeadLineOffset(boomHead) : boomHead.Radius2;
}

void SetSegmentEndPoints(Point4& out1, Point4& out2, Point4& out3, float radius1, float radius2,
                         const Point4& centre1, const Point4& centre2, float carrierAngle,
                         float swingAngle, double drawingScale, CraneModelState& m) {
    const KeptTurn& t =
        TurnTo(m.Turns.HeadLine, DegToRad(static_cast<double>(carrierAngle) + swingAngle));
    const double c = t.Cos, s = t.Sin;
    out2.x = static_cast<float>(centre2.x + (radius2 / drawingScale) * c);
    out2.y = centre2.y;
    out2.z = static_cast<float>(centre2.z - (radius2 / drawingScale) * s);
    out1.x = static_cast<float>(centre1.x + (radius1 / drawingScale) * c);
    out1.y = centre1.y;
    out1.z = static_cast<float>(centre1.z - (radius1 / drawingScale) * s);
    (void)out3;
    // The 0.001 keeps the ratio finite when the boom points at the viewer.
    const float aspect = static_cast<float>(1.0 / (std::fabs(c) + 0.001));
    m.SheaveAspect1 = aspect;
    m.SheaveAspect2 = aspect;
}

} // namespace veltrano
