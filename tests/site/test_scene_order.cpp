// The back-to-front order of the elevation scene and the plan order.
#include "site/scene_order.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// Tests the order in which site objects, cranes, the load and the hook are painted, in elevation
// from back to front and in plan from low to high. A SceneOrderBuilder reads SceneOrderInputs and
// writes to a SceneOrder and a SceneOrderRun that outlive it, so tests read the results there.
// Some tests call single stages, others run BuildSceneOrder or BuildPlanOrder whole. Objects are
// numbered from 1, then come the cranes from NSO(), the load and the hook. The order lists keep an
// unused 0 in front, so positions start at 1 too.
SiteObject Box(float x1, float z1, float x2, float z2, float y1 = 0, float y2 = 10) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = x1, o.Z1 = z1, o.X2 = x2, o.Z2 = z2, o.Y1 = y1, o.Y2 = y2;
    return o;
}

SceneCrane Crane(float x, float z, float tip = 50) {
    SceneCrane c;
    c.CranePositionX = x;
    c.CranePositionZ = z;
    c.TipHeight = tip;
    // With the default tip of 50 the hook is at 40, the height the plan cases rely on.
    c.HookHeight = tip - 10;
    c.LoadRadius = 30;
    c.SwingAngle = 90; // the boom points along +Z, toward the viewer
    c.FrontExtent = 10;
    c.SideExtent = 5;
    c.RearExtent = 10;
    // The boom line straight up from the crane position (drawing units at
    // scale 1 and origins 0).
    for (int k = 0; k < 5; ++k)
        c.Boom.P[static_cast<std::size_t>(k)] = Point4{x, 10.0f * float(k), -z, 0};
    return c;
}

// Gives each test an empty site with one crane, at scale 1 and origins 0 so that feet and drawing
// units agree. The inputs point at the site, so objects added later are seen, but a builder must
// be made after them.
struct OrderFixture : ::testing::Test {
    SiteObjectsState site;
    SceneOrderInputs in;
    SceneOrder out;
    SceneOrderRun run;

    void SetUp() override {
        in.site = &site;
        in.view.DrawingScale = 1;
        in.view.ViewOriginX = in.view.ViewOriginY = in.view.ViewOriginZ = 0;
        in.view.JobsiteRotation = 0;
        in.view.SiteDrawStyle = 0;
        // Far enough to the left to stay clear of boxes near the origin; tests that need contact
        // replace the list.
        in.cranes = {Crane(-100, 0)};
        in.load.LoadShapeKind = kCylinderLoad;
        in.load.LoadCylinderTable.at(1, 2) = 3;
        in.load.LoadCylinderTable.at(2, 2) = 4;
    }
    // A builder with its items, faces and facts ready for depth tests.
    SceneOrderBuilder Ready(bool large = false) {
        // The load and hook points come first, then the special items, then faces and facts.
        // Objects and cranes must be in place before this runs. LargeSceneMode is set last, so the
        // test's choice holds.
        SceneOrderBuilder b(in, out, run);
        b.ComputeLoadPoint();
        b.ComputeHookPoint();
        b.WriteSpecialItems(false);
        b.BuildFaces();
        b.PrepareFacts();
        b.LargeSceneMode = large;
        return b;
    }
};

TEST_F(OrderFixture, DepthTestTypeAndHeightRules) {
    AddSiteObject(site, Box(0, 0, 10, 10)); // 1
    SiteObject label = Box(0, 0, 10, 0);
    label.TypeCode = sitetype::TextLabel;
    AddSiteObject(site, label); // 2
    SiteObject dim = label;
    dim.TypeCode = sitetype::YDimension;
    AddSiteObject(site, dim);                       // 3
    AddSiteObject(site, Box(0, 0, 10, 10, 10, 20)); // 4, on top of 1
    SceneOrderBuilder b = Ready();
    // An item never comes after itself, even in the lenient form with the last argument false.
    EXPECT_FALSE(b.IsDrawnAfter(1, 1, true, false));
    // A label may follow a box, but only in the lenient form; the box follows the label in neither
    // form.
    EXPECT_TRUE(b.IsDrawnAfter(2, 1, true, false));
    EXPECT_FALSE(b.IsDrawnAfter(2, 1, true, true));
    EXPECT_FALSE(b.IsDrawnAfter(1, 2, true, false));
    EXPECT_FALSE(b.IsDrawnAfter(1, 2, true, true));
    // Neither a label nor a dimension is placed after the other, so such a pair sets no order.
    EXPECT_FALSE(b.IsDrawnAfter(2, 3, true, false));
    EXPECT_FALSE(b.IsDrawnAfter(3, 2, true, false));
    // Stacked boxes do not overlap in height: undecided both ways.
    EXPECT_TRUE(b.IsDrawnAfter(1, 4, true, false));
    EXPECT_TRUE(b.IsDrawnAfter(4, 1, true, false));
    // For an undecided pair the last argument picks the answer: false gives true both ways round,
    // true gives false. Only a true answer with it set means that the first item has to come
    // later.
    EXPECT_FALSE(b.IsDrawnAfter(4, 1, true, true));
}

TEST_F(OrderFixture, ALargeSceneComparesNearestDepths) {
    for (int k = 0; k < 100; ++k)
        AddSiteObject(site, Box(float(k), 0, float(k) + 1, 1));
    site.at(1) = Box(0, 0, 10, 10, 50, 60); // reaches to Z 10, high up
    site.at(2) = Box(0, 0, 10, 5);          // reaches to Z 5
    SceneOrderBuilder b = Ready(true);
    // The heights 50 to 60 and 0 to 10 do not meet, which would leave the pair undecided in a
    // small scene. Here only the nearest depth counts, and Z 10 is nearer the viewer than Z 5.
    EXPECT_TRUE(b.IsDrawnAfter(1, 2, true, true));
    EXPECT_FALSE(b.IsDrawnAfter(2, 1, true, false));
}

TEST_F(OrderFixture, SpecialItemsTouchingAnObjectComeAfterIt) {
    in.cranes = {Crane(0, 0)};
    AddSiteObject(site, Box(0, 0, 20, 10)); // its side at X 0 crosses the crane's at Z 5
    SceneOrderBuilder b = Ready();
    // With a single crane the special items are NSO() for the crane, then the load and the hook.
    const std::int32_t crane = b.NSO();
    EXPECT_TRUE(b.IsDrawnAfter(crane, 1, false, true));
    EXPECT_FALSE(b.IsDrawnAfter(1, crane, false, false));
    // This is the crane's own number, counted from 1, not its item number.
    EXPECT_EQ(b.FaceTestCrane, 1);
    // The load hangs right under the hook: undecided either way.
    const std::int32_t load = b.NSO() + 1, hook = b.NSO() + 2;
    EXPECT_TRUE(b.IsDrawnAfter(load, hook, false, false));
    EXPECT_FALSE(b.IsDrawnAfter(load, hook, false, true));
    EXPECT_FALSE(b.IsDrawnAfter(hook, load, false, true));
}

TEST_F(OrderFixture, SortSceneOrderReportsAndOptionallySwaps) {
    AddSiteObject(site, Box(0, 0, 10, 5));  // 1, near the back
    AddSiteObject(site, Box(2, 10, 8, 20)); // 2, nearer the viewer
    in.cranes = {Crane(-500, -500)};
    SceneOrderBuilder b = Ready();
    // Establishes that the order set next is wrong: object 2 has to follow object 1.
    EXPECT_TRUE(b.IsDrawnAfter(2, 1, false, true));
    // Slot 0 is unused; 3, 4 and 5 are the crane, load and hook behind the two objects.
    b.Order = {0, 2, 1, 3, 4, 5};
    EXPECT_TRUE(b.SortSceneOrder(false));
    EXPECT_EQ(b.Order, (std::vector<std::int32_t>{0, 2, 1, 3, 4, 5}));
    // True again although the swap was made: the result says that a pair was found out of order,
    // not that the list is still wrong.
    EXPECT_TRUE(b.SortSceneOrder(true));
    EXPECT_EQ(b.Order[1], 1);
    EXPECT_EQ(b.Order[2], 2);
}

TEST_F(OrderFixture, BuildsOfTheCases) {
    // No objects: everything before position 1.
    in.cranes = {Crane(0, 0), Crane(50, 0)};
    {
        SceneOrderBuilder b(in, out, run);
        b.BuildSceneOrder();
        // Only the unused slot 0. Position 1 is then one past the end, meaning after all the
        // objects.
        EXPECT_EQ(out.SceneDrawOrder.size(), 1u);
        EXPECT_EQ(out.CraneScenePosition, (std::vector<std::int32_t>{0, 1, 1}));
        EXPECT_EQ(out.LoadScenePosition, 1);
        EXPECT_EQ(out.HookScenePosition, 1);
        EXPECT_EQ(out.HookPointX, kNoHookPoint); // two cranes
        EXPECT_EQ(out.HookPointZ, kNoHookPoint);
        EXPECT_EQ(out.LoadBeforeCrane, 0);
        EXPECT_FALSE(run.SceneOrderRunning);
    }
    // Boom-tip boxes about the hook point.
    in.DrawCraneAtBoomTip = true;
    {
        SceneOrderBuilder b(in, out, run);
        // Has to run before the special items are written, as their boxes are centred on this
        // point. With two cranes it is the "no point" marker, so each box spans the marker minus 3
        // to plus 3.
        b.ComputeHookPoint();
        b.WriteSpecialItems(false);
        for (std::int32_t c = 0; c < 2; ++c) {
            EXPECT_EQ(b.Item(b.NSO() + c).X1, kNoHookPoint - 3);
            EXPECT_EQ(b.Item(b.NSO() + c).Z2, kNoHookPoint + 3);
        }
    }
    // The inputs are shared by the blocks, so the switch is put back before the next build.
    in.DrawCraneAtBoomTip = false;
    // The rigged load has no load point of its own.
    in.cranes = {Crane(0, 0)};
    in.load.RiggedLoadOn = true;
    {
        SceneOrderBuilder b(in, out, run);
        b.BuildSceneOrder();
        EXPECT_EQ(out.LoadPointX, kNoLoadPoint);
        EXPECT_EQ(out.LoadPointY, kNoLoadPoint);
        EXPECT_EQ(out.LoadPointZ, kNoLoadPoint);
        EXPECT_NE(out.HookPointX, kNoHookPoint);
    }
}

TEST_F(OrderFixture, CranesFirstStylesPutTheLoadAndHookLast) {
    AddSiteObject(site, Box(-200, 50, -180, 60));  // far from the crane
    AddSiteObject(site, Box(-110, -30, -90, -20)); // behind the crane
    AddSiteObject(site, Box(-110, 20, -90, 40));   // in front of it
    for (std::int16_t style : {1, 2}) {
        SCOPED_TRACE(style);
        in.view.SiteDrawStyle = style;
        SceneOrderBuilder b(in, out, run);
        b.BuildSceneOrder();
        // One past the last object: 4 with three objects, so the load and hook are painted after
        // all of them.
        EXPECT_EQ(out.LoadScenePosition, site.NextSiteObject);
        EXPECT_EQ(out.HookScenePosition, site.NextSiteObject);
        EXPECT_EQ(out.LoadBeforeCrane, 0);
        EXPECT_EQ(out.HookBeforeCrane, 0);
        ASSERT_EQ(out.SceneDrawOrder.size(), 4u);
        // The object behind the crane comes before it, the one in front after.
        std::vector<std::int32_t> pos(4);
        // Turns the order round, from position to object into object to position, so that objects
        // can be looked up by number.
        for (std::int32_t p = 1; p <= 3; ++p)
            pos[static_cast<std::size_t>(out.SceneDrawOrder[static_cast<std::size_t>(p)])] = p;
        EXPECT_LT(pos[2], out.CraneScenePosition[1]);
        // A crane's position is that of the object it is painted just before, so an object at the
        // same position still comes after the crane.
        EXPECT_GE(pos[3], out.CraneScenePosition[1]);
        EXPECT_EQ(run.SceneProgressTotal, 6 + 2 * 3);
    }
}

TEST_F(OrderFixture, TheQuickOrderAtNinetyRanksByX) {
    std::vector<float> x2;
    for (int k = 0; k < 101; ++k) {
        // 37 and 50 share no factor, so the values repeat every 50 objects: 1, 51 and 101 all get
        // X 0.
        const float x = float((k * 37) % 50); // ties included
        AddSiteObject(site, Box(x - 1, 0, x, 1));
        x2.push_back(x);
    }
    // A box with its corners the other way round sorts by the same side.
    site.at(5) = Box(x2[4], 1, x2[4] - 1, 0);
    // At 90 depth runs along X, and a larger X lies further back, so it is painted earlier.
    in.view.JobsiteRotation = 90;
    SceneOrderBuilder b(in, out, run);
    b.BuildSceneOrder();
    const std::int32_t n = b.ItemCount();
    EXPECT_EQ(run.SceneProgressTotal, 2 * n + 101);
    ASSERT_EQ(out.SceneDrawOrder.size(), 102u);
    // Starts past the unused slot and stops one short of the end, as each step looks at a pair.
    for (std::size_t p = 1; p + 1 < out.SceneDrawOrder.size(); ++p) {
        const std::int32_t a = out.SceneDrawOrder[p], c = out.SceneDrawOrder[p + 1];
        // Object numbers start at 1 but x2 at 0.
        const float ka = x2[static_cast<std::size_t>(a - 1)],
                    kc = x2[static_cast<std::size_t>(c - 1)];
        // Falling X, and for equal X the lower number first, so 1 comes before 51 and 51 before
        // 101.
        EXPECT_TRUE(ka > kc || (ka == kc && a < c)) << "positions " << p << ", " << p + 1;
    }
}

TEST_F(OrderFixture, PositionsAreReadOffTheWholeOrder) {
    AddSiteObject(site, Box(0, 0, 1, 1));
    in.cranes = {Crane(0, 0), Crane(10, 0), Crane(20, 0)};
    SceneOrderBuilder b(in, out, run);
    // crane 3, load, crane 1, hook, crane 2, object 1
    b.Order = {0, b.NSO() + 2, b.NSO() + 3, b.NSO(), b.NSO() + 4, b.NSO() + 1, 1};
    // Cranes are listed in the order met, 3, 1, 2. Each special item gets the number of objects
    // before it plus one, which is 1 for all of them here, and the scene order keeps just the
    // objects.
    b.FinishPositions();
    EXPECT_EQ(out.PlanCraneOrder, (std::vector<std::int32_t>{0, 3, 1, 2}));
    EXPECT_EQ(out.CraneScenePosition, (std::vector<std::int32_t>{0, 1, 1, 1}));
    EXPECT_EQ(out.LoadScenePosition, 1);
    EXPECT_EQ(out.HookScenePosition, 1);
    EXPECT_EQ(out.SceneDrawOrder, (std::vector<std::int32_t>{0, 1}));

    in.cranes = {Crane(0, 0)};
    // A new builder, since the crane list has changed.
    SceneOrderBuilder one(in, out, run);
    // load, object, crane, hook
    one.Order = {0, one.NSO() + 1, 1, one.NSO(), one.NSO() + 2};
    one.FinishPositions();
    // -1 stands for true. The crane and hook share position 2, so the position alone cannot tell
    // which comes first; this pair of flags does.
    EXPECT_EQ(out.LoadBeforeCrane, -1);
    EXPECT_EQ(out.HookBeforeCrane, 0);
    EXPECT_EQ(out.CraneScenePosition[1], 2);
    EXPECT_EQ(out.LoadScenePosition, 1);
    EXPECT_EQ(out.HookScenePosition, 2);
}

TEST_F(OrderFixture, ACraneBetweenTwoBuildingsIsPaintedBetweenThem) {
    in.cranes = {Crane(0, 0)};
    // The default swing of 90 would point the boom at building 1, which starts at Z 20.
    in.cranes[0].SwingAngle = 0;                        // boom along +X, across the view
    // The front building is added first, so an order that merely kept the numbers would fail.
    AddSiteObject(site, Box(-20, 20, 20, 40, 0, 30));   // 1: in front of the crane
    AddSiteObject(site, Box(-20, -40, 20, -20, 0, 30)); // 2: behind it
    for (std::int16_t rotation : {0, 45, 330}) {
        for (std::int16_t style : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(rotation) + ", style " + std::to_string(style));
            in.view.JobsiteRotation = rotation;
            in.view.SiteDrawStyle = style;
            SceneOrderBuilder b(in, out, run);
            b.BuildSceneOrder();
            ASSERT_EQ(out.SceneDrawOrder.size(), 3u);
            EXPECT_EQ(out.SceneDrawOrder[1], 2);
            EXPECT_EQ(out.SceneDrawOrder[2], 1);
            // After building 2 at position 1 and before building 1 at position 2.
            EXPECT_EQ(out.CraneScenePosition[1], 2);
        }
    }
}

TEST_F(OrderFixture, DamagedObjectsStillGetAPlace) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AddSiteObject(site, Box(0, 0, 0, 0, 0, 0)); // no size
    // X1, Z2 and Y2 are not numbers. Comparisons with them are false both ways, which could make a
    // sort lose or repeat an object.
    AddSiteObject(site, Box(nan, 0, 10, nan, 0, nan));
    AddSiteObject(site, Box(5, 5, 5, 5, 3, 3));
    for (std::int16_t rotation : {0, 45, 90})
        for (std::int16_t style : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(rotation) + ", style " + std::to_string(style));
            in.view.JobsiteRotation = rotation;
            in.view.SiteDrawStyle = style;
            SceneOrderBuilder b(in, out, run);
            b.BuildSceneOrder();
            ASSERT_EQ(out.SceneDrawOrder.size(), 4u);
            // Sorted without slot 0: no particular order is asked of damaged objects, just that
            // each appears once.
            std::vector<std::int32_t> sorted(out.SceneDrawOrder.begin() + 1,
                                             out.SceneDrawOrder.end());
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (std::vector<std::int32_t>{1, 2, 3}));
            b.BuildPlanOrder();
            ASSERT_EQ(out.PlanObjectOrder.size(), 4u);
        }
}

TEST_F(OrderFixture, PlanOrderCases) {
    struct Case {
        const char* name;
        std::vector<SiteObject> objects;
        std::vector<float> tips;
        bool rigged;
        std::vector<std::int32_t> order, cranes;
        std::int32_t cranePos, loadPos, hookPos;
    };
    SiteObject wedge = Box(0, 0, 1, 1, 10, 20);
    wedge.TypeCode = sitetype::Wedge;
    SiteObject surface = Box(0, 0, 1, 1, 2, 9);
    surface.TypeCode = sitetype::Surface;
    // The corners are at 2, 9, 4 and 1. The highest, 9, puts the surface between the boxes with
    // tops at 8.5 and 9.5.
    surface.Y3 = 4, surface.Y4 = 1;
    // The load hangs with its top at the hook height, 40 ft.
    const Case cases[] = {
        {"equal heights keep their order",
         {Box(0, 0, 1, 1, 0, 10), Box(0, 0, 1, 1, 0, 10)},
         {50},
         false,
         {0, 1, 2},
         {0, 1},
         3,
         3,
         3},
        {"a wedge on a box comes after it",
         {wedge, Box(0, 0, 1, 1, 0, 10)},
         {50},
         false,
         {0, 2, 1},
         {0, 1},
         3,
         3,
         3},
        {"a surface by its highest corner",
         {Box(0, 0, 1, 1, 0, 8.5f), surface, Box(0, 0, 1, 1, 0, 9.5f)},
         {50},
         false,
         {0, 1, 2, 3},
         {0, 1},
         4,
         4,
         4},
        {"only what is higher than the highest tip",
         {Box(0, 0, 1, 1, 0, 50), Box(0, 0, 1, 1, 0, 60)},
         {50},
         false,
         {0, 1, 2},
         {0, 1},
         2,
         1,
         2},
        {"tips 120 and 80", {}, {120, 80}, false, {0}, {0, 2, 1}, 1, 1, 1},
        {"equal tips keep their order", {}, {80, 80, 70}, false, {0}, {0, 3, 1, 2}, 1, 1, 1},
        {"tips of 999 ft and more", {}, {1200, 999, 80}, false, {0}, {0, 3, 2, 1}, 1, 1, 1},
        {"the rigged load before everything",
         {Box(0, 0, 1, 1, 0, 1)},
         {50},
         true,
         {0, 1},
         {0, 1},
         2,
         1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The site is shared by the rows, so the last row's objects have to go first.
        ClearSiteObjects(site);
        for (const SiteObject& o : c.objects)
            AddSiteObject(site, o);
        in.cranes.clear();
        for (float tip : c.tips)
            in.cranes.push_back(Crane(0, 0, tip));
        in.load.RiggedLoadOn = c.rigged;
        in.load.LoadAttached = 1;
        SceneOrderBuilder b(in, out, run);
        b.BuildPlanOrder();
        EXPECT_EQ(out.PlanObjectOrder, c.order);
        EXPECT_EQ(out.PlanCraneOrder, c.cranes);
        // With tops at 50 and 60 and a tip of 50, the first object is not higher than the tip, so
        // the crane goes to position 2, between them.
        EXPECT_EQ(out.PlanCranePosition, c.cranePos);
        // In that same row the load's top at 40 is below both objects, which gives position 1. A
        // rigged load gets 1 even over a box only 1 ft high.
        EXPECT_EQ(out.PlanLoadPosition, c.loadPos);
        EXPECT_EQ(out.PlanHookPosition, c.hookPos);
    }
}

// Generated sites: boxes of every size, some turned, a few labels,
// surfaces and wedges, scattered around one or two cranes.
void Generate(SiteObjectsState& site, int count, unsigned seed) {
    // A fixed seed, so a failing case can be run again with the same site.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-300, 300), size(1, 40), height(0, 60);
    ClearSiteObjects(site);
    for (int k = 0; k < count; ++k) {
        const float x = pos(rng), z = pos(rng), y = height(rng) / 4;
        // The compiler may choose the order of the draws inside this call, so a seed can give
        // another site elsewhere. The comparison does not mind, as both builders read the same
        // site.
        SiteObject o = Box(x, z, x + size(rng), z + size(rng), y, y + height(rng));
        // Five of the ten values change the box; the rest leave it plain.
        switch (rng() % 10) {
        case 0:
            o.Angle = float(rng() % 360);
            break;
        case 1:
            o.TypeCode = sitetype::TextLabel;
            break;
        case 2:
            o.TypeCode = sitetype::Surface;
            // Corners 1 and 2 are opposite each other, so 3 and 4 fill in the other two, each with
            // the height of the corner that shares its X.
            o.X3 = o.X2, o.Z3 = o.Z1, o.X4 = o.X1, o.Z4 = o.Z2, o.Y3 = o.Y2, o.Y4 = o.Y1;
            break;
        case 3:
            o.TypeCode = sitetype::Wedge;
            o.WedgeFlip = static_cast<std::int16_t>(rng() % 2);
            break;
        case 4:
            std::swap(o.X1, o.X2); // corners stored the other way round
            break;
        default:
            break;
        }
        AddSiteObject(site, o);
    }
}

TEST_F(OrderFixture, TheFastOrdersEqualTheLiteralOnes) {
    for (int count : {99, 100, 101, 1000})
        for (std::int16_t rotation : {0, 45, 90})
            for (std::int16_t style : {0, 1, 2})
                for (int cranes : {1, 2}) {
                    SCOPED_TRACE(std::to_string(count) + " objects at " + std::to_string(rotation) +
                                 ", style " + std::to_string(style) + ", " +
                                 std::to_string(cranes) + " crane(s)");
                    // The crane count is not in the seed, so one and two cranes are tried on the
                    // same site.
                    Generate(site, count, static_cast<unsigned>(count + rotation + style));
                    in.cranes = {Crane(-50, 10)};
                    if (cranes == 2) in.cranes.push_back(Crane(120, -40, 80));
                    in.view.JobsiteRotation = rotation;
                    in.view.SiteDrawStyle = style;
                    // Two separate results, so the second build cannot overwrite the first before
                    // they are compared.
                    SceneOrder fast, literal;
                    SceneOrderBuilder a(in, fast, run);
                    a.BuildSceneOrder();
                    SceneOrderBuilder b(in, literal, run);
                    // Must be set before the build, which then ranks the slow way and serves as
                    // the reference.
                    b.LiteralRanking = true;
                    b.BuildSceneOrder();
                    // The lists must match item by item, ties included, and a mismatch ends the
                    // test at that combination.
                    ASSERT_EQ(fast.SceneDrawOrder, literal.SceneDrawOrder);
                    EXPECT_EQ(fast.CraneScenePosition, literal.CraneScenePosition);
                    EXPECT_EQ(fast.LoadScenePosition, literal.LoadScenePosition);
                    EXPECT_EQ(fast.HookScenePosition, literal.HookScenePosition);
                    EXPECT_EQ(fast.PlanCraneOrder, literal.PlanCraneOrder);
                    EXPECT_EQ(fast.LoadBeforeCrane, literal.LoadBeforeCrane);
                    EXPECT_EQ(fast.HookBeforeCrane, literal.HookBeforeCrane);
                }
}

} // namespace
} // namespace veltrano
