// The part tests of the telescopic carrier crane with a luffing jib (type
// 223) on the sample crane: a building through each part of the luffing jib
// (its body, its angled head section, the box about its sheave, the strut)
// collides, also under Boom / Jib Only; its carrier is measured as the other
// carrier's is; the testing flags are at rest after every answer; a short
// dimension list fails naming the entry.
#include "models/crane223_fixture.h"
#include "models/telescopic_carrier/frames223.h"
#include "tele_carrier_parts_check.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

struct Check223 : test::TeleCarrierPartsCheck<test::Crane223> {
    Check223() {
        parts.TypeCode = 223;
        parts.LuffingJibLength = crane.lift.LuffingJibLength;
    }
    CheckResult Run() {
        parts.HeadSectionAngle = crane.lift.Configuration.f;
        return RunParts();
    }
};

TEST(CollisionTele223Parts, EachPartOfTheLuffingJibCollides) {
    struct Case {
        const char* name;
        float f;
        int part; // 0 jib body, 1 head section, 2 sheave box, 3 strut
    };
    for (const Case& k : {Case{"jib body", 0, 0}, Case{"head section", 15, 1},
                          Case{"sheave box of the straight jib", 0, 2},
                          Case{"sheave box of the head section", 15, 2}, Case{"strut", 0, 3}}) {
        SCOPED_TRACE(k.name);
        Check223 c;
        c.crane.lift.Configuration.f = k.f;
        c.crane.lift.Configuration.g = 40;
        ASSERT_TRUE(ComputeCraneGeometry(c.crane.ctx).ok());
        EXPECT_EQ(c.Run().answer, CheckAnswer::Clear);
        const TelescopicCranePoints& g = c.crane.model.Telescopic;
        const auto& F = g.JibFootPoints.Page;
        const auto& S = g.JibHeadPoints.Page;
        const auto& G = JibHeadSectionPoints(g).Page;
        const auto& T = g.JibStrutPoints.Page;
        if (k.part == 0) c.BuildingAt(std::array{F[0], F[3], S[1], S[4]});
        if (k.part == 1) c.BuildingAt(std::array{G[0], G[7]});
        if (k.part == 2) c.BuildingAt(g.JibHeadBoxPoints.Page);
        if (k.part == 3) c.BuildingAt(std::array{T[1], T[8]});
        test::ExpectCollidesUnderBoomJibOnly(c);
    }
}

TEST(CollisionTele223Parts, TheCarrierIsMeasured) {
    Check223 c;
    test::ExpectCarrierMeasured(c);
}

TEST(CollisionTele223Parts, AShortDimensionListFails) {
    Check223 c;
    test::ExpectShortDimensionListFails(c, 170, "177");
}

} // namespace
} // namespace veltrano
