// A pose that changes only the angles keeps the model the set-up wrote for the
// same crane. Whatever poses came before, the crane posed is the one a fresh
// model state posed once with the same inputs gives, bit for bit, and a
// changed dimension, length, scale, origin or configuration value is set up
// again.
#include "collision/swing/tele_carrier.h"
#include "models/crane126_fixture.h"
#include "models/crane127_fixture.h"
#include "models/crane128_fixture.h"
#include "models/crane129_fixture.h"
#include "models/crane130_fixture.h"
#include "models/crane131_fixture.h"
#include "models/crane136_fixture.h"
#include "models/crane139_fixture.h"
#include "models/crane140_fixture.h"
#include "models/crane141_fixture.h"
#include "models/crane221_fixture.h"
#include "models/crane223_fixture.h"
#include "models/crane224_fixture.h"
#include "models/crane226_fixture.h"
#include "models/crane229_fixture.h"
#include "models/kept_setup.h"
#include "models/tower300_fixture.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>

namespace veltrano {
namespace {

template <class T> bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every table of the model state the drawers, the scene and the clearance
// tests read, compared bit for bit; names the first that differs.
// `drawn`: the hoist point the drawers write is compared too.
std::string FirstDifference(const CraneModelState& a, const CraneModelState& b, bool drawn = true) {
    if (a.ScaledDimensions.size() != b.ScaledDimensions.size() ||
        std::memcmp(a.ScaledDimensions.data(), b.ScaledDimensions.data(),
                    a.ScaledDimensions.size() * sizeof(float)) != 0)
        return "ScaledDimensions";
#define VELTRANO_SAME(field)                                                                       \
    if (!SameBits(a.field, b.field)) return #field;
    VELTRANO_SAME(Matrices)
    VELTRANO_SAME(Points.CraneCentrePagePoint)
    VELTRANO_SAME(Points.HookBlockBoxModelPoints)
    VELTRANO_SAME(Points.HookBlockBoxPagePoints)
    VELTRANO_SAME(Points.SidePanelPoints)
    VELTRANO_SAME(Points.SidePanelPagePoints)
    VELTRANO_SAME(Points.SidePanelsWritten)
    VELTRANO_SAME(Points.BuiltInPartVertices)
    VELTRANO_SAME(Points.BoomFootPinPagePoints)
    VELTRANO_SAME(HasCarrier)
    VELTRANO_SAME(OutriggersRetracted)
    VELTRANO_SAME(CarrierColour)
    VELTRANO_SAME(CarrierBodyBox)
    VELTRANO_SAME(CarrierDeckBox)
    VELTRANO_SAME(OutriggerRecords)
    VELTRANO_SAME(CarrierFrameModelPoints)
    VELTRANO_SAME(Axles)
    VELTRANO_SAME(CarrierWheelCentre)
    VELTRANO_SAME(CarrierLevelHeight)
    VELTRANO_SAME(CarrierFrameOutlinePoints)
    VELTRANO_SAME(BoomHeadOffset)
    VELTRANO_SAME(BoomHeadSheaves)
    VELTRANO_SAME(HoistHeadSheaves)
    VELTRANO_SAME(BoomHeadLineLength)
    VELTRANO_SAME(SheaveAspect1)
    VELTRANO_SAME(SheaveAspect2)
    VELTRANO_SAME(HookBlockBoxShown)
    VELTRANO_SAME(BuiltInPartOption)
    VELTRANO_SAME(Sheaves)
    VELTRANO_SAME(HookAllowance)
    VELTRANO_SAME(Lattice)
    VELTRANO_SAME(LatticeScalars.HookUnit)
    VELTRANO_SAME(LatticeScalars.CrawlerLength)
    VELTRANO_SAME(LatticeScalars.CrawlerHeight)
    VELTRANO_SAME(LatticeScalars.CrawlerInnerOffset)
    VELTRANO_SAME(LatticeScalars.CrawlerTrackWidth)
    VELTRANO_SAME(LatticeScalars.CrawlerOffset)
    VELTRANO_SAME(LatticeScalars.CraneModelVariant)
    VELTRANO_SAME(LatticeScalars.CraneModelSubVariant)
    VELTRANO_SAME(LatticeScalars.CounterweightOnTray)
    VELTRANO_SAME(LatticeScalars.BackstayFromMastHead)
    VELTRANO_SAME(LatticeScalars.BackstayFitted)
    VELTRANO_SAME(LatticeScalars.CounterweightRadius)
    VELTRANO_SAME(LatticeScalars.CounterweightWheelRadius)
    VELTRANO_SAME(LatticeScalars.CounterweightWheelWidth)
    VELTRANO_SAME(LatticeScalars.MastAngle)
    VELTRANO_SAME(LatticeScalars.MastUpright)
    VELTRANO_SAME(LatticeScalars.MastTowerLength)
    VELTRANO_SAME(LatticeScalars.MastReach)
    VELTRANO_SAME(LatticeScalars.MastLength)
    VELTRANO_SAME(LatticeScalars.RollerAngle)
    VELTRANO_SAME(LatticeScalars.RollerRadius)
    VELTRANO_SAME(LatticeScalars.RollerHalfWidth)
    VELTRANO_SAME(LatticeScalars.CarBodyOuterRadius)
    VELTRANO_SAME(LatticeScalars.CarBodyHeight)
    VELTRANO_SAME(LatticeScalars.CarBodyInnerRadius)
    VELTRANO_SAME(LatticeScalars.RingOuterRadius)
    VELTRANO_SAME(LatticeScalars.RingThickness)
    VELTRANO_SAME(LatticeScalars.RingInnerRadius)
    VELTRANO_SAME(LatticeScalars.DrumRadius)
    VELTRANO_SAME(LatticeScalars.DrumHalfWidth)
    VELTRANO_SAME(Telescopic)
    VELTRANO_SAME(Telescoping)
    VELTRANO_SAME(JibKindCode)
    VELTRANO_SAME(Tower.Model)
    VELTRANO_SAME(Tower.Page)
    VELTRANO_SAME(Tower.OuterJibMatrix)
    VELTRANO_SAME(Tower.OuterJibFrame)
    VELTRANO_SAME(Tower.TrolleyOnOuterJib)
    VELTRANO_SAME(Tower.CraneBasePoint)
    VELTRANO_SAME(Tower.MastAxisPoint)
    VELTRANO_SAME(Tower.BoomHoistLinePoint)
    VELTRANO_SAME(Tower.TrolleyDistanceMin)
    VELTRANO_SAME(Tower.TrolleyDistanceMax)
    VELTRANO_SAME(Tower.TrolleyDistanceClamped)
    VELTRANO_SAME(Tower.TrolleyDistanceAsked)
    VELTRANO_SAME(Tower.MaxHookHeight)
    VELTRANO_SAME(Tower.FirstMissingEntry)
    VELTRANO_SAME(GeometryValid)
    if (!drawn) return {};
    VELTRANO_SAME(HoistPoint)
    VELTRANO_SAME(HoistLinePoint)
    VELTRANO_SAME(HoistSheaveOffset)
    VELTRANO_SAME(HoistForeshortening)
    VELTRANO_SAME(HookRadius)
#undef VELTRANO_SAME
    return {};
}

// Whether two targets hold the same primitives, bit for bit.
bool SameDrawing(const RecordingTarget& a, const RecordingTarget& b) {
    if (a.primitives.size() != b.primitives.size()) return false;
    for (std::size_t i = 0; i < a.primitives.size(); ++i) {
        const RecordedPrimitive& p = a.primitives[i];
        const RecordedPrimitive& q = b.primitives[i];
        if (p.kind != q.kind || p.xs != q.xs || p.ys != q.ys || p.colour != q.colour ||
            p.width != q.width || p.filled != q.filled || p.radius != q.radius)
            return false;
    }
    return true;
}

struct Inputs {
    std::vector<float> dims;
    CranePose pose;
    CraneLiftValues lift;
    double drawingScale;
    PageOrigin origin;
};

Inputs InputsOf(const test::CraneFixture& c) {
    return {c.dims, c.pose, c.lift, c.ctx.DrawingScale, c.ctx.Origin};
}

using CranePtr = std::shared_ptr<test::CraneFixture>;
using MakeCrane = std::function<CranePtr()>;

// Poses `kept` as it stands and a fresh crane of the same inputs once, and
// expects the same crane, pose and lift values of both.
void ExpectPosedAsFresh(test::CraneFixture& kept, const MakeCrane& make, const std::string& step,
                        std::optional<bool> setUpKept = {}) {
    SCOPED_TRACE(step);
    const std::uint64_t runsBefore = kept.model.KeptSetUp.SetUpRuns;
    const Inputs in = InputsOf(kept);
    auto fresh = make();
    fresh->dims = in.dims;
    fresh->pose = in.pose;
    fresh->lift = in.lift;
    fresh->ctx.DrawingScale = in.drawingScale;
    fresh->ctx.Origin = in.origin;
    const Status a = ComputeCraneGeometry(kept.ctx);
    const Status b = ComputeCraneGeometry(fresh->ctx);
    ASSERT_EQ(a.ok(), b.ok());
    ASSERT_TRUE(a.ok());
    // Before anything is drawn: what the clearance tests read.
    EXPECT_EQ(FirstDifference(kept.model, fresh->model, false), "");
    if (setUpKept) {
        EXPECT_EQ(kept.model.KeptSetUp.SetUpRuns == runsBefore, *setUpKept);
    }
    EXPECT_TRUE(SameBits(kept.pose, fresh->pose));
    EXPECT_TRUE(kept.lift == fresh->lift);
    EXPECT_EQ(kept.dims, fresh->dims);
    // Drawn alike, and whatever a drawer writes into the model stays out of
    // the next pose.
    for (std::int16_t view : {1, 0}) {
        kept.ctx.ViewMode = fresh->ctx.ViewMode = view;
        RecordingTarget drawnKept, drawnFresh;
        const Status drawn = DrawCraneByType(kept.ctx, drawnKept, false);
        ASSERT_TRUE(drawn) << drawn.error().description;
        ASSERT_TRUE(DrawCraneByType(fresh->ctx, drawnFresh, false));
        EXPECT_FALSE(drawnKept.primitives.empty());
        EXPECT_TRUE(SameDrawing(drawnKept, drawnFresh)) << "view " << view;
    }
    kept.ctx.ViewMode = 1;
    // The drawers write the hoist point; both have been drawn alike now.
    EXPECT_EQ(FirstDifference(kept.model, fresh->model), "");
}

// The tower of the tower tests (its trolley 50 ft out on a 131 ft jib), as
// a crane of the table.
struct Crane300 : test::CraneFixture {
    Crane300() : CraneFixture(test::SampleTower300Dimensions(), kCraneType300) {
        const test::Tower300 tower;
        pose = tower.pose;
        lift = tower.lift;
    }
};

struct TypeRow {
    std::int16_t type;
    MakeCrane make;
    int entry;    // a dimension entry whose change moves a part
    bool carrier; // on a carrier: a turned carrier is set up again
};

// A crane built in zeroed memory, so that the padding inside its tables
// compares equal with another's.
template <class Crane> CranePtr ZeroedCrane() {
    void* storage = ::operator new(sizeof(Crane));
    std::memset(storage, 0, sizeof(Crane));
    return CranePtr(new (storage) Crane(), [](test::CraneFixture* p) {
        static_cast<Crane*>(p)->~Crane();
        ::operator delete(p);
    });
}

template <class Crane> MakeCrane Maker() {
    return [] { return ZeroedCrane<Crane>(); };
}

const std::vector<TypeRow>& TypeRows() {
    static const std::vector<TypeRow> rows = {
        {126, Maker<test::Crane126>(), 6, false}, {127, Maker<test::Crane127>(), 6, false},
        {128, Maker<test::Crane128>(), 6, false}, {129, Maker<test::Crane129>(), 6, false},
        {130, Maker<test::Crane130>(), 6, false}, {131, Maker<test::Crane131>(), 6, false},
        {136, Maker<test::Crane136>(), 6, true},  {139, Maker<test::Crane139>(), 6, true},
        {140, Maker<test::Crane140>(), 6, true},  {141, Maker<test::Crane141>(), 6, true},
        {221, Maker<test::Crane221>(), 6, true},  {223, Maker<test::Crane223>(), 6, true},
        {224, Maker<test::Crane224>(), 6, true},  {225, Maker<test::Crane225>(), 6, true},
        {226, Maker<test::Crane226>(), 6, false}, {229, Maker<test::Crane229>(), 6, false},
        {300, Maker<Crane300>(), 6, false},
    };
    return rows;
}

void Swing(test::CraneFixture& c, float carrier, float swing, float boom) {
    c.pose.CarrierAngle = carrier;
    c.pose.SwingAngle = swing;
    c.pose.BoomAngle = boom;
}

TEST(KeptSetUp, PoseAfterOtherCranesIsTheFreshPose) {
    test::TestEnv env;
    InstallSwingDrawers();           // the carriers' parts are drawn by the swing drawers
    prefs().HideLatticeLines = true; // the lacing is drawn alike from the same points
    for (const TypeRow& row : TypeRows()) {
        SCOPED_TRACE(row.type);
        auto c = row.make();
        test::CraneFixture& k = *c;
        const float boomLength = k.lift.BoomLength;
        Swing(k, 0.0f, 180.0f, 60.0f);
        ExpectPosedAsFresh(k, row.make, "A", false);
        Swing(k, 0.0f, 250.0f, 45.0f);
        ExpectPosedAsFresh(k, row.make, "A swung", true);
        // A carrier's beams stand on the page by its heading.
        Swing(k, 35.0f, 250.0f, 45.0f);
        ExpectPosedAsFresh(k, row.make, "A turned", !row.carrier);
        Swing(k, 35.0f, 10.0f, 89.0f); // above the greatest boom angle of most
        ExpectPosedAsFresh(k, row.make, "A swung past the limit", true);
        k.lift.BoomLength = boomLength + 20.0f;
        Swing(k, 10.0f, 120.0f, 70.0f);
        ExpectPosedAsFresh(k, row.make, "B longer boom", false);
        k.lift.BoomLength = boomLength;
        Swing(k, -20.0f, 300.0f, 30.0f);
        ExpectPosedAsFresh(k, row.make, "A again", false);
        k.Entry(row.entry) += 0.75f;
        Swing(k, 0.0f, 180.0f, 55.0f);
        ExpectPosedAsFresh(k, row.make, "C moved entry", false);
        k.Entry(row.entry) -= 0.75f;
        Swing(k, 45.0f, 90.0f, 65.0f);
        ExpectPosedAsFresh(k, row.make, "A once more", false);
        Swing(k, 45.0f, 95.0f, 5.0f); // below the least boom angle
        ExpectPosedAsFresh(k, row.make, "A swung below the limit", true);
    }
}

// Each input of the set-up, changed alone between two poses of the same
// angles, is seen: the crane posed is the fresh one, and it differs from the
// crane before the change.
TEST(KeptSetUp, ChangedInputIsSetUpAgain) {
    const MakeCrane make = Maker<test::Crane126>();
    struct Change {
        const char* name;
        std::function<void(test::CraneFixture&)> apply;
    };
    const Change changes[] = {
        {"boom length", [](auto& c) { c.lift.BoomLength += 10.0f; }},
        {"fixed jib length", [](auto& c) { c.lift.FixedJibLength = 40.0f; }},
        {"dimension entry", [](auto& c) { c.Entry(7) += 1.0f; }},
        {"drawing scale", [](auto& c) { c.ctx.DrawingScale = 1.0 / 40.0; }},
        {"page origin", [](auto& c) { c.ctx.Origin.x += 100.0f; }},
        {"crane position", [](auto& c) { c.pose.CranePositionX += 5.0f; }},
        {"crawler extension", [](auto& c) { c.lift.CrawlerExtension = 3.0f; }},
        {"boom angle limits off", [](auto& c) { c.lift.BoomAngleSnapOff = true; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        auto c = make();
        c->lift.FixedJibLength = 0.0f;
        c->pose.BoomAngle = 85.0f;
        ASSERT_TRUE(ComputeCraneGeometry(c->ctx));
        ASSERT_TRUE(ComputeCraneGeometry(c->ctx)); // the set-up kept
        const CraneModelState before = c->model;
        const CranePose poseBefore = c->pose;
        change.apply(*c);
        c->pose.BoomAngle = 85.0f;
        ExpectPosedAsFresh(*c, make, change.name);
        EXPECT_TRUE(FirstDifference(before, c->model) != "" || !SameBits(poseBefore, c->pose));
    }
}

// A set-up refused keeps nothing: the same inputs posed again are refused
// again, and a pose angle that is not a number is refused though the crane
// is the one set up before.
TEST(KeptSetUp, RefusedInputsAreRefusedEveryPose) {
    const CranePtr crane = ZeroedCrane<test::Crane126>();
    test::CraneFixture& c = *crane;
    ASSERT_TRUE(ComputeCraneGeometry(c.ctx));
    c.pose.SwingAngle = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(ComputeCraneGeometry(c.ctx));
    EXPECT_FALSE(c.model.GeometryValid);
    c.pose.SwingAngle = 90.0f;
    c.ctx.DrawingScale = 0.0;
    EXPECT_FALSE(ComputeCraneGeometry(c.ctx));
    EXPECT_FALSE(ComputeCraneGeometry(c.ctx));
    c.ctx.DrawingScale = 1.0 / 52.0;
    ExpectPosedAsFresh(c, Maker<test::Crane126>(), "scale put back");
}

// Another type posed on the same model state between two poses of one crane
// leaves the first crane's set-up to be run again: the crane then is the one
// the same poses give with the set-up run every time.
TEST(KeptSetUp, AnotherTypeBetweenIsNotKept) {
    for (std::int16_t between : {kCraneType128, kCraneType221}) {
        SCOPED_TRACE(between);
        const MakeCrane other =
            between == kCraneType128 ? Maker<test::Crane128>() : Maker<test::Crane221>();
        const CranePtr kept = ZeroedCrane<test::Crane126>();
        const CranePtr twin = ZeroedCrane<test::Crane126>();
        for (const CranePtr& c : {kept, twin}) {
            ASSERT_TRUE(ComputeCraneGeometry(c->ctx));
            const CranePtr b = other();
            b->model = c->model;
            ASSERT_TRUE(ComputeCraneGeometry(b->ctx));
            c->model = b->model;
            c->pose.SwingAngle += 20.0f;
        }
        ForgetKeptSetUp(twin->model);
        ASSERT_TRUE(ComputeCraneGeometry(kept->ctx));
        ASSERT_TRUE(ComputeCraneGeometry(twin->ctx));
        EXPECT_EQ(FirstDifference(kept->model, twin->model), "");
        EXPECT_TRUE(SameBits(kept->pose, twin->pose));
    }
}

// The jib's angles, and the tower's trolley, move on the set-up kept: the
// crane posed is the fresh one, and it is not the crane of the pose before.
TEST(KeptSetUp, JibAnglesAndTrolleyMoveOnTheKeptSetUp) {
    test::TestEnv env;
    InstallSwingDrawers();
    prefs().HideLatticeLines = true;
    using Apply = std::function<void(test::CraneFixture&)>;
    struct Row {
        const char* name;
        MakeCrane make;
        Apply prepare; // before the first pose
        Apply change;
    };
    const Apply none = [](auto&) {};
    const Row rows[] = {
        {"223 luffing angle", Maker<test::Crane223>(), none,
         [](auto& c) { c.lift.LuffingOffset = 35.0f; }},
        {"223 head section and fixed jib", Maker<test::Crane223>(),
         [](auto& c) {
             c.lift.Configuration.f = 15.0f;
             c.lift.Configuration.g = 45.0f;
             c.lift.Configuration.J = 20.0f;
             c.lift.Configuration.F = 10.0f;
         },
         [](auto& c) { c.lift.LuffingOffset = 5.0f; }},
        {"224 fixed jib offset", Maker<test::Crane224>(), none,
         [](auto& c) { c.lift.FixedJibOffset = 5.0f; }},
        {"224 fixed jib offset to 0", Maker<test::Crane224>(),
         [](auto& c) { c.lift.LuffingOffset = 12.0f; },
         [](auto& c) { c.lift.FixedJibOffset = 0.0f; }},
        {"225 luffing angle", Maker<test::Crane225>(), none,
         [](auto& c) { c.lift.LuffingOffset = 40.0f; }},
        {"225 luffing angle past the range", Maker<test::Crane225>(),
         [](auto& c) {
             c.lift.Configuration.P = 10.0f;
             c.lift.Configuration.Q = 30.0f;
         },
         [](auto& c) { c.lift.LuffingOffset = 45.0f; }},
        {"129 luffing angle", Maker<test::Crane129>(), none,
         [](auto& c) { c.lift.LuffingOffset = 45.0f; }},
        {"129 top jib offset", Maker<test::Crane129>(),
         [](auto& c) {
             c.lift.FixedJibLength = 20.0f;
             c.lift.FixedJibOffset = 5.0f;
         },
         [](auto& c) { c.lift.FixedJibOffset = 15.0f; }},
        {"130 luffing angle", Maker<test::Crane130>(), none,
         [](auto& c) { c.lift.LuffingOffset = 50.0f; }},
        {"130 fixed jib offset", Maker<test::Crane130>(),
         [](auto& c) { c.lift.FixedJibLength = 40.0f; },
         [](auto& c) { c.lift.FixedJibOffset = 20.0f; }},
        {"131 luffing angle", Maker<test::Crane131>(), none,
         [](auto& c) { c.lift.LuffingOffset = 15.0f; }},
        {"131 fixed jib offset", Maker<test::Crane131>(),
         [](auto& c) { c.lift.FixedJibLength = 30.0f; },
         [](auto& c) { c.lift.FixedJibOffset = 10.0f; }},
        {"141 luffing angle", Maker<test::Crane141>(), none,
         [](auto& c) { c.lift.LuffingOffset = 55.0f; }},
        {"141 fixed jib offset", Maker<test::Crane141>(),
         [](auto& c) { c.lift.FixedJibLength = 40.0f; },
         [](auto& c) { c.lift.FixedJibOffset = 25.0f; }},
        {"229 luffing angle", Maker<test::Crane229>(), none,
         [](auto& c) { c.lift.LuffingOffset = 60.0f; }},
        {"229 luffing angle past the range", Maker<test::Crane229>(),
         [](auto& c) {
             c.lift.Configuration.P = 10.0f;
             c.lift.Configuration.Q = 40.0f;
         },
         [](auto& c) { c.lift.LuffingOffset = 5.0f; }},
        {"300 trolley", Maker<Crane300>(), none, [](auto& c) { c.pose.TrolleyDistance = 120.0f; }},
        {"300 trolley past the jib", Maker<Crane300>(), none,
         [](auto& c) { c.pose.TrolleyDistance = 500.0f; }},
        {"300 trolley inside the mast", Maker<Crane300>(), none,
         [](auto& c) { c.pose.TrolleyDistance = 0.0f; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto c = row.make();
        row.prepare(*c);
        const MakeCrane make = [&] {
            auto fresh = row.make();
            row.prepare(*fresh);
            return fresh;
        };
        Swing(*c, 0.0f, 180.0f, 60.0f);
        ExpectPosedAsFresh(*c, make, "first", false);
        Swing(*c, 0.0f, 200.0f, 60.0f);
        ExpectPosedAsFresh(*c, make, "swung", true);
        const CraneModelState before = c->model;
        row.change(*c);
        ExpectPosedAsFresh(*c, make, "moved", true);
        EXPECT_NE(FirstDifference(before, c->model), "");
    }
}

// What the moves above hold, worked out by hand: the luffing angle within the
// configuration's range from P to Q (a range given largest first read from
// its smaller bound to its larger; Q of 0 holds nothing), and the trolley
// within its range.
TEST(KeptSetUp, MovedJibAndTrolleyAreHeldToTheirRanges) {
    struct Luffing {
        float p, q, asked, held;
    };
    const Luffing luffing[] = {
        {20.0f, 60.0f, 70.0f, 60.0f}, {20.0f, 60.0f, 10.0f, 20.0f}, {20.0f, 60.0f, 40.0f, 40.0f},
        {60.0f, 20.0f, 70.0f, 60.0f}, {60.0f, 20.0f, 10.0f, 20.0f}, {60.0f, 20.0f, 40.0f, 40.0f},
        {0.0f, 0.0f, 70.0f, 70.0f},
    };
    for (const Luffing& l : luffing) {
        SCOPED_TRACE(testing::Message() << l.p << " to " << l.q << ", " << l.asked);
        const CranePtr c = ZeroedCrane<test::Crane225>();
        c->lift.Configuration.P = l.p;
        c->lift.Configuration.Q = l.q;
        ASSERT_TRUE(ComputeCraneGeometry(c->ctx)); // set up
        c->lift.LuffingOffset = l.asked;
        ASSERT_TRUE(ComputeCraneGeometry(c->ctx)); // kept
        EXPECT_EQ(c->lift.LuffingOffset, l.held);
    }
    // The sample tower's trolley runs from entry 2 out to the jib's end.
    const CranePtr t = ZeroedCrane<Crane300>();
    ASSERT_TRUE(ComputeCraneGeometry(t->ctx));
    const float least = t->D(2), most = t->lift.FixedJibLength;
    struct Trolley {
        float asked, placed;
        bool held;
    };
    const Trolley trolley[] = {
        {80.0f, 80.0f, false}, {most + 10.0f, most, true}, {least - 1.0f, least, true}};
    for (const Trolley& r : trolley) {
        SCOPED_TRACE(r.asked);
        t->pose.TrolleyDistance = r.asked;
        ASSERT_TRUE(ComputeCraneGeometry(t->ctx));
        EXPECT_EQ(t->pose.TrolleyDistance, r.placed);
        EXPECT_EQ(t->model.Tower.TrolleyDistanceClamped, r.held);
        EXPECT_EQ(t->model.Tower.TrolleyDistanceAsked, r.asked);
    }
}

// A jib angle or a trolley distance that is not a number is refused though
// the crane is the one set up before, and the crane posed once it is a number
// again is the fresh one.
TEST(KeptSetUp, MovedJibOrTrolleyNotANumberIsRefused) {
    test::TestEnv env;
    InstallSwingDrawers();
    prefs().HideLatticeLines = true;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        MakeCrane make;
        std::function<float&(test::CraneFixture&)> value;
    };
    const Row rows[] = {
        {"223 luffing angle", Maker<test::Crane223>(),
         [](auto& c) -> float& { return c.lift.LuffingOffset; }},
        {"224 fixed jib offset", Maker<test::Crane224>(),
         [](auto& c) -> float& { return c.lift.FixedJibOffset; }},
        {"225 luffing angle", Maker<test::Crane225>(),
         [](auto& c) -> float& { return c.lift.LuffingOffset; }},
        {"129 luffing angle", Maker<test::Crane129>(),
         [](auto& c) -> float& { return c.lift.LuffingOffset; }},
        {"130 fixed jib offset", Maker<test::Crane130>(),
         [](auto& c) -> float& { return c.lift.FixedJibOffset; }},
        {"131 luffing angle", Maker<test::Crane131>(),
         [](auto& c) -> float& { return c.lift.LuffingOffset; }},
        {"141 luffing angle", Maker<test::Crane141>(),
         [](auto& c) -> float& { return c.lift.LuffingOffset; }},
        {"229 luffing angle", Maker<test::Crane229>(),
         [](auto& c) -> float& { return c.lift.LuffingOffset; }},
        {"300 trolley distance", Maker<Crane300>(),
         [](auto& c) -> float& { return c.pose.TrolleyDistance; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CranePtr c = row.make();
        ASSERT_TRUE(ComputeCraneGeometry(c->ctx));
        ASSERT_TRUE(ComputeCraneGeometry(c->ctx));
        const float was = row.value(*c);
        row.value(*c) = nan;
        const Status s = ComputeCraneGeometry(c->ctx);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find("not a number"), std::string::npos)
            << s.error().description;
        EXPECT_FALSE(c->model.GeometryValid);
        row.value(*c) = was;
        ExpectPosedAsFresh(*c, row.make, "a number again");
    }
}

// A seeded run of poses, each changing some of the angles (the carrier's
// heading, the swing, the boom, the jibs' angles, the tower's trolley), poses
// every type as a fresh model state posed once with the same inputs does, bit
// for bit, with and without a fixed jib on the luffing jib; and a pose that
// changes only what the type turns on its set-up keeps the set-up.
TEST(KeptSetUp, SeededPosesAreTheFreshPoses) {
    test::TestEnv env;
    InstallSwingDrawers();
    prefs().HideLatticeLines = true;
    // The types whose pose turns the jibs' angles on the set-up it keeps.
    const std::int16_t jibsTurned[] = {129, 130, 131, 141, 223, 224, 225, 229};
    struct Configuration {
        const TypeRow* row;
        float fixedJib; // a fixed jib's length laid on the fixture's, or 0
    };
    std::vector<Configuration> configurations;
    for (const TypeRow& row : TypeRows()) {
        configurations.push_back({&row, 0.0f});
        if (row.type == 129 || row.type == 130 || row.type == 131 || row.type == 141)
            configurations.push_back({&row, 30.0f});
    }
    std::mt19937 random(20261230u);
    // Whole degrees and eighths of one, from `least` to `most`.
    auto angle = [&random](int least, int most) {
        const auto whole = static_cast<int>(random() % static_cast<unsigned>(most - least + 1));
        return static_cast<float>(least + whole) + static_cast<float>(random() % 8u) * 0.125f;
    };
    for (const Configuration& cfg : configurations) {
        const TypeRow& row = *cfg.row;
        SCOPED_TRACE(testing::Message() << row.type << " fixed jib " << cfg.fixedJib);
        const MakeCrane make = [&] {
            CranePtr c = row.make();
            if (cfg.fixedJib != 0.0f) c->lift.FixedJibLength = cfg.fixedJib;
            return c;
        };
        const bool turnsJibs = std::find(std::begin(jibsTurned), std::end(jibsTurned), row.type) !=
                               std::end(jibsTurned);
        const CranePtr crane = make();
        test::CraneFixture& c = *crane;
        ExpectPosedAsFresh(c, make, "first", false);
        for (int step = 0; step < 24; ++step) {
            const unsigned moves = random() % 63u + 1u;
            const bool carrier = moves & 1u, jibs = moves & 24u;
            if (carrier) c.pose.CarrierAngle = angle(-40, 40);
            if (moves & 2u) c.pose.SwingAngle = angle(0, 359);
            if (moves & 4u) c.pose.BoomAngle = angle(0, 89);
            if (moves & 8u) c.lift.LuffingOffset = angle(0, 75);
            if (moves & 16u) c.lift.FixedJibOffset = angle(0, 40);
            const bool trolley = row.type == 300 && (moves & 32u);
            if (trolley) c.pose.TrolleyDistance = angle(0, 150);
            std::optional<bool> kept;
            if (!(carrier && row.carrier) && (!jibs || turnsJibs) && (row.type != 300 || !jibs))
                kept = true;
            ExpectPosedAsFresh(c, make, "step " + std::to_string(step), kept);
        }
    }
}

int g_setUpRuns = 0;

Status CountedSetUp126(CraneTypeContext& c) {
    ++g_setUpRuns;
    return BuildModel126(c);
}

// The set-up runs again only when something other than the angles changed.
TEST(KeptSetUp, SetUpRunsOnlyForAChangedCrane) {
    const CranePtr crane = ZeroedCrane<test::Crane126>();
    test::CraneFixture& c = *crane;
    struct Step {
        const char* name;
        std::function<void(test::CraneFixture&)> apply;
        int runs; // set-up runs the step's pose adds
    };
    const Step steps[] = {
        {"first pose", [](auto&) {}, 1},
        {"swing", [](auto& k) { k.pose.SwingAngle += 30.0f; }, 0},
        {"boom angle", [](auto& k) { k.pose.BoomAngle -= 12.0f; }, 0},
        {"carrier heading", [](auto& k) { k.pose.CarrierAngle = 45.0f; }, 0},
        {"boom length", [](auto& k) { k.lift.BoomLength += 10.0f; }, 1},
        {"nothing", [](auto&) {}, 0},
        {"dimension entry", [](auto& k) { k.Entry(6) += 0.5f; }, 1},
        {"hook kind", [](auto& k) { k.lift.HookBlock = -1; }, 1},
        {"swing again", [](auto& k) { k.pose.SwingAngle += 30.0f; }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply(c);
        const int before = g_setUpRuns;
        ASSERT_TRUE(SetUpUnlessKept(c.ctx, &CountedSetUp126));
        EXPECT_EQ(g_setUpRuns - before, step.runs);
    }
}

} // namespace
} // namespace veltrano
