// Whole lift-view scenes of sample cranes among site objects: the crane-to-
// object clearance the lift view reports is held against the clearance of
// the nearest piece the 3-D view draws of the crane (lines, faces, cylinders,
// balls and arcs, its hoist lines and hook among them), its distance
// from the site objects worked out by the certified reference, apart from
// the clearance code.
#include "cad/cad_document.h"
#include "collision/collision_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_types.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "page_to_site.h"
#include "project/lift_project.h"
#include "project/project_clearances.h"
#include "project/project_scene.h"
#include "scene/cad_recording.h"
#include "scene/cranes_on_site.h"
#include "scene/recording_target.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "support_reference.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace veltrano {
namespace {

using reference::Convex;

struct SceneCrane {
    const char* file;
    const char* chart;
    float boom, jib, luffingJib, luffingOffset;
    float carrier, swing, boomAngle, x, z;
    bool blockHook;
    float jibOffset = 0;
};

struct SceneView {
    double scale;
    float ox, oy, oz;
    std::int16_t rotation;
    float clearance, margin;
};

// One piece the 3-D view draws, in drawing units of the site frame.
struct DrawnPiece {
    Convex shape;
    Vec3 lo, hi; // bounds, a ball's radius included
    std::string what;
};

using test::SiteOf;

Vec3 Unit(Vec3 a) {
    return (1.0 / Length(a)) * a;
}

// Bounds and a name for the piece's shape, kept unless a point is not a
// number.
void AddPiece(std::vector<DrawnPiece>& out, Convex shape, std::string what, const ViewState& v) {
    DrawnPiece d;
    d.shape = std::move(shape);
    std::vector<Vec3> pts = d.shape.points;
    double grow = d.shape.ball;
    if (d.shape.cylinder) {
        pts = {d.shape.a, d.shape.b};
        grow = d.shape.ru;
    }
    d.lo = d.hi = pts[0];
    for (const Vec3& p : pts) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
        d.lo = {std::min(d.lo.x, p.x), std::min(d.lo.y, p.y), std::min(d.lo.z, p.z)};
        d.hi = {std::max(d.hi.x, p.x), std::max(d.hi.y, p.y), std::max(d.hi.z, p.z)};
    }
    d.lo = d.lo - Vec3{grow, grow, grow};
    d.hi = d.hi + Vec3{grow, grow, grow};
    // Where it runs, in feet of the site.
    const double s = v.DrawingScale;
    char where[160];
    std::snprintf(where, sizeof where, " from (%.3f, %.3f, %.3f) to (%.3f, %.3f, %.3f)",
                  (pts[0].x - v.ViewOriginX) * s, (pts[0].y - v.ViewOriginY) * s,
                  -(pts[0].z - v.ViewOriginZ) * s, (pts.back().x - v.ViewOriginX) * s,
                  (pts.back().y - v.ViewOriginY) * s, -(pts.back().z - v.ViewOriginZ) * s);
    d.what = std::move(what) + where;
    out.push_back(std::move(d));
}

// The pieces of the crane's blocks of a CAD drawing. An arc is the band the
// document draws it as: short lines across the band's depth, a degree apart
// along the arc.
std::vector<DrawnPiece> CranePieces(const CadRecording& cad, const ViewState& v) {
    std::vector<DrawnPiece> out;
    int b = 0;
    for (const CadBlock& block : cad.blocks()) {
        ++b;
        if (!block.craneObject) continue;
        const std::string inBlock = " of block " + std::to_string(b);
        for (const CadEntity& e : block.entities) {
            const auto& c = e.coords;
            auto at = [&](int i) {
                const auto k = static_cast<std::size_t>(3 * i);
                return SiteOf(c[k], c[k + 1], c[k + 2], v);
            };
            switch (e.kind) {
            case CadEntityKind::Line:
                AddPiece(out, reference::Points({at(0), at(1)}), "line" + inBlock, v);
                break;
            case CadEntityKind::Face:
                AddPiece(out, reference::Points({at(0), at(1), at(2), at(3)}), "face" + inBlock, v);
                break;
            case CadEntityKind::Sphere: {
                Convex ball = reference::Points({at(0)});
                ball.ball = std::fabs(e.radius);
                AddPiece(out, ball, "ball" + inBlock, v);
                break;
            }
            case CadEntityKind::Cylinder: {
                const Vec3 a = at(0), bb = at(1);
                const Vec3 axis = Unit(bb - a);
                const Vec3 side = std::fabs(axis.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
                Convex cylinder;
                cylinder.cylinder = true;
                cylinder.a = a;
                cylinder.b = bb;
                cylinder.u = Unit(Cross(axis, side));
                cylinder.v = Cross(axis, cylinder.u);
                cylinder.ru = cylinder.rv = std::fabs(e.radius);
                AddPiece(out, cylinder, "cylinder" + inBlock, v);
                break;
            }
            case CadEntityKind::Arc: {
                const double half = kCadArcBandThickness / 12.0 / 2.0 / v.DrawingScale;
                double sweep = e.endAngle - e.startAngle;
                while (sweep <= 0)
                    sweep += 2 * 3.14159265358979323846;
                const int steps = static_cast<int>(std::ceil(sweep * 180 / 3.14159265358979323846));
                for (int k = 0; k <= steps; ++k) {
                    const double t = e.startAngle + sweep * k / steps;
                    const double x = c[0] + e.radius * std::cos(t),
                                 y = c[1] + e.radius * std::sin(t);
                    AddPiece(out,
                             reference::Points(
                                 {SiteOf(x, y, c[2] - half, v), SiteOf(x, y, c[2] + half, v)}),
                             "arc" + inBlock, v);
                }
                break;
            }
            default:
                break;
            }
        }
    }
    return out;
}

double BoxGap(Vec3 la, Vec3 ua, Vec3 lb, Vec3 ub) {
    const double dx = std::max({0.0, lb.x - ua.x, la.x - ub.x});
    const double dy = std::max({0.0, lb.y - ua.y, la.y - ub.y});
    const double dz = std::max({0.0, lb.z - ua.z, la.z - ub.z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The clearance the lift view shows for a distance d between a part and an
// object: the distance from a line half a foot thick.
double ClearanceOf(double d) {
    return d < 0.5 ? 0.0 : std::sqrt(d * d - 0.25);
}

struct Figures {
    double reported = 0; // the lift view's crane-to-object clearance, feet
    double drawn = 0;    // the nearest drawn piece of the crane to an object, feet
    std::string nearest; // what that piece is
};

class SiteScenesAsDrawn : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override {
        SetLabelsToEnglish();
        ClearParseCaches();
        folder = env.root() / "cranedata";
        craneData().DataDir = folder.string();
    }
    test::fs::path folder;
    std::set<std::string> written; // the cranes whose files the folder holds
    void TearDown() override { ClearParseCaches(); }

    // The crane alone on the site among the objects, the lift view looking
    // as given.
    void Put(const sample::SampleCrane& crane, const SceneCrane& c, const SceneView& sv,
             const std::vector<SiteObject>& objects) {
        if (written.insert(crane.ConfigFileName).second) {
            test::fs::create_directories(folder);
            ASSERT_TRUE(sample::WriteSampleCrane(folder, crane).ok());
        }
        ViewState& v = view();
        v.DrawingScale = sv.scale;
        v.ViewOriginX = sv.ox;
        v.ViewOriginY = sv.oy;
        v.ViewOriginZ = sv.oz;
        v.JobsiteRotation = sv.rotation;
        v.ViewMode = kElevationView;
        CollisionValues& cv = programValues().collision;
        cv = CollisionValues{};
        cv.CollisionCheckOn = true;
        cv.CollisionClearance = sv.clearance;
        cv.CollisionObjectMargin = sv.margin;
        for (const SiteObject& o : objects)
            AddSiteObject(o);
        scene().CurrentCrane = 1;
        HandCurrentValuesTo(1);
        CraneChoice& choice = craneChoice();
        choice.CurrentCraneFile = c.file;
        choice.CurrentChartFile = c.chart;
        ASSERT_TRUE(LoadCraneFile().ok()) << c.file;
        choice.BoomLength = c.boom;
        choice.FixedJibLength = c.jib;
        choice.FixedJibOffset = c.jibOffset;
        choice.LuffingJibLength = c.luffingJib;
        choice.LuffingOffset = c.luffingOffset;
        choice.HookBlock = c.blockHook ? -1 : 0;
        programValues().pose.HookBlock = c.blockHook;
        CranePose& p = pose();
        p.CranePositionX = c.x;
        p.CranePositionZ = c.z;
        p.BoomAngle = c.boomAngle;
        p.SwingAngle = c.swing;
        p.CarrierAngle = c.carrier;
        StoreCraneState(1);
        SelectCrane(1);
    }

    // The pieces of the crane in the scene as the 3-D view draws it, the
    // load left out (it is measured apart).
    std::vector<DrawnPiece> DrawnCrane() {
        liftProject().CraneAt(1)->Load.ShowBaseLoad = false;
        const std::int16_t shown = view().ViewMode;
        view().ViewMode = kElevationView;
        RecordingTarget drawing(TargetKind::Cad);
        DrawLiftScene(liftProject(), &drawing, false, 0, 0);
        view().ViewMode = shown;
        liftProject().CraneAt(1)->Load.ShowBaseLoad = true;
        return CranePieces(drawing.cadDocument(), view());
    }

    // The lift view's check, then each drawn piece of the crane against each
    // object.
    Figures Measure() {
        Figures f;
        EXPECT_TRUE(CheckProjectClearances(liftProject(), nullptr));
        f.reported = liftProject().Clearances.Results.Crane(1).CraneToObject;
        const ViewState& v = view();
        std::vector<DrawnPiece> pieces = DrawnCrane();
        EXPECT_GT(pieces.size(), 100u);
        const double s = v.DrawingScale;
        const reference::Page page{s,
                                   {v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ},
                                   programValues().collision.CollisionObjectMargin};
        f.drawn = 1e300;
        for (int i = 1; i < siteObjects().NextSiteObject; ++i) {
            Convex object;
            if (!reference::FromSiteObject(siteObjects().at(i), page, object)) continue;
            const std::vector<Vec3> pts =
                object.cylinder ? std::vector<Vec3>{object.a, object.b} : object.points;
            const double grow = object.cylinder ? std::max(object.ru, object.rv) : 0.0;
            Vec3 lo = pts[0], hi = pts[0];
            for (const Vec3& p : pts) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
            }
            lo = lo - Vec3{grow, grow, grow};
            hi = hi + Vec3{grow, grow, grow};
            // Nearest bounds first, so that few pieces need the reference.
            std::sort(pieces.begin(), pieces.end(), [&](const DrawnPiece& a, const DrawnPiece& b) {
                return BoxGap(a.lo, a.hi, lo, hi) < BoxGap(b.lo, b.hi, lo, hi);
            });
            for (const DrawnPiece& d : pieces) {
                if (BoxGap(d.lo, d.hi, lo, hi) * s >= f.drawn) break;
                const double dd = reference::LowerDistance(d.shape, object) * s;
                if (dd < f.drawn) {
                    f.drawn = dd;
                    f.nearest = d.what + ", object " + std::to_string(i);
                }
            }
        }
        return f;
    }

    void ExpectNoWiderThanDrawn(const Figures& f) {
        SCOPED_TRACE("nearest drawn: " + f.nearest + ", " + std::to_string(f.drawn) + " ft");
        ASSERT_LT(f.drawn, 1e300);
        EXPECT_LE(f.reported, ClearanceOf(f.drawn) + 0.01);
    }
};

SiteObject Object(std::int16_t type, float x1, float x2, float y1, float y2, float z1, float z2,
                  float angle, float tilt, std::int16_t flip = 0) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1;
    o.X2 = x2;
    o.Y1 = y1;
    o.Y2 = y2;
    o.Z1 = z1;
    o.Z2 = z2;
    o.Angle = angle;
    o.Tilt = tilt;
    o.WedgeFlip = flip;
    return o;
}

// The crawler's 260 ft boom low over a site turned 219 deg, its block hook's
// falls past the corner of an upturned wedge: the 3-D view hangs the falls by
// the crane's heading without the site's turn, 0.7 ft from where the lift
// view hangs them, and its falls come within 1.967 ft of the wedge where
// the lift view's read 2.635. Measured as either view draws them, the
// figure is the clearance of the nearer: the gap of 1.767 ft between the
// wedge and the falls' tubes (0.2 ft about their lines), narrower than the
// 1.902 ft the half-foot rule alone reads; whichever view the lift view
// shows, and under Boom / Jib Only too, where the hoist lines count.
TEST_F(SiteScenesAsDrawn, CrawlerBlockHookBesideAWedgeOnATurnedSite) {
    SiteObject surface = Object(sitetype::Surface, -15.685f, -40.185f, -5.560f, -13.413f, 32.275f,
                                49.775f, -0.567f, -20.865f, -1);
    surface.X3 = -18.414f;
    surface.Y3 = -3.560f;
    surface.Z3 = 70.129f;
    surface.X4 = 6.086f;
    surface.Y4 = -10.560f;
    surface.Z4 = 52.629f;
    Put(sample::LatticeCrawler126(),
        {"LC150.cfg", "LC150_MAIN.bin", 260, 0, 0, 0, -138.264f, 246.529f, 36.036f, -14.063f,
         14.962f, true},
        {0.005, 0, 0, 0, 219, 10, 0},
        {Object(sitetype::Wedge, -78.441f, -52.941f, 132.795f, 111.295f, 218.517f, 189.218f, 270,
                -7, 2),
         Object(sitetype::YCylinder, -72.928f, -55.428f, 53.767f, 54.767f, 100.075f, 113.608f,
                216.920f, 5.961f),
         surface});
    const Figures f = Measure();
    ExpectNoWiderThanDrawn(f);
    EXPECT_NEAR(f.drawn, 1.967, 0.005) << f.nearest;
    EXPECT_NEAR(f.reported, f.drawn - 0.2, 0.01);

    view().ViewMode = kPlanView;
    const Figures plan = Measure();
    EXPECT_EQ(plan.reported, f.reported) << "the lift view in plan";

    view().ViewMode = kElevationView;
    liftProject().CraneAt(1)->BoomJibOnly = true;
    const Figures boomJibOnly = Measure();
    EXPECT_EQ(boomJibOnly.reported, f.reported) << "under Boom / Jib Only";
}

// The telescopic carrier's luffing jib (at the lift view's 45 deg) beside a
// thin tilted wall high up on a site turned 74 deg, far from the view's
// origin: the hoist sheave the 3-D view draws at the jib head is measured as
// drawn.
TEST_F(SiteScenesAsDrawn, LuffingJibSheaveBesideAWallFarFromTheOrigin) {
    Put(sample::LuffingJibCarrier225(),
        {"TC250L.cfg", "TC250L_LUFF70.bin", 132, 0, 70, 45, 63.007f, 234.928f, 60, -39.601f,
         15.811f, false},
        {0.005, 25000, -5000, 12000, 74, 0, 0},
        {Object(sitetype::Box, 21.146f, 21.646f, 141.451f, 171.951f, -94.240f, -123.840f, -56.730f,
                -15.5f)});
    const Figures f = Measure();
    ExpectNoWiderThanDrawn(f);
    EXPECT_LT(f.drawn, 1.5) << f.nearest;
}

// A point of the piece: a random mix of its points (a cylinder's axis ends,
// out to its radius; a ball's centre, out to its radius).
Vec3 PointOf(const Convex& c, std::mt19937_64& g) {
    std::uniform_real_distribution<double> u(0, 1);
    const std::vector<Vec3> pts = c.cylinder ? std::vector<Vec3>{c.a, c.b} : c.points;
    Vec3 p{};
    double sum = 0;
    for (const Vec3& q : pts) {
        const double w = u(g);
        p = p + w * q;
        sum += w;
    }
    p = (1.0 / sum) * p;
    const double t = 6.283185307179586 * u(g);
    if (c.cylinder) p = p + (c.ru * std::cos(t)) * c.u + (c.rv * std::sin(t)) * c.v;
    if (c.ball > 0) p = p + Vec3{c.ball * std::cos(t), 0, c.ball * std::sin(t)};
    return p;
}

// Every sample crane at seeded poses, hooks and site rotations, each on a
// chart of its own (its jib rigged as the chart's row has it), a small block
// set near a random piece of its 3-D drawing: the figure is never wider than
// the clearance of the nearest drawn piece.
TEST_F(SiteScenesAsDrawn, EverySampleCraneNeverWiderThanDrawn) {
    std::mt19937_64 g(130);
    std::uniform_real_distribution<double> u(0, 1);
    int scenes = 0, close = 0;
    double worst = -1e300;
    for (const sample::SampleCrane& crane : sample::AllSampleCranes()) {
        for (int k = 0; k < 3; ++k) {
            const auto& chart = crane.Charts[g() % crane.Charts.size()];
            if (chart.Chart.Rows.empty()) continue;
            const ChartRow& row = chart.Chart.Rows[g() % chart.Chart.Rows.size()];
            const bool luffing = IsLuffingJibType(crane.Config.TypeCode);
            SceneCrane c{crane.ConfigFileName.c_str(),
                         chart.FileName.c_str(),
                         row.BoomLength,
                         luffing ? 0.0f : row.JibLength,
                         luffing ? row.JibLength : 0.0f,
                         luffing ? row.JibOffset : 0.0f,
                         static_cast<float>(360 * u(g)),
                         static_cast<float>(360 * u(g)),
                         static_cast<float>(30 + 45 * u(g)),
                         static_cast<float>(200 * u(g) - 100),
                         static_cast<float>(200 * u(g) - 100),
                         u(g) < 0.5,
                         luffing ? 0.0f : row.JibOffset};
            const SceneView sv{0.005 * std::pow(10.0, u(g)),
                               static_cast<float>(20000 * u(g) - 10000),
                               static_cast<float>(2000 * u(g) - 1000),
                               static_cast<float>(20000 * u(g) - 10000),
                               static_cast<std::int16_t>(g() % 360),
                               static_cast<float>(u(g) < 0.5 ? 0 : 5),
                               0};
            const std::string what =
                crane.ConfigFileName + " on " + chart.FileName + " scene " + std::to_string(k);
            SCOPED_TRACE(what);
            ClearSiteObjects(siteObjects());
            Put(crane, c, sv, {});
            if (HasFatalFailure()) return;
            const std::vector<DrawnPiece> pieces = DrawnCrane();
            ASSERT_FALSE(pieces.empty());
            const DrawnPiece& near = pieces[g() % pieces.size()];
            const Vec3 at = PointOf(near.shape, g);
            const double s = sv.scale;
            const Vec3 feet{(at.x - sv.ox) * s, (at.y - sv.oy) * s, -(at.z - sv.oz) * s};
            Vec3 dir{u(g) - 0.5, u(g) - 0.5, u(g) - 0.5};
            dir = (1.0 / Length(dir)) * dir;
            const Vec3 m = feet + (0.6 + 3 * u(g)) * dir;
            const float h = 0.5f;
            SiteObject block =
                Object(sitetype::Box, static_cast<float>(m.x) - h, static_cast<float>(m.x) + h,
                       static_cast<float>(m.y) - h, static_cast<float>(m.y) + h,
                       static_cast<float>(m.z) - h, static_cast<float>(m.z) + h, 0, 0);
            AddSiteObject(block);
            const Figures f = Measure();
            ExpectNoWiderThanDrawn(f);
            worst = std::max(worst, f.reported - ClearanceOf(f.drawn));
            if (f.drawn < 5) ++close;
            ++scenes;
        }
    }
    EXPECT_GT(scenes, 40);
    // Most blocks stand within a few feet of the crane.
    EXPECT_GT(close, scenes / 2);
    RecordProperty("worst_wider_ft", std::to_string(worst));
}

} // namespace
} // namespace veltrano
