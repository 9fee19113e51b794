// A tower row posed as the tower stands, against figures worked by hand from
// the tower's dimensions.
#include "search/tower_row_pose.h"

#include "geometry/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// A tower of round dimensions: least trolley distance 8, mast reference 12
// up with the mast foot 3 below it, a mast 6 by 8 (half diagonal 5), a jib
// girder 6 high whose top chords start 2 from its root and end 10 short of
// its tip, its foot 4 out and 2 up from the mast top, a tower head from 1 to
// 21 above the mast top with an apex 5 above it, and a trolley hanging the
// hook 3 below the jib. Every other entry is 0.
std::vector<float> RoundTower() {
    std::vector<float> d(249, 0.0f);
    d[0] = 248;
    d[2] = 8;
    d[7] = 12;
    d[8] = 3;
    d[65] = 3;
    d[66] = 4;
    d[67] = 6;
    d[69] = 2;
    d[70] = 10;
    d[72] = 4;
    d[73] = 2;
    d[100] = 1;
    d[101] = 20;
    d[125] = 5;
    d[222] = 3;
    return d;
}

TEST(TowerRowPose, StandsTheMastUprightAndHangsTheHookUnderTheTrolley) {
    struct Case {
        const char* name;
        float mast, jib, offset, radius, setup, cosSlew, ground;
        Vec3f P0, P1, P2, P3;
        float highest, hook;
    };
    // Level jib: the hook 50 out is the trolley 46 along the jib, 3 below
    // it at 74; the tower head's apex (72 + 21 + 5) stands highest.
    // Jib 30 degrees above level: the trolley runs (30 - 4 - 3 cos 60) /
    // sin 60 = 28.290 along it, the hook 54 + 28.290 cos 60 - 3 sin 60 up;
    // the top chord's end, 40 along and 6 up, stands above the apex.
    // Slewed to a lift offset (cos 0.8): the same tower, its jib tip drawn
    // in at 0.8 of its reach, 0.6 of it across.
    // On 2 ft of matting every height is 2 more.
    const Case cases[] = {
        {"level jib",
         60,
         100,
         90,
         50,
         30,
         1,
         0,
         {-25, 9, 0},
         {-25, 72, 0},
         {-26, 74, 0},
         {74, 74, 0},
         98,
         71},
        {"raised jib",
         40,
         50,
         60,
         30,
         10,
         1,
         0,
         {-5, 9, 0},
         {-5, 52, 0},
         {-6, 54, 0},
         {37.30127f, 79, 0},
         79.19615f,
         65.54701f},
        {"slewed",
         40,
         50,
         60,
         30,
         10,
         0.8f,
         0,
         {-6, 9, 3},
         {-6, 52, 3},
         {-6.8f, 54, 2.4f},
         {27.84102f, 79, 28.38076f},
         79.19615f,
         65.54701f},
        {"on matting",
         60,
         100,
         90,
         50,
         30,
         1,
         2,
         {-25, 11, 0},
         {-25, 74, 0},
         {-26, 76, 0},
         {74, 76, 0},
         100,
         73},
    };
    const std::vector<float> tower = RoundTower();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowPose p;
        p.Radius = c.radius;
        p.SetupDistance = c.setup;
        p.Slew = std::acos(static_cast<double>(c.cosSlew));
        p.JibOffset = c.offset;
        p.BoomAngle = 0.25;
        PoseTowerRow(tower, c.mast, c.jib, c.ground, p);
        const std::pair<const char*, std::pair<Vec3f, Vec3f>> points[] = {
            {"mast foot", {p.P0, c.P0}},
            {"mast top", {p.P1, c.P1}},
            {"jib foot", {p.P2, c.P2}},
            {"jib tip", {p.P3, c.P3}}};
        for (const auto& [what, got] : points) {
            SCOPED_TRACE(what);
            EXPECT_NEAR(got.first.x, got.second.x, 1e-3);
            EXPECT_NEAR(got.first.y, got.second.y, 1e-3);
            EXPECT_NEAR(got.first.z, got.second.z, 1e-3);
        }
        EXPECT_NEAR(p.Highest, c.highest, 1e-3);
        EXPECT_NEAR(p.HookHeight, c.hook, 1e-3);
        EXPECT_EQ(p.Segments, 2);
        EXPECT_FALSE(p.FixedJib);
        // The mast stands upright; the row's radius, setup and jib offset
        // stand.
        EXPECT_EQ(p.BoomAngle, kPi / 2);
        EXPECT_EQ(p.Radius, c.radius);
        EXPECT_EQ(p.SetupDistance, c.setup);
        EXPECT_EQ(p.JibOffset, c.offset);
    }
}

} // namespace
} // namespace veltrano
