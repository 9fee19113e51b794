// The type-130 model set-up: where the auxiliary mast leans and the
// counterweight stands for the radii W and Y, the two dimension layouts, the
// carrier's wheels or tray, the fixed jib's backstay anchor on the luffing
// jib, and the inputs it refuses.
#include "models/crane130_fixture.h"

#include "geometry/angles.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace veltrano {
namespace {

using test::Crane130;

// x of the counterweight block's centre, feet (behind the slewing centre is
// negative).
double CounterweightCentreX(const Crane130& c) {
    const auto& b = c.pts().CounterweightBox;
    return (b[0].x + b[2].x) / 2.0 * c.ctx.DrawingScale;
}

TEST(Model130Setup, MastHeadStandsOverTheCounterweightRadiusAndTheBlockWhereItSits) {
    struct Row {
        const char* name;
        float W, Y, entry105;
        double mastOver, blockAt; // feet behind the slewing centre
    };
    const Row rows[] = {
        {"file radius", 0, 0, 0, 60, 60},
        {"W 75", 75, 0, 0, 75, 75},
        {"W below 0 keeps the file's", -5, 0, 0, 60, 60},
        {"entry 105 of exactly 1 is not used", 0, 0, 1.0f, 60, 60},
        {"entry 105 of 1.01 places the carrier", 0, 0, 1.01f, 60, 1.01},
        {"Y 80 moves the block, not the mast", 0, 80, 0, 60, 80},
        {"W and Y", 70, 85, 0, 70, 85},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane130 c;
        c.dims[105] = r.entry105;
        c.lift.CounterweightRadiusW = r.W;
        c.lift.CounterweightRadiusY = r.Y;
        ASSERT_TRUE(BuildModel130(c.ctx));
        const LatticeCranePoints& q = c.pts();
        const double DS = c.ctx.DrawingScale;
        EXPECT_NEAR(q.UpperWorksChain[kUpper130MastHeadCentre].x * DS, -r.mastOver, 2e-3);
        // The head is a tower length from the mast line's start, S115 behind
        // the boom foot pin.
        const double dx = q.UpperWorksChain[kUpper130MastHeadCentre].x * DS - (c.D(6) - c.D(115));
        const double dy = q.UpperWorksChain[kUpper130MastHeadCentre].y * DS - c.D(7);
        EXPECT_NEAR(std::hypot(dx, dy), c.lift.TowerLength, 2e-3);
        EXPECT_NEAR(CounterweightCentreX(c), -r.blockAt, 2e-3);
        EXPECT_NEAR(q.CounterweightHangers[0].x * DS, -r.blockAt, 2e-3);
        EXPECT_TRUE(MastUprightWarning130(c.model).empty());
    }
}

TEST(Model130Setup, MastTooShortToReachOverTheCounterweightStandsUprightAndWarns) {
    Crane130 c;
    c.lift.TowerLength = 50; // the head would have to be 63 ft behind its line's start
    ASSERT_TRUE(BuildModel130(c.ctx));
    const double DS = c.ctx.DrawingScale;
    EXPECT_NEAR(c.pts().UpperWorksChain[kUpper130MastHeadCentre].x * DS, c.D(6) - c.D(115), 1e-3);
    EXPECT_NEAR(c.pts().UpperWorksChain[kUpper130MastHeadCentre].y * DS, c.D(7) + 50, 1e-3);
    const std::string w = MastUprightWarning130(c.model);
    EXPECT_NE(w.find("50 ft"), std::string::npos) << w;
    EXPECT_NE(w.find("63 ft"), std::string::npos) << w;
}

TEST(Model130Setup, ExtendedLayoutWidensTheLuffingJibFootAndBoxesTheHeadFrame) {
    for (int entries : {189, 175, 190, 188, 176, 174, 129}) {
        SCOPED_TRACE(entries);
        Crane130 c(entries);
        ASSERT_TRUE(BuildModel130(c.ctx));
        const bool extended = entries == 175 || entries == 189;
        const LatticeCranePoints& q = c.pts();
        const double DS = c.ctx.DrawingScale;
        EXPECT_NEAR(q.LuffingJibFoot[0].z * DS, extended ? c.D(131) : c.D(90), 1e-4);
        EXPECT_NEAR(q.LuffingJibFootTop[1].z * DS, extended ? -c.D(131) : -c.D(90), 1e-4);
        const double zf = c.D(90) - (c.D(90) - c.D(93)) * 0.333;
        EXPECT_NEAR(q.BoomHeadFrameFoot[0].z * DS, extended ? c.D(136) : zf, 1e-4);
        EXPECT_NEAR(q.BoomHeadFrameTop[1].z * DS, extended ? -c.D(136) : -c.D(90), 1e-4);
        EXPECT_NEAR(q.JibFootLeft.z * DS, zf, 1e-4); // the lattice foot keeps its width
        if (extended) {
            // The head-frame box about the foot pin: member 1 ahead, low
            // face, second side; member 7 behind, upper face, first side.
            const double X0 = (c.lift.BoomLength + c.D(86)), Y0 = -c.D(87) - c.D(78);
            const Point4& m1 = q.BoomHeadFrameBox[0];
            const Point4& m7 = q.BoomHeadFrameBox[6];
            EXPECT_NEAR(m1.x * DS, X0 + c.D(135), 1e-3);
            EXPECT_NEAR(m1.y * DS, Y0 + c.D(85) - c.D(138), 1e-3);
            EXPECT_NEAR(m1.z * DS, -c.D(136), 1e-4);
            EXPECT_NEAR(m7.x * DS, X0 - c.D(135), 1e-3);
            EXPECT_NEAR(m7.y * DS, Y0 + c.D(137), 1e-3);
            EXPECT_NEAR(m7.z * DS, c.D(136), 1e-4);
            // The rear beam from the upper works to the counterweight's front.
            EXPECT_NEAR(q.CounterweightLink[0].x * DS, -c.D(173), 1e-3);
            EXPECT_NEAR(q.CounterweightLink[1].x * DS, c.D(111) - c.D(104), 1e-3);
            EXPECT_NEAR(q.CounterweightLink[1].y * DS, c.D(174), 1e-3);
        } else {
            for (const Point4& p : q.BoomHeadFrameBox)
                EXPECT_EQ(p.x, 0.0f);
            for (const Point4& p : q.CounterweightLink)
                EXPECT_EQ(p.x, 0.0f);
        }
    }
}

TEST(Model130Setup, RearBeamIsLevelWhenEntry174IsZero) {
    Crane130 c;
    c.dims[174] = 0;
    ASSERT_TRUE(BuildModel130(c.ctx));
    EXPECT_EQ(c.pts().CounterweightLink[1].y, c.pts().CounterweightLink[0].y);
}

TEST(Model130Setup, CarrierWheelsInsideOrOutsideTheBlockOrATray) {
    struct Row {
        const char* name;
        float secondVariant, entry125;
        double rear, front, z; // feet from the block's centre; z of the first wheel
    };
    // Block half length 8, wheel half width 1.25, block half width 9.
    const Row rows[] = {
        {"top box shorter: inside", 226, 5, -8 + 1.25 - 1, 8 - 1.25 + 1, -4.5},
        {"top box as long: inside", 226, 8, -8 + 1.25 - 1, 8 - 1.25 + 1, -4.5},
        {"top box longer: outside", 226, 8.5f, -8 - 1.25, 8 + 1.25, -4.5},
        {"tray", 225, 5, -8, 8, -9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane130 c;
        c.dims[128] = r.secondVariant;
        c.dims[125] = r.entry125;
        ASSERT_TRUE(BuildModel130(c.ctx));
        const double DS = c.ctx.DrawingScale;
        const double centre = -c.D(104);
        const auto& w = c.pts().CounterweightCarrier;
        EXPECT_NEAR(w[0].x * DS - centre, r.rear, 1e-3);
        EXPECT_NEAR(w[3].x * DS - centre, r.front, 1e-3);
        EXPECT_NEAR(w[0].z * DS, r.z, 1e-4);
        const bool tray = r.secondVariant == 225;
        EXPECT_NEAR(w[0].y * DS, tray ? c.D(122) - c.D(123) : c.D(123), 1e-4);
        EXPECT_EQ(c.model.LatticeScalars.CraneModelSubVariant, tray ? 225 : 226);
        if (tray)
            for (const Point4& p : c.pts().CounterweightTopBox)
                EXPECT_EQ(p.y, 0.0f);
        else
            EXPECT_NEAR(c.pts().CounterweightTopBox[1].y * DS, c.D(112) + c.D(114) + c.D(127),
                        1e-3);
    }
}

TEST(Model130Setup, FixedJibBackstayAnchorsOnTheLuffingJibsUpperChords) {
    // Drawing scale 1, luffing jib 200 ft with foot and head sections of 12
    // and 15 ft.
    struct Row {
        float fixedJib, luffingJib;
        double x0, vectorX, stationX;
    };
    const Row rows[] = {
        {50, 200, 150, 150, 25}, // a short fixed jib: three quarters along
        {60, 200, 140, 140, 25}, // as far back from the tip as it is long
        {195, 200, 12, 12, 25},  // held to the foot section's end
        {0, 200, 185, 200, 0},   // none: the head section's start; the vector at the tip
        {40, 0, 12, 0, 0},       // no luffing jib: held to the foot section
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.fixedJib) + " on " + std::to_string(r.luffingJib));
        Crane130 c;
        c.ctx.DrawingScale = 1.0;
        c.dims[91] = 12;
        c.dims[92] = 15;
        c.lift.FixedJibLength = r.fixedJib;
        c.lift.LuffingJibLength = r.luffingJib;
        ASSERT_TRUE(BuildModel130(c.ctx));
        const LatticeCranePoints& q = c.pts();
        EXPECT_NEAR(q.JibBackstayAnchorLeft.x, r.x0, 1e-3);
        EXPECT_NEAR(q.JibBackstayAnchorRight.y, c.D(89), 1e-4);
        EXPECT_NEAR(q.BoomTipChain[kLuffing130BackstayAnchorCentre].x, r.vectorX, 1e-3);
        EXPECT_NEAR(q.BoomTipChain[kLuffing130Station].x, r.stationX, 1e-3);
    }
}

TEST(Model130Setup, FixedJibCollapsesOntoTheLuffingJibsTipWithoutOne) {
    Crane130 c;
    c.lift.FixedJibLength = 40;
    c.lift.FixedJibOffset = 10;
    ASSERT_TRUE(BuildModel130(c.ctx));
    const double DS = c.ctx.DrawingScale;
    EXPECT_NEAR(c.pts().LuffingHeadJibTipPinLeft.x * DS, 40, 1e-3);
    EXPECT_NEAR(c.pts().JibStrutTopLeft.y * DS, c.D(16), 1e-4);
    c.lift.FixedJibLength = 0;
    ASSERT_TRUE(BuildModel130(c.ctx));
    EXPECT_EQ(c.lift.FixedJibOffset, 0.0f);
    const LatticeCranePoints& q = c.pts();
    for (const Point4* p : {&q.LuffingHeadJibTipPinLeft, &q.LuffingHeadJibTipPinRight,
                            &q.JibStrutTopLeft, &q.JibStrutTopRight})
        EXPECT_EQ(p->x + p->y + p->z, 0.0f);
    for (std::size_t s = 0; s <= 8; ++s)
        EXPECT_EQ(q.LuffingHeadJibChain[s].x, 0.0f);
    // The foot pins stay at the fixed jib's half width.
    EXPECT_NEAR(q.LuffingHeadJibFootPinLeft.z * DS, c.D(24), 1e-4);
}

TEST(Model130Setup, RunningTwiceGivesTheSameModel) {
    Crane130 c;
    c.dims[36] = 0.2f; // raised to 0.5
    c.lift.CounterweightRadiusW = 70;
    c.lift.CrawlerExtension = 12;
    ASSERT_TRUE(BuildModel130(c.ctx));
    EXPECT_EQ(c.D(36), 0.5f);
    EXPECT_EQ(c.D(104), 70.0f);
    EXPECT_EQ(c.D(4), 12.0f);
    const LatticeCranePoints once = c.pts();
    const auto scaled = c.model.ScaledDimensions;
    ASSERT_TRUE(BuildModel130(c.ctx));
    EXPECT_EQ(c.model.ScaledDimensions, scaled);
    EXPECT_EQ(std::memcmp(&once, &c.pts(), sizeof once), 0);
}

TEST(Model130Setup, RefusesWhatItCannotPoseAndKeepsTheTables) {
    struct Row {
        const char* name;
        void (*spoil)(Crane130&);
        const char* says;
    };
    const Row rows[] = {
        {"scale 0", [](Crane130& c) { c.ctx.DrawingScale = 0; }, "drawing scale"},
        {"luffing angle not a number",
         [](Crane130& c) { c.lift.LuffingOffset = std::numeric_limits<float>::quiet_NaN(); },
         "luffing jib angle"},
        {"entry 111 not a number",
         [](Crane130& c) { c.dims[111] = std::numeric_limits<float>::infinity(); },
         "dimension entry 111"},
        {"second variant out of range", [](Crane130& c) { c.dims[128] = 1e6f; }, "128"},
        {"no luffing jib foot box entries", [](Crane130& c) { c.dims.resize(150); }, "count"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Crane130 c;
        ASSERT_TRUE(BuildModel130(c.ctx));
        const LatticeCranePoints before = c.pts();
        r.spoil(c);
        const Status s = BuildModel130(c.ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find(r.says), std::string::npos) << s.error().description;
        EXPECT_FALSE(c.model.GeometryValid);
        EXPECT_EQ(std::memcmp(&before, &c.pts(), sizeof before), 0);
    }
}

} // namespace
} // namespace veltrano
