// With more than one crane each part's hull is kept for the crane-to-crane
// test, built in the room of the one kept at its place in the check before,
// or that one itself where its corners are the same. Whatever the parts did
// in between (swung, held, dropped, swung back), the solids kept must be
// those a check from nothing keeps, bit for bit.
#include "collision/part_solid.h"
#include "collision_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace veltrano {
namespace {

struct TwoCranes {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;

    TwoCranes() {
        in.view.DrawingScale = 1.0 / 52.0;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.view.ViewMode = kElevationView;
        in.CollisionClearance = 2;
        in.CraneCount = 2;
        load.shown = false;
        AddSiteObject(objects, test::BoxObject(130, 0, -5, 140, 30, 5));
    }
    // Part k of a crane swung `swing` degrees: a 12 x 2 x 2 ft box along the
    // boom, the part `flat` of them all but flat.
    PartBox Part(int k, double swing, bool flat) const {
        const double h = swing * 3.14159265358979 / 180;
        const double r0 = 10.0 * k, r1 = r0 + 12, y = 5 + 2.0 * k;
        const double high = flat ? 1e-9 : 2.0;
        PartBox b;
        int c = 0;
        for (double r : {r0, r1})
            for (double dy : {0.0, high})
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
    // One check: each crane's parts at its swing (a part left out where
    // `skip` names it), as the driver runs them.
    void Check(const std::vector<double>& swings, int parts, int skip = -1) {
        state.Hulls.NewCheck();
        ++state.CheckSerial;
        BeginCraneLists(state, in.CraneCount);
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      state);
        for (int crane = 1; crane <= in.CraneCount; ++crane) {
            state.TestedCraneIndex = static_cast<std::int16_t>(crane);
            ResetCraneResults(state);
            for (int k = 0; k < parts; ++k) {
                if (k == skip) continue;
                const double swing = swings[static_cast<std::size_t>(crane - 1)];
                CheckPartSolid(state, in, load, objects, cache, Part(k, swing, k == 2));
            }
        }
    }
};

struct Step {
    std::vector<double> swings;
    int parts;
    int skip;
};

TEST(KeptCraneHulls, AreThoseOfACheckFromNothing) {
    // Swung, held, swung back, a part dropped and taken again, parts added.
    const std::vector<Step> steps = {
        {{0, 90}, 6, -1}, {{1, 90}, 6, -1}, {{1, 90}, 6, -1}, {{0, 91}, 6, -1}, {{0, 91}, 6, 3},
        {{0, 91}, 6, -1}, {{2, 91}, 6, 0},  {{2, 91}, 8, -1}, {{2, 91}, 5, -1}, {{1, 90}, 6, -1},
    };
    TwoCranes kept;
    for (std::size_t n = 0; n < steps.size(); ++n) {
        SCOPED_TRACE(n);
        const Step& step = steps[n];
        kept.Check(step.swings, step.parts, step.skip);
        TwoCranes fresh;
        fresh.Check(step.swings, step.parts, step.skip);
        for (std::size_t crane : {1u, 2u}) {
            const auto& a = kept.state.CranePartSolids[crane];
            const auto& b = fresh.state.CranePartSolids[crane];
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t m = 0; m < a.size(); ++m)
                EXPECT_TRUE(a[m].SameAs(b[m])) << "crane " << crane << ", solid " << m;
            EXPECT_EQ(kept.state.CranePartSolidRadii[crane],
                      fresh.state.CranePartSolidRadii[crane]);
        }
        EXPECT_EQ(kept.state.DistCraneToObject, fresh.state.DistCraneToObject);
    }
}

} // namespace
} // namespace veltrano
