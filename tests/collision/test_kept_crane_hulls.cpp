// With more than one crane each part's hull is kept for the crane-to-crane
// test, built in the room of the one kept at its place in the check before,
// or that one itself where its corners are the same. Whatever the parts did
// in between (swung, held, dropped, swung back), the solids kept must be
// those a check from nothing keeps, bit for bit.
#include "collision/part_solid.h"
#include "collision_fixtures.h"
#include "swung_parts_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrano {
namespace {

struct TwoCranes {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in = test::SwungPartsInputs(2);
    PartLoadInputs load;

    TwoCranes() {
        load.shown = false;
        AddSiteObject(objects, test::BoxObject(130, 0, -5, 140, 30, 5));
    }
    // One check: each crane's parts at its swing (a part left out where
    // `skip` names it), part k a 12 x 2 x 2 ft box along the boom from 10 k
    // ft out, part 2 all but flat.
    void Check(const std::vector<double>& swings, int parts, int skip = -1) {
        test::CheckSwungParts(
            state, in, load, objects, cache, parts,
            [&](int crane, int k) {
                const double swing = swings[static_cast<std::size_t>(crane - 1)];
                return test::SwungPartBox(in.view, swing, 10.0 * k, 10.0 * k + 12, 5 + 2.0 * k,
                                          k == 2 ? 1e-9 : 2.0);
            },
            skip);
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
