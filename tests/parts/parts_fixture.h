#pragma once
// A synthetic crane for the part drawers: a point table filled by hand (no
// crane type's kinematics), the program-wide model the lacing reads, and a
// recording target.
#include "geometry/crane_frames.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/builtin_crane_types.h"
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_state.h"
#include "scene/primitives.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano::test {

inline constexpr Rgb kTestCraneColour = RgbColor(200, 150, 20);

struct PartsFixture : ::testing::Test {
    TestEnv env;
    CranePose pose;
    CraneLiftValues lift;
    std::vector<float> dims = std::vector<float>(120, 0.0f);
    CraneTypeContext ctx;
    RecordingTarget target;
    WindowValues w;

    PartsFixture() {
        CraneModelState& m = craneModel();
        m.ScaledDimensions.assign(120, 0.0f);
        m.ScaledDimensions[0] = 119;
        m.ScaledDimensions[3] = 20.0f; // tumbler radius
        m.ScaledDimensions[35] = 3.0f; // telescopic outline width
        m.ScaledDimensions[36] = 4.0f; // lattice outline width
        m.GeometryValid = true;
        pose.CarrierAngle = 0.0f;
        pose.SwingAngle = 0.0f;
        pose.CranePositionX = pose.CranePositionY = pose.CranePositionZ = 0.0f;
        ctx.CraneTypeCode = 126;
        ctx.DimensionVector = &dims;
        ctx.DrawingScale = 0.05;
        view().DrawingScale = ctx.DrawingScale; // the program's view shows this crane
        ctx.Origin = PageOrigin{4000.0f, 1000.0f, 3270.0f};
        ctx.ViewMode = kElevationView;
        ctx.Pose = &pose;
        ctx.Lift = &lift;
        ctx.Model = &m;
        ctx.LatticeCraneColor = kTestCraneColour;
        ctx.TelescopicCraneColor = RgbColor(250, 250, 0);
        ctx.LineWidthFactor = 0.5f;
        drawing().LineWidthFactor = 0.5f;
        SetupDrawingScale(&target, false, w);
        SetView(kElevationView);
    }
    CraneModelState& model() { return craneModel(); }
    LatticeCranePoints& pts() { return craneModel().Lattice; }
    void SetView(std::int16_t mode) {
        ctx.ViewMode = mode;
        view().ViewMode = mode;
    }
    std::vector<RecordedPrimitive> Lines() const { return target.Only(PrimitiveKind::Line); }
    // The crane centre, the eight crawler frame corners and the track outline,
    // laid out about the page origin as a crawler kinematics does, after the
    // carrier matrix is set for the pose.
    void LayOutUndercarriage() {
        SetCarrierMatrix(model().Matrices.CarrierMatrix(), pose, ctx.DrawingScale);
        LatticeCranePoints& q = pts();
        const float cx = ctx.Origin.x, cy = ctx.Origin.y, cz = ctx.Origin.z;
        q.BasePositionPage = Point4{cx, cy, cz, 1.0f};
        auto at = [&](float x, float z) { return Point4{cx + x, cy, cz + z, 1.0f}; };
        q.CrawlerBoxOneA = at(60, 50);
        q.CrawlerBoxOneB = at(-60, -50);
        q.CrawlerBoxTwoA = at(-200 + 40, -150);
        q.CrawlerBoxTwoB = at(-200, 150);
        q.CrawlerBoxThreeA = at(200 - 40 - 60, -70);
        q.CrawlerBoxThreeB = at(-200 + 40 + 60, 70);
        q.CrawlerBoxFourA = at(200, -150);
        q.CrawlerBoxFourB = at(200 - 40, 150);
        auto& t = q.CrawlerPage;
        t.X = {cx, cx - 300, cx + 300, cx - 300, cx + 300};
        t.Y = {cy, cy, cy, cy, cy};
        t.Z = {cz, cz - 150, cz - 250, cz + 150, cz + 250};
    }
};

template <std::size_t N> Point4 TablePointOf(const PageTable<N>& t, int n) {
    const auto i = static_cast<std::size_t>(n);
    return Point4{t.X[i], t.Y[i], t.Z[i], 1.0f};
}

inline Point4 P(float x, float y, float z) {
    return Point4{x, y, z, 1.0f};
}

// True when the recorded line joins the two points in the view, either way.
inline bool Joins(const RecordedPrimitive& l, std::int16_t view, const Point4& a, const Point4& b,
                  double tol = 1e-3) {
    auto yv = [&](const Point4& p) { return view == kElevationView ? p.y : p.z; };
    auto near = [&](double u, double v) { return std::fabs(u - v) <= tol; };
    const bool fwd =
        near(l.xs[0], a.x) && near(l.ys[0], yv(a)) && near(l.xs[1], b.x) && near(l.ys[1], yv(b));
    const bool back =
        near(l.xs[0], b.x) && near(l.ys[0], yv(b)) && near(l.xs[1], a.x) && near(l.ys[1], yv(a));
    return fwd || back;
}

} // namespace veltrano::test
