#include "search/rejection_tests.h"

#include "geometry/angles.h"
#include "geometry/boom_tip_geometry.h"
#include "search/search_sketch.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

Vec3f Along(const Vec3f& p, double length, double dx, double dy, double dz) {
    return {static_cast<float>(p.x + length * dx), static_cast<float>(p.y + length * dy),
            static_cast<float>(p.z + length * dz)};
}

bool Solved(const Result<float>& r, double& out) {
    if (!r || !std::isfinite(*r)) return false;
    out = *r;
    return true;
}

BoomTipOffsets OffsetsOf(const ChartPoseValues& c) {
    return {c.Keys[2], c.Keys[3], c.A};
}

} // namespace

PoseResult PoseChartRow(const ChartPoseValues& c, const JobSpecification& job, const ChartRow& row,
                        RowPose& p, float& shortfall) {
    const BoomTipOffsets off = OffsetsOf(c);
    p = RowPose{};
    p.WorkingBoomLength = row.BoomLength + c.Transfer + c.A;
    p.WorkingJibLength = row.JibLength - c.Transfer;
    p.JibOffset = row.JibOffset;
    p.Radius = row.Radius;
    const float Lb = p.WorkingBoomLength, Lj = p.WorkingJibLength;
    const bool plainBoom = std::fabs(c.J) == 0 && c.L <= 0;
    const bool byRadius = plainBoom || row.BoomAngle == 0;
    auto boomAngleFor = [&](float radius, double& b) {
        if (c.X != 0) return Solved(BoomAngleForRadius(Lb, radius, 0, 0, c.HeelDistance, off), b);
        return Solved(BoomAngleForRadius(Lb, radius, Lj, p.JibOffset, c.HeelDistance, off), b);
    };
    // With a chart angle the jib offset is solved for the radius.
    auto jibOffsetFor = [&](float radius, float& jo) {
        double v = 0;
        const bool ok =
            std::fabs(c.J) > 0
                ? Solved(JibAngleForRadiusWithOffset(c.HeelDistance, Lb, radius, row.BoomAngle,
                                                     Lj + std::min(c.J, 0.0f), std::fabs(c.J), c.F,
                                                     off),
                         v)
                : Solved(JibAngleForRadius(c.HeelDistance, Lb, radius, row.BoomAngle, Lj, off), v);
        if (ok) jo = static_cast<float>(v);
        return ok;
    };

    double b = 0;
    if (plainBoom) {
        if (!boomAngleFor(p.Radius, b)) return PoseResult::Unposable;
    } else if (row.BoomAngle == 0) {
        if (!Solved(BoomAngleForRadius(Lb, p.Radius, Lj, p.JibOffset, c.HeelDistance, off), b))
            return PoseResult::Unposable;
    } else {
        b = DegToRad(row.BoomAngle);
        if (c.X == 0 && !jibOffsetFor(p.Radius, p.JibOffset)) return PoseResult::Unposable;
    }

    const float v = p.Radius * p.Radius - job.LiftOffset * job.LiftOffset;
    if (v <= 0) {
        shortfall = std::fabs(p.Radius * p.Radius - job.LiftOffset * job.LiftOffset);
        return PoseResult::NoPlanRoom;
    }
    p.SetupDecided = true;
    if (job.ExactSetupDistance) {
        p.SetupDistance = job.SetupDistance;
        const float d = job.SetupDistance + job.LiftDepth;
        p.Radius = std::sqrt(d * d + job.LiftOffset * job.LiftOffset);
        const float maxAngle = c.Keys[17];
        if (byRadius || c.X != 0) {
            // The boom is raised for the nearer radius; a crane that would
            // need more than its greatest boom angle cannot make the lift.
            if (!boomAngleFor(p.Radius, b)) return PoseResult::Unposable;
            if (maxAngle > 0 && b > maxAngle * kPi / 180.0) return PoseResult::BeyondMaxBoomAngle;
        } else if (!jibOffsetFor(p.Radius, p.JibOffset)) {
            // Posed by the chart's boom angle: the jib reaches in to the load.
            return PoseResult::Unposable;
        }
    } else {
        p.SetupDistance = std::sqrt(v) - job.LiftDepth;
    }

    const double s = DirectionAngle(p.SetupDistance + job.LiftDepth, job.LiftOffset);
    const double cs = std::cos(s), ss = std::sin(s), cb = std::cos(b), sb = std::sin(b);
    p.Slew = s;
    p.BoomAngle = b;
    p.JibOffsetRad = DegToRad(p.JibOffset);
    p.P0 = {static_cast<float>(-p.SetupDistance + c.HeelDistance * cs), c.HeelHeight,
            static_cast<float>(c.HeelDistance * ss)};
    p.P1 = Along(p.P0, Lb, cb * cs, sb, cb * ss);
    const double ux = sb * cs, uy = -cb, uz = sb * ss;

    if (c.X != 0)
        p.Kind = c.L > 0 ? 1 : 2;
    else if (row.JibLength <= 0)
        p.Kind = 0;
    else if (std::fabs(c.J) != 0)
        p.Kind = 5;
    else
        p.Kind = c.L > 0 ? 4 : 3;

    const float headOffset = c.Keys[2], footOffset = c.Keys[3];
    const double g = b - p.JibOffsetRad;
    const double gx = std::cos(g) * cs, gy = std::sin(g), gz = std::cos(g) * ss;
    if (p.Kind == 0) {
        p.P2 = Along(p.P1, headOffset, ux, uy, uz);
        p.Highest = std::max(p.P1.y, p.P2.y);
        p.Segments = 1;
        p.HookHeight = p.P2.y;
    } else if (p.Kind <= 4) {
        p.P2 = Along(p.P1, footOffset, ux, uy, uz);
        p.P3 = Along(p.P2, Lj, gx, gy, gz);
        p.Highest = std::max({p.P1.y, p.P2.y, p.P3.y});
        p.Segments = 2;
        p.HookHeight = p.P3.y;
        if (p.Kind <= 2 && c.X > 0) p.HookHeight = static_cast<float>(p.P1.y - headOffset * cb);
    } else {
        p.FixedJib = true;
        p.P2 = Along(p.P1, footOffset, ux, uy, uz);
        p.P3 = Along(p.P2, Lj + std::min(c.J, 0.0f), gx, gy, gz);
        const double h = g - DegToRad(c.F);
        p.P4 = Along(p.P3, std::fabs(c.J), std::cos(h) * cs, std::sin(h), std::cos(h) * ss);
        p.Highest = std::max({p.P1.y, p.P2.y, p.P3.y, p.P4.y});
        p.Segments = 3;
        p.HookHeight = p.P4.y;
    }
    return PoseResult::Posed;
}

float SegmentClearance(const Vec3f& e1, const Vec3f& e2, float cx, float cy, bool& falling) {
    falling = e2.y < e1.y;
    if (!falling) return DistanceToLine(e1.x, e1.y, e1.z, e2.x, e2.y, e2.z, cx, cy, 0);
    const double dx = static_cast<double>(e2.x) - e1.x, dy = static_cast<double>(e2.y) - e1.y;
    const double len2 = dx * dx + dy * dy;
    if (!(len2 > 0)) return 1000.0f;
    const double px = static_cast<double>(cx) - e1.x, py = static_cast<double>(cy) - e1.y;
    const double t = (px * dx + py * dy) / len2;
    if (t >= 0 && t <= 1) return static_cast<float>((dy * px - dx * py) / std::sqrt(len2));
    const double qx = t < 0 ? px : static_cast<double>(cx) - e2.x;
    const double qy = t < 0 ? py : static_cast<double>(cy) - e2.y;
    return static_cast<float>(std::sqrt(qx * qx + qy * qy));
}

namespace {

struct Line {
    const Vec3f* e1;
    const Vec3f* e2;
    int oddReason; // load: 5, 7, 9, 11
};

// The boom and jib lines the load and obstruction corners are tested against.
int LinesOf(const RowPose& p, Line (&lines)[4]) {
    int n = 0;
    lines[n++] = {&p.P0, &p.P1, 5};
    if (p.FixedJib) lines[n++] = {&p.P1, &p.P2, 7};
    if (p.Segments >= 2) lines[n++] = {&p.P2, &p.P3, 9};
    if (p.Segments == 3) lines[n++] = {&p.P3, &p.P4, 11};
    return n;
}

// One corner against the lines; a far corner only against falling ones.
Rejection TestCorner(const Line (&lines)[4], int n, float cx, float cy, float rc, int reasonShift,
                     bool farCorner) {
    for (int k = 0; k < n; ++k) {
        bool falling = false;
        const float d = SegmentClearance(*lines[k].e1, *lines[k].e2, cx, cy, falling);
        if (farCorner && !falling) continue;
        if (d < rc) {
            if (d <= 0) return {lines[k].oddReason + reasonShift, std::fabs(d) + rc};
            return {lines[k].oddReason + 1 + reasonShift, rc - d};
        }
    }
    return {};
}

Rejection RearStructure(const RowTestContext& ctx, const RowPose& p) {
    const auto& job = *ctx.Job;
    const auto& c = *ctx.Chart;
    const auto& k = c.Keys;
    const int t = c.TypeCode;
    const float limit = job.RearObstructionDistance - job.RearClearance;
    const double s = p.Slew, b = p.BoomAngle, jo = p.JibOffsetRad;
    const double cs = std::cos(s), ss = std::sin(s), cb = std::cos(b), sb = std::sin(b);
    const double ax = cb * cs, ay = sb, az = cb * ss;
    const double ux = sb * cs, uy = -cb, uz = sb * ss;
    auto fails = [&](double x, Rejection& r) {
        if (-x > limit) {
            r = {21, static_cast<float>(-x) - limit};
            return true;
        }
        return false;
    };
    auto strutFoot = [&](const Vec3f& from, double along, double across) {
        return Vec3f{static_cast<float>(from.x + along * ax + across * ux),
                     static_cast<float>(from.y + along * ay + across * uy),
                     static_cast<float>(from.z + along * az + across * uz)};
    };
    const bool strutKind = p.Kind == 1 || p.Kind == 4 || p.Kind == 5;
    Rejection r;
    if ((t == 129 || t == 139 || t == 223 || t == 225 || t == 229) && strutKind && k[4] > 0) {
        const double th = DegToRad(k[6]);
        Vec3f m;
        double sa;
        if (k[8] == 1) {
            m = strutFoot(p.P0, (p.WorkingBoomLength - c.A) + k[11], k[10]);
            sa = th + kPi - b;
        } else {
            m = strutFoot(p.P1, k[11], k[10]);
            sa = th + kPi - (b - jo);
        }
        if (fails(m.x - k[4] * std::sin(sa) * cs, r)) return r;
    }
    if (t == 225 && strutKind && k[5] > 0) {
        const double th = DegToRad(k[7]);
        const Vec3f m = strutFoot(p.P0, (p.WorkingBoomLength - c.A) + k[13], k[12]);
        const double sa = k[9] == 2 ? th + kPi - b : th + kPi - (b - jo);
        if (fails(m.x - k[5] * std::sin(sa) * cs, r)) return r;
    }
    if ((t == 129 || t == 139) && strutKind && k[4] > 0) {
        const double th = DegToRad(k[7]);
        const Vec3f m = strutFoot(p.P1, k[13], k[12]);
        const double sa = th + kPi - b;
        const double endX = m.x - k[5] * std::sin(sa) * cs;
        if (fails(endX, r)) {
            if (ctx.Sketch)
                DrawFailingStrut(*ctx.Sketch, m.x, m.y, static_cast<float>(endX),
                                 static_cast<float>(m.y - k[5] * std::cos(sa)));
            return r;
        }
    }
    if ((t >= 126 && t <= 131) || t == 136 || t == 140 || t == 141) {
        const double d14 = 1.05 * k[15];
        double x;
        if (k[14] == 331)
            x = p.P0.x + d14 * cs;
        else if (k[14] == 330)
            x = p.P0.x - (k[16] * sb - d14 * cb) * cs;
        else
            x = p.P0.x - (1.05 * k[16] * sb - d14 * cb) * cs;
        if (fails(x, r)) return r;
    }
    return r;
}

} // namespace

Rejection RunRejectionTests(const RowTestContext& ctx, const RowPose& p) {
    const auto& job = *ctx.Job;
    if (job.RearObstructionDistance > 0)
        if (Rejection r = RearStructure(ctx, p); r.Rejected()) return r;
    if (ctx.Sketch) DrawSearchSketchSecondPart(*ctx.Sketch, p);

    const float loadTop = job.LoadElevation + job.LoadHeight;
    if (p.HookHeight < loadTop) return {3, loadTop - p.HookHeight};

    if (job.CeilingHeight > 0) {
        const float cc = LargerOf(job.CeilingClearance, job.BoomClearance);
        if (job.CeilingHeight - cc < p.Highest) {
            if (p.Highest < job.CeilingHeight) return {2, p.Highest - (job.CeilingHeight - cc)};
            return {1, p.Highest - job.CeilingHeight};
        }
    }

    Line lines[4];
    const int n = LinesOf(p, lines);
    const float rc = ctx.RequiredClearance;
    const float cosS = static_cast<float>(std::cos(p.Slew));
    const float r = job.LoadCylinderRadius;
    // Near top corners, then the far ones that only a falling segment can reach.
    struct Corner {
        float x, y;
        bool far;
    };
    Corner corners[4];
    int nc = 0;
    if (job.LoadType == loadtype::Custom && ctx.Rigged && ctx.Rigged->Valid) {
        const auto& g = *ctx.Rigged;
        const float loadX = g.LoadHorizontal + (r - r * cosS);
        corners[nc++] = {g.BarHorizontal, g.BarVertical, false};
        corners[nc++] = {loadX, g.LoadVertical, false};
        corners[nc++] = {2 * job.LiftDepth - g.BarHorizontal, g.BarVertical, true};
        corners[nc++] = {2 * job.LiftDepth - loadX, g.LoadVertical, true};
    } else {
        corners[nc++] = {job.LiftDepth - r * cosS, loadTop, false};
        corners[nc++] = {job.LiftDepth + r * cosS, loadTop, true};
    }
    for (int k = 0; k < nc; ++k)
        if (Rejection rj = TestCorner(lines, n, corners[k].x, corners[k].y, rc, 0, corners[k].far);
            rj.Rejected())
            return rj;

    float x0 = 0;
    const float loadNear = job.LiftDepth - r * cosS;
    for (int i = 1; i <= job.NumObstructions && i < static_cast<int>(job.ObstructionX.size()) &&
                    i < static_cast<int>(job.ObstructionY.size());
         ++i) {
        const float oy = job.ObstructionY[i];
        if (x0 < job.LiftDepth + r) {
            if (p.HookHeight < oy) return {4, oy - p.HookHeight};
            if (Rejection rj = TestCorner(lines, n, x0, oy, rc, 8, false); rj.Rejected()) return rj;
            const float farX = std::min(x0 + job.ObstructionX[i], loadNear);
            if (farX > x0)
                if (Rejection rj = TestCorner(lines, n, farX, oy, rc, 8, true); rj.Rejected())
                    return rj;
        }
        x0 += job.ObstructionX[i];
    }

    const auto& x = *ctx.Extents;
    const float setup = p.SetupDistance;
    float room = setup;
    const bool rear = job.RearObstructionDistance > 0;
    if (rear) room = job.RearObstructionDistance - job.RearClearance - setup;
    const std::int16_t mode =
        ChooseExtentMode(x, room, setup, ctx.WorkingAreaCode, *ctx.ConfigFile,
                         job.RearObstructionDistance, ctx.OptimizeRearClearance);
    const float rearExtent = x.R[mode];
    const float frontExtent = x.E[mode];
    if (rear) {
        const float reach = setup + rearExtent;
        // Without the dimensions the tail cannot be placed: it is taken to
        // reach the obstruction.
        if (!x.Complete) return {21, std::max(0.0f, reach - job.RearObstructionDistance)};
        if (reach > job.RearObstructionDistance - job.RearClearance) {
            if (reach < job.RearObstructionDistance)
                return {22, reach - (job.RearObstructionDistance - job.RearClearance)};
            return {21, reach - job.RearObstructionDistance};
        }
    }
    if (setup < frontExtent) return {0, 0, true};
    return {};
}

} // namespace veltrano
