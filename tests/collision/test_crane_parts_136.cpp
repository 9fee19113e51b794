// The part tests of the lattice truck crane (type 136) on the sample crane:
// clear on an empty site; the boom through a building collides (also under
// Boom / Jib Only); a wall at an outrigger pad or through the carrier body
// collides as a crane part but not under Boom / Jib Only; retracted beams
// are not measured out where they no longer reach; no crawler is measured;
// the testing flags rest afterwards.
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "models/crane136_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

struct TruckCheck {
    test::Crane136 crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    TruckCheck() {
        crane.ctx.Origin = {4000, 300, 3270};
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.target = &target;
        load.load.size = 0;
        parts.TypeCode = kCraneType136;
        state.TestedCraneIndex = 1;
    }
    Vec3 Feet(const Point4& p) const {
        const double s = in.view.DrawingScale;
        return {(p.x - 4000) * s, (p.y - 300) * s, -(p.z - 3270) * s};
    }
    CheckResult Run() {
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, 4000, 300, 3270, 0}, state);
        return CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
    }
    // A small block standing on the ground around a page point, `half` ft
    // either way and `height` ft high.
    void BlockAt(const Point4& p, float half, float height) {
        const Vec3 m = Feet(p);
        AddSiteObject(objects, test::BoxObject(float(m.x - half), 0, float(m.z - half),
                                               float(m.x + half), height, float(m.z + half)));
    }
};

TEST(CollisionLatticeCarrierParts, EmptySiteBoomAndCarrier) {
    TruckCheck c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    EXPECT_EQ(c.state.DistCraneToObject, kNothingFound);
    EXPECT_TRUE(TestingFlagsClear(c.state));

    // A building through the middle of the boom.
    const auto& q = c.crane.pts();
    const Point4 mid{(q.BoomPage.X[1] + q.BoomPage.X[5]) / 2,
                     (q.BoomPage.Y[1] + q.BoomPage.Y[5]) / 2,
                     (q.BoomPage.Z[1] + q.BoomPage.Z[5]) / 2, 1};
    const Vec3 m = c.Feet(mid);
    AddSiteObject(c.objects, test::BoxObject(float(m.x - 2), 0, float(m.z - 20), float(m.x + 2),
                                             float(m.y + 1), float(m.z + 20)));
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    c.in.BoomJibOnly = true;
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

TEST(CollisionLatticeCarrierParts, OutriggerPadsAndTheCarrierBodyAreCraneParts) {
    struct Case {
        const char* name;
        bool pad;
    };
    for (const Case& k : {Case{"a block at the front right pad", true},
                          Case{"a block through the carrier body", false}}) {
        SCOPED_TRACE(k.name);
        TruckCheck c;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        const CraneModelState& m = c.crane.model;
        if (k.pad) {
            c.BlockAt(m.OutriggerRecords[1].BeamEndPage, 1.0f, 3.0f);
        } else {
            const Point4 centre =
                TransformToPage(m.Matrices.CarrierMatrix(),
                                Point4{(m.CarrierBodyBox[0].x + m.CarrierBodyBox[1].x) / 2, 0,
                                       (m.CarrierBodyBox[0].z + m.CarrierBodyBox[1].z) / 2, 1},
                                c.crane.ctx.Origin);
            c.BlockAt(centre, 1.0f, 5.0f);
        }
        EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
        EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
        c.in.BoomJibOnly = true;
        EXPECT_NE(c.Run().answer, CheckAnswer::Collided);
        EXPECT_TRUE(TestingFlagsClear(c.state));
    }
}

// On tyres the beams are pulled in, so a block where the pad stood out is
// clear; a crawler's tracks left in the records by an earlier crane are not
// this crane's and are not measured.
TEST(CollisionLatticeCarrierParts, RetractedBeamsAndNoCrawlers) {
    TruckCheck c;
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const Point4 pad = c.crane.model.OutriggerRecords[1].BeamEndPage;
    c.crane.lift.WorkingArea = "On Tires 360 Deg";
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.BlockAt(pad, 1.0f, 3.0f);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
    // A block at the page origin, where records of no length would stand.
    c.objects = SiteObjectsState{};
    c.BlockAt(Point4{4000, 300, 3270, 1}, 0.5f, 2.0f);
    c.crane.pose.CranePositionX = 200; // the crane far from it
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
}

} // namespace
} // namespace veltrano
