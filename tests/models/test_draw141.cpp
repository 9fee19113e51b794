// What the type-141 drawer sends to a recording target: the elevation order
// and the superlift's wheel pairs and edges each heading selects, the same
// parts in both orders, the parts each model and detail variant draws and the
// sheave links of both orders. What it draws as every truck crane of its kind
// does is in test_truck_lattice_drawers.cpp.
#include "models/lattice141/model141.h"

#include "cad/cad_document.h"
#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/carrier_quad.h"
#include "parts/crane_base.h"
#include "parts/discs.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include "models/recorded_lines.h"
#include "models/truck_lattice_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace veltrano {
namespace {

constexpr Rgb kCrane = test::kTruckCrane;
constexpr Rgb kWheel = test::kTruckWheel;

using Crane141 = test::DrawnCrane141;

struct Draw141 : test::TruckLatticeDraw {
    Draw141() : TruckLatticeDraw(test::Row141()) {}
    int Beams() const { return HangerRopes(); }
    const PointGroup<2>& BoomSheaves() const { return c.model.Sheaves.BoomHeadSheavePoints; }
    const PointGroup<2>& HookSheaves() const { return c.model.Sheaves.HeadSheavePoints; }
};

// The heading folded into -180..180 picks the elevation order: above 0 the
// superlift first and the boom last, 0 and below the boom head first and the
// superlift last; the folded heading (as returned, above 360 only brought
// down) picks the wheel pairs' order: the +z wheel first beyond 90. Each
// order draws once.
TEST_F(Draw141, TheHeadingPicksTheOrderAndTheFoldedHeadingTheWheelPairs) {
    struct Case {
        float carrier, swing;
        bool superliftFirst, far;
    };
    const Case cases[] = {{0, 0, false, false},    {0, 90, true, false},   {0, -90, false, false},
                          {0, 180, true, true},    {0, -180, false, true}, {0, 360, false, false},
                          {0, 540, true, true},    {0, -600, true, true},  {60, 30, true, false},
                          {-30, -120, false, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        ASSERT_GE(TrayFace(), 0);
        ASSERT_GE(BoomChord(), 0);
        EXPECT_EQ(TrayFace() < BoomChord(), k.superliftFirst);
        EXPECT_EQ(Beams(), 1);
        const auto& w = q().CounterweightCarrierPage; // rear -z, rear +z, front +z, front -z
        const int rear1 = k.far ? 1 : 0, rear2 = k.far ? 0 : 1;
        const int front1 = k.far ? 2 : 3, front2 = k.far ? 3 : 2;
        const std::vector<int> order = k.superliftFirst
                                           ? std::vector<int>{rear1, rear2, front1, front2}
                                           : std::vector<int>{front1, front2, rear1, rear2};
        const auto drawn = WheelDraws();
        ASSERT_EQ(drawn.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(drawn[i].second, w[static_cast<std::size_t>(order[i])].x, 0.01) << i;
        // The tray's faces come between the two pairs in the first order and
        // after the first pair in the second.
        EXPECT_GT(TrayFace(), drawn[1].first);
        EXPECT_EQ(TrayFace() < drawn[2].first, true);
    }
}

// Both orders draw the same parts: the same faces, ropes, wheels and
// carrier; only the boom head's light members differ (six in the first
// order, four in the second).
TEST_F(Draw141, BothOrdersDrawTheSameParts) {
    for (std::int16_t detail : {std::int16_t{225}, std::int16_t{226}, std::int16_t{0}}) {
        Use(detail);
        std::map<std::pair<int, Rgb>, int> counts[2];
        int i = 0;
        // Both headings fold to 170: the same edge sets.
        for (float swing : {170.0f, -170.0f}) {
            Pose(kElevationView, 0, swing);
            Draw();
            for (const RecordedPrimitive& p : target.primitives)
                ++counts[i][{static_cast<int>(p.kind), p.colour}];
            ++i;
        }
        SCOPED_TRACE(detail);
        for (const auto& [key, n] : counts[0]) {
            const bool headMembers =
                key.first == static_cast<int>(PrimitiveKind::Line) && key.second == kCrane;
            EXPECT_EQ(n - counts[1][key], headMembers ? 2 : 0)
                << "kind " << key.first << " colour " << key.second;
        }
        EXPECT_EQ(counts[0].size(), counts[1].size());
    }
}

// Detail variants: 225 hangs the tray on slings (no wheel, no weight, the
// sling frame), 226 stands it on wheels with the ties from the back frame's
// feet, any other value on wheels without ties; in both orders and in plan.
TEST_F(Draw141, DetailVariantsChooseSlingsOrWheelsAndTheTies) {
    struct Case {
        std::int16_t detail;
        bool wheels, slings, ties;
    };
    for (const Case& k : {Case{225, false, true, true}, Case{226, true, false, true},
                          Case{400, true, false, false}, Case{0, true, false, false}}) {
        Use(k.detail);
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {150.0f, -30.0f}) {
                SCOPED_TRACE(::testing::Message() << k.detail << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                if (mode == kElevationView)
                    EXPECT_EQ(WheelDraws().size(), k.wheels ? 4u : 0u);
                else
                    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kWheel), k.wheels ? 4 : 0);
                EXPECT_EQ(Has(p.CounterweightHangersPage[1], p.CounterweightCarrierPage[0], kBlack),
                          k.slings);
                EXPECT_EQ(Has(p.CounterweightCarrierPage[3], p.CounterweightCarrierPage[0], kBlack),
                          k.slings);
                EXPECT_EQ(Has(p.CounterweightHangersPage[1], p.CounterweightTopBoxPage[3], kBlack),
                          !k.slings);
                EXPECT_EQ(LineCount(p.BackstayPage[8], p.CounterweightBoxPage[3], kCrane),
                          k.ties ? 1 : 0);
                EXPECT_EQ(Beams(), 1);
            }
        }
    }
}

// Entry 113 of 0: no superlift in any view, neither wheels nor faces nor its
// pendants, beam or ties; the rest is drawn.
TEST_F(Draw141, NoSuperliftEntryDrawsNoSuperliftInAnyView) {
    c.dims[113] = 0;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            EXPECT_EQ(Beams(), 0);
            EXPECT_EQ(LineIndex(q().RearFramePinPage[0], q().CounterweightHangersPage[0]), -1);
            EXPECT_EQ(Count(PrimitiveKind::Box, kWheel) + Count(PrimitiveKind::FillPolygon, kWheel),
                      0);
            EXPECT_EQ(TrayFace(), -1);
            EXPECT_GE(BoomChord(), 0);
        }
    }
    RecordingTarget cad(TargetKind::Cad);
    Draw(cad);
    for (const CadBlock& b : cad.cadDocument().blocks())
        for (const CadEntity& e : b.entities)
            EXPECT_FALSE(e.kind == CadEntityKind::Cylinder && e.colour == kWheel) << "no wheel";
}

// Model variants: 332 ties the boom's tie centre to the rear tie, joins the
// boom tie points with a bar and hangs the boom head from them; 333 ties the
// boom tie points to the rear ties and closes the A-frame with their bar;
// 331 and any other value tie the A-frame heads to the rear ties and to the
// mast head.
TEST_F(Draw141, ModelVariantsSwitchTheTiesAndTheAFrame) {
    struct Case {
        float variant;
        bool bar, centreTie, boomHeadFromTies;
    };
    for (const Case& k : {Case{331, false, false, false}, Case{332, true, true, true},
                          Case{333, true, false, false}, Case{0, false, false, false}}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << k.variant << " view " << mode << " " << swing);
                c.dims[68] = k.variant;
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                EXPECT_EQ(Has(p.BoomHoistBlockLeftPage, p.BoomHoistBlockRightPage, kCrane), k.bar);
                EXPECT_EQ(Has(p.BoomHoistBlockLeftPage, p.BoomHoistAnchorLeftPage, kBlack), k.bar);
                EXPECT_EQ(Has(p.MastTopLeftPage, p.BoomHoistAnchorLeftPage, kCrane), !k.bar);
                EXPECT_EQ(Has(TablePoint(p.BoomPage, BoomHoistBlockCentre),
                              Slot(BoomHoistAnchorCentre), kBlack),
                          k.centreTie);
                EXPECT_EQ(Has(p.BoomHoistBlockLeftPage, p.BoomHeadTopLeftPage, kBlack),
                          k.boomHeadFromTies);
                EXPECT_EQ(Has(p.MastTopLeftPage, p.RearFramePinPage[0], kBlack),
                          !k.boomHeadFromTies);
            }
        }
    }
}

// Without the frame behind the mast (entry 119 of 0) none of its members
// and no pendant from the mast head to it are drawn; the boom still hangs
// from the mast head.
TEST_F(Draw141, WithoutTheBackFrameNoneOfItIsDrawn) {
    const float fitted = c.dims[119];
    for (float entry : {0.0f, fitted}) {
        c.dims[119] = entry;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << entry << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                const bool has = entry > 0;
                EXPECT_EQ(Has(p.BackstayPage[0], p.BackstayPage[1], kCrane), has);
                EXPECT_EQ(Has(p.BackstayPage[2], p.BackstayPage[6], kCrane), has);
                // No pendant to the back frame in plan.
                EXPECT_EQ(Has(p.RearFramePinPage[0], p.BackstayPage[0], kBlack),
                          has && mode == kElevationView);
                EXPECT_TRUE(Has(p.BoomHeadTopLeftPage, p.RearFramePinPage[0], kBlack));
            }
        }
    }
}

// The jibs: the fixed jib's strut and stays only with a fixed jib; the main
// boom alone draws neither the luffing jib's strut nor its pendants. Both
// orders draw the sheave links: the boom head's with a jib, the hook's
// sheaves at the jib head with a jib and at the boom head without one, each
// as wide as its second sheave.
TEST_F(Draw141, JibRiggingAndTheSheaveLinksInBothOrders) {
    struct Case {
        const char* name;
        float luffing, fixed;
    };
    for (const Case& k : {Case{"luffing jib", 120, 0}, Case{"fixed jib on it", 120, 40},
                          Case{"main boom only", 0, 0}}) {
        c.lift.LuffingJibLength = k.luffing;
        c.lift.FixedJibLength = k.fixed;
        c.lift.FixedJibOffset = k.fixed > 0 ? 10 : 0;
        for (float swing : {150.0f, -30.0f}) {
            SCOPED_TRACE(::testing::Message() << k.name << " " << swing);
            Pose(kElevationView, 0, swing);
            Draw();
            const auto& p = q();
            const bool fixed = k.fixed != 0, luffing = k.luffing != 0;
            EXPECT_EQ(Has(p.JibTipLeftPage, p.JibStrutTopLeftPage, kCrane), fixed);
            EXPECT_EQ(Has(p.LuffingHeadJibTipPinLeftPage, p.JibStrutTopLeftPage, kBlack), fixed);
            EXPECT_EQ(Has(p.LuffingJibFootTopPage[0], p.LuffingJibFootPage[0], kCrane), luffing);
            EXPECT_EQ(Has(p.JibTipLeftTopPage, p.LuffingJibFootTopPage[0], kBlack), luffing);
            EXPECT_TRUE(Has(p.BoomHeadTopLeftPage, p.RearFramePinPage[0], kBlack));
            auto width = [&](const PointGroup<2>& pair, float radius) {
                const int i = LineIndex(pair.Page[0], pair.Page[1], kCrane);
                EXPECT_GE(i, 0);
                if (i < 0) return;
                EXPECT_FLOAT_EQ(target.primitives[static_cast<std::size_t>(i)].width,
                                AtLeastOne(static_cast<float>(radius / c.ctx.DrawingScale * 1.5)));
            };
            if (luffing) {
                width(BoomSheaves(), c.model.BoomHeadSheaves.Radius2);
                width(HookSheaves(), c.model.HoistHeadSheaves.Radius2);
            } else {
                // One link, at the boom head's sheaves: the hook hangs there.
                EXPECT_EQ(LineCount(BoomSheaves().Page[0], BoomSheaves().Page[1], kCrane), 1);
                width(BoomSheaves(), c.model.BoomHeadSheaves.Radius2);
            }
        }
    }
}

} // namespace
} // namespace veltrano
