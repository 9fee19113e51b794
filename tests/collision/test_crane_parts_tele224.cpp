// The part tests of the telescopic carriers with six-section booms (types
// 224 and 225) on the sample cranes: a building through each part of the jib
// assembly (the jib, the adapter, the jib strut, the boom-head strut, the
// backstay) and the fixed jib's head collide, also under Boom / Jib Only; the
// carrier is measured as the other
// carriers' is; the testing flags are at rest after every answer; a short
// dimension list fails naming the entry.
#include "models/crane224_fixture.h"
#include "models/telescopic_carrier/frames224.h"
#include "tele_carrier_parts_check.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

template <class Fixture> struct Check224 : test::TeleCarrierPartsCheck<Fixture> {
    CheckResult Run() {
        CranePartInputs& parts = this->parts;
        parts.TypeCode = this->crane.ctx.CraneTypeCode;
        parts.FixedJibLength = this->crane.lift.FixedJibLength;
        parts.LuffingJibLength = this->crane.lift.LuffingJibLength;
        return this->RunParts();
    }
};

TEST(CollisionTele224Parts, EachPartOfTheLuffingJibAssemblyCollides) {
    enum Part { Jib, Adapter, JibStrut, HeadStrut, Backstay };
    for (Part part : {Jib, Adapter, JibStrut, HeadStrut, Backstay}) {
        SCOPED_TRACE(int(part));
        Check224<test::Crane225> c;
        c.crane.dims[186] = 14;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        const TelescopicCranePoints& g = c.crane.model.Telescopic;
        const auto& F = g.JibFootPoints.Page;
        const auto& M = g.JibHeadPoints.Page;
        const auto& A = g.JibMidPoints.Page;
        const auto& P = g.AdapterFootFramePoints.Page;
        const auto& S = g.JibStrutPoints.Page;
        const auto T = HeadStrutPagePoints(c.crane.model);
        if (part == Jib) c.BuildingAt(std::array{F[0], F[3], M[1], M[4]});
        if (part == Adapter) c.BuildingAt(std::array{A[0], A[3], P[0], P[3]});
        if (part == JibStrut) c.BuildingAt(std::array{S[1], S[8]});
        if (part == HeadStrut) c.BuildingAt(std::array{T[1], T[8]});
        if (part == Backstay) c.BuildingAt(std::array{T[0], g.StrutBackLinePoints.Page[0]});
        test::ExpectCollidesUnderBoomJibOnly(c);
    }
}

TEST(CollisionTele224Parts, TheFixedJibIsMeasuredToItsHead) {
    // The jib from its head back to the head part's inner end.
    Check224<test::Crane224> d;
    ASSERT_TRUE(ComputeCraneGeometry(d.crane.ctx).ok());
    const TelescopicCranePoints& h = d.crane.model.Telescopic;
    d.BuildingAt(std::array{h.JibHeadBoxPoints.Page[0], h.JibHeadBoxPoints.Page[3],
                            h.JibHeadPoints.Page[1], h.JibHeadPoints.Page[4]});
    EXPECT_EQ(d.Run().answer, CheckAnswer::Collided);
    test::ExpectCollidesUnderBoomJibOnly(d);
}

TEST(CollisionTele224Parts, TheCarrierIsMeasured) {
    Check224<test::Crane224> c;
    test::ExpectCarrierMeasured(c);
}

TEST(CollisionTele224Parts, AShortDimensionListFails) {
    Check224<test::Crane225> c;
    test::ExpectShortDimensionListFails(c, 190, "196");
}

} // namespace
} // namespace veltrano
