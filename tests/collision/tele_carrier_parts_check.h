#pragma once
// The part-test bench of the telescopic carriers with a jib on the boom head:
// a posed crane fixture at a fixed page origin, an empty site, the collision
// state and the inputs the part tests take; a thin building placed through
// any group of the crane's page points; and the checks every such crane
// passes (a building through a jib part collides also under Boom / Jib Only,
// the carrier is measured but is no boom or jib part, a short dimension list
// fails naming the entry the part tests need).
#include "collision/crane_parts.h"
#include "collision_fixtures.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace veltrano::test {

template <class Fixture> struct TeleCarrierPartsCheck {
    Fixture crane;
    SiteObjectsState objects;
    SiteSolidCache cache;
    CollisionState state;
    MeasureInputs in;
    PartLoadInputs load;
    RecordingTarget target;
    CranePartInputs parts;

    TeleCarrierPartsCheck() {
        crane.ctx.Origin = {4000, 300, 3270};
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.target = &target;
        load.load.size = 0;
        state.TestedCraneIndex = 1;
    }
    // The crane's part tests against the site as it stands, with `parts` as
    // the caller has set them.
    CheckResult RunParts() {
        ResetCraneResults(state);
        cache.Prepare(objects, {in.view.DrawingScale, 4000, 300, 3270, 0}, state);
        return CheckCraneParts(state, in, load, objects, cache, crane.model, parts);
    }
    // A thin building across the middle of a group of page points.
    template <std::size_t N> void BuildingAt(const std::array<Point4, N>& points) {
        double x = 0, y = 0, z = 0;
        for (const Point4& p : points) {
            x += p.x / double(N);
            y += p.y / double(N);
            z += p.z / double(N);
        }
        const double s = in.view.DrawingScale;
        const double fx = (x - 4000) * s, fy = (y - 300) * s, fz = -(z - 3270) * s;
        AddSiteObject(objects, test::BoxObject(float(fx - 2), 0, float(fz - 20), float(fx + 2),
                                               float(fy + 1), float(fz + 20)));
    }
};

// Under Boom / Jib Only the building placed collides, at no distance, and the
// testing flags are at rest after the answer.
template <class Check> void ExpectCollidesUnderBoomJibOnly(Check& c) {
    c.in.BoomJibOnly = true;
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_EQ(c.state.DistCraneToObject, 0.0f);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

// A building through the posed crane's carrier body collides; the carrier is
// no boom or jib part, so under Boom / Jib Only it is measured clear of it.
template <class Check> void ExpectCarrierMeasured(Check& c) {
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    const auto& m = c.crane.model;
    const Matrix4& carrier = m.Matrices.CarrierMatrix();
    std::array<Point4, 2> body{};
    for (std::size_t k = 0; k < 2; ++k)
        body[k] = TransformToPage(carrier, m.CarrierBodyBox[k], c.crane.ctx.Origin);
    c.BuildingAt(body);
    EXPECT_EQ(c.Run().answer, CheckAnswer::Collided);
    EXPECT_TRUE(TestingFlagsClear(c.state));
    c.in.BoomJibOnly = true;
    EXPECT_NE(c.Run().answer, CheckAnswer::Failed);
    EXPECT_GT(c.state.DistCraneToObject, 0.0f);
}

// The posed crane's scaled dimensions cut to `size` entries fail the part
// tests with a reason naming `entry`, the testing flags at rest.
template <class Check>
void ExpectShortDimensionListFails(Check& c, std::size_t size, const std::string& entry) {
    ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
    c.crane.model.ScaledDimensions.resize(size);
    const CheckResult r = c.Run();
    EXPECT_EQ(r.answer, CheckAnswer::Failed);
    EXPECT_NE(r.reason.find(entry), std::string::npos);
    EXPECT_TRUE(TestingFlagsClear(c.state));
}

} // namespace veltrano::test
