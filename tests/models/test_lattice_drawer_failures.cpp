// A lattice crawler's drawer tells its caller when a part could not be
// drawn, as the truck cranes' drawers do, rather than reporting a whole
// crane: here the matting under it, which needs the crane's dimension
// entries.
#include "models/crane126_fixture.h"
#include "models/crane127_fixture.h"
#include "models/crane130_fixture.h"

#include "geometry/view_state.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <memory>

namespace veltrano::test {
namespace {

struct CrawlerRow {
    const char* name;
    std::unique_ptr<CraneFixture> (*make)();
    Status (*pose)(CraneTypeContext&);
    Status (*draw)(CraneTypeContext&, DrawingTarget&, bool);
};

TEST(LatticeCrawlerDrawer, APartThatCannotBeDrawnIsTold) {
    const CrawlerRow rows[] = {
        {"126", [] { return std::unique_ptr<CraneFixture>(new Crane126); }, &PoseModel126,
         &DrawCrane126},
        {"127", [] { return std::unique_ptr<CraneFixture>(new Crane127); }, &PoseModel127,
         &DrawCrane127},
        {"130", [] { return std::unique_ptr<CraneFixture>(new Crane130); }, &PoseModel130,
         &DrawCrane130},
    };
    for (const CrawlerRow& row : rows) {
        SCOPED_TRACE(row.name);
        TestEnv env;
        prefs().HideLatticeLines = true;
        const std::unique_ptr<CraneFixture> c = row.make();
        c->lift.MattingThickness = 1.0f; // the crane stands on matting
        programValues().view.MattingVisible = true;
        c->ctx.ViewMode = kElevationView;
        view().ViewMode = kElevationView;
        view().DrawingScale = c->ctx.DrawingScale;
        ASSERT_TRUE(row.pose(c->ctx));
        RecordingTarget whole;
        EXPECT_TRUE(row.draw(c->ctx, whole, false));

        c->ctx.DimensionVector = nullptr;
        RecordingTarget target;
        const Status s = row.draw(c->ctx, target, false);
        EXPECT_FALSE(s);
    }
}

} // namespace
} // namespace veltrano::test
