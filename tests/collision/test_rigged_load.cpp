// A rigged load measured part by part as the solids the site drawer draws:
// each crane only its own parts, never against rigged parts, the parts'
// own distances, the colliding parts drawn again, and the edges a colliding
// box part is drawn with from every side.
#include "collision/load_check.h"
#include "collision/rigged_load_check.h"
#include "collision/site_solids.h"
#include "collision_fixtures.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace veltrano {
namespace {

using test::BoxObject;

struct RigSite {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;

    explicit RigSite(std::int16_t rotation = 0) {
        in.view.DrawingScale = 1.0 / 52.0;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.view.JobsiteRotation = rotation;
        in.target = &target;
        in.RiggedLoadOn = true;
        load.rigged = true;
        state.TestedCraneIndex = 1;
    }
    std::int32_t Part(SiteObject o, std::int16_t crane) {
        o.Role = kRiggedLoadPart;
        o.OwnerCrane = crane;
        return AddSiteObject(objects, o);
    }
    CheckResult Run(std::int16_t crane, std::vector<RiggedPartDistanceRecord>* parts = nullptr) {
        state.TestedCraneIndex = crane;
        ResetCraneResults(state);
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      state);
        if (parts) return CheckRiggedLoadCollisions(state, in, load, objects, cache, parts);
        return CheckLoadCollisions(state, in, load, objects, cache);
    }
    int PartColourLines() const {
        int n = 0;
        for (const auto& p : target.primitives)
            if (p.colour == in.CollidingPartColor) ++n;
        return n;
    }
};

SiteObject Shape(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o = BoxObject(x1, y1, z1, x2, y2, z2);
    o.TypeCode = type;
    return o;
}

// The rigged load of one crane around (x, 0, z): a box, cylinders along X,
// Y and Z and a sling line, each a known distance from the wall beside it.
void AddRiggedLoad(RigSite& r, std::int16_t crane, float x, float z) {
    r.Part(Shape(sitetype::Box, x, 10, z, x + 10, 14, z + 4), crane);       // 6 ft from the wall
    r.Part(Shape(sitetype::XCylinder, x, 20, z, x + 12, 22, z + 2), crane); // 4 ft
    r.Part(Shape(sitetype::YCylinder, x, 24, z, x + 2, 30, z + 2), crane);  // 14 ft
    r.Part(Shape(sitetype::ZCylinder, x + 14, 20, z, x + 15, 21, z + 6), crane); // 1 ft
    r.Part(Shape(6, x + 5, 14, z + 2, x + 5, 34, z + 2), crane);                 // 11 ft
}

TEST(CollisionRiggedLoad, TwoCranesEachMeasureOnlyTheirOwnParts) {
    RigSite r;
    // Crane 1's load beside a wall at x = 16..18; crane 2's beside one at
    // x = 216..218; crane 2's parts also hang close to crane 1's.
    AddSiteObject(r.objects, BoxObject(16, 0, -20, 18, 40, 20));
    AddSiteObject(r.objects, BoxObject(216, 0, -20, 218, 40, 20));
    AddRiggedLoad(r, 1, 0, 0);
    AddRiggedLoad(r, 2, 200, 0);
    r.Part(Shape(sitetype::Box, -3, 10, 0, -1, 14, 4), 2); // crane 2's, 1 ft from crane 1's box
    r.in.CraneCount = 2;
    std::vector<RiggedPartDistanceRecord> parts;
    EXPECT_EQ(r.Run(1, &parts).answer, CheckAnswer::Clear);
    EXPECT_NEAR(r.state.DistLoadToObject, 1.0f, 1e-3); // the Z cylinder
    ASSERT_EQ(parts.size(), 5u);
    const float want[5] = {6, 4, 14, 1, 11};
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_NEAR(parts[k].Distance, want[k], 1e-3) << k;
    EXPECT_EQ(parts[0].Object, 3);
    EXPECT_EQ(r.state.DistCraneToObject, kNothingFound);
    EXPECT_TRUE(TestingFlagsClear(r.state));
    // Crane 2 the same against its own wall; crane 1's parts are not objects to it.
    EXPECT_EQ(r.Run(2, &parts).answer, CheckAnswer::Clear);
    EXPECT_NEAR(r.state.DistLoadToObject, 1.0f, 1e-3);
    EXPECT_EQ(parts.size(), 6u);
    // Each crane's parts kept for crane to crane.
    r.state.CranePartSolids.assign(3, {});
    r.Run(1);
    EXPECT_EQ(r.state.CranePartSolids[1].size(), 5u);
}

TEST(CollisionRiggedLoad, CollidingPartsAreDrawnAndTheLoadCollides) {
    for (std::int16_t rotation : {0, 90, 225}) {
        SCOPED_TRACE(rotation);
        RigSite r(rotation);
        AddSiteObject(r.objects, BoxObject(16, 0, -20, 18, 40, 20));
        r.in.CollisionClearance = 2;
        AddRiggedLoad(r, 1, 0, 0);
        // The box part pushed into the wall: it and the Z cylinder collide.
        r.objects.at(2).X2 = 16.5f;
        const CheckResult res = r.Run(1);
        EXPECT_EQ(res.answer, CheckAnswer::Collided);
        EXPECT_EQ(r.state.DistLoadToObject, 0.0f);
        EXPECT_GT(r.PartColourLines(), 0);
        EXPECT_TRUE(TestingFlagsClear(r.state));
    }
    // A part of its own measured 2.5 ft away at a clearance of 2 ft is not drawn.
    RigSite far;
    AddSiteObject(far.objects, BoxObject(16, 0, -20, 18, 40, 20));
    far.in.CollisionClearance = 2;
    far.Part(Shape(sitetype::Box, 0, 10, 0, 13.5f, 14, 4), 1);
    EXPECT_EQ(far.Run(1).answer, CheckAnswer::Clear);
    EXPECT_EQ(far.PartColourLines(), 0);
}

TEST(CollisionRiggedLoad, PartsThatAreNotMeasured) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    RigSite r;
    AddSiteObject(r.objects, BoxObject(16, 0, -20, 18, 40, 20));
    r.Part(Shape(sitetype::TextLabel, 15, 10, 0, 15.5f, 14, 4), 1); // type 5: skipped
    r.Part(Shape(12, 15, 10, 0, 15.5f, 14, 4), 1);                  // a line type not taken
    // An X cylinder with no depth or height: measured as its axis, 2 ft off.
    r.Part(Shape(sitetype::XCylinder, 0, 20, 0, 14, 20, 0), 1);
    std::vector<RiggedPartDistanceRecord> parts;
    EXPECT_EQ(r.Run(1, &parts).answer, CheckAnswer::Clear);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_NEAR(parts[0].Distance, 2.0f, 1e-3);
    // A part with corners that are not numbers: the load reads not checked.
    r.Part(Shape(sitetype::Box, nan, 10, 0, 4, 14, 4), 1);
    const CheckResult bad = r.Run(1);
    EXPECT_EQ(bad.answer, CheckAnswer::NotChecked);
    EXPECT_FALSE(bad.reason.empty());
    // A hidden load is not measured.
    r.load.shown = false;
    EXPECT_EQ(r.Run(1).answer, CheckAnswer::NotChecked);
}

TEST(CollisionRiggedLoad, PartsOfNoCraneOnTheSiteAreNamedOnce) {
    SiteObjectsState objects;
    CollisionState s;
    SiteObject part = BoxObject(0, 0, 0, 1, 1, 1);
    part.Role = kRiggedLoadPart;
    part.OwnerCrane = 3;
    AddSiteObject(objects, part);
    part.OwnerCrane = 2;
    AddSiteObject(objects, part);
    NameRiggedPartsWithoutCrane(s, objects, 2);
    ASSERT_EQ(s.Notices.size(), 1u);
    EXPECT_NE(s.Notices[0].find("crane 3"), std::string::npos);
    NameRiggedPartsWithoutCrane(s, objects, 2);
    EXPECT_EQ(s.Notices.size(), 1u);
    // Named again only after it was carried by a crane on the site.
    objects.at(1).OwnerCrane = 1;
    NameRiggedPartsWithoutCrane(s, objects, 2);
    EXPECT_TRUE(s.NamedPartsWithoutCrane.empty());
    objects.at(1).OwnerCrane = 0;
    NameRiggedPartsWithoutCrane(s, objects, 2);
    EXPECT_EQ(s.Notices.size(), 2u);
}

TEST(CollisionRiggedLoad, ABoomIsMeasuredAgainstItsOwnRiggedLoadWithTwoCranes) {
    for (std::int16_t owner : {1, 2}) {
        RigSite r;
        r.Part(Shape(sitetype::Box, 0, 10, 0, 10, 14, 4), owner);
        r.in.CraneCount = 2;
        r.state.TestedCraneIndex = 1;
        r.cache.Prepare(r.objects, {r.in.view.DrawingScale, 4000, 300, 3270, 0}, r.state);
        const double s = r.in.view.DrawingScale;
        auto P = [&](double x, double y, double z) {
            return Point4{float(x / s + 4000), float(y / s + 300), float(-z / s + 3270), 0};
        };
        r.state.TestingBoomPart = true;
        ASSERT_TRUE(
            MeasureSegmentToObjects(r.state, r.in, r.objects, r.cache, P(5, 17, 2), P(5, 40, 2))
                .ok());
        r.state.TestingBoomPart = false;
        if (owner == 1)
            EXPECT_NEAR(r.state.DistBoomToLoad, 3.0f, 1e-3);
        else
            EXPECT_EQ(r.state.DistBoomToLoad, kNothingFound);
    }
}

// ---- the edges a colliding box part is drawn with

// The placed corners of a part, worked out here on their own: tilt in the
// elevation plane about the first top corner, turn about the vertical
// through it, both as the site drawer does (drawing scale 1, origin 0, no
// site rotation).
std::map<std::string, std::pair<double, double>> Corners(const SiteObject& o, bool elevation) {
    std::map<std::string, std::pair<double, double>> out;
    const double tx = o.X1, ty = o.Y2, tz = -o.Z1;
    const double t = o.Tilt * M_PI / 180, a = o.Angle * M_PI / 180;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int top = 0; top < 2; ++top) {
                double x = (i == 1 ? o.X1 : o.X2) - tx, y = (top ? o.Y2 : o.Y1) - ty;
                const double z = -(j == 1 ? o.Z1 : o.Z2) - tz;
                const double xe = x * std::cos(t) - y * std::sin(t);
                y = x * std::sin(t) + y * std::cos(t);
                x = xe * std::cos(a) - z * std::sin(a);
                const double zz = xe * std::sin(a) + z * std::cos(a);
                const std::string name =
                    std::string(top ? "T" : "B") + char('0' + i) + char('0' + j);
                out[name] = {x + tx, (elevation ? y + ty : zz + tz)};
            }
    return out;
}

std::set<std::string> Edges(const RecordingTarget& t,
                            const std::map<std::string, std::pair<double, double>>& c) {
    auto name = [&](double x, double y) {
        for (const auto& [n, p] : c)
            if (std::fabs(p.first - x) < 1e-3 && std::fabs(p.second - y) < 1e-3) return n;
        return std::string("?");
    };
    std::set<std::string> e;
    for (const auto& p : t.primitives) {
        if (p.kind != PrimitiveKind::Line) continue;
        EXPECT_EQ(p.width, 2.0f);
        std::string a = name(p.xs[0], p.ys[0]), b = name(p.xs[1], p.ys[1]);
        if (b < a) std::swap(a, b);
        e.insert(a + "-" + b);
    }
    return e;
}

std::set<std::string> Set(std::initializer_list<const char*> l) {
    std::set<std::string> s;
    for (const char* e : l) {
        std::string a(e, 3), b(e + 4, 3);
        if (b < a) std::swap(a, b);
        s.insert(a + "-" + b);
    }
    return s;
}

TEST(CollisionRiggedLoad, EdgesOfACollidingBoxPartFromEverySide) {
    // Turns that make T12, T22, T11 and T21 the nearest top corner.
    struct Case {
        float angle, tilt;
        bool elevation;
        std::set<std::string> edges;
    };
    const auto bottom = {"B11-B12", "B12-B22", "B22-B21", "B21-B11"};
    auto with = [](std::initializer_list<const char*> a, std::initializer_list<const char*> b) {
        std::set<std::string> s = Set(a), t = Set(b);
        s.insert(t.begin(), t.end());
        return s;
    };
    const Case cases[] = {
        // Tilt 0 or more: the verticals but the farthest, the bottom, two top edges.
        {30, 0, true, with({"B11-T11", "B22-T22", "B12-T12", "T21-T22", "T11-T21"}, bottom)},
        {330, 5, true, with({"B22-T22", "B12-T12", "B21-T21", "T12-T11", "T11-T21"}, bottom)},
        {150, 0, true, with({"B11-T11", "B12-T12", "B21-T21", "T21-T22", "T22-T12"}, bottom)},
        {210, 0, true, with({"B11-T11", "B22-T22", "B21-T21", "T22-T12", "T12-T11"}, bottom)},
        // Tilt below 0.
        {30, -5, true, with({"B11-T11", "B22-T22", "B12-T12", "T22-T12", "T12-T11"}, bottom)},
        {330, -5, true,
         Set({"B22-T22", "B12-T12", "B21-T21", "T21-T22", "T22-T12", "T12-T11", "T11-T21",
              "B12-B22", "B22-B21"})},
        {150, -5, true, with({"B11-T11", "B12-T12", "B21-T21", "T12-T11", "T11-T21"}, bottom)},
        {210, -5, true,
         Set({"B11-T11", "B22-T22", "B21-T21", "T21-T22", "T22-T12", "T12-T11", "T11-T21",
              "B22-B21", "B21-B11"})},
        // Plan: the top and the end the tilt lifts.
        {30, 5, false,
         Set({"T21-T22", "T22-T12", "T12-T11", "T11-T21", "B22-T22", "B21-T21", "B22-B21"})},
        {30, -5, false,
         Set({"T21-T22", "T22-T12", "T12-T11", "T11-T21", "B11-T11", "B12-T12", "B11-B12"})},
    };
    ViewState v;
    v.DrawingScale = 1;
    v.ViewOriginX = v.ViewOriginY = v.ViewOriginZ = 0;
    v.JobsiteRotation = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " tilt " + std::to_string(c.tilt) +
                     (c.elevation ? " elevation" : " plan"));
        SiteObject o = Shape(sitetype::Box, 0, 0, 0, 10, 3, 4);
        o.Angle = c.angle;
        o.Tilt = c.tilt;
        v.ViewMode = c.elevation ? kElevationView : 2;
        RecordingTarget t;
        t.DrawWidth = 1;
        DrawCollidingRiggedPart(&t, o, v, RgbColor(0, 0, 255));
        EXPECT_EQ(Edges(t, Corners(o, c.elevation)), c.edges);
        EXPECT_EQ(t.DrawWidth, 1.0f);
    }
}

} // namespace
} // namespace veltrano
