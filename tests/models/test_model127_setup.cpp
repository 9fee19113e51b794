/*
 * Poses sample type-127 cranes and compares the points and scalars left in the model with values
 * worked out again here from the dimension vector. Typically a test changes dims, lift or pose on
 * a fresh Crane127, runs BuildModel127, PoseModel127 or ComputeCraneGeometry on its context, then
 * reads c.pts() and c.model. D(n) is entry n as the vector holds it, in feet; S(n) is the same
 * entry in drawing units, that is, divided by DrawingScale. Several page points use w as a mark, 1
 * for written and 0 for left out, and the layout and wagon tests rely on it.
 */
#include "models/crane127_fixture.h"

#include "geometry/side_panels.h"
#include "scene/hoist_rules.h"

#include <cmath>
#include <cstring>

namespace veltrano {
namespace {

using test::Crane127;

// z is not compared, so callers check it separately where the side of the crane matters. The exact
// test on w makes a point left zeroed fail even when its x and y are expected near 0.
void ExpectXY(const Point4& p, double x, double y, double tol = 1e-3) {
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_EQ(p.w, 1.0f);
}

// The jib backstay anchor, worked in drawing units at scale 1 with the
// chords from 20 to 30 short of the boom length.
TEST(Model127Setup, JibBackstayAnchorFollowsTheJibLengthRules) {
    // A jib shorter than or equal to a quarter of the boom puts the anchor at three quarters of
    // the boom, a longer one at boom less jib. The result is then held between entry 20 and the
    // boom less entry 21. So 200/60 gives 140, 200/190 gives 10 raised to 20, 100/20 gives 75 cut
    // to 70, and 200/51 with 160 short gives 149 cut to 40. Entry 83 at 1 puts it at entry 20
    // directly, and no jib puts it at the boom tip, past the upper limit.
    const struct {
        float boom, jib, endShort, butt, want;
    } cases[] = {{200, 0, 30, 0, 200},  {200, 60, 30, 0, 140}, {200, 190, 30, 0, 20},
                 {200, 50, 30, 0, 150}, {100, 20, 30, 0, 70},  {200, 60, 30, 1, 20},
                 {200, 51, 160, 0, 40}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.boom << "/" << k.jib << "/" << k.endShort);
        // 166 entries select the layout in which entries 19 and 24 set the half widths checked
        // below. In the extended layout both would come from entry 131.
        Crane127 c(166);
        c.ctx.DrawingScale = 1.0;
        c.dims[20] = 20;
        c.dims[21] = k.endShort;
        c.dims[83] = k.butt;
        c.lift.BoomLength = k.boom;
        c.lift.FixedJibLength = k.jib;
        ASSERT_TRUE(BuildModel127(c.ctx));
        const LatticeCranePoints& q = c.pts();
        EXPECT_FLOAT_EQ(q.JibBackstayAnchorLeft.x, k.want);
        EXPECT_FLOAT_EQ(q.JibBackstayAnchorLeft.y, k.jib == 0 ? 0.0f : c.D(18));
        EXPECT_FLOAT_EQ(q.JibBackstayAnchorLeft.z, c.D(19));
        EXPECT_FLOAT_EQ(q.JibStrutTopLeft.y, k.jib == 0 ? 0.0f : c.D(16));
        EXPECT_FLOAT_EQ(q.JibStrutTopLeft.z, c.D(24));
    }
}

// The mast leans back until its head stands above the counterweight radius
// (entry 104 or W), whatever radius the counterweight itself takes (Y).
TEST(Model127Setup, MastHeadStandsAboveTheCounterweightRadius) {
    // The sample reach is 45 - 2 + 4 = 47 ft, so a tower of exactly 47 is the boundary: the root
    // below is 0, the mast lies flat with its head level with its foot, and it still counts as
    // leaning. W of 50 lengthens the reach to 52, while Y of 55 leaves it at 47.
    const struct {
        float W, Y, tower;
    } cases[] = {{0, 0, 80}, {50, 0, 80}, {0, 55, 60}, {0, 0, 47}, {0, 0, 100}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.W << "/" << k.Y << "/" << k.tower);
        Crane127 c;
        c.lift.CounterweightRadiusW = k.W;
        c.lift.CounterweightRadiusY = k.Y;
        c.lift.TowerLength = k.tower;
        ASSERT_TRUE(BuildModel127(c.ctx));
        const double DS = c.ctx.DrawingScale;
        const double radius = k.W > 0 ? k.W : 45.0;
        // h is the horizontal distance from the mast's foot at D(6) - D(115) to its head at
        // -radius. With the tower length as hypotenuse, the head's rise over the foot is the other
        // leg of the right triangle.
        const double h = radius - c.D(115) + c.D(6), L = k.tower;
        const LatticeCranePoints& q = c.pts();
        EXPECT_FALSE(c.model.LatticeScalars.MastUpright);
        EXPECT_NEAR(q.RearFramePins[0].x * DS, -radius, 1e-3);
        EXPECT_NEAR(q.RearFramePins[0].y * DS, c.D(7) + std::sqrt(L * L - h * h), 2e-3);
        EXPECT_FLOAT_EQ(q.RearFramePins[0].z, c.S(116));
        EXPECT_FLOAT_EQ(q.RearFramePins[1].z, -c.S(116));
        // The mast foot pins sit at d(115) itself, level with the boom foot.
        ExpectXY(q.RearFramePins[2], c.S(115), c.S(7));
        // Counterweight box, hangers and wagon centre on the counterweight.
        const double R = (k.Y > 1 ? k.Y : radius) / DS;
        // The box reaches entry 111 to either side of the counterweight radius, so that entry is a
        // half length. Y takes effect only above 1; otherwise the box stands at the radius the
        // mast leans to.
        EXPECT_NEAR(q.CounterweightBox[0].x, -R - c.S(111), 1e-2);
        EXPECT_NEAR(q.CounterweightBox[3].x, -R + c.S(111), 1e-2);
        EXPECT_NEAR(q.CounterweightHangers[0].x, -R, 1e-2);
        EXPECT_NEAR(c.model.LatticeScalars.CounterweightRadius, R, 1e-2);
    }
}

TEST(Model127Setup, MastBodyCornersLieOnTheLeaningAxis) {
    Crane127 c;
    ASSERT_TRUE(BuildModel127(c.ctx));
    // For a mast leaning back by a, one unit along the axis is (-sin a, cos a) and one unit across
    // it, toward the front, is (cos a, sin a). The corners below are sums of these two directions
    // starting from the mast foot at F, S(7).
    const double a = c.model.LatticeScalars.MastAngle, s = std::sin(a), co = std::cos(a);
    const double F = c.S(6) - c.S(115), L = c.lift.TowerLength / c.ctx.DrawingScale;
    const LatticeCranePoints& q = c.pts();
    // The body stops entry 110 short of the mast head and, for corner 6, starts entry 109 above
    // the foot. Entry 107 is its depth ahead of the axis and entry 106 its depth behind, so the
    // two faces need not be equally far from the axis.
    const double t = L - c.S(110);
    ExpectXY(q.RearFrame[0], F - t * s + c.S(107) * co, c.S(7) + t * co + c.S(107) * s, 2e-2);
    ExpectXY(q.RearFrame[3], F - t * s - c.S(106) * co, c.S(7) + t * co - c.S(106) * s, 2e-2);
    ExpectXY(q.RearFrame[6], F - c.S(109) * s - c.S(106) * co,
             c.S(7) + c.S(109) * co - c.S(106) * s, 2e-2);
    EXPECT_FLOAT_EQ(q.RearFrame[1].z, -c.S(108));
    EXPECT_FLOAT_EQ(q.RearFrame[4].z, c.S(108));
}

// A tower too short to lean over the counterweight stands upright, with a
// warning naming the tower length and the reach it lacks.
TEST(Model127Setup, ShortTowerStandsTheMastUprightWithAWarning) {
    // Both lengths fall short of the 47 ft reach, where the lean would need the root of a negative
    // number. Zero is included because a missing tower must also end upright with a warning and a
    // valid model, not a refusal.
    for (float tower : {30.0f, 0.0f}) {
        SCOPED_TRACE(tower);
        Crane127 c;
        c.lift.TowerLength = tower;
        ASSERT_TRUE(PoseModel127(c.ctx));
        EXPECT_TRUE(c.model.LatticeScalars.MastUpright);
        EXPECT_EQ(c.model.LatticeScalars.MastAngle, 0.0f);
        const LatticeCranePoints& q = c.pts();
        ExpectXY(q.RearFramePins[0], c.S(6) - c.S(115), c.S(7) + tower / c.ctx.DrawingScale, 1e-2);
        const std::string w = MastUprightWarning(c.model);
        EXPECT_NE(w.find("tower of " + std::string(tower == 0 ? "0" : "30") + " ft"),
                  std::string::npos)
            << w;
        EXPECT_NE(w.find("47 ft"), std::string::npos) << w; // 45 - 2 + 4
        EXPECT_TRUE(c.model.GeometryValid);
    }
    // A tower long enough clears the warning again.
    Crane127 c;
    // The same model is used for both runs, so the second pose has to replace the upright state
    // left by the first; a flag that was only ever set would keep the warning alive.
    c.lift.TowerLength = 30;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    c.lift.TowerLength = 80;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    EXPECT_EQ(MastUprightWarning(c.model), "");
}

TEST(Model127Setup, WagonWheelsTrayAndTopBoxBySubVariant) {
    // The top box half length is compared with entry 111: 4 and 5 are not greater than 5, so the
    // wheels go inside the box ends, and 6 sends them outside. Sub-variant 225 takes a tray
    // instead of wheels, while 400 takes wheels as 226 does.
    const struct {
        float sub, topHalf;
        bool tray, inside;
    } cases[] = {{226, 4, false, true},
                 {226, 5, false, true},
                 {226, 6, false, false},
                 {400, 4, false, true},
                 {225, 4, true, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.sub << "/" << k.topHalf);
        Crane127 c;
        c.dims[128] = k.sub;
        c.dims[125] = k.topHalf; // 111, the counterweight half length, is 5
        ASSERT_TRUE(PoseModel127(c.ctx));
        const LatticeCranePoints& q = c.pts();
        const float R = c.model.LatticeScalars.CounterweightRadius;
        const auto& w = q.CounterweightCarrier;
        if (k.tray) {
            ExpectXY(w[0], -R - c.S(111), c.S(122) - c.S(123), 1e-2);
            EXPECT_FLOAT_EQ(w[1].z, c.S(113));
            for (const auto& p : q.CounterweightTopBoxPage)
                EXPECT_EQ(p.w, 0.0f); // no top box on the tray
            continue;
        }
        // One foot in drawing units. Inside wheels stand entry 124 in from the box end and then
        // one foot back out toward it; outside wheels stand entry 124 beyond the end with no such
        // foot.
        const float foot = static_cast<float>(1 / c.ctx.DrawingScale);
        const float rear = k.inside ? -R - c.S(111) + c.S(124) - foot : -R - c.S(111) - c.S(124);
        const float front = k.inside ? -R + c.S(111) - c.S(124) + foot : -R + c.S(111) + c.S(124);
        ExpectXY(w[0], rear, c.S(123), 1e-2);
        ExpectXY(w[2], front, c.S(123), 1e-2);
        // Entry 113 is used as a full width here and halved for each side, whereas the tray above
        // takes it whole as its half width.
        EXPECT_FLOAT_EQ(w[1].z, c.S(113) * 0.5f);
        EXPECT_FLOAT_EQ(w[3].z, -c.S(113) * 0.5f);
        const float top = c.S(112) + c.S(114);
        ExpectXY(q.CounterweightTopBox[1], -R - c.S(125), top + c.S(127), 1e-2);
        // The wheel radius is kept in feet, unlike CounterweightRadius, which is in drawing units.
        // Code that combines the two has to convert one of them first.
        EXPECT_EQ(c.model.LatticeScalars.CounterweightWheelRadius, c.D(123));
    }
}

TEST(Model127Setup, BackstayApexFromTheMastBodyOrTheMastHead) {
    for (float sub : {226.0f, 225.0f, 400.0f}) {
        SCOPED_TRACE(sub);
        Crane127 c;
        c.dims[128] = sub;
        ASSERT_TRUE(BuildModel127(c.ctx));
        const LatticeCranePoints& q = c.pts();
        // Sub-variant 400 hangs the backstay from the mast head pin, the other two from corner 2
        // of the mast body. The rest of the chain, apex to knees to feet, is the same for the
        // three.
        const Point4& from = sub == 400 ? q.RearFramePins[0] : q.RearFrame[2];
        const auto& b = q.Backstay;
        ExpectXY(b[0], from.x - c.S(118), from.y - c.S(117), 1e-2);
        EXPECT_FLOAT_EQ(b[0].z, c.S(119));
        EXPECT_FLOAT_EQ(b[1].z, -c.S(119));
        ExpectXY(b[2], b[0].x + c.S(121) + c.S(129), b[0].y - c.S(120), 1e-2);
        ExpectXY(b[3], b[0].x + c.S(129), b[0].y - c.S(120), 1e-2);
        // Legs knee to foot run parallel: knees and feet share their spacing.
        EXPECT_NEAR(b[2].x - b[3].x, b[6].x - b[7].x, 1e-2);
        EXPECT_FLOAT_EQ(b[6].y, c.S(48) + c.S(49));
        EXPECT_TRUE(c.model.LatticeScalars.BackstayFitted);
    }
}

TEST(Model127Setup, LayoutComesFromTheCranesOwnVector) {
    // The extended layout follows particular counts, not a minimum: 175 and 189 have it, 176 does
    // not. Panels are bits, panel 1 in the lowest, so 0x07 means panels 1 to 3 and the fourth
    // appears at 189.
    const struct {
        int entries;
        bool extended;
        SidePanelSet panels;
    } cases[] = {{189, true, 0x0F},  {175, true, 0x07},  {176, false, 0x07}, {174, false, 0x07},
                 {166, false, 0x07}, {150, false, 0x01}, {129, false, 0x00}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entries);
        Crane127 c(k.entries);
        c.lift.FixedJibLength = 40;
        ASSERT_TRUE(PoseModel127(c.ctx));
        const LatticeCranePoints& q = c.pts();
        const float half = k.extended ? c.S(131) : c.S(24);
        EXPECT_FLOAT_EQ(q.JibStrutFootPinLeft.z, half);
        EXPECT_FLOAT_EQ(q.JibStrutFootPinRight.z, -half);
        EXPECT_FLOAT_EQ(q.JibStrutTopLeft.z, k.extended ? c.S(131) : c.S(24));
        EXPECT_FLOAT_EQ(q.JibBackstayAnchorRight.z, k.extended ? -c.S(131) : -c.S(19));
        EXPECT_FLOAT_EQ(q.JibTipLeft.z, k.extended ? c.S(131) : c.S(67));
        // The boom head pin keeps entry 24 in both layouts, although the strut foot and jib tip
        // widen to entry 131 in the extended one.
        EXPECT_FLOAT_EQ(q.BoomHeadJibPinLeft.z, c.S(24));
        EXPECT_EQ(q.JibStrutBoxPage[0].w, k.extended ? 1.0f : 0.0f);
        EXPECT_EQ(q.CounterweightLinkPage[1].w, k.extended ? 1.0f : 0.0f);
        if (k.extended) {
            ExpectXY(q.JibStrutBox[0], c.S(130), c.S(132), 1e-3);
            ExpectXY(q.JibStrutBox[6], -c.S(130), c.S(16) - c.S(133), 1e-3);
            ExpectXY(q.CounterweightLink[0], -c.S(173), c.S(171), 1e-3);
            ExpectXY(q.CounterweightLink[1], -c.model.LatticeScalars.CounterweightRadius + c.S(111),
                     c.S(174), 1e-2);
        }
        EXPECT_EQ(c.model.Points.SidePanelsWritten, k.panels);
        for (int panel = 1; panel <= 4; ++panel) {
            // The page table holds four points per panel in panel order, so panel 3 starts at
            // index 8.
            const auto& first =
                c.model.Points.SidePanelPagePoints[static_cast<std::size_t>((panel - 1) * 4)];
            EXPECT_EQ(first.w, HasSidePanel(k.panels, panel) ? 1.0f : 0.0f) << panel;
        }
    }
    // Entry 174 at 0 keeps the link level.
    Crane127 c(175);
    c.dims[174] = 0; // a level link
    ASSERT_TRUE(PoseModel127(c.ctx));
    EXPECT_FLOAT_EQ(c.pts().CounterweightLink[1].y, c.S(171));
}

TEST(Model127Setup, XFramePairByVariantAndBackstay) {
    // The blocks are stacked on the centreline only when variant 331 meets a backstay, which needs
    // entry 119 above 0. Variant 331 without one falls back to the side-by-side pair at 0.75 of
    // entry 46.
    const struct {
        float variant, d119;
        bool stacked;
    } cases[] = {{331, 2.5f, true}, {331, 0, false}, {333, 2.5f, false}, {0, 2.5f, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.variant << "/" << k.d119);
        Crane127 c;
        c.dims[68] = k.variant;
        c.dims[119] = k.d119;
        ASSERT_TRUE(BuildModel127(c.ctx));
        const LatticeCranePoints& q = c.pts();
        const float x = c.S(14), y = c.S(15);
        if (k.stacked) {
            ExpectXY(q.BoomHoistBlockLeft, 1.05 * x, 1.05 * y, 1e-2);
            EXPECT_EQ(q.BoomHoistBlockLeft.z, 0.0f);
            ExpectXY(q.BoomHoistBlockRight, x, y);
        } else {
            EXPECT_FLOAT_EQ(q.BoomHoistBlockLeft.z, 0.75f * c.S(46));
            EXPECT_FLOAT_EQ(q.BoomHoistBlockRight.z, -0.75f * c.S(46));
        }
        ExpectXY(q.MastTopLeft, 1.05 * x, 1.05 * y, 1e-2);
        EXPECT_EQ(c.model.LatticeScalars.BackstayFitted, k.d119 > 0);
    }
}

TEST(Model127Setup, OverridesAndVariantsRoundAsTheFileGivesThem) {
    Crane127 c;
    c.dims[36] = 0.3f;
    c.dims[68] = 331.5f;
    c.dims[128] = 225.5f;
    c.lift.CrawlerExtension = 8.5f;
    c.lift.JibBackstayLength = 11.0f;
    c.lift.CounterweightRadiusW = -3; // at or below 0: the file's radius
    c.lift.CounterweightRadiusY = 0;
    ASSERT_TRUE(BuildModel127(c.ctx));
    // The minimum outline width and the overrides are written into the crane's own vector, so
    // later reads of dims see 0.5, 8.5 and 11 in place of the file's values.
    EXPECT_EQ(c.dims[36], 0.5f);
    EXPECT_EQ(c.dims[4], 8.5f);
    EXPECT_EQ(c.dims[16], 11.0f);
    EXPECT_EQ(c.dims[104], 45.0f);
    EXPECT_EQ(c.model.LatticeScalars.CraneModelVariant, 332);
    EXPECT_EQ(c.model.LatticeScalars.CraneModelSubVariant, 226);
    // Y of exactly 1 does not move the counterweight.
    c.lift.CounterweightRadiusY = 1;
    ASSERT_TRUE(BuildModel127(c.ctx));
    EXPECT_NEAR(c.model.LatticeScalars.CounterweightRadius * c.ctx.DrawingScale, 45.0, 1e-3);
}

TEST(Model127Setup, HookCapIsCutToWholeFeet) {
    // The cut applies only to a hook above its cap: 130 becomes 120, but 120.6 at a cap of 120.6
    // keeps its fraction. Truncation goes toward zero, so a cap of -3.7 gives -3 and not -4.
    const struct {
        float cap, height, want;
    } cases[] = {{120.6f, 130, 120}, {120.6f, 120.6f, 120.6f}, {120.6f, 90, 90}, {-3.7f, 10, -3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.cap << "/" << k.height);
        float h = k.height;
        HoldHookHeightToCap(k.cap, h);
        EXPECT_EQ(h, k.want);
    }
    // The cap lies five hook units below the top: 5 x 52 drawing units at 1/52 is 5 ft, and 130 -
    // 5 = 125.
    EXPECT_FLOAT_EQ(HookHeightCap(130.0f, 52.0f, 1.0 / 52.0), 125.0f);
}

// A crane that cannot be posed reports the value and leaves no half-built
// model: nothing of it is measured or drawn.
TEST(Model127Setup, RefusesBadInputWithoutWritingAnything) {
    struct Case {
        const char* name;
        void (*spoil)(Crane127&);
        const char* message;
    };
    const Case cases[] = {
        {"zero scale", [](Crane127& c) { c.ctx.DrawingScale = 0.0; }, "drawing scale"},
        {"NaN scale", [](Crane127& c) { c.ctx.DrawingScale = std::nan(""); }, "drawing scale"},
        {"60 entries",
         [](Crane127& c) {
             // Element 0 holds the entry count, so a list of 60 entries has 61 elements.
             // Shortening the vector without changing the count is a separate case, refused by the
             // "count says" message.
             c.dims.resize(61);
             c.dims[0] = 60;
         },
         "ends at entry 60"},
        {"126 entries",
         [](Crane127& c) {
             c.dims.resize(127);
             c.dims[0] = 126;
         },
         "1 to 129"},
        {"count above the entries", [](Crane127& c) { c.dims.resize(151); }, "count says 189"},
        {"extended layout cut short",
         [](Crane127& c) {
             c.dims.resize(171);
             c.dims[0] = 175;
         },
         "count says 175"},
        {"NaN entry", [](Crane127& c) { c.dims[120] = std::nanf(""); }, "entry 120"},
        {"variant out of range", [](Crane127& c) { c.dims[68] = 40000; }, "entry 68"},
        {"sub-variant out of range", [](Crane127& c) { c.dims[128] = -1e6f; }, "entry 128"},
        {"NaN tower", [](Crane127& c) { c.lift.TowerLength = std::nanf(""); }, "tower length"},
        {"infinite W", [](Crane127& c) { c.lift.CounterweightRadiusW = INFINITY; }, "radius W"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crane127 c;
        // A good pose comes first so that there are real points, a load radius and a hook height
        // to lose. Zeroed tables could not show whether the refused run had touched them.
        ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
        const LatticeCranePoints before = c.pts();
        const float radius = c.pose.LoadRadius, hook = c.lift.HookHeight;
        k.spoil(c);
        // The new angle would move the boom if the run went ahead, so unchanged points and radius
        // prove it stopped before writing. The angle itself must stay 89, not held to any limit.
        c.pose.BoomAngle = 89;
        const Status s = ComputeCraneGeometry(c.ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find(k.message), std::string::npos)
            << s.error().description;
        EXPECT_NE(s.error().description.find("type 127"), std::string::npos);
        EXPECT_FALSE(c.model.GeometryValid);
        EXPECT_EQ(0, std::memcmp(&before, &c.pts(), sizeof before));
        EXPECT_EQ(c.pose.LoadRadius, radius);
        EXPECT_EQ(c.lift.HookHeight, hook);
        EXPECT_EQ(c.pose.BoomAngle, 89.0f);
    }
}

} // namespace
} // namespace veltrano
