// The reach of a tower crane's trolley for a search row: the radii between
// the least trolley distance and the jib's end, for the jib at its offset.
#include "search/tower_reach.h"

#include "models/builtin_crane_types.h"
#include "scene/crane_type_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// A tower's dimension list with the entries the reach reads: the least
// trolley distance 8 ft, the jib foot 5 ft out from the mast axis and the
// hoist point 3 ft below the jib.
std::vector<float> TowerDimensions() {
    std::vector<float> d(249, 0.0f);
    d[0] = 248;
    d[2] = 8;
    d[72] = 5;
    d[222] = 3;
    return d;
}

TEST(TowerReach, ARowIsReachedOnlyBetweenTheTrolleysEnds) {
    const std::vector<float> dims = TowerDimensions();
    const double s15 = std::sin(15 * std::numbers::pi / 180);
    const double c15 = std::cos(15 * std::numbers::pi / 180) * 3 + 5;
    const struct {
        const char* name;
        float jibOffset, radius;
        bool reached;
    } cases[] = {
        // A level jib: 8 + 5 ft out to 100 + 5 ft.
        {"level jib, mid-way", 90, 60, true},
        {"level jib, at the jib's end", 90, 105, true},
        {"level jib, beyond the jib's end", 90, 105.01f, false},
        {"level jib, just out from the least trolley distance", 90, 13.01f, true},
        {"level jib, inside the least trolley distance", 90, 12.5f, false},
        // A jib raised 15 degrees from upright reaches far less.
        {"raised jib, within its reach", 15, static_cast<float>(s15 * 50 + c15), true},
        {"raised jib, at its end", 15, static_cast<float>(s15 * 100 + c15) - 0.01f, true},
        {"raised jib, the level jib's radius", 15, 44, false},
        {"raised jib, inside the least trolley distance", 15,
         static_cast<float>(s15 * 8 + c15) - 0.01f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TowerReaches(dims, 100, c.jibOffset, c.radius), c.reached);
        RowPose pose;
        pose.JibOffset = c.jibOffset;
        pose.Radius = c.radius;
        EXPECT_EQ(TowerReachChecked(kTowerCraneTypeCode, dims, 100, pose, PoseResult::Posed),
                  c.reached ? PoseResult::Posed : PoseResult::BeyondReach);
        // Another crane type's row, and a row the search could not pose, are
        // left as they are.
        EXPECT_EQ(TowerReachChecked(200, dims, 100, pose, PoseResult::Posed), PoseResult::Posed);
        EXPECT_EQ(TowerReachChecked(kTowerCraneTypeCode, dims, 100, pose, PoseResult::NoPlanRoom),
                  PoseResult::NoPlanRoom);
    }
    const TowerReach level = TowerReachOf(dims, 100, 90);
    EXPECT_NEAR(level.Min, 13, 1e-4);
    EXPECT_NEAR(level.Max, 105, 1e-4);
}

} // namespace
} // namespace veltrano
