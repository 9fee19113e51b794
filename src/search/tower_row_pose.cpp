#include "search/tower_row_pose.h"

#include "geometry/angles.h"
#include "models/tower300/model300.h"
#include "parts/tower_dims300.h"
#include "scene/crane_type_registry.h"
#include "search/tower_reach.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace veltrano {

void PoseTowerRow(const std::vector<float>& dimensions, float mastLength, float jibLength,
                  float groundLift, RowPose& p) {
    const auto entry = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        return i < dimensions.size() ? static_cast<double>(dimensions[i]) : 0.0;
    };
    const Dims300 d{entry};
    const double off = DegToRad(static_cast<double>(p.JibOffset));
    const double so = std::sin(off), co = std::cos(off);

    // Heights above the ground and distances out from the mast axis toward
    // the jib; a jib frame point (along, up) lies along the jib from its foot
    // and up from its bottom chords.
    const double mastTop = groundLift + d.MastReferenceHeight() + mastLength;
    const double footUp = mastTop + d.JibFootHeight(), footOut = d.JibFootOut();
    const auto jibUp = [&](double along, double up) { return footUp + along * co + up * so; };
    const auto jibOut = [&](double along, double up) { return footOut + along * so - up * co; };

    // The trolley run that hangs the hook at the radius, on whichever side
    // of the mast the hook hangs within the trolley's range.
    const TowerTrolleyRange range = TrolleyRange300(dimensions, jibLength, 0.0f);
    const double tMin = range.Min, tMax = std::max(range.Min, range.Max);
    const double depth = d.TrolleyDepth();
    const double R = p.Radius;
    double side = 1, t = tMin;
    if (std::fabs(so) > 1e-12) {
        t = (R - jibOut(0, -depth)) / so;
        if (t < tMin - 1e-3 || t > tMax + 1e-3) {
            const double back = (-R - jibOut(0, -depth)) / so;
            if (back >= tMin - 1e-3 && back <= tMax + 1e-3) {
                t = back;
                side = -1;
            }
        }
        t = std::clamp(t, tMin, tMax);
    } else if (jibOut(0, -depth) < 0) {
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
    // The mast's corner nearest the load, whichever way the jib is slewed.
    const double face = side * std::hypot(d.MastHalfWidthY(), d.MastHalfWidthZ());
    const double mastFoot = groundLift + d.MastReferenceHeight() - d.MastFootDepth();
    p.P0 = at(face, mastFoot);
    p.P1 = at(face, mastTop);
    p.P2 = at(jibOut(0, 0), jibUp(0, 0));
    p.P3 = at(jibOut(jibLength, 0), jibUp(jibLength, 0));
    p.P4 = Vec3f{};
    p.Segments = 2;
    p.FixedJib = false;
    // The mast stands upright: the tower is listed, and its chart read, at
    // the boom angle the lift view poses and rates it at.
    p.BoomAngle = kPi / 2;
    p.JibOffsetRad = off;
    p.HookHeight = static_cast<float>(jibUp(t, -depth));

    // The jib girder: its top chords set back from its root and short of
    // its tip, raised by a height change.
    const double h = d.JibHeight();
    const double rise = std::fabs(d.JibStepRise()) > 0.1 ? d.JibStepRise() : 0.0;
    const double headTop =
        mastTop + d.TowerHeadBottom() + d.TowerHeadHeight() +
        std::max({0.0, d.HeadTopRearHeight(), d.HeadTopRidgeHeight(), d.HeadTopApexHeight()});
    const double highest =
        std::max({mastTop, mastTop + d.SlewingSectionBottom() + d.SlewingSectionHeight(),
                  mastTop + d.TowerHeadBottom() + d.TowerHeadHeight(), headTop,
                  mastTop + d.CounterJibAnchorHeight(), jibUp(0, 0), jibUp(jibLength, 0),
                  jibUp(d.JibTopChordStart(), h),
                  jibUp(jibLength - d.JibTopChordEndShortOfTip(), h + rise)});
    p.Highest = static_cast<float>(highest);
}

PoseResult PoseSearchRow(const ChartPoseValues& chart, const std::vector<float>& dimensions,
                         const JobSpecification& job, const ChartRow& row, float listedJibLength,
                         RowPose& pose, float& shortfall, PoseCache& cache) {
    const bool tower = TraitsOf(chart).Tower;
    const PoseResult posed =
        TowerReachCheckedWhen(tower, dimensions, listedJibLength, pose,
                              PoseChartRow(chart, job, row, pose, shortfall, cache));
    if (tower && posed == PoseResult::Posed)
        PoseTowerRow(dimensions, row.BoomLength, listedJibLength, job.MattingDistance, pose);
    return posed;
}

} // namespace veltrano
