// What the type-140 drawer sends to a recording target: the view each pose
// dispatches to, the painter's order of both elevations and the wagon's wheel
// pairs by the folded heading, and the parts each variant and sub-variant
// draws. What it draws as every truck crane of its kind does is in
// test_truck_lattice_drawers.cpp.
#include "models/lattice140/model140.h"

#include "cad/cad_document.h"
#include "collision/swing/carrier_parts.h"
#include "collision/swing/tele_carrier.h"
#include "geometry/angles.h"
#include "geometry/view_state.h"
#include "parts/crane_base.h"
#include "parts/lattice_parts.h"
#include "parts/part_pen.h"
#include "parts/swing_drawers.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include "models/recorded_lines.h"
#include "models/truck_lattice_rows.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace veltrano {
namespace {

constexpr Rgb kCrane = test::kTruckCrane;
constexpr Rgb kWheel = test::kTruckWheel;

using Crane140 = test::DrawnCrane140;

struct Draw140 : test::TruckLatticeDraw {
    Draw140() : TruckLatticeDraw(test::Row140()) {}
    int Hitches() const { return HangerRopes(); }
};

// The heading folded into -180..180 picks the elevation order: above 0 the
// wagon first and the boom last, 0 and below (-180 too) the boom first and
// the wagon last. Every view mode but 1 is the plan.
TEST_F(Draw140, TheFoldedHeadingPicksTheElevationOrderAndOtherViewsThePlan) {
    struct Case {
        float carrier, swing;
        bool rearFirst;
    };
    const Case cases[] = {{0, 0, false},     {0, 360, false},   {0, 180, true},
                          {0, -180, false},  {90, 450, true},   {-100, -100, true},
                          {-30, -60, false}, {45, 44.5f, true}, {200, 340, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        ASSERT_GE(TrayFace(), 0);
        ASSERT_GE(BoomChord(), 0);
        EXPECT_EQ(TrayFace() < BoomChord(), k.rearFirst);
        // One order only: the tray's face and the hitch line once.
        int faces = 0;
        for (const RecordedPrimitive& p : target.primitives)
            faces += p.kind == PrimitiveKind::Box && p.filled && p.colour == kCrane &&
                     std::fabs(p.xs[0] - q().CounterweightBoxPage[0].x) < 0.01 &&
                     std::fabs(p.ys[0] - q().CounterweightBoxPage[0].y) < 0.01 &&
                     std::fabs(p.xs[1] - q().CounterweightBoxPage[1].x) < 0.01;
        EXPECT_EQ(faces, 1);
        EXPECT_EQ(Hitches(), 1);
    }
    for (std::int16_t mode : {std::int16_t{0}, std::int16_t{2}, std::int16_t{3}}) {
        SCOPED_TRACE(mode);
        Pose(mode, 0, 180);
        Draw();
        int boxes = 0, fills = 0;
        for (const RecordedPrimitive& p : target.primitives) {
            boxes += p.kind == PrimitiveKind::Box && p.colour == kCrane;
            fills += p.kind == PrimitiveKind::FillPolygon && p.colour == kCrane;
        }
        EXPECT_EQ(boxes, 0);
        EXPECT_GT(fills, 0);
    }
}

// The wagon's wheel pairs: the plus-z wheel first when the folded heading is
// beyond 90 degrees, the minus-z wheel first at 90 exactly and below; the rear
// pair leads in the rear-first order, the front pair in the boom-first order.
TEST_F(Draw140, FoldedHeadingOf90IsNotBeyond90ForTheWheelPairs) {
    struct Case {
        float carrier, swing;
        bool far;
    };
    for (const Case& k : {Case{0, 90, false}, Case{0, 135, true}, Case{30, 15, false},
                          Case{0, -90, false}, Case{0, -45, false}, Case{0, -135, true}}) {
        SCOPED_TRACE(::testing::Message() << k.carrier << " + " << k.swing);
        Pose(kElevationView, k.carrier, k.swing);
        Draw();
        const bool rearFirst = WrapAngle180(k.carrier + k.swing) > 0;
        const auto& w = q().CounterweightCarrierPage; // rear -z, rear +z, front +z, front -z
        const int rear1 = k.far ? 1 : 0, rear2 = k.far ? 0 : 1;
        const int front1 = k.far ? 2 : 3, front2 = k.far ? 3 : 2;
        const std::vector<int> order = rearFirst ? std::vector<int>{rear1, rear2, front1, front2}
                                                 : std::vector<int>{front1, front2, rear1, rear2};
        const auto drawn = WheelDraws();
        ASSERT_EQ(drawn.size(), 4u);
        // At a heading of 90 the rear and front wheel of a side stand at
        // one page x, the two wheels of a pair at two: the pairs' order shows.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(drawn[i].second, w[static_cast<std::size_t>(order[i])].x, 0.01) << i;
        EXPECT_GT(TrayFace(), drawn[1].first);
        EXPECT_LT(TrayFace(), drawn[2].first);
    }
}

// Sub-variants: 225 hangs the wagon on straps (no wheel, no top box, the fan
// of straps), 226 stands it on wheels with the tray hangers, 400 and any other
// value on wheels without them. The hangers come twice in the rear-first
// order, once in the boom-first order and in plan.
TEST_F(Draw140, SubVariantsChooseStrapsOrWheelsAndTheTrayHangers) {
    struct Case {
        std::int16_t sub;
        bool wheels, straps, hangers;
    };
    for (const Case& k : {Case{225, false, true, true}, Case{226, true, false, true},
                          Case{400, true, false, false}, Case{0, true, false, false}}) {
        Crane140 other(k.sub);
        c.dims = other.dims;
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {150.0f, -30.0f}) {
                SCOPED_TRACE(::testing::Message() << k.sub << " view " << mode << " " << swing);
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                if (mode == kElevationView)
                    EXPECT_EQ(WheelDraws().size(), k.wheels ? 4u : 0u);
                else
                    EXPECT_EQ(Count(PrimitiveKind::FillPolygon, kWheel), k.wheels ? 4 : 0);
                EXPECT_EQ(LineIndex(p.CounterweightHangersPage[1], p.CounterweightCarrierPage[0],
                                    kBlack) >= 0,
                          k.straps);
                const int hangers = LineCount(p.BackstayPage[8], p.CounterweightBoxPage[3], kCrane);
                const int twice = mode == kElevationView && swing > 0 ? 2 : 1;
                EXPECT_EQ(hangers, k.hangers ? twice : 0);
            }
        }
    }
}

// Entry 113 of 0: no wagon in any view, neither wheels nor boxes nor its
// ropes; the rest is drawn.
TEST_F(Draw140, NoWagonEntryDrawsNoWagonInAnyView) {
    c.dims[113] = 0;
    for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << mode << " " << swing);
            Pose(mode, 0, swing);
            Draw();
            EXPECT_EQ(Hitches(), 0);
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

// Model variants: only 332 draws the line from the boom's link point to the
// upper works; 332 and 333 join the inner link points and tie them to the rear
// link points, any other value runs the boom link points to the rear ones.
TEST_F(Draw140, ModelVariantsSwitchTheLinkLines) {
    struct Case {
        float variant;
        bool inner, boomToUpper;
    };
    for (const Case& k : {Case{331, false, false}, Case{332, true, true}, Case{333, true, false}}) {
        for (std::int16_t mode : {kElevationView, std::int16_t{2}}) {
            for (float swing : {180.0f, 0.0f}) {
                SCOPED_TRACE(::testing::Message() << k.variant << " view " << mode << " " << swing);
                c.dims[68] = k.variant;
                Pose(mode, 0, swing);
                Draw();
                const auto& p = q();
                EXPECT_EQ(LineIndex(p.BoomHoistBlockLeftPage, p.BoomHoistBlockRightPage, kCrane) >=
                              0,
                          k.inner);
                EXPECT_EQ(LineIndex(p.BoomHoistBlockLeftPage, p.BoomHoistAnchorLeftPage, kBlack) >=
                              0,
                          k.inner);
                EXPECT_EQ(LineIndex(p.MastTopLeftPage, p.BoomHoistAnchorLeftPage, kCrane) >= 0,
                          !k.inner);
                EXPECT_EQ(
                    LineIndex(TablePoint(p.BoomPage, BoomHoistBlockCentre), Slot(5), kBlack) >= 0,
                    k.boomToUpper);
            }
        }
    }
}

// Without backstays (entry 119 of 0) no backstay member is drawn and the boom
// hangs from the mast head; with them it hangs from the backstay head.
TEST_F(Draw140, WithoutBackstaysTheBoomHangsFromTheMastHead) {
    for (float stay : {0.0f, 1.0f}) {
        if (stay > 0)
            c.dims[119] = Crane140().dims[119];
        else
            c.dims[119] = 0;
        for (float swing : {180.0f, 0.0f}) {
            SCOPED_TRACE(::testing::Message() << stay << " " << swing);
            Pose(kElevationView, 0, swing);
            Draw();
            const auto& p = q();
            const bool fitted = stay > 0;
            EXPECT_EQ(LineIndex(p.BackstayPage[0], p.BackstayPage[1], kCrane) >= 0, fitted);
            EXPECT_EQ(LineIndex(p.RearFramePinPage[0], p.BackstayPage[0], kBlack) >= 0, fitted);
            EXPECT_EQ(LineIndex(p.BoomHoistBlockLeftPage, p.RearFramePinPage[0], kBlack) >= 0,
                      !fitted);
            EXPECT_GE(LineIndex(p.BoomHeadTopLeftPage, p.RearFramePinPage[0], kBlack), 0);
        }
    }
}

// The jib's ropes and strut and the head line of the boom-first order: with a
// fixed jib the main head's line at its sheave's width, without one the hoist
// head's line at the tip sheave's width; a luffing-jib length left set (not
// this type's) changes no recorded call.
TEST_F(Draw140, HeadLinesAndJibRiggingFollowTheFixedJibAlone) {
    struct Case {
        float jib, luffing;
    };
    for (float swing : {0.0f, -30.0f}) {
        std::vector<RecordedPrimitive> plain;
        for (const Case& k : {Case{0, 0}, Case{0, 80}, Case{40, 0}}) {
            SCOPED_TRACE(::testing::Message() << k.jib << " luffing " << k.luffing << " " << swing);
            c.lift.FixedJibLength = k.jib;
            c.lift.FixedJibOffset = k.jib > 0 ? 5 : 0;
            c.lift.LuffingJibLength = k.luffing;
            Pose(kElevationView, 0, swing);
            Draw();
            const auto& p = q();
            const auto& s = c.model.Sheaves;
            const bool jib = k.jib != 0;
            EXPECT_EQ(LineIndex(p.JibTipLeftPage, p.JibStrutTopLeftPage, kBlack) >= 0, jib);
            EXPECT_EQ(LineIndex(p.JibFootLeftPage, p.JibStrutTopLeftPage, kCrane) >= 0, jib);
            const auto& pair = jib ? s.BoomHeadSheavePoints : s.HeadSheavePoints;
            const float radius =
                jib ? c.model.BoomHeadSheaves.Radius2 : c.model.HoistHeadSheaves.Radius2;
            const int line = LineIndex(pair.Page[0], pair.Page[1], kCrane);
            ASSERT_GE(line, 0);
            EXPECT_FLOAT_EQ(target.primitives[static_cast<std::size_t>(line)].width,
                            AtLeastOne(static_cast<float>(radius / c.ctx.DrawingScale * 1.5)));
            if (k.luffing == 0 && !jib) plain = target.primitives;
            if (k.luffing == 0) continue;
            ASSERT_EQ(target.primitives.size(), plain.size());
            for (std::size_t i = 0; i < plain.size(); ++i) {
                EXPECT_EQ(target.primitives[i].xs, plain[i].xs) << i;
                EXPECT_EQ(target.primitives[i].ys, plain[i].ys) << i;
                EXPECT_EQ(target.primitives[i].width, plain[i].width) << i;
            }
        }
    }
}

} // namespace
} // namespace veltrano
