// What is drawn is what is measured: a sample crane of each type is posed at
// seeded random headings, boom angles and site rotations, with and without
// its jib, and drawn into the CAD recording as the lift view draws it, its
// lattice lacing shown; a small block is set near a random point of a random
// drawn solid (chords, lacing, lines, cylinders, faces, balls), and the
// crane's clearance check must never report the crane farther from it than
// the nearest drawn solid is (to 0.01 ft).
#include "collision/clearance_kernel.h"
#include "collision/drawn_parts.h"
#include "collision/lattice_part_check.h"
#include "collision/page_to_site.h"
#include "collision/site_solids.h"
#include "cranedata/crane_choice.h"
#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/crane126_fixture.h"
#include "models/crane127_fixture.h"
#include "models/crane128_fixture.h"
#include "models/crane129_fixture.h"
#include "models/crane130_fixture.h"
#include "models/crane131_fixture.h"
#include "models/crane136_fixture.h"
#include "models/crane139_fixture.h"
#include "models/crane140_fixture.h"
#include "models/crane141_fixture.h"
#include "models/crane221_fixture.h"
#include "models/crane223_fixture.h"
#include "models/crane224_fixture.h"
#include "models/crane226_fixture.h"
#include "models/crane229_fixture.h"
#include "models/tower300_fixture.h"
#include "scene/cad_recording.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace veltrano {
namespace {

struct DrawnSolid {
    ConvexShape shape;
    double ball = 0; // a sphere: the shape is its centre
    Vec3 lo, hi;     // bounds, the ball included
    std::string what;
};

using test::SiteOf;

// The solids of the CAD recording, in drawing units of the site frame.
std::vector<DrawnSolid> DrawnSolids(const CadRecording& cad, const ViewState& v) {
    std::vector<DrawnSolid> out;
    for (const CadBlock& b : cad.blocks())
        for (const CadEntity& e : b.entities) {
            const auto& c = e.coords;
            auto at = [&](int i) {
                const auto k = static_cast<std::size_t>(3 * i);
                return SiteOf(c[k], c[k + 1], c[k + 2], v);
            };
            std::optional<DrawnSolid> d;
            switch (e.kind) {
            case CadEntityKind::Face:
                d = DrawnSolid{ConvexShape::Hull({at(0), at(1), at(2), at(3)}), 0, {}, {}, "face"};
                break;
            case CadEntityKind::Cylinder:
                d = DrawnSolid{ConvexShape::Cylinder(at(0), at(1), std::fabs(e.radius)),
                               0,
                               {},
                               {},
                               "cylinder"};
                break;
            case CadEntityKind::Sphere:
                d = DrawnSolid{ConvexShape::Hull({at(0)}), std::fabs(e.radius), {}, {}, "sphere"};
                break;
            case CadEntityKind::Line:
                d = DrawnSolid{ConvexShape::Segment(at(0), at(1)), 0, {}, {}, "line"};
                break;
            default:
                break;
            }
            if (!d || !d->shape.measurable()) continue;
            const Vec3 grow{d->ball, d->ball, d->ball};
            d->lo = d->shape.lower() - grow;
            d->hi = d->shape.upper() + grow;
            d->what += " colour " + std::to_string(e.colour) + " at";
            for (int i = 0; i < 6; ++i)
                d->what += Concat({" ", std::to_string(c[static_cast<std::size_t>(i)])});
            out.push_back(std::move(*d));
        }
    return out;
}

double DrawnDistance(const DrawnSolid& d, const ConvexShape& object) {
    if (d.ball > 0) {
        const double c = MeasurePointToShape(d.shape.vertices()[0], object).distance;
        return std::max(0.0, c - d.ball);
    }
    return MeasureShapes(d.shape, object).distance;
}

// A point inside the solid: a random mix of its corners (its axis ends for a
// cylinder, out to its radius).
Vec3 PointOf(const DrawnSolid& d, std::mt19937_64& g) {
    std::uniform_real_distribution<double> u(0, 1);
    const bool cylinder = d.shape.kind() == ConvexShape::Kind::Cylinder;
    const std::vector<Vec3> vs =
        cylinder ? std::vector<Vec3>{d.shape.axisStart(), d.shape.axisEnd()} : d.shape.vertices();
    Vec3 p{};
    double sum = 0;
    for (const Vec3& v : vs) {
        const double w = u(g);
        p = p + w * v;
        sum += w;
    }
    p = (1.0 / sum) * p;
    if (cylinder) {
        const double a = 2 * 3.14159265358979323846 * u(g);
        p = p + (d.shape.radiusU() * std::cos(a)) * d.shape.crossU() +
            (d.shape.radiusV() * std::sin(a)) * d.shape.crossV();
    }
    return p;
}

// One pose of a crane: its heading, boom, site rotation and jib.
struct Scene {
    float swing = 0, carrier = 0, boom = 0;
    std::int16_t rotation = 0;
    bool jib = true;           // the fixture's jib (or the one given the type) rigged
    bool lacingHidden = false; // in the lift view
};

struct Outcome {
    double worstGap = -1e300; // reported less the nearest drawn solid, feet
    int misses = 0;
    std::vector<std::string> notes;
};

// The jibs of the poses that carry one (0: the fixture's own); a crane that
// is never without its jib (the tower's) carries it on every pose.
struct Jibs {
    float fixed = 0, luffing = 0;
    bool always = false;
};

template <class Crane>
void RunScene(test::LatticePartCheck<Crane>& c, const char* name, const Scene& sc, const Jibs& jibs,
              std::mt19937_64& g, int blocks, Outcome& out) {
    std::uniform_real_distribution<double> u(0, 1);
    c.crane.pose.SwingAngle = sc.swing;
    c.crane.pose.CarrierAngle = sc.carrier;
    c.crane.pose.BoomAngle = sc.boom;
    c.crane.lift.FixedJibLength = c.parts.FixedJibLength = sc.jib ? jibs.fixed : 0.0f;
    c.crane.lift.LuffingJibLength = c.parts.LuffingJibLength = sc.jib ? jibs.luffing : 0.0f;
    c.crane.ctx.ViewMode = kElevationView;
    c.crane.ctx.JobsiteRotation = sc.rotation;
    c.in.view.JobsiteRotation = sc.rotation;
    c.in.view.ViewMode = kElevationView;
    const std::string where = std::string(name) + " swing " + std::to_string(sc.swing) +
                              " carrier " + std::to_string(sc.carrier) + " boom " +
                              std::to_string(sc.boom) + " site rotation " +
                              std::to_string(sc.rotation) + (sc.jib ? " with jib" : " no jib");
    const Status posed = ComputeCraneGeometry(c.crane.ctx);
    ASSERT_TRUE(posed.ok()) << where << ": " << posed.error().description;
    // The check draws the crane it has selected; some drawers lace by the
    // selected crane's dimensions.
    craneChoice().CraneTypeCode = c.crane.ctx.CraneTypeCode;
    craneModel().ScaledDimensions = c.crane.model.ScaledDimensions;
    view().DrawingScale = c.crane.ctx.DrawingScale;
    // The reference: the drawing the lift view shows, lacing and all.
    prefs().HideLatticeLines = false;
    RecordingTarget shown(TargetKind::Cad);
    const Status st = DrawCraneByType(c.crane.ctx, shown, false);
    ASSERT_TRUE(st.ok()) << where << ": " << st.error().description;
    const std::vector<DrawnSolid> drawn = DrawnSolids(shown.cadDocument(), c.in.view);
    ASSERT_FALSE(drawn.empty()) << where;
    // What the check measures: the part tests and the drawing it makes,
    // whether the view shows the lacing or not.
    prefs().HideLatticeLines = sc.lacingHidden;
    RecordingTarget measured(TargetKind::Cad);
    DrawCraneForClearanceCheck(c.crane.ctx, measured);
    const SolidFrame frame{c.in.view.DrawingScale, test::kPartCheckOx, test::kPartCheckOy,
                           test::kPartCheckOz, 0};
    for (int t = 0; t < blocks; ++t) {
        const DrawnSolid& near = drawn[static_cast<std::size_t>(g() % drawn.size())];
        const Vec3 p = PointOf(near, g);
        Vec3 f = c.Feet(
            Point4{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), 1});
        const Vec3 dir{u(g) - 0.5, u(g) - 0.5, u(g) - 0.5};
        f = f + ((0.5 + 3 * u(g)) / Length(dir)) * dir;
        c.CubeAt(f, 0.25f);
        c.log = PartRecordLog{};
        c.state.PartLog = &c.log;
        ResetCraneResults(c.state);
        c.cache.Prepare(c.objects, frame, c.state);
        const CheckResult r =
            CheckCranePartsAsDrawn(c.state, c.in, c.load, c.objects, c.cache, c.crane.model,
                                   c.parts, measured.cadDocument());
        c.state.PartLog = nullptr;
        ASSERT_NE(r.answer, CheckAnswer::Failed) << where << ": " << r.reason;
        ASSERT_TRUE(TestingFlagsClear(c.state));
        const double reported = c.state.DistCraneToObject;
        ConvexShape cube;
        Point4 pivot;
        ASSERT_EQ(BuildSiteSolid(c.objects.at(1), frame, cube, pivot), SolidBuild::Built);
        double nearest = 1e300;
        const DrawnSolid* nearestSolid = nullptr;
        const double s = c.in.view.DrawingScale;
        for (const DrawnSolid& d : drawn) {
            if (BoundsGap(d.lo, d.hi, cube.lower(), cube.upper()) * s >= nearest) continue;
            const double dd = DrawnDistance(d, cube) * s;
            if (dd < nearest) {
                nearest = dd;
                nearestSolid = &d;
            }
        }
        ASSERT_NE(nearestSolid, nullptr);
        out.worstGap = std::max(out.worstGap, reported - nearest);
        if (reported > nearest + 0.01) {
            ++out.misses;
            if (out.notes.size() < 6)
                out.notes.push_back(where + ": a " + nearestSolid->what + " drawn " +
                                    std::to_string(nearest) + " ft from a block reported " +
                                    std::to_string(reported) + " ft away, block at (" +
                                    std::to_string(f.x) + ", " + std::to_string(f.y) + ", " +
                                    std::to_string(f.z) + ") ft");
        }
    }
}

// Seeded poses of one type: every heading, boom angles of 25 to 80 deg, any
// site rotation, the jib rigged on every other pose.
template <class Crane> void ExpectType(const char* name, std::uint64_t seed, Jibs jibs = {}) {
    test::TestEnv env;
    test::LatticePartCheck<Crane> c;
    if (jibs.fixed == 0) jibs.fixed = c.crane.lift.FixedJibLength;
    if (jibs.luffing == 0) jibs.luffing = c.crane.lift.LuffingJibLength;
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(0, 1);
    Outcome out;
    for (int k = 0; k < 6; ++k) {
        Scene sc;
        sc.swing = static_cast<float>(360 * u(g));
        sc.carrier = static_cast<float>(360 * u(g));
        sc.boom = static_cast<float>(25 + 55 * u(g));
        sc.rotation = static_cast<std::int16_t>(g() % 360);
        sc.jib = jibs.always || k % 2 == 1;
        sc.lacingHidden = k % 3 == 0;
        RunScene(c, name, sc, jibs, g, 40, out);
        if (::testing::Test::HasFatalFailure()) return;
    }
    for (const std::string& m : out.notes)
        ADD_FAILURE() << m;
    EXPECT_EQ(out.misses, 0) << name
                             << ": blocks nearer to a drawn solid than the figure says, by up to "
                             << out.worstGap << " ft";
}

TEST(CollisionDrawnVersusMeasured, LatticeCrawlers) {
    ExpectType<test::Crane126>("type 126", 126, {40, 0});
    ExpectType<test::Crane127>("type 127", 127, {40, 0});
    ExpectType<test::Crane128>("type 128", 128, {40, 0});
    ExpectType<test::Crane129>("type 129", 129, {20, 0});
    ExpectType<test::Crane130>("type 130", 130, {20, 0});
    ExpectType<test::Crane131>("type 131", 131, {20, 0});
}

TEST(CollisionDrawnVersusMeasured, LatticeTruckCranes) {
    ExpectType<test::Crane136>("type 136", 136, {40, 0});
    ExpectType<test::Crane139>("type 139", 139, {20, 0});
    ExpectType<test::Crane140>("type 140", 140, {40, 0});
    ExpectType<test::Crane141>("type 141", 141, {20, 0});
}

TEST(CollisionDrawnVersusMeasured, TelescopicCranes) {
    ExpectType<test::Crane221>("type 221", 221, {30, 0});
    ExpectType<test::Crane223>("type 223", 223);
    ExpectType<test::Crane224>("type 224", 224);
    ExpectType<test::Crane225>("type 225", 225);
    ExpectType<test::Crane226>("type 226", 226, {30, 0});
    ExpectType<test::Crane229>("type 229", 229);
}

TEST(CollisionDrawnVersusMeasured, TowerCrane) {
    ExpectType<test::Tower300>("type 300", 300, {0, 0, true});
}

} // namespace
} // namespace veltrano

namespace veltrano {
namespace {

// A block `gap` ft out from the middle of the drawn segment a-b (page points
// of the lift view), away from `inside`; the figure is no wider than the
// block's distance from that segment.
template <class Crane>
void ExpectSegmentGap(test::LatticePartCheck<Crane>& c, const Point4& a, const Point4& b,
                      const Point4& inside, double gap, const CadRecording& drawing,
                      const std::string& what) {
    SCOPED_TRACE(what);
    const ViewState& v = c.in.view;
    const double s = v.DrawingScale;
    auto feet = [&](const Point4& p) {
        const Vec3 q = SiteOf(p.x, p.y, p.z, v);
        return c.Feet(
            Point4{static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), 1});
    };
    const Vec3 fa = feet(a), fb = feet(b), fin = feet(inside);
    const Vec3 m = 0.5 * (fa + fb), axis = fb - fa;
    Vec3 out = m - fin;
    out = out - (Dot(out, axis) / Dot(axis, axis)) * axis;
    out = (1.0 / Length(out)) * out;
    const double half = 0.25;
    c.CubeAt(m + (gap + half) * out, static_cast<float>(half));
    const SolidFrame frame{s, test::kPartCheckOx, test::kPartCheckOy, test::kPartCheckOz, 0};
    ResetCraneResults(c.state);
    c.cache.Prepare(c.objects, frame, c.state);
    const CheckResult r = CheckCranePartsAsDrawn(c.state, c.in, c.load, c.objects, c.cache,
                                                 c.crane.model, c.parts, drawing);
    ASSERT_NE(r.answer, CheckAnswer::Failed) << r.reason;
    ConvexShape cube;
    Point4 pivot;
    ASSERT_EQ(BuildSiteSolid(c.objects.at(1), frame, cube, pivot), SolidBuild::Built);
    const double drawn =
        MeasureShapes(ConvexShape::Segment(SiteOf(a.x, a.y, a.z, v), SiteOf(b.x, b.y, b.z, v)),
                      cube)
            .distance *
        s;
    // The cube is square to the site, not to the line: a corner may come a
    // little nearer than its face.
    EXPECT_GT(drawn, gap - 0.5);
    EXPECT_LT(drawn, gap + 0.01);
    EXPECT_LE(c.state.DistCraneToObject, drawn + 0.01);
}

// The crawler with a long boom low over a site turned 219 deg, blocks 1.9 ft
// off the lines of the boom's head taper (its outline and its lacing run
// there, beyond the chords): the figure is never wider, also under Boom /
// Jib Only, where the taper counts as the boom's own.
TEST(CollisionDrawnVersusMeasured, BoomHeadTaperOnATurnedSite) {
    test::TestEnv env;
    test::LatticePartCheck<test::Crane126> c;
    c.crane.lift.BoomLength = 250;
    c.crane.pose.BoomAngle = 24;
    c.crane.pose.SwingAngle = 141;
    c.crane.ctx.JobsiteRotation = c.in.view.JobsiteRotation = 219;
    for (float jib : {0.0f, 40.0f}) {
        c.crane.lift.FixedJibLength = c.parts.FixedJibLength = jib;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        RecordingTarget drawing(TargetKind::Cad);
        DrawCraneForClearanceCheck(c.crane.ctx, drawing);
        const LatticeCranePoints& q = c.crane.model.Lattice;
        const Point4 head[4] = {q.BoomHeadTopLeftPage, q.BoomHeadTopRightPage,
                                q.BoomHeadBottomLeftPage, q.BoomHeadBottomRightPage};
        const Point4 body =
            test::Centroid({PagePointOf(q.BoomPage, 1), PagePointOf(q.BoomPage, 2),
                            PagePointOf(q.BoomPage, 3), PagePointOf(q.BoomPage, 4)});
        for (bool boomJibOnly : {false, true}) {
            c.in.BoomJibOnly = boomJibOnly;
            for (int k = 0; k < 4; ++k)
                ExpectSegmentGap(
                    c, head[k], PagePointOf(q.BoomPage, k + 1), body, 1.9, drawing.cadDocument(),
                    "jib " + std::to_string(jib) + " boom / jib only " +
                        std::to_string(boomJibOnly) + " taper line " + std::to_string(k + 1));
        }
    }
}

// The telescopic carrier with its luffing jib on a site turned 74 deg: blocks
// near the sheaves drawn at the boom head (cylinders beyond the boom's
// sections) read no wider than their distance from them, also under Boom /
// Jib Only, where the sheaves count as the boom's own.
TEST(CollisionDrawnVersusMeasured, BoomHeadSheavesOnATurnedSite) {
    test::TestEnv env;
    test::LatticePartCheck<test::Crane225> c;
    c.crane.ctx.JobsiteRotation = c.in.view.JobsiteRotation = 74;
    c.crane.pose.BoomAngle = 45;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    craneChoice().CraneTypeCode = c.crane.ctx.CraneTypeCode;
    craneModel().ScaledDimensions = c.crane.model.ScaledDimensions;
    RecordingTarget drawing(TargetKind::Cad);
    DrawCraneForClearanceCheck(c.crane.ctx, drawing);
    const double s = c.in.view.DrawingScale;
    const SolidFrame frame{s, test::kPartCheckOx, test::kPartCheckOy, test::kPartCheckOz, 0};
    std::mt19937_64 g(74);
    std::uniform_real_distribution<double> u(0, 1);
    int sheaves = 0;
    for (const DrawnSolid& d : DrawnSolids(drawing.cadDocument(), c.in.view)) {
        if (d.shape.kind() != ConvexShape::Kind::Cylinder) continue;
        const Vec3 mid = 0.5 * (d.shape.axisStart() + d.shape.axisEnd());
        const Vec3 f = c.Feet(Point4{static_cast<float>(mid.x), static_cast<float>(mid.y),
                                     static_cast<float>(mid.z), 1});
        if (f.y < 100) continue; // the boom head's sheaves alone stand this high
        ++sheaves;
        for (int t = 0; t < 8; ++t) {
            const Vec3 dir{u(g) - 0.5, u(g) - 0.5, u(g) - 0.5};
            const double out = d.shape.radius() * s + 0.5 + 3 * u(g);
            c.CubeAt(f + (out / Length(dir)) * dir, 0.25f);
            ConvexShape cube;
            Point4 pivot;
            ASSERT_EQ(BuildSiteSolid(c.objects.at(1), frame, cube, pivot), SolidBuild::Built);
            const double drawn = DrawnDistance(d, cube) * s;
            for (bool boomJibOnly : {false, true}) {
                SCOPED_TRACE(::testing::Message() << d.what << " boom / jib only " << boomJibOnly);
                c.in.BoomJibOnly = boomJibOnly;
                ResetCraneResults(c.state);
                c.cache.Prepare(c.objects, frame, c.state);
                const CheckResult r =
                    CheckCranePartsAsDrawn(c.state, c.in, c.load, c.objects, c.cache, c.crane.model,
                                           c.parts, drawing.cadDocument());
                ASSERT_NE(r.answer, CheckAnswer::Failed) << r.reason;
                EXPECT_LE(c.state.DistCraneToObject, drawn + 0.01);
            }
        }
    }
    EXPECT_EQ(sheaves, 3); // two sheaves and the axle between them
}

} // namespace
} // namespace veltrano

namespace veltrano {
namespace {

// The mast-strut crawler's fixed jib hangs from brackets that run from the
// boom head's corners down to the jib's foot pins: blocks 0.6 ft off each
// bracket, all along it and all round it, read no wider than their gap, at
// each jib offset, also under Boom / Jib Only, where the brackets count as
// the jib's own.
TEST(CollisionDrawnVersusMeasured, JibFootBracketsUnderBoomJibOnly) {
    test::TestEnv env;
    test::LatticePartCheck<test::Crane128> c;
    c.crane.lift.FixedJibLength = c.parts.FixedJibLength = 40;
    // The jib's foot pins set wide of the boom head and below it (half
    // width 3 ft for 1.25, 3 ft below the sheave axle for 1), so that the
    // brackets stand out of the boom's and the jib's bodies.
    c.crane.Entry(24) = 3;
    c.crane.Entry(87) = 3;
    c.crane.pose.BoomAngle = 35;
    c.crane.pose.SwingAngle = 141;
    c.crane.ctx.JobsiteRotation = c.in.view.JobsiteRotation = 219;
    const double s = c.in.view.DrawingScale;
    const SolidFrame frame{s, test::kPartCheckOx, test::kPartCheckOy, test::kPartCheckOz, 0};
    int misses = 0;
    double worst = 0;
    for (float offset : {0.0f, 15.0f, 30.0f}) {
        c.crane.lift.FixedJibOffset = offset;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        RecordingTarget drawing(TargetKind::Cad);
        DrawCraneForClearanceCheck(c.crane.ctx, drawing);
        const LatticeCranePoints& q = c.crane.model.Lattice;
        const Point4 brackets[4][2] = {{q.BoomHeadTopLeftPage, q.JibFootLeftPage},
                                       {q.BoomHeadTopRightPage, q.JibFootRightPage},
                                       {q.BoomHeadBottomRightPage, q.JibFootRightPage},
                                       {q.BoomHeadBottomLeftPage, q.JibFootLeftPage}};
        for (bool boomJibOnly : {false, true}) {
            c.in.BoomJibOnly = boomJibOnly;
            for (const auto& bracket : brackets) {
                const Vec3 a = SiteOf(bracket[0].x, bracket[0].y, bracket[0].z, c.in.view);
                const Vec3 b = SiteOf(bracket[1].x, bracket[1].y, bracket[1].z, c.in.view);
                const Vec3 fa = c.Feet(Point4{static_cast<float>(a.x), static_cast<float>(a.y),
                                              static_cast<float>(a.z), 1});
                const Vec3 fb = c.Feet(Point4{static_cast<float>(b.x), static_cast<float>(b.y),
                                              static_cast<float>(b.z), 1});
                const Vec3 axis = fb - fa;
                const Vec3 u = (1.0 / Length(Cross(axis, {0, 1, 0}))) * Cross(axis, {0, 1, 0});
                const Vec3 w = (1.0 / Length(Cross(axis, u))) * Cross(axis, u);
                for (double along : {0.25, 0.5, 0.75})
                    for (int turn = 0; turn < 8; ++turn) {
                        const double t = turn * 3.14159265358979 / 4;
                        const Vec3 out = std::cos(t) * u + std::sin(t) * w;
                        const double half = 0.1, gap = 0.6;
                        c.CubeAt(fa + along * axis + (gap + half) * out, static_cast<float>(half));
                        ResetCraneResults(c.state);
                        c.cache.Prepare(c.objects, frame, c.state);
                        const CheckResult r =
                            CheckCranePartsAsDrawn(c.state, c.in, c.load, c.objects, c.cache,
                                                   c.crane.model, c.parts, drawing.cadDocument());
                        ASSERT_NE(r.answer, CheckAnswer::Failed) << r.reason;
                        ConvexShape cube;
                        Point4 pivot;
                        ASSERT_EQ(BuildSiteSolid(c.objects.at(1), frame, cube, pivot),
                                  SolidBuild::Built);
                        const double drawn =
                            MeasureShapes(ConvexShape::Segment(a, b), cube).distance * s;
                        const double wider = c.state.DistCraneToObject - drawn;
                        worst = std::max(worst, wider);
                        if (wider > 0.01) ++misses;
                    }
            }
        }
    }
    EXPECT_EQ(misses, 0) << "blocks nearer to a bracket than the figure says, by up to " << worst
                         << " ft";
}

} // namespace
} // namespace veltrano
