// A crane that swings is measured again on every redraw: once its parts'
// hulls, lists and solids have their room, the parts of a redraw take no
// heap blocks (twice the parts, no more blocks). Parts are swung a degree a check about an upright
// through the slew centre, on a site with objects near them and far off, for one crane and for two
// (whose solids are kept for the crane-to-crane test).
#include "collision/part_solid.h"
#include "collision_fixtures.h"
#include "support/allocation_count.h"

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

    SwungParts(int partCount, int craneCount) : parts(partCount) {
        in.view.DrawingScale = 1.0 / 52.0;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.view.ViewMode = kElevationView;
        in.CollisionClearance = 2;
        in.CraneCount = static_cast<std::int16_t>(craneCount);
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
    // Part k: a 12 x 2 x 2 ft box along the boom, out to 120 ft, swung.
    PartBox Part(int k, double swing) const {
        const double h = swing * 3.14159265358979 / 180;
        const double r0 = 10.0 * k / parts * 10, r1 = r0 + 12, y = 5 + 2.0 * k;
        PartBox b;
        int c = 0;
        for (double r : {r0, r1})
            for (double dy : {0.0, 2.0})
                for (double dz : {-1.0, 1.0}) {
                    const double x = r * std::cos(h) - dz * std::sin(h);
                    const double z = r * std::sin(h) + dz * std::cos(h);
                    b.Corners[static_cast<std::size_t>(c++)] = {
                        static_cast<float>(x / in.view.DrawingScale + in.view.ViewOriginX),
                        static_cast<float>((y + dy) / in.view.DrawingScale + in.view.ViewOriginY),
                        static_cast<float>(-z / in.view.DrawingScale + in.view.ViewOriginZ), 0};
                }
        return b;
    }
    // One check: every crane's parts at the swing, as the driver runs them.
    bool Check(double swing) {
        state.Hulls.NewCheck();
        ++state.CheckSerial;
        BeginCraneLists(state, in.CraneCount);
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      state);
        bool ok = true;
        for (int crane = 1; crane <= in.CraneCount; ++crane) {
            state.TestedCraneIndex = static_cast<std::int16_t>(crane);
            ResetCraneResults(state);
            for (int k = 0; k < parts; ++k) {
                const CheckResult r =
                    CheckPartSolid(state, in, load, objects, cache, Part(k, swing + 90 * crane));
                ok = ok && r.answer != CheckAnswer::Failed;
            }
        }
        return ok;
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
