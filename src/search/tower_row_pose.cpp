#include "search/tower_row_pose.h"

#include "geometry/angles.h"
#include "models/tower300/model300.h"
#include "parts/tower_dims300.h"
#include "scene/crane_type_registry.h"
#include "search/tower_reach.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>

namespace veltrano {

namespace {

// The tower's own heights and distances (see PoseTowerRow).
void StandTermsOf(const std::vector<float>& dimensions, float groundLift, TowerStandTerms& s) {
    const auto entry = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        return i < dimensions.size() ? static_cast<double>(dimensions[i]) : 0.0;
    };
    const Dims300 d{entry};
    // Heights above the ground and distances out from the mast axis toward
    // the jib.
    s.Base = groundLift + d.MastReferenceHeight();
    s.MastFoot = s.Base - d.MastFootDepth();
    s.JibFootHeight = d.JibFootHeight();
    s.JibFootOut = d.JibFootOut();
    s.TrolleyDepth = d.TrolleyDepth();
    // The mast's corner nearest the load, whichever way the jib is slewed.
    s.MastFace = std::hypot(d.MastHalfWidthY(), d.MastHalfWidthZ());
    s.SlewingSectionBottom = d.SlewingSectionBottom();
    s.SlewingSectionHeight = d.SlewingSectionHeight();
    s.TowerHeadBottom = d.TowerHeadBottom();
    s.TowerHeadHeight = d.TowerHeadHeight();
    s.HeadTopRise =
        std::max({0.0, d.HeadTopRearHeight(), d.HeadTopRidgeHeight(), d.HeadTopApexHeight()});
    s.CounterJibAnchorHeight = d.CounterJibAnchorHeight();
    // The jib girder: its top chords set back from its root and short of
    // its tip, raised by a height change.
    s.JibHeight = d.JibHeight();
    s.JibRise = std::fabs(d.JibStepRise()) > 0.1 ? d.JibStepRise() : 0.0;
    s.TopChordStart = d.JibTopChordStart();
    s.TopChordEndShortOfTip = d.JibTopChordEndShortOfTip();
}

// The terms of a jib of `jibLength` at `jibOffset` degrees from upright: a
// jib frame point (along, up) lies along the jib from its foot and up from
// its bottom chords, out from the mast axis by JibFootOut + along sin -
// up cos and up from the jib's foot by along cos + up sin.
void JibTermsOf(const TowerStandTerms& s, const std::vector<float>& dimensions, float jibLength,
                float jibOffset, TowerJibTerms& j) {
    const double off = DegToRad(static_cast<double>(jibOffset));
    const double so = std::sin(off), co = std::cos(off);
    j.OffsetRad = off;
    j.Sin = so;
    j.Cos = co;
    const auto jibOut = [&](double along, double up) {
        return s.JibFootOut + along * so - up * co;
    };
    const TowerTrolleyRange range = TrolleyRange300(dimensions, jibLength, 0.0f);
    j.TrolleyMin = range.Min;
    j.TrolleyMax = std::max(range.Min, range.Max);
    const TowerReach reach = TowerReachOf(dimensions, jibLength, jibOffset);
    j.ReachMin = reach.Min;
    j.ReachMax = reach.Max;
    const double depth = s.TrolleyDepth;
    j.HookOutAtFoot = jibOut(0, -depth);
    j.HookRise = -depth * so;
    j.FootOut = jibOut(0, 0);
    j.TipOut = jibOut(jibLength, 0);
    const double h = s.JibHeight;
    j.FootAlong = 0.0 * co;
    j.FootUp = 0.0 * so;
    j.TipAlong = static_cast<double>(jibLength) * co;
    j.TipUp = 0.0 * so;
    j.ChordStartAlong = s.TopChordStart * co;
    j.ChordUp = h * so;
    j.ChordEndAlong = (jibLength - s.TopChordEndShortOfTip) * co;
    j.ChordEndUp = (h + s.JibRise) * so;
}

// The tower posed for the row from its terms and the row's mast length.
void PlaceTowerRow(const TowerStandTerms& s, const TowerJibTerms& j, float mastLength, RowPose& p) {
    const double so = j.Sin, co = j.Cos;
    const double mastTop = s.Base + mastLength;
    const double footUp = mastTop + s.JibFootHeight;
    // A jib point's height from its along and up terms.
    const auto jibUp = [&](double along, double up) { return footUp + along + up; };

    // The trolley run that hangs the hook at the radius, on whichever side
    // of the mast the hook hangs within the trolley's range.
    const double tMin = j.TrolleyMin, tMax = j.TrolleyMax;
    const double R = p.Radius;
    double side = 1, t = tMin;
    if (std::fabs(so) > 1e-12) {
        t = (R - j.HookOutAtFoot) / so;
        if (t < tMin - 1e-3 || t > tMax + 1e-3) {
            const double back = (-R - j.HookOutAtFoot) / so;
            if (back >= tMin - 1e-3 && back <= tMax + 1e-3) {
                t = back;
                side = -1;
            }
        }
        t = std::clamp(t, tMin, tMax);
    } else if (j.HookOutAtFoot < 0) {
        side = -1;
    }

    // Toward the load in plan, from the mast axis at the slew centre.
    const double cs = std::cos(p.Slew), ss = std::sin(p.Slew);
    const double axisX = -static_cast<double>(p.SetupDistance);
    const auto at = [&](double out, double up) {
        out *= side;
        return Vec3f{static_cast<float>(axisX + out * cs), static_cast<float>(up),
                     static_cast<float>(out * ss)};
    };
    const double face = side * s.MastFace;
    const double foot = jibUp(j.FootAlong, j.FootUp), tip = jibUp(j.TipAlong, j.TipUp);
    p.P0 = at(face, s.MastFoot);
    p.P1 = at(face, mastTop);
    p.P2 = at(j.FootOut, foot);
    p.P3 = at(j.TipOut, tip);
    p.P4 = Vec3f{};
    p.Segments = 2;
    p.FixedJib = false;
    // The mast stands upright: the tower is listed, and its chart read, at
    // the boom angle the lift view poses and rates it at.
    p.BoomAngle = kPi / 2;
    p.JibOffsetRad = j.OffsetRad;
    p.HookHeight = static_cast<float>(footUp + t * co + j.HookRise);

    const double headTop = mastTop + s.TowerHeadBottom + s.TowerHeadHeight + s.HeadTopRise;
    const double highest =
        std::max({mastTop, mastTop + s.SlewingSectionBottom + s.SlewingSectionHeight,
                  mastTop + s.TowerHeadBottom + s.TowerHeadHeight, headTop,
                  mastTop + s.CounterJibAnchorHeight, foot, tip,
                  jibUp(j.ChordStartAlong, j.ChordUp), jibUp(j.ChordEndAlong, j.ChordEndUp)});
    p.Highest = static_cast<float>(highest);
}

std::size_t JibSlotOf(std::uint32_t jib, std::uint32_t offset, std::size_t size) {
    std::uint32_t key = jib * 0x9e3779b1u ^ offset * 0x85ebca77u;
    key ^= key >> 16;
    key *= 0x7feb352du;
    key ^= key >> 15;
    return key & (size - 1);
}

} // namespace

void PoseTowerRow(const std::vector<float>& dimensions, float mastLength, float jibLength,
                  float groundLift, RowPose& p) {
    TowerStandTerms s;
    StandTermsOf(dimensions, groundLift, s);
    TowerJibTerms j;
    JibTermsOf(s, dimensions, jibLength, p.JibOffset, j);
    PlaceTowerRow(s, j, mastLength, p);
}

PoseResult PoseSearchRow(const ChartPoseValues& chart, const std::vector<float>& dimensions,
                         const JobSpecification& job, const ChartRow& row, float listedJibLength,
                         RowPose& pose, float& shortfall, PoseCache& cache) {
    if (!TraitsOf(chart).Tower) return PoseChartRow(chart, job, row, pose, shortfall, cache);
    // The tower's own pose replaces the boom's points: only where the row
    // stands and how it is slewed are taken from the boom's.
    const PoseResult posed = PlaceChartRow(chart, job, row, pose, shortfall, cache);
    if (posed != PoseResult::Posed) return posed;
    // The tower's terms, and those of the row's jib, are the same for the
    // rows alike (the dimensions and the matting are the chart's and the
    // job's for a round of the cache).
    TowerStandTerms& s = cache.TowerStand;
    if (s.Round != cache.Round) {
        StandTermsOf(dimensions, job.MattingDistance, s);
        s.Round = cache.Round;
    }
    const auto jib = std::bit_cast<std::uint32_t>(listedJibLength);
    const auto offset = std::bit_cast<std::uint32_t>(pose.JibOffset);
    TowerJibTerms& j = cache.TowerJibs[JibSlotOf(jib, offset, cache.TowerJibs.size())];
    if (!(j.Round == cache.Round && j.Jib == jib && j.Offset == offset)) {
        JibTermsOf(s, dimensions, listedJibLength, pose.JibOffset, j);
        j.Round = cache.Round;
        j.Jib = jib;
        j.Offset = offset;
    }
    if (!TowerReachHolds({j.ReachMin, j.ReachMax}, pose.Radius)) return PoseResult::BeyondReach;
    PlaceTowerRow(s, j, row.BoomLength, pose);
    return PoseResult::Posed;
}

} // namespace veltrano
