// Depth orders of the swung cranes: the telescopic upper works by heading,
// both carrier sequences by carrier angle and where the frame part lies, the
// CAD orders, a failing part that leaves the others drawn, the frame part's
// place on the carrier, the axle-line depth, and the wheel rows of the
// sample type-221 carrier with their outriggers put in.
#include "collision/swing/carrier_order.h"
#include "collision/swing/tele_carrier.h"
#include "collision/swing/wheel_rows.h"
#include "geometry/view_state.h"
#include "models/crane221_fixture.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace veltrano {
namespace {

using Trace = std::vector<std::string>;

std::string Join(const Trace& t) {
    std::string s;
    for (const auto& x : t)
        s += (s.empty() ? "" : " ") + x;
    return s;
}

TEST(SwingOrder, TeleSuperstructureByHeading) {
    struct Case {
        float swing, carrier;
        bool cad;
        const char* want;
    };
    const char* first = "LJSBXCDU";
    const char* second = "BSUDCXLJ";
    const Case cases[] = {{-180, 0, false, first}, {-170, 0, false, first}, {-90, 0, false, first},
                          {0, 0, false, first},    {30, 0, false, second},  {90, 0, false, second},
                          {90, 90, false, second}, {170, 20, false, first}, {190, 0, false, first},
                          {180, 0, false, second}, {90, 0, true, first},    {30, 0, true, first}};
    for (const Case& c : cases)
        EXPECT_EQ(TeleUpperWorksOrder(c.cad, c.swing, c.carrier), c.want)
            << c.swing << " + " << c.carrier << (c.cad ? " cad" : "");
}

CarrierParts TraceCarrier(Trace& t) {
    auto part = [&t](const char* name) -> SwingPart {
        return [&t, name]() -> Status {
            t.push_back(name);
            return {};
        };
    };
    CarrierParts p;
    p.FrameWhole = part("frame");
    p.FrameFirstFace = part("frame1");
    p.FrameSecondFace = part("frame2");
    p.FrameOutline = part("outline");
    p.FarWheelRow = part("far");
    p.NearWheelRow = part("near");
    p.DeckBox = part("deck");
    p.BodyBox = part("body");
    p.UpperWorks = part("upper");
    p.CarrierWheel = part("wheel");
    p.RotatedPart = part("rotated");
    p.BodyFace = [&t](int n) -> Status {
        t.push_back("face" + std::to_string(n));
        return {};
    };
    return p;
}

TEST(SwingOrder, CarrierSequencesByAngleAndFramePlace) {
    // M = 0; F < M is a frame part toward -x, F >= M toward +x.
    auto L = [](float F, float K, bool in, bool neg, bool pos) {
        CarrierLayout l;
        l.M = 0;
        l.F = F;
        l.K = K;
        l.Inside = in;
        l.NegSide = neg;
        l.PosSide = pos;
        return l;
    };
    struct Case {
        float angle;
        CarrierLayout layout;
        const char* want;
    };
    const Case cases[] = {
        // Frame part toward -x, flush with the negative side.
        {0, L(-5, -1, true, true, false), "frame far deck upper body frame1 near wheel rotated"},
        {-90, L(-5, -1, true, true, false), "frame far deck upper body near wheel rotated"},
        {270, L(-5, -1, true, true, false), "frame far deck upper body near wheel rotated"},
        {190, L(-5, -1, true, false, true), "frame far deck upper body frame2 near wheel rotated"},
        // Toward +x and outside the body, reaching the positive side only.
        {0, L(5, 1, false, false, true),
         "far upper deck body near frame face2 near outline wheel rotated"},
        {190, L(5, 1, false, true, false),
         "far upper deck body near frame face3 near outline wheel rotated"},
        {190, L(5, 1, true, false, true),
         "far upper deck frame body near frame2 near wheel rotated"},
        {0, L(5, 1, true, true, false), "far upper deck frame body near frame1 near wheel rotated"},
        // K = M: upper works before the deck box.
        {0, L(-5, 0, false, false, false), "frame far upper deck body near wheel rotated"},
        // A > 0.
        {90, L(5, 1, false, true, true), "frame far wheel deck upper body near rotated"},
        {91, L(5, 1, false, false, true), "frame far wheel deck upper body frame2 near rotated"},
        {45, L(-5, -1, false, false, true),
         "far wheel upper deck body near frame face2 near outline rotated"},
        {45, L(0, 0, true, true, false),
         "far wheel upper deck frame body frame1 near frame1 near rotated"},
        {120, L(-5, 1, false, true, false),
         "far wheel deck upper body near frame face3 near outline rotated"},
        // A frame part of no length or taller than the body: no faces redrawn.
        {0, L(5, 1, false, false, false), "far upper deck body near frame wheel rotated"},
    };
    for (const Case& c : cases) {
        Trace t;
        EXPECT_TRUE(DrawCarrierInDepthOrder(CarrierFamily::Telescopic, false, c.angle, c.layout,
                                            TraceCarrier(t))
                        .ok());
        EXPECT_EQ(Join(t), c.want) << c.angle << " F " << c.layout.F;
    }
}

TEST(SwingOrder, CadOrdersDrawEachPartOnce) {
    Trace tele, lattice;
    const CarrierLayout l;
    EXPECT_TRUE(
        DrawCarrierInDepthOrder(CarrierFamily::Telescopic, true, 37, l, TraceCarrier(tele)).ok());
    EXPECT_TRUE(
        DrawCarrierInDepthOrder(CarrierFamily::Lattice, true, -120, l, TraceCarrier(lattice)).ok());
    EXPECT_EQ(Join(tele), "frame far near wheel deck upper body rotated");
    EXPECT_EQ(Join(lattice), "frame far near deck body upper wheel rotated");
}

TEST(SwingOrder, LayoutOfTheFramePart) {
    // Body from x 20 (positive end, bottom 2, side -4) to x -20 (top 8, side +4).
    const std::array<Point4, 2> body{Point4{20, 2, -4, 1}, Point4{-20, 8, 4, 1}};
    const std::array<Point4, 2> deck{Point4{-2, 8, -1, 1}, Point4{-10, 10, -3, 1}};
    std::array<Point4, 12> frame{};
    auto place = [&](float x3, float x4, float y, float zFirst, float zSecond) {
        frame[2] = {x3, y, zSecond, 1};
        frame[3] = {x4, y, zSecond, 1};
        frame[8] = {x4, 2, zFirst, 1};
        frame[10] = {x4, y, zFirst, 1};
    };
    std::array<Point4, 4> profile{Point4{0, 0, 0, 1}, Point4{1, 0, 0, 1}, Point4{0, 0, 0, 1},
                                  Point4{1, 0, 0, 1}};
    place(-5, -15, 6, -4, 4);
    CarrierLayout l = LayoutCarrier(body, deck, frame, profile, 1.0);
    EXPECT_FLOAT_EQ(l.M, 0);
    EXPECT_FLOAT_EQ(l.K, -6);
    EXPECT_FLOAT_EQ(l.F, -15);
    EXPECT_TRUE(l.Inside && l.NegSide && l.PosSide);
    // 0.4 ft inside either side still reaches it; 0.6 ft does not.
    place(-5, -15, 6, -3.6f, 3.6f);
    l = LayoutCarrier(body, deck, frame, profile, 1.0);
    EXPECT_TRUE(l.NegSide && l.PosSide);
    place(-5, -15, 6, -3.4f, 3.4f);
    l = LayoutCarrier(body, deck, frame, profile, 1.0);
    EXPECT_FALSE(l.NegSide || l.PosSide);
    // Taller than the body: no side counts.
    place(-5, -15, 9, -4, 4);
    l = LayoutCarrier(body, deck, frame, profile, 1.0);
    EXPECT_FALSE(l.NegSide || l.PosSide);
    // Beyond the body's end: not inside.
    place(-25, -30, 6, -4, 4);
    EXPECT_FALSE(LayoutCarrier(body, deck, frame, profile, 1.0).Inside);
    // No length, or not a number: nothing counts.
    place(-5, -15, 6, -4, 4);
    const std::array<Point4, 4> flat{Point4{1, 0, 0, 1}, Point4{1, 0, 0, 1}, Point4{1, 0, 0, 1},
                                     Point4{1, 0, 0, 1}};
    l = LayoutCarrier(body, deck, frame, flat, 1.0);
    EXPECT_FALSE(l.Inside || l.NegSide || l.PosSide);
    frame[3].x = std::nanf("");
    l = LayoutCarrier(body, deck, frame, profile, 1.0);
    EXPECT_FALSE(l.Inside || l.NegSide || l.PosSide);
}

TEST(SwingOrder, IntersectCarrierLineStaysFinite) {
    const Point4 centre{10, 0, 5, 1};
    // Carrier angle 0: the axle line runs along page z and meets the edge at its z.
    EXPECT_NEAR(IntersectCarrierLine(20, 7, -20, 7, centre, 0), 7.0f, 1e-5);
    // A divisor near -0.00001 no longer makes an endless depth.
    const float z = IntersectCarrierLine(20, 7, 20 - 1e-5f, 7.5f, centre, 0);
    EXPECT_TRUE(std::isfinite(z));
    // Parallel lines: the edge's own z.
    EXPECT_EQ(IntersectCarrierLine(10, 3, 10, 9, centre, 0), 3.0f);
    EXPECT_EQ(IntersectCarrierLine(4, 3, 4, 3, centre, 30), 3.0f);
}

TEST(SwingOrder, AFailingPartLeavesTheOthersDrawnAndIsReportedOnce) {
    Trace t;
    CarrierParts p = TraceCarrier(t);
    p.DeckBox = [&t]() -> Status {
        t.push_back("deck");
        return AppError{errnum::InvalidCall, "deck failed"};
    };
    p.BodyBox = [&t]() -> Status {
        t.push_back("body");
        return AppError{errnum::InvalidCall, "body failed"};
    };
    CarrierLayout l;
    l.F = -1;
    const Status st = DrawCarrierInDepthOrder(CarrierFamily::Telescopic, false, 0, l, p);
    EXPECT_EQ(Join(t), "frame far upper deck body near wheel rotated");
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error().description, "deck failed");
}

// ---- the wheel rows of the sample type-221 carrier

struct RowTrace {
    std::vector<int> drawn;
    RowTrace() { wheelRowTrace() = &drawn; }
    ~RowTrace() { wheelRowTrace() = nullptr; }
};

std::vector<int> Wheels(const std::vector<int>& t) {
    std::vector<int> w;
    for (int n : t)
        if (n > 0 && std::find(w.begin(), w.end(), n) == w.end()) w.push_back(n);
    return w;
}

TEST(SwingOrder, WheelRowsByCarrierAngleWithTheirOutriggersPutIn) {
    struct Case {
        float angle;
        int farFirst, farLast, nearFirst, nearLast;
        int farOutriggers[2], nearOutriggers[2];
    };
    const Case cases[] = {{0, 1, 9, 10, 18, {2, 4}, {1, 3}},
                          {90, 9, 1, 18, 10, {2, 4}, {1, 3}},
                          {-90, 1, 9, 10, 18, {2, 4}, {1, 3}},
                          {91, 18, 10, 9, 1, {1, 3}, {2, 4}}};
    for (const Case& k : cases) {
        test::Crane221 crane;
        crane.pose.CarrierAngle = k.angle;
        crane.ctx.ViewMode = kElevationView;
        ASSERT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
        RecordingTarget target;
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        for (bool far : {true, false}) {
            RowTrace trace;
            const Status st = far ? DrawWheelRowOne(crane.ctx, target, false, w)
                                  : DrawWheelRowTwo(crane.ctx, target, false, w);
            EXPECT_TRUE(st.ok()) << k.angle;
            const std::vector<int> wheels = Wheels(trace.drawn);
            ASSERT_EQ(wheels.size(), 9u) << k.angle;
            EXPECT_EQ(wheels.front(), far ? k.farFirst : k.nearFirst) << k.angle;
            EXPECT_EQ(wheels.back(), far ? k.farLast : k.nearLast) << k.angle;
            const int* outs = far ? k.farOutriggers : k.nearOutriggers;
            for (int j = 0; j < 2; ++j)
                EXPECT_EQ(std::count(trace.drawn.begin(), trace.drawn.end(), -outs[j]), 1)
                    << k.angle << " outrigger " << outs[j];
            // An outrigger put in among the wheels is followed by the wheel it
            // was put in at, drawn again over it.
            for (std::size_t i = 1; i + 1 < trace.drawn.size(); ++i) {
                if (trace.drawn[i] > 0 || trace.drawn[i + 1] < 0) continue;
                std::size_t before = i - 1;
                while (before > 0 && trace.drawn[before] < 0)
                    --before;
                EXPECT_EQ(trace.drawn[i + 1], trace.drawn[before]) << k.angle;
            }
            // A wheel is drawn at most three times: before and after each outrigger.
            for (int n : wheels)
                EXPECT_LE(std::count(trace.drawn.begin(), trace.drawn.end(), n), 3);
        }
        // The near row ends with the body's end face: filled, then edged.
        ASSERT_GE(target.primitives.size(), 2u);
        EXPECT_EQ(target.primitives.back().kind, PrimitiveKind::Box);
        EXPECT_FALSE(target.primitives.back().filled);
    }
}

TEST(SwingOrder, CarrierDrawingOfTheSample221InEveryQuarter) {
    for (float angle : {0.0f, -90.0f, 90.0f, 91.0f, 190.0f, 270.0f}) {
        test::Crane221 crane;
        crane.pose.CarrierAngle = angle;
        crane.ctx.ViewMode = kElevationView;
        ASSERT_TRUE(ComputeCraneGeometry(crane.ctx).ok());
        RecordingTarget target;
        WindowValues w;
        SetupDrawingScale(&target, false, w);
        const Status st = DrawTeleCarrier(crane.ctx, target, nullptr, false, w);
        EXPECT_TRUE(st.ok()) << angle << " " << (st.ok() ? "" : st.error().description);
        EXPECT_GT(target.primitives.size(), 30u) << angle;
    }
}

} // namespace
} // namespace veltrano
