// The load measured as the solid the lift view draws.
#include "collision/load_check.h"
#include "collision_fixtures.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrano {
namespace {

using test::BoxObject;

// Carries one load through a check: a test adds objects, sets the load with Place or directly,
// then calls Run and reads the distances left in state. The input struct points at the rig's own
// target, so a rig must outlive its runs, and a copy of it would still draw into the first rig's
// target.
struct LoadRig {
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;

    explicit LoadRig(std::int16_t rotation = 0) {
        // One foot is 52 page units, so a height of 10 ft lands at 10 * 52 + 300 = 820.
        in.view.DrawingScale = 1.0 / 52.0;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.view.JobsiteRotation = rotation;
        in.target = &target;
        state.TestedCraneIndex = 1;
    }
    // The load's centre given in site feet, placed in the lift view as
    // DrawLoad places it (turned with the site).
    void Place(bool cylinder, double x, double y, double z, float size, float height, float depth,
               float heading) {
        // Site z runs against page z, hence the minus sign: z = 2 ft becomes 3270 - 104 = 3166.
        Point4 p{static_cast<float>(x / in.view.DrawingScale + in.view.ViewOriginX),
                 static_cast<float>(y / in.view.DrawingScale + in.view.ViewOriginY),
                 static_cast<float>(-z / in.view.DrawingScale + in.view.ViewOriginZ), 0};
        // The centre is turned here and the heading by the same rotation below. Turning one
        // without the other would set a box askew to the objects around it, and the expected
        // distances would hold at rotation 0 alone.
        SiteToView(p, in.view);
        load.load = {
            cylinder, p.x,    p.y,   p.z,
            size,     height, depth, heading - static_cast<float>(in.view.JobsiteRotation)};
    }
    CheckResult Run() {
        // The cache is handed the objects on each run, so a test may add them at any time before
        // Run.
        cache.Prepare(objects,
                      {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                       in.view.ViewOriginZ, 0},
                      state);
        return CheckLoadCollisions(state, in, load, objects, cache);
    }
};

// Each case must read the same distance at all three site rotations, since load and object keep
// their places relative to each other.
TEST(CollisionLoad, Cases) {
    struct Case {
        const char* name;
        bool cylinder;
        float size, height, depth;
        SiteObject object;
        float want;
        bool collided;
    };
    // The pipe's near side is at z = 2. The 4 ft deep load about z = 0 reaches z = 2 as well, so
    // the two touch and the distance is 0.
    SiteObject pipe = BoxObject(-20, 9, 2, 20, 11, 4); // a 2 ft pipe along x
    pipe.TypeCode = sitetype::XCylinder;
    // The cylinder's size is its radius: it reaches x = 10 and the wall starts at 13, leaving 3.
    // The last load's underside is at 10 - 4 / 2 = 8, which is 0.4 above the roof at 7.6.
    const Case cases[] = {
        {"a 10 x 4 ft box load touching a pipe along its long side", false, 10, 4, 4, pipe, 0,
         true},
        {"a cylinder load of radius 10 ft, 3 ft from a wall", true, 10, 8, 0,
         BoxObject(13, 0, -20, 15, 30, 20), 3, false},
        {"a box load 0.4 ft above a roof", false, 10, 4, 4, BoxObject(-10, 0, -10, 10, 7.6f, 10),
         0.4f, true},
    };
    for (std::int16_t rotation : {0, 90, 225}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at rotation " + std::to_string(rotation));
            LoadRig r(rotation);
            AddSiteObject(r.objects, c.object);
            r.Place(c.cylinder, 0, 10, 0, c.size, c.height, c.depth, 0);
            const CheckResult res = r.Run();
            EXPECT_NEAR(r.state.DistLoadToObject, c.want, 1e-3);
            // The verdict is checked apart from the distance because a gap need not be zero to
            // collide: 0.4 ft counts as a collision, 3 ft does not.
            EXPECT_EQ(res.collided(), c.collided);
            // A load's distance belongs in its own field; the crane's must stay untouched even
            // when the load collides.
            EXPECT_EQ(r.state.DistCraneToObject, kNothingFound);
            EXPECT_TRUE(TestingFlagsClear(r.state));
            bool outlined = false;
            for (const auto& p : r.target.primitives)
                if (p.colour == r.in.CollidingPartColor) outlined = true;
            EXPECT_EQ(outlined, c.collided);
        }
    }
}

// The bad value goes in as the height, with length and depth good. The object encloses the load's
// centre, so a load measured in spite of its size would leave a distance behind. NaN has its own
// turn because it compares false with everything, and a plain "not above zero" test written as <=
// would let it through.
TEST(CollisionLoad, SizesThatCannotBeMeasured) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float bad : {0.0f, -3.0f, nan}) {
        LoadRig r;
        AddSiteObject(r.objects, BoxObject(-10, 0, -10, 10, 30, 10));
        r.Place(false, 0, 10, 0, 10, bad, 4, 0);
        const CheckResult res = r.Run();
        EXPECT_EQ(res.answer, CheckAnswer::NotChecked) << bad;
        EXPECT_FALSE(res.reason.empty());
        EXPECT_EQ(r.state.DistLoadToObject, kNothingFound);
    }
    // Good sizes this time, so being hidden is what keeps this load from being checked.
    LoadRig hidden;
    hidden.Place(false, 0, 10, 0, 10, 4, 4, 0);
    hidden.load.shown = false;
    EXPECT_EQ(hidden.Run().answer, CheckAnswer::NotChecked);
}

} // namespace
} // namespace veltrano

// ---- a load set down on the site

#include "collision/part_solid.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "support/test_env.h"

namespace veltrano {
namespace {

// The load set down 30 ft out along x and 10 ft along z, 10 ft long along x,
// is measured where DrawLoad draws it at any site rotation: 2 ft from a wall
// beyond its long side, whatever the crane did after setting it down.
TEST(CollisionLoad, ASetDownLoadIsMeasuredWhereItWasSetDown) {
    // The crane record and the view are shared beyond this test, so they are reset before each
    // rotation and again at the end.
    test::TestEnv env;
    for (std::int16_t rotation : {0, 90, 225}) {
        SCOPED_TRACE(rotation);
        ResetHookLoadState();
        ViewState& v = view();
        v = ViewState{};
        v.JobsiteRotation = rotation;
        HookLoadState& l = SelectedCraneRecord().Load;
        l.LoadShapeKind = 1;
        LoadTable& t = l.LoadBoxTable;
        t.X() = 30;
        // The stored -10 stands for site z = 10. Half the 4 ft depth puts the long side at 12, and
        // the wall starts at 14: 2 ft.
        t.Z() = -10; // kept in the page's sense
        t.CentreHeight() = 2;
        t.Size() = 10;
        t.Height() = 4;
        t.Depth() = 4;
        l.LoadAttached = 0;
        l.DetachedLoadHeading = 0;
        bool drawn = false;
        ASSERT_TRUE(DrawLoad(nullptr, SelectedCraneRecord(), view(), drawing().LineWidthFactor,
                             false, WindowValues{}, drawn)
                        .ok());
        // The rig takes the same rotation as the shared view, and the load comes from the crane
        // record instead of Place, so what is measured is the load as it was set down.
        LoadRig r(rotation);
        r.load = PartLoadInputsOf(SelectedCraneRecord(), view());
        AddSiteObject(r.objects, BoxObject(-100, 0, 14, 100, 20, 16));
        EXPECT_EQ(r.Run().answer, CheckAnswer::Clear);
        EXPECT_NEAR(r.state.DistLoadToObject, 2.0f, 1e-3);
        // Load and wall overlap in height, so the shortest line between them is level.
        EXPECT_NEAR(r.state.LoadObjectPointB.y, r.state.LoadObjectPointA.y, 1e-2);
    }
    ResetHookLoadState();
    view() = ViewState{};
}

} // namespace
} // namespace veltrano
