// What is drawn is what is measured: a sample crane of each type is posed at
// seeded random headings and boom angles and drawn into the CAD recording;
// a small block is set near a random point of a random drawn solid, and the
// crane's clearance check must never report the crane farther from it than
// the nearest drawn solid is (to 0.01 ft).
#include "collision/clearance_kernel.h"
#include "collision/drawn_parts.h"
#include "collision/lattice_part_check.h"
#include "collision/site_solids.h"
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

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace veltrano {
namespace {

using PoseFn = std::function<Status(CraneTypeContext&)>;
using DrawFn = std::function<Status(CraneTypeContext&, DrawingTarget&, bool)>;

struct DrawnSolid {
    ConvexShape shape;
    double ball = 0; // a sphere: the shape is its centre
    std::string what;
};

// The solids of the CAD recording, in drawing units of the page.
std::vector<DrawnSolid> DrawnSolids(const CadRecording& cad) {
    std::vector<DrawnSolid> out;
    for (const CadBlock& b : cad.blocks())
        for (const CadEntity& e : b.entities) {
            const auto& c = e.coords;
            switch (e.kind) {
            case CadEntityKind::Face:
                out.push_back({ConvexShape::Hull({{c[0], c[1], c[2]},
                                                  {c[3], c[4], c[5]},
                                                  {c[6], c[7], c[8]},
                                                  {c[9], c[10], c[11]}}),
                               0, "face"});
                break;
            case CadEntityKind::Cylinder:
                out.push_back(
                    {ConvexShape::Cylinder({c[0], c[1], c[2]}, {c[3], c[4], c[5]}, e.radius), 0,
                     "cylinder"});
                break;
            case CadEntityKind::Sphere:
                out.push_back({ConvexShape::Hull({{c[0], c[1], c[2]}}), e.radius, "sphere"});
                break;
            case CadEntityKind::Line:
                out.push_back(
                    {ConvexShape::Segment({c[0], c[1], c[2]}, {c[3], c[4], c[5]}), 0, "line"});
                break;
            default:
                break;
            }
            if (!out.empty() && !out.back().shape.measurable()) out.pop_back();
            if (!out.empty()) {
                std::string& w = out.back().what;
                w += " colour " + std::to_string(e.colour) + " at";
                for (int i = 0; i < 6; ++i)
                    w += " " + std::to_string(c[static_cast<std::size_t>(i)]);
            }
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

template <class Crane>
void ExpectDrawnIsMeasured(const char* name, PoseFn pose, DrawFn draw, std::uint64_t seed,
                           std::vector<std::string>* misses) {
    test::TestEnv env;
    prefs().HideLatticeLines = true;
    test::LatticePartCheck<Crane> c;
    c.SetFixedJib(0);
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> u(0, 1);
    int worst = 0;
    for (int k = 0; k < 6; ++k) {
        c.crane.pose.SwingAngle = static_cast<float>(360 * u(g));
        c.crane.pose.CarrierAngle = static_cast<float>(360 * u(g));
        c.crane.pose.BoomAngle = static_cast<float>(25 + 55 * u(g));
        c.crane.ctx.ViewMode = kElevationView;
        ASSERT_TRUE(pose(c.crane.ctx).ok()) << name;
        RecordingTarget cad(TargetKind::Cad);
        ASSERT_TRUE(draw(c.crane.ctx, cad, false).ok()) << name;
        const std::vector<DrawnSolid> drawn = DrawnSolids(cad.cadDocument());
        ASSERT_FALSE(drawn.empty()) << name;
        const SolidFrame frame{c.in.view.DrawingScale, test::kPartCheckOx, test::kPartCheckOy,
                               test::kPartCheckOz, 0};
        for (int t = 0; t < 40; ++t) {
            const DrawnSolid& near = drawn[static_cast<std::size_t>(g() % drawn.size())];
            const std::vector<Vec3> vs =
                near.shape.kind() == ConvexShape::Kind::Cylinder
                    ? std::vector<Vec3>{near.shape.axisStart(), near.shape.axisEnd()}
                    : near.shape.vertices();
            Vec3 p{};
            double sum = 0;
            for (const Vec3& v : vs) {
                const double w = u(g);
                p = p + w * v;
                sum += w;
            }
            p = (1.0 / sum) * p;
            Vec3 f = c.Feet(Point4{static_cast<float>(p.x), static_cast<float>(p.y),
                                   static_cast<float>(p.z), 1});
            const Vec3 dir{u(g) - 0.5, u(g) - 0.5, u(g) - 0.5};
            f = f + ((0.5 + 3 * u(g)) / Length(dir)) * dir;
            c.CubeAt(f, 0.25f);
            c.log = PartRecordLog{};
            c.state.PartLog = &c.log;
            ResetCraneResults(c.state);
            c.cache.Prepare(c.objects, frame, c.state);
            const CheckResult r = CheckCranePartsAsDrawn(c.state, c.in, c.load, c.objects, c.cache,
                                                         c.crane.model, c.parts, cad.cadDocument());
            c.state.PartLog = nullptr;
            ASSERT_NE(r.answer, CheckAnswer::Failed) << r.reason;
            ASSERT_TRUE(TestingFlagsClear(c.state));
            const double reported = c.state.DistCraneToObject;
            ConvexShape cube;
            Point4 pivot;
            ASSERT_EQ(BuildSiteSolid(c.objects.at(1), frame, cube, pivot), SolidBuild::Built);
            double nearest = 1e300;
            const DrawnSolid* nearestSolid = nullptr;
            for (const DrawnSolid& d : drawn) {
                const double dd = DrawnDistance(d, cube) * c.in.view.DrawingScale;
                if (dd < nearest) {
                    nearest = dd;
                    nearestSolid = &d;
                }
            }
            if (reported > nearest + 0.01) {
                ++worst;
                if (misses && worst <= 6)
                    misses->push_back(std::string(name) + ": a " + nearestSolid->what + " drawn " +
                                      std::to_string(nearest) + " ft from a block reported " +
                                      std::to_string(reported) + " ft away, block at (" +
                                      std::to_string(f.x) + ", " + std::to_string(f.y) + ", " +
                                      std::to_string(f.z) + ")");
            }
        }
    }
    EXPECT_EQ(worst, 0) << name << ": blocks nearer to a drawn solid than the figure says";
}

// Each type through the program's own pose and drawer.
template <class Crane> void ExpectType(const char* name, std::uint64_t seed) {
    std::vector<std::string> misses;
    ExpectDrawnIsMeasured<Crane>(name, ComputeCraneGeometry, DrawCraneByType, seed, &misses);
    for (const std::string& m : misses)
        ADD_FAILURE() << m;
}

TEST(CollisionDrawnVersusMeasured, LatticeCrawlers) {
    ExpectType<test::Crane126>("type 126", 126);
    ExpectType<test::Crane127>("type 127", 127);
    ExpectType<test::Crane128>("type 128", 128);
    ExpectType<test::Crane129>("type 129", 129);
    ExpectType<test::Crane130>("type 130", 130);
    ExpectType<test::Crane131>("type 131", 131);
}

TEST(CollisionDrawnVersusMeasured, LatticeTruckCranes) {
    ExpectType<test::Crane136>("type 136", 136);
    ExpectType<test::Crane139>("type 139", 139);
    ExpectType<test::Crane140>("type 140", 140);
    ExpectType<test::Crane141>("type 141", 141);
}

TEST(CollisionDrawnVersusMeasured, TelescopicCranes) {
    ExpectType<test::Crane221>("type 221", 221);
    ExpectType<test::Crane223>("type 223", 223);
    ExpectType<test::Crane224>("type 224", 224);
    ExpectType<test::Crane225>("type 225", 225);
    ExpectType<test::Crane226>("type 226", 226);
    ExpectType<test::Crane229>("type 229", 229);
}

TEST(CollisionDrawnVersusMeasured, TowerCrane) {
    ExpectType<test::Tower300>("type 300", 300);
}

} // namespace
} // namespace veltrano
