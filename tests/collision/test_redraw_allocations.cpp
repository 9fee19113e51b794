// A crane that swings is measured again on every redraw: once its parts'
// hulls, lists and solids have their room, the parts of a redraw take no
// heap blocks (twice the parts, no more blocks). Parts are swung a degree a check about an upright
// through the slew centre, on a site with objects near them and far off, for one crane and for two
// (whose solids are kept for the crane-to-crane test).
#include "collision/part_solid.h"
#include "collision_fixtures.h"
#include "support/allocation_count.h"
#include "swung_parts_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

struct SwungParts {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    int parts = 0;

    SwungParts(int partCount, int craneCount)
        : in(test::SwungPartsInputs(craneCount)), parts(partCount) {
        load.shown = false;
        // Buildings a few feet beyond the parts' reach all round, and some
        // far off.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 45.0 * 3.14159265358979 / 180;
            const float x = static_cast<float>(140 * std::cos(a));
            const float z = static_cast<float>(140 * std::sin(a));
            AddSiteObject(objects, test::BoxObject(x - 5, 0, z - 5, x + 5, 30, z + 5));
            AddSiteObject(objects,
                          test::BoxObject(10 * x - 5, 0, 10 * z - 5, 10 * x + 5, 30, 10 * z + 5));
        }
    }
    // One check: every crane's parts at the swing, part k a 12 x 2 x 2 ft
    // box along the boom, out to 120 ft.
    bool Check(double swing) {
        return test::CheckSwungParts(state, in, load, objects, cache, parts, [&](int crane, int k) {
            const double r0 = 10.0 * k / parts * 10;
            return test::SwungPartBox(in.view, swing + 90 * crane, r0, r0 + 12, 5 + 2.0 * k, 2.0);
        });
    }
};

TEST(RedrawAllocations, SwungPartsTakeNoHeapBlocks) {
    for (int cranes : {1, 2}) {
        SCOPED_TRACE(cranes);
        for (int parts : {12, 24}) {
            SCOPED_TRACE(parts);
            SwungParts p(parts, cranes);
            double swing = 0;
            // Room is found over the first checks.
            for (int i = 0; i < 4; ++i)
                ASSERT_TRUE(p.Check(swing += 1));
            const long before = test::AllocationsSoFar();
            bool ok = true;
            for (int i = 0; i < 20; ++i)
                ok = p.Check(swing += 1) && ok;
            const long taken = test::AllocationsSoFar() - before;
            EXPECT_TRUE(ok);
            // None a part: at most the odd block in twenty checks, for lists
            // all the parts share growing once to their size.
            EXPECT_LE(taken, 2) << "blocks a check: " << static_cast<double>(taken) / 20;
            // Every part was measured where it stands.
            EXPECT_LT(p.state.DistCraneToObject, kNothingFound);
            if (cranes > 1) {
                EXPECT_EQ(p.state.CranePartSolids[1].size(), static_cast<std::size_t>(parts));
            }
        }
    }
}

} // namespace
} // namespace veltrano
