// The redraw's check keeps what it built for the next redraw (the site's
// solids and the hulls of the parts it measured). Three sample type-126
// cranes on a small site: after each kind of change, the check that kept
// what it built gives exactly what a check that starts from nothing gives on
// the changed scene: every clearance, flag and note, every line drawn.
#include "collision/collision_check.h"
#include "collision/crane_parts.h"
#include "collision/drawn_parts.h"
#include "collision/hoist_lines.h"
#include "collision/load_check.h"
#include "collision_fixtures.h"
#include "models/crane126_fixture.h"
#include "project/project_clearances.h"
#include "scene/hoist_point.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/program_values.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// A box standing on the ground: its X and Z spans and its height.
SiteObject Box(float x1, float x2, float y2, float z1, float z2) {
    return test::BoxObject(x1, 0, z1, x2, y2, z2);
}

// The last entry of SiteObjects is the spare. The object is written there first and then
// committed, so the two lines must keep this order, and the next Add must find a new spare at the
// back.
void Add(SiteObjectsState& site, const SiteObject& o) {
    site.SiteObjects.back() = o;
    CommitSpareSiteObject(site);
}

// Everything a redraw's check reads: the cranes (pose, crane data, load and
// hook, their Boom / Jib Only, rigged-load and load switches), the site, the
// view and the collision values. Two parts of crane 3's rigged load stand
// on the site, where crane 2 stands and where crane 3 stands, and one of
// crane 1's where it stands; cranes 1 and 2 have their rigged loads
// switched on, crane 1's load hidden; crane 3 is under Boom / Jib Only with
// a kerb beside its crawlers.
struct Scene {
    // Cranes are numbered from 1 in the checks, while this list and the per-crane lists below
    // count from 0, so crane i reads entry i - 1. All five lists must keep the same length, one
    // entry for each crane.
    std::vector<std::unique_ptr<test::Crane126>> cranes;
    // hookDrop is in the units of the crane data, not of the drawing: Load multiplies it by 1 /
    // scale before taking it from the boom's height.
    std::vector<float> loadSize, hookDrop;
    std::vector<char> boomJibOnly, riggedOn, loadShown;
    // Number of the first of the three rigged-load parts. It is set once at the end of the
    // constructor and is not updated when objects are added or removed.
    std::int32_t riggedPart = 0;
    SiteObjectsState site;
    // Scale and origin together place the model in the drawing. At 1/52, one foot is 52 drawing
    // units.
    double scale = 1.0 / 52.0;
    float originX = 4000, originY = 300, originZ = 3270;
    float margin = 0, clearance = 2;

    // Builds the same scene each time, with no random values. The tests rely on this: two Scenes
    // given the same change must be equal, so any difference comes from what a check kept.
    Scene() {
        for (int i = 0; i < 3; ++i) {
            cranes.push_back(std::make_unique<test::Crane126>());
            test::Crane126& c = *cranes.back();
            c.pose.CranePositionX = 150.0f * static_cast<float>(i);
            c.pose.BoomAngle = 55;
            // The cranes face 20, 140 and 260 degrees and stand at X 0, 150 and 300.
            c.pose.SwingAngle = 20.0f + 120.0f * static_cast<float>(i);
            loadSize.push_back(8);
            hookDrop.push_back(60);
            boomJibOnly.push_back(i == 2);
            riggedOn.push_back(i < 2);
            loadShown.push_back(i != 0);
        }
        Add(site, Box(-400, 400, 0, -400, 400));
        // Box starts at height 0 and this one also ends there, so lowering Y1 gives the ground a
        // thickness of 2 with its top still at 0.
        site.at(1).Y1 = -2;
        site.at(1).Role = kGroundObject;
        site.at(1).IgnoreCollisionsWithCrane = -1;
        // Eight boxes go round crane 1 at radii of 105, 111 or 117 and heights from 45 to 57. For
        // k = 0 the angle is 0, so the box spans X 96 to 114 and Z -9 to 9 and is 45 high. The
        // ground is object 1, which makes these objects 2 to 9.
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 0.8f, r = 105 + 6 * static_cast<float>(k % 3);
            const float x = r * std::cos(a), z = r * std::sin(a);
            Add(site, Box(x - 9, x + 9, 45 + 4 * static_cast<float>(k % 4), z - 9, z + 9));
        }
        SiteObject drum = Box(230, 250, 30, -20, 0);
        drum.TypeCode = sitetype::XCylinder;
        Add(site, drum);
        Add(site, Box(292, 308, 3, 24, 30));
        // The order matters: the part at X 150 comes first and belongs to crane 3, which is the
        // one riggedPart names. The part at X 0 goes to crane 1 because the owner is chosen by x >
        // 0.
        for (float x : {150.0f, 300.0f, 0.0f}) {
            SiteObject part = test::BoxObject(x - 5, 0, -5, x + 5, 40, 5);
            part.Role = kRiggedLoadPart;
            part.OwnerCrane = x > 0 ? 3 : 1;
            Add(site, part);
        }
        // The ground, eight boxes, the drum, the kerb and three parts make 14 objects, so 14 - 2 =
        // 12 is the first rigged-load part. Objects 2 to 11 are then the ordinary ones. Adding
        // anything after the parts would shift this.
        riggedPart = site.ObjectCount() - 2;
    }

    // Gathers the switches of crane i, counted from 1, with the shared view and collision values.
    // It is built anew at each call, so a change to the scene is seen at the next step.
    MeasureInputs Inputs(DrawingTarget* target, int i) const {
        const auto k = static_cast<std::size_t>(i - 1);
        MeasureInputs in;
        in.BoomJibOnly = boomJibOnly[k] != 0;
        in.RiggedLoadOn = riggedOn[k] != 0;
        in.ShowBaseLoad = loadShown[k] != 0;
        in.view.DrawingScale = scale;
        in.view.ViewOriginX = originX;
        in.view.ViewOriginY = originY;
        in.view.ViewOriginZ = originZ;
        in.view.ViewMode = kElevationView;
        in.CollisionClearance = clearance;
        in.CollisionObjectMargin = margin;
        in.CraneCount = static_cast<std::int16_t>(cranes.size());
        in.target = target;
        return in;
    }
    // Places the load of crane i under the middle of the four points of its boom page. It reads
    // the model as last computed, so the crane's geometry must be computed for the current pose,
    // scale and origin before this is called.
    PartLoadInputs Load(int i) const {
        const test::Crane126& c = *cranes[static_cast<std::size_t>(i - 1)];
        const auto& b = c.model.Lattice.BoomPage;
        // Drawing units in one foot: 52 at the first scale, so a hook drop of 60 lowers the load
        // by 3120 units. After the change to 1/40 it is 2400.
        const auto per = static_cast<float>(1 / scale);
        PartLoadInputs l;
        l.load.px = (b.X[1] + b.X[2] + b.X[3] + b.X[4]) / 4;
        l.load.pz = (b.Z[1] + b.Z[2] + b.Z[3] + b.Z[4]) / 4;
        l.load.py = (b.Y[1] + b.Y[2] + b.Y[3] + b.Y[4]) / 4 -
                    hookDrop[static_cast<std::size_t>(i - 1)] * per;
        l.shown = loadShown[static_cast<std::size_t>(i - 1)] != 0;
        l.load.size = loadSize[static_cast<std::size_t>(i - 1)];
        l.load.height = 6;
        l.load.depth = 8;
        l.swingPlusCarrier = c.pose.SwingAngle + c.pose.CarrierAngle;
        return l;
    }
};

// The steps of a redraw as the lift view runs them on `scene`, measuring in
// `check` and drawing on `target`.
CollisionCheckSteps StepsOf(Scene& scene, ClearanceCheck& check, RecordingTarget& target) {
    // The steps hold references to the scene, the check and the target, so all three must outlive
    // the returned object. The helper `crane` is a local of this function and is therefore
    // captured by copy; a reference to it would dangle after the return.
    CollisionCheckSteps st;
    auto crane = [&scene](int i) -> test::Crane126& {
        return *scene.cranes[static_cast<std::size_t>(i - 1)];
    };
    st.SelectCrane = [&scene, crane](int i) {
        // Numbers outside the list leave everything as it was. With three cranes, 0 and 4 are both
        // ignored instead of reading past the list.
        if (i < 1 || i > static_cast<int>(scene.cranes.size())) return;
        test::Crane126& c = crane(i);
        c.ctx.DrawingScale = scene.scale;
        c.ctx.Origin = {scene.originX, scene.originY, scene.originZ};
        (void)ComputeCraneGeometry(c.ctx);
        // This has to follow ComputeCraneGeometry, since Load reads the boom points just computed,
        // and come before SelectHoistPoint. Drawing units are turned back into feet: with a drop
        // of 60, the hook height comes to the boom points' mean height above the origin, less 60,
        // plus 3.
        c.lift.HookHeight =
            static_cast<float>((scene.Load(i).load.py - scene.originY) * scene.scale + 3);
        SelectHoistPoint(c.ctx, true);
    };
    st.Inputs = [&scene, &target](int i) { return scene.Inputs(&target, i); };
    st.CraneParts = [&scene, &check, &target, crane](int i) {
        const MeasureInputs in = scene.Inputs(&target, i);
        // The cache is told the scale, origin and margin before the parts are measured. The hoist
        // line and load steps use the same cache without preparing it here, so they depend on this
        // step. The clearance is not among these values; it reaches the check through `in`.
        check.Cache.Prepare(scene.site,
                            {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                             in.view.ViewOriginZ, in.CollisionObjectMargin},
                            check.State);
        CranePartInputs p;
        p.TypeCode = 126;
        // The crane is drawn on a recording of its own, which the check reads for the parts as
        // drawn. Drawing it on `target` would mix the crane's own lines with those the tests
        // compare.
        RecordingTarget drawing(TargetKind::Cad);
        DrawCraneForClearanceCheck(crane(i).ctx, drawing);
        return CheckCranePartsAsDrawn(check.State, in, scene.Load(i), scene.site, check.Cache,
                                      crane(i).model, p, drawing.cadDocument());
    };
    st.HoistLines = [&scene, &check, &target, crane](int i) {
        return CheckHoistLineCollisions(check.State, scene.Inputs(&target, i), scene.site,
                                        check.Cache, HookAndLinesPoints(crane(i).ctx));
    };
    st.Load = [&scene, &check, &target](int i) {
        const MeasureInputs in = scene.Inputs(&target, i);
        const CheckResult r =
            CheckLoadCollisions(check.State, in, scene.Load(i), scene.site, check.Cache);
        // The load is kept with its crane only after it has been checked, so the result is held
        // until this is done.
        KeepLoadWithCrane(check.State, in, scene.Load(i), i);
        return r;
    };
    return st;
}

// What one redraw's check gives: its results, the lines it recorded and
// everything it drew.
struct Redraw {
    // All three are copies, so an earlier Redraw stays as it was when the same check runs again.
    ClearanceResults results;
    ClearanceLineList lines;
    std::vector<RecordedPrimitive> drawn;
};

// Runs one whole redraw on a new target, so `drawn` holds this redraw alone. Whatever `check` kept
// from earlier calls stays in use: pass the same check again to test reuse, or a new one to start
// from nothing.
Redraw CheckRedraw(Scene& scene, ClearanceCheck& check) {
    RecordingTarget target;
    const CollisionCheckSteps steps = StepsOf(scene, check, target);
    EXPECT_TRUE(CheckCollisions(&target, steps, check));
    return {check.Results, check.State.ClearanceLines, target.primitives};
}

// Compares bits, not values. With ==, 0 and -0 would count as equal and a NaN would differ from
// itself; here the first pair differs and identical NaNs match.
bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Doubles need their own overload: passing through the float one would round away low bits and
// hide small differences.
bool Same(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same(const Point4& a, const Point4& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

// Expects two redraws to agree bit for bit, with no tolerance. The counts are asserted before each
// loop because the loops index both sides by the size of one; a failed assertion leaves this
// function before anything is read out of range.
void ExpectSame(const Redraw& kept, const Redraw& fresh) {
    const ClearanceResults &a = kept.results, &b = fresh.results;
    ASSERT_EQ(a.Cranes.size(), b.Cranes.size());
    // Entry 0 is passed over, as cranes count from 1. The clearance lines below also run from 1 to
    // Count() inclusive.
    for (std::size_t k = 1; k < a.Cranes.size(); ++k) {
        SCOPED_TRACE("crane " + std::to_string(k));
        const CraneClearanceResult &x = a.Cranes[k], &y = b.Cranes[k];
        EXPECT_TRUE(Same(x.CraneToObject, y.CraneToObject)) << x.CraneToObject;
        EXPECT_TRUE(Same(x.LoadToObject, y.LoadToObject)) << x.LoadToObject;
        EXPECT_TRUE(Same(x.BoomToLoad, y.BoomToLoad)) << x.BoomToLoad;
        EXPECT_TRUE(Same(x.JibToLoad, y.JibToLoad)) << x.JibToLoad;
        EXPECT_TRUE(Same(x.CraneToCrane, y.CraneToCrane)) << x.CraneToCrane;
        EXPECT_EQ(x.CraneToCraneKnown, y.CraneToCraneKnown);
        EXPECT_EQ(x.Parts.answer, y.Parts.answer);
        EXPECT_EQ(x.HoistLines.answer, y.HoistLines.answer);
        EXPECT_EQ(x.Load.answer, y.Load.answer);
    }
    EXPECT_EQ(a.Collided, b.Collided);
    EXPECT_EQ(a.Notes, b.Notes);
    ASSERT_EQ(kept.lines.Count(), fresh.lines.Count());
    for (std::size_t k = 1; k <= kept.lines.Count(); ++k) {
        EXPECT_TRUE(Same(kept.lines.Starts[k], fresh.lines.Starts[k])) << "line " << k;
        EXPECT_TRUE(Same(kept.lines.Ends[k], fresh.lines.Ends[k])) << "line " << k;
        EXPECT_TRUE(Same(kept.lines.Distances[k], fresh.lines.Distances[k])) << "line " << k;
    }
    ASSERT_EQ(kept.drawn.size(), fresh.drawn.size());
    for (std::size_t k = 0; k < kept.drawn.size(); ++k) {
        const RecordedPrimitive &p = kept.drawn[k], &q = fresh.drawn[k];
        EXPECT_EQ(p.kind, q.kind) << "primitive " << k;
        EXPECT_EQ(p.colour, q.colour) << "primitive " << k;
        EXPECT_EQ(p.text, q.text) << "primitive " << k;
        // Both coordinate lists are checked for length, as the loop below runs on the length of
        // p.xs alone.
        ASSERT_EQ(p.xs.size(), q.xs.size());
        ASSERT_EQ(p.ys.size(), q.ys.size());
        for (std::size_t n = 0; n < p.xs.size(); ++n)
            EXPECT_TRUE(Same(p.xs[n], q.xs[n]) && Same(p.ys[n], q.ys[n])) << "primitive " << k;
    }
}

// Every value of a redraw in its bits, to tell whether a change moved it.
std::string Digest(const Redraw& r) {
    std::string d;
    // Appends the raw bytes of a value, so a change in its last bit already gives another string.
    // The result is only for telling two redraws apart within one run, not for reading or storing.
    const auto put = [&d](const auto& v) { d.append(reinterpret_cast<const char*>(&v), sizeof v); };
    for (const CraneClearanceResult& c : r.results.Cranes) {
        put(c.CraneToObject);
        put(c.LoadToObject);
        put(c.BoomToLoad);
        put(c.JibToLoad);
        put(c.CraneToCrane);
        put(c.Parts.answer);
        put(c.HoistLines.answer);
        put(c.Load.answer);
    }
    for (const std::string& n : r.results.Notes)
        d += n;
    for (std::size_t k = 1; k <= r.lines.Count(); ++k) {
        put(r.lines.Starts[k]);
        put(r.lines.Ends[k]);
    }
    for (const RecordedPrimitive& p : r.drawn) {
        put(p.colour);
        for (double x : p.xs)
            put(x);
        for (double y : p.ys)
            put(y);
    }
    return d;
}

class ClearanceReuse : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override {
        scene().CraneCount = 3;
        // Four entries let cranes 1 to 3 be reached by their own numbers, with entry 0 left over.
        scene().CranesOnSite.assign(4, Crane{});
        scene().CurrentCrane = 1;
        programValues().collision.CollisionCheckOn = true;
        programValues().collision.CollisionClearance = 2;
    }
};

TEST_F(ClearanceReuse, EachKindOfChangeGivesWhatACheckFromNothingGives) {
    // The rows after "the clearance" change what only a crane that stands
    // still reads, and each moves what a check from nothing gives.
    struct Change {
        const char* what;
        // Runs on two separate scenes, the one with a history and the one for the fresh check, so
        // it must depend on nothing but the scene it is given.
        std::function<void(Scene&)> apply;
        // When set, the row must also alter the fresh result. Otherwise a change without effect
        // would pass even if the kept data had ignored it.
        bool moves = false;
    };
    const std::vector<Change> changes = {
        {"nothing", [](Scene&) {}},
        {"a crane's swing", [](Scene& s) { s.cranes[1]->pose.SwingAngle += 7; }},
        {"a crane's boom angle", [](Scene& s) { s.cranes[0]->pose.BoomAngle = 62; }},
        {"a crane's place", [](Scene& s) { s.cranes[2]->pose.CranePositionX -= 90; }},
        {"a crane's load", [](Scene& s) { s.loadSize[0] = 14; }},
        {"a crane's hook", [](Scene& s) { s.hookDrop[1] = 95; }},
        {"a crane's data", [](Scene& s) { s.cranes[2]->dims[3] *= 1.25f; }},
        {"a site object moved", [](Scene& s) { s.site.at(3).Y2 += 30; }},
        {"a site object moved a foot",
         [](Scene& s) {
             // Both sides move by the same amount, so the box keeps its size and only its place
             // differs.
             s.site.at(4).X1 += 1;
             s.site.at(4).X2 += 1;
         }},
        {"a site object turned", [](Scene& s) { s.site.at(3).Angle += 15; }},
        {"a rigged-load part moved", [](Scene& s) { s.site.at(s.riggedPart).Z1 -= 4; }},
        {"a site object added", [](Scene& s) { Add(s.site, Box(140, 170, 120, -15, 15)); }},
        {"a site object removed",
         [](Scene& s) {
             // The entry is erased and the number kept beside the list goes down with it, so the
             // two still agree. The objects behind it move down one number, which makes riggedPart
             // stale in this scene; this row does not use it.
             s.site.SiteObjects.erase(s.site.SiteObjects.begin() + 2);
             --s.site.NextSiteObject;
         }},
        {"the view's scale", [](Scene& s) { s.scale = 1.0 / 40.0; }},
        {"the view's origin",
         [](Scene& s) {
             s.originX += 35;
             s.originY -= 12;
         }},
        {"the object margin", [](Scene& s) { s.margin = 3; }},
        {"the clearance", [](Scene& s) { s.clearance = 40; }},
        {"objects the cranes ignore",
         [](Scene& s) {
             // Covers objects 2 to 11 only. The ground already carries this flag, and the
             // rigged-load parts from riggedPart on are left as they are.
             for (std::int32_t i = 2; i < s.riggedPart; ++i)
                 s.site.at(i).IgnoreCollisionsWithCrane = -1;
         },
         true},
        {"objects the loads ignore",
         [](Scene& s) {
             for (std::int32_t i = 2; i < s.riggedPart; ++i)
                 s.site.at(i).IgnoreCollisionsWithLoad = -1;
         },
         true},
        {"a rigged-load part given to another crane",
         [](Scene& s) { s.site.at(s.riggedPart).OwnerCrane = 2; }, true},
        {"a crane's rigged load on", [](Scene& s) { s.riggedOn[2] = 1; }, true},
        {"Boom / Jib Only off", [](Scene& s) { s.boomJibOnly[2] = 0; }, true},
        {"a crane's load hidden", [](Scene& s) { s.loadShown[1] = 0; }, true},
        {"a crane's load shown", [](Scene& s) { s.loadShown[0] = 1; }, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        Scene kept;
        // Two redraws run before the change: the first fills what the check keeps, the second runs
        // on an unchanged scene with it in place. The third, after the change, is the one
        // compared.
        ClearanceCheck check;
        (void)CheckRedraw(kept, check);
        (void)CheckRedraw(kept, check);
        c.apply(kept);
        const Redraw again = CheckRedraw(kept, check);

        // A second scene takes the change before its first redraw. Its cranes are new too, so
        // nothing left in a crane's model by earlier redraws can reach the expected result.
        Scene changed;
        c.apply(changed);
        ClearanceCheck nothing;
        const Redraw fresh = CheckRedraw(changed, nothing);
        ExpectSame(again, fresh);
        // The unchanged scene is also measured from nothing, so the two digests can differ only
        // through the change itself.
        if (c.moves) {
            Scene before;
            ClearanceCheck first;
            EXPECT_TRUE(Digest(fresh) != Digest(CheckRedraw(before, first)));
        }
    }
}

// Redraw after redraw the cranes swing and luff by seeded steps, so the
// check carries each part's kept hull into its new pose; every figure it
// reads (each crane's four clearances and its crane-to-crane clearance, and
// every clearance line's figure) stays within 1e-6 ft of what a check whose
// hulls are all built from nothing reads on the same scene.
TEST_F(ClearanceReuse, SwungCranesReadWhatHullsBuiltFreshRead) {
    Scene kept;
    ClearanceCheck check;
    (void)CheckRedraw(kept, check);
    // The fixed seed makes the sequence of poses repeat from run to run, so a failure can be
    // reproduced.
    std::mt19937 g(149);
    std::uniform_real_distribution<float> swing(0.2f, 9.0f), boom(40.0f, 70.0f);
    std::uniform_int_distribution<int> which(0, 2);
    double largest = 0;
    int figures = 0;
    auto compare = [&](float a, float b, const std::string& what) {
        // Figures of 9999 or more on both sides are left out and not counted. If only one side is
        // that large, the pair is still compared: 9999 against 12 differs by 9987 and fails.
        if (a >= 9999 && b >= 9999) return;
        ++figures;
        const double d = std::fabs(static_cast<double>(a) - b);
        largest = std::max(largest, d);
        // The figures are floats, so this bound is tight. From 8 to 16 ft neighbouring floats lie
        // about 9.5e-7 apart, which allows one step; from 16 ft up they lie at least 1.9e-6 apart,
        // so the two must be equal.
        EXPECT_LE(d, 1e-6) << what << ": " << a << " carried, " << b << " built fresh";
    };
    for (int n = 0; n < 60; ++n) {
        // Each crane draws its own step and the steps add up, so no crane stands still between
        // redraws.
        for (auto& c : kept.cranes)
            c->pose.SwingAngle += swing(g);
        // Happens at n = 4, 9 and so on to 59, giving 12 boom changes in 60 redraws, each for one
        // crane picked at random.
        if (n % 5 == 4) kept.cranes[static_cast<std::size_t>(which(g))]->pose.BoomAngle = boom(g);
        const Redraw carried = CheckRedraw(kept, check);
        // Both checks read the same scene in the same pose; the new one differs only in having
        // kept nothing.
        ClearanceCheck nothing;
        const Redraw fresh = CheckRedraw(kept, nothing);
        const std::string at = "redraw " + std::to_string(n);
        ASSERT_EQ(carried.results.Cranes.size(), fresh.results.Cranes.size());
        for (std::size_t k = 1; k < carried.results.Cranes.size(); ++k) {
            const CraneClearanceResult &x = carried.results.Cranes[k], &y = fresh.results.Cranes[k];
            const std::string crane = at + ", crane " + std::to_string(k);
            compare(x.CraneToObject, y.CraneToObject, crane + " to an object");
            compare(x.LoadToObject, y.LoadToObject, crane + "'s load to an object");
            compare(x.BoomToLoad, y.BoomToLoad, crane + "'s boom to its load");
            compare(x.JibToLoad, y.JibToLoad, crane + "'s jib to its load");
            compare(x.CraneToCrane, y.CraneToCrane, crane + " to another crane");
            EXPECT_EQ(x.Parts.answer, y.Parts.answer) << crane;
        }
        EXPECT_EQ(carried.results.Collided, fresh.results.Collided) << at;
        ASSERT_EQ(carried.lines.Count(), fresh.lines.Count()) << at;
        // A line is passed over only when its distance is negative on both sides. A negative
        // distance against a real one is still compared.
        for (std::size_t k = 1; k <= carried.lines.Count(); ++k)
            if (carried.lines.Distances[k] >= 0 || fresh.lines.Distances[k] >= 0)
                compare(carried.lines.Distances[k], fresh.lines.Distances[k],
                        at + ", line " + std::to_string(k));
    }
    // Keeps the test from passing on empty comparisons. The cranes give at most 60 x 15 = 900
    // figures, besides the lines; more than 300 means over five per redraw on average.
    EXPECT_GT(figures, 300);
    RecordProperty("LargestDifferenceFeet", std::to_string(largest));
    std::printf("%d figures, the largest difference %.3g ft\n", figures, largest);
}

// A crane swinging redraw after redraw while the others stand: what the
// check keeps holds the standing cranes' measurements and no more, however
// many redraws go by.
TEST_F(ClearanceReuse, WhatIsKeptDoesNotGrowFromRedrawToRedraw) {
    Scene scene;
    ClearanceCheck check;
    std::size_t early = 0;
    for (int n = 0; n < 24; ++n) {
        // 24 steps of 5 degrees make 120 in all, so crane 1 never comes back to an earlier pose
        // and each redraw has to measure it anew.
        scene.cranes[0]->pose.SwingAngle += 5;
        (void)CheckRedraw(scene, check);
        // Taken after the fourth redraw, when the first filling is over. Twenty more follow, so
        // keeping even one outdated measurement from each would raise the count by 20.
        if (n == 3) early = check.Cache.MeasuredKept();
    }
    // Without this, a cache that kept nothing would pass the next line with 0 equal to 0.
    EXPECT_GT(early, 0u);
    EXPECT_EQ(check.Cache.MeasuredKept(), early);
}

} // namespace
} // namespace veltrano
