// The check of one redraw: the order of its steps, the conversions, the
// clearance lines and labels, the sound, the panel's figures rounded down,
// the clearance entry, the panel's layout and switches, and the cranes
// measured against each other as solids.
#include "boom_solids_fixture.h"
#include "collision/clearance_texts.h"
#include "collision/collision_check.h"
#include "collision/crane_parts.h"
#include "collision/crane_to_crane.h"
#include "collision/load_check.h"
#include "geometry/view_state.h"
#include "models/crane126_fixture.h"
#include "platform/sound_port.h"
#include "project/project_clearances.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/warning_sounds.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace veltrano {
namespace {

// Shared ground for the tests of a check: a recording target and sound port take what would be
// drawn and played, and Steps supplies measuring steps with figures chosen by the test. The
// ClearanceCheck lives through the whole test, so a second CheckCollisions in one test sees the
// state the first one left.
class CollisionCheckTest : public ::testing::Test {
protected:
    test::TestEnv env;
    RecordingTarget target;
    ClearanceCheck check;
    // Borrowed from the sound port installed in SetUp, which owns the object. It must not be used
    // after TearDown has replaced the port.
    RecordingSoundPort* sounds = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        SetLabelsToEnglish();
        check = ClearanceCheck{};
        auto port = std::make_unique<RecordingSoundPort>();
        // The plain pointer has to be taken before the move, since the unique_ptr is empty
        // afterwards.
        sounds = port.get();
        setSoundPort(std::move(port));
        warningSounds().WarningSoundsOn = true;
        // These values are shared by the whole program, so they are put back to their defaults
        // first; otherwise colours or switches changed by an earlier test would carry over.
        programValues().collision = CollisionValues{};
        programValues().collision.CollisionCheckOn = true;
        prefs().MetricUnits = 0;
    }
    void TearDown() override { setSoundPort(nullptr); }

    // Cranes are numbered from 1, so the list holds one more entry than there are cranes and entry
    // 0 is unused. Assigning new records also puts each crane's line and label switches back to
    // their defaults.
    void SetCranes(int n) {
        scene().CraneCount = static_cast<std::int16_t>(n);
        scene().CranesOnSite.assign(static_cast<std::size_t>(n) + 1, Crane{});
        scene().CurrentCrane = 1;
    }

    // A scale of 1 leaves measured distances unscaled, so the figures in a test are feet as they
    // stand. Everything drawn goes to the fixture's target, where Texts and the line counts read
    // it.
    MeasureInputs Inputs(std::int16_t mode = kElevationView) {
        MeasureInputs in;
        in.view.DrawingScale = 1.0;
        in.view.ViewMode = mode;
        in.target = &target;
        in.CraneCount = scene().CraneCount;
        return in;
    }

    // Steps that record their calls; crane i's parts find `parts[i]` feet
    // to an object, the load `load[i]`, the boom `boom[i]` to the load.
    struct Fake {
        // Indexed by crane number, which is why the tests put a filler 0 in front. A crane beyond
        // the end of a list gets 9999, nothing found, and one beyond the end of the answers keeps
        // the default answer.
        std::vector<float> parts, load, boom, jib;
        std::vector<CheckAnswer> answers;
    };
    CollisionCheckSteps Steps(const Fake& f, std::int16_t mode = kElevationView) {
        CollisionCheckSteps st;
        auto at = [](const std::vector<float>& v, int i) {
            return static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 9999.f;
        };
        // Logs the call but leaves the scene alone, so the log shows the order of selection
        // without any effect on the figures.
        st.SelectCrane = [this](int i) { calls.push_back("select " + std::to_string(i)); };
        st.SlewCentre = [this] { calls.push_back("slew"); };
        st.Inputs = [this, mode](int) { return Inputs(mode); };
        // The Fake is captured by value, so the steps stay usable after the test's own Fake has
        // changed or gone.
        st.CraneParts = [this, f, at](int i) {
            CollisionState& s = check.State;
            // The distance is logged as the step finds it, before it is overwritten. That shows
            // whether the check cleared the last crane's figure: in the first test, crane 2 would
            // log "from 5" if crane 1's distance were still there.
            calls.push_back("parts " + std::to_string(i) + " from " +
                            std::to_string(int(s.DistCraneToObject)));
            // The check turns a distance d into a clearance of sqrt(d * d - r * r). With r = 0.5,
            // a distance of 3.0 becomes sqrt(8.75) = 2.958.
            s.ClearanceRadius = 0.5f;
            s.DistCraneToObject = at(f.parts, i);
            // Each kind of line gets its own start (x is 100 for crane to object, 10 for the boom,
            // 30 for the jib and 300 for the load), so a test can tell from a recorded start which
            // line it has.
            s.CraneObjectPointA = {100, 100, 0, 0};
            s.CraneObjectPointB = {200, 100, 0, 0};
            s.DistBoomToLoad = at(f.boom, i);
            s.DistJibToLoad = at(f.jib, i);
            s.BoomLoadPointA = {10, 10, 0, 0};
            s.BoomLoadPointB = {20, 20, 0, 0};
            s.JibLoadPointA = {30, 30, 0, 0};
            s.JibLoadPointB = {40, 40, 0, 0};
            CheckResult r;
            if (static_cast<std::size_t>(i) < f.answers.size())
                r.answer = f.answers[static_cast<std::size_t>(i)];
            // A crane whose answer is still Clear collides at 0.5 feet or less. An answer of
            // Failed or NotChecked given by the test is left as it is, however small the distance.
            if (r.answer == CheckAnswer::Clear && s.DistCraneToObject <= 0.5f)
                r.answer = CheckAnswer::Collided;
            r.reason = r.answer == CheckAnswer::NotChecked ? "no tests" : "";
            return r;
        };
        st.HoistLines = [this](int i) {
            calls.push_back("hoist " + std::to_string(i));
            return CheckResult{};
        };
        st.Load = [this, f, at](int i) {
            calls.push_back("load " + std::to_string(i));
            CollisionState& s = check.State;
            s.ClearanceRadius = 0.5f;
            s.DistLoadToObject = at(f.load, i);
            s.LoadObjectPointA = {300, 50, 0, 0};
            s.LoadObjectPointB = {300, 80, 0, 0};
            return CheckResult{};
        };
        // Goes through the real PlayWarningSound, so the recording port notes what would be heard.
        st.PlaySound = [] { PlayWarningSound("/snd/collision.wav"); };
        return st;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& p : target.primitives)
            if (p.kind == PrimitiveKind::Text) t.push_back(p.text);
        return t;
    }
};

TEST_F(CollisionCheckTest, StepsRunInOrderPerCraneAndTheCurrentCraneIsSelectedAgain) {
    SetCranes(3);
    // Neither the first nor the last crane, so the closing "select 2" in the expected calls can
    // come only from restoring the current crane and not from where the loop ended.
    scene().CurrentCrane = 2;
    Fake f;
    f.parts = {0, 5, 6, 7};
    EXPECT_TRUE(CheckCollisions(&target, Steps(f), check));
    const std::vector<std::string> want = {
        "select 1", "slew", "parts 1 from 9999", "hoist 1", "load 1",
        "select 2", "slew", "parts 2 from 9999", "hoist 2", "load 2",
        "select 3", "slew", "parts 3 from 9999", "hoist 3", "load 3",
        "select 2"};
    EXPECT_EQ(calls, want);
    // A column of results for each crane, for the panel to show.
    EXPECT_EQ(check.Results.Cranes.size(), 4u);
    // Distances to objects become clearances; the boom-to-load figure stays.
    EXPECT_NEAR(check.Results.Crane(2).CraneToObject, std::sqrt(36.0 - 0.25), 1e-5);
    // Clearance lines were drawn on the way, and the target's line width must be what it was
    // before the check.
    EXPECT_EQ(target.DrawWidth, 1.0f);
}

TEST_F(CollisionCheckTest, OffDoesNothingAndKeepsTheLastLines) {
    SetCranes(1);
    // A line left from an earlier check, put in by hand. Its count of 1 afterwards shows that a
    // check that is switched off does not empty the list.
    AddClearanceLine(check.State, view(), {1, 1, 0, 0}, {2, 2, 0, 0}, 0, 3, true);
    programValues().collision.CollisionCheckOn = false;
    Fake f;
    // At 0.1 feet the crane would collide and sound the warning if it were measured at all, so the
    // silence and the empty call log both mean something.
    f.parts = {0, 0.1f};
    EXPECT_FALSE(CheckCollisions(&target, Steps(f), check));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(check.State.ClearanceLines.Count(), 1u);
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(CollisionCheckTest, LinesLabelsAndTheirRecords) {
    SetCranes(1);
    Fake f;
    // Crane to object is 12.4, the load 3.0, the boom 4.0 and the jib 3.2. Boom and jib share one
    // line, which goes to the nearer, so these four figures give three lines.
    f.parts = {0, 12.4f};
    f.load = {0, 3.0f};
    f.boom = {0, 4.0f};
    f.jib = {0, 3.2f};
    CheckCollisions(&target, Steps(f), check);
    const auto& l = check.State.ClearanceLines;
    ASSERT_EQ(l.Count(), 3u);
    // Boom or jib first: the jib is nearer, and the label is the one the panel shows.
    EXPECT_EQ(l.Starts[1].x, 30.0f);
    // The boom or jib distance to the load is recorded as measured, 3.2, whereas the two distances
    // to objects are first reduced by the clearance radius.
    EXPECT_FLOAT_EQ(l.Distances[1], 3.2f);
    EXPECT_EQ(l.Colours[2], programValues().collision.CraneObjectLineColor);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "3.2 ft");
    EXPECT_EQ(texts[1], "12.3 ft"); // sqrt(12.4^2 - 0.25) = 12.38...
    EXPECT_EQ(texts[2], "2.9 ft");  // sqrt(9 - 0.25) = 2.958, rounded down
    EXPECT_EQ(ColumnTexts(check.Results.Crane(1), true, false).BoomToLoad, "3.2 ft");
    EXPECT_TRUE(ColumnTexts(check.Results.Crane(1), true, false).BoomRowIsJib);
    // Without labels: lines recorded with -1 and no text.
    target.primitives.clear();
    scene().CranesOnSite[1].ShowClearanceText = false;
    CheckCollisions(&target, Steps(f), check);
    // Still 3 and not 6: the list starts afresh with each check that runs.
    ASSERT_EQ(check.State.ClearanceLines.Count(), 3u);
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_EQ(check.State.ClearanceLines.Distances[k], -1.0f);
    EXPECT_TRUE(Texts().empty());
    // Lines off: measured and shown in the panel, nothing drawn or recorded.
    target.primitives.clear();
    // The label switch is still off from the step above, so from here on the crane shows neither
    // lines nor labels.
    scene().CranesOnSite[1].ShowClearanceLines = false;
    CheckCollisions(&target, Steps(f), check);
    EXPECT_EQ(check.State.ClearanceLines.Count(), 0u);
    EXPECT_TRUE(target.primitives.empty());
    EXPECT_LT(check.Results.Crane(1).CraneToObject, 9999.f);
}

// Each crane's clearance-line switches are its record's: the check draws the
// lines and labels of the cranes whose records ask for them, with nothing
// copied into the program's values when a crane is selected.
TEST_F(CollisionCheckTest, EachCraneDrawsItsLinesByItsOwnSwitches) {
    struct Case {
        const char* name;
        std::array<bool, 3> lines, text;
        // A crane with its lines on adds 3 lines, and 3 labels if its labels are on too. "The
        // second unlabelled" gives 3 * 3 = 9 lines and 2 * 3 = 6 labels. Labels without lines add
        // nothing, as the last two rows show.
        std::size_t lineCount, textCount;
    };
    const Case cases[] = {
        {"all on", {true, true, true}, {true, true, true}, 9, 9},
        {"the second off", {true, false, true}, {true, true, true}, 6, 6},
        {"the second unlabelled", {true, true, true}, {true, false, true}, 9, 6},
        {"only the third, unlabelled", {false, false, true}, {true, true, false}, 3, 0},
        {"all off", {false, false, false}, {true, true, true}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCranes(3);
        // The same crane is current in all the cases, so its switches would show up on the other
        // two if the check used one set for all.
        scene().CurrentCrane = 2;
        for (std::size_t i = 1; i <= 3; ++i) {
            scene().CranesOnSite[i].ShowClearanceLines = c.lines[i - 1];
            scene().CranesOnSite[i].ShowClearanceText = c.text[i - 1];
        }
        Fake f;
        f.parts = {0, 12.4f, 12.4f, 12.4f};
        f.load = {0, 3.0f, 3.0f, 3.0f};
        f.boom = {0, 4.0f, 4.0f, 4.0f};
        f.jib = {0, 3.2f, 3.2f, 3.2f};
        target.primitives.clear();
        CheckCollisions(&target, Steps(f), check);
        EXPECT_EQ(check.State.ClearanceLines.Count(), c.lineCount);
        EXPECT_EQ(Texts().size(), c.textCount);
        // Every crane is measured whatever its switches.
        for (int i = 1; i <= 3; ++i)
            EXPECT_LT(check.Results.Crane(i).CraneToObject, 9999.f);
    }
}

TEST_F(CollisionCheckTest, TheProgramStepsReadTheLoadOfTheCraneMeasuredNotOfTheSelectedOne) {
    struct Case {
        const char* name;
        bool rigged, shown;
        std::int16_t attached;
        bool boomJibOnly;
    };
    const Case cases[] = {
        {"rigged, shown, on the hook", true, true, 1, false},
        {"hidden and set down", false, false, 0, true},
        {"shown, set down, Boom / Jib Only", false, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCranes(3);
        // The selected crane's load is the opposite of the others'.
        for (std::size_t i = 1; i <= 3; ++i) {
            // Because crane 1 holds the opposite of each value, a step that read the selected
            // crane's load instead of that of the crane it was asked for would give the wrong
            // answer in all four fields.
            HookLoadState& l = scene().CranesOnSite[i].Load;
            const bool selected = i == 1;
            l.RiggedLoadOn = selected ? !c.rigged : c.rigged;
            l.ShowBaseLoad = selected ? !c.shown : c.shown;
            // LoadAttached is a number, 0 or 1 in these cases, so 1 - attached turns it over as !
            // does for the switches.
            l.LoadAttached = static_cast<std::int16_t>(selected ? 1 - c.attached : c.attached);
            scene().CranesOnSite[i].BoomJibOnly = selected ? !c.boomJibOnly : c.boomJibOnly;
        }
        scene().SelectedCrane = 1;
        // These are the program's own steps, not the fixture's. Nothing is drawn here, so they are
        // made without a target; just their Inputs step is called.
        const CollisionCheckSteps st = ProgramCollisionCheckSteps(nullptr, check);
        for (int k = 2; k <= 3; ++k) {
            SCOPED_TRACE(k);
            const MeasureInputs in = st.Inputs(k);
            EXPECT_EQ(in.RiggedLoadOn, c.rigged);
            EXPECT_EQ(in.ShowBaseLoad, c.shown);
            EXPECT_EQ(in.LoadAttached, c.attached);
            EXPECT_EQ(in.BoomJibOnly, c.boomJibOnly);
        }
        EXPECT_EQ(st.Inputs(1).RiggedLoadOn, !c.rigged);
        // Asking for another crane's inputs must leave the selection where it was.
        EXPECT_EQ(scene().SelectedCrane, 1);
    }
}

TEST_F(CollisionCheckTest, PlanViewHasNoBoomLineAndJibOnlyStillDrawsOne) {
    SetCranes(1);
    Fake f;
    f.parts = {0, 8.0f};
    f.jib = {0, 2.0f}; // boom 9999: the jib line alone
    // In plan the jib's 2.0 feet to the load gives no line, which leaves the crane-to-object line
    // alone. The same figures in elevation below give two, with the jib's line first.
    CheckCollisions(&target, Steps(f, kPlanView), check);
    EXPECT_EQ(check.State.ClearanceLines.Count(), 1u);
    EXPECT_EQ(check.State.ClearanceLines.Colours[1],
              programValues().collision.CraneObjectLineColor);
    target.primitives.clear();
    CheckCollisions(&target, Steps(f, kElevationView), check);
    ASSERT_EQ(check.State.ClearanceLines.Count(), 2u);
    EXPECT_EQ(check.State.ClearanceLines.Colours[1], programValues().collision.BoomLoadLineColor);
    EXPECT_EQ(check.State.ClearanceLines.Starts[1].x, 30.0f);
}

TEST_F(CollisionCheckTest, TheSoundPlaysOnlyWhileSomethingCollidesOrFailsAndSoundsAreOn) {
    struct Case {
        std::vector<float> parts;
        std::vector<CheckAnswer> answers;
        bool soundsOn;
        bool plays;
    };
    // Entry 0 of the distances is a filler. 0.2 is within the fake's limit of 0.5 and collides; 9
    // does not. In the second row the clear second crane must not undo the collision of the first.
    // A failed measurement sounds the warning too, but a crane that is not checked does not.
    const Case cases[] = {
        {{0, 9, 9}, {}, true, false},
        {{0, 0.2f, 9}, {}, true, true}, // only the first of two collides
        {{0, 0.2f, 9}, {}, false, false},
        {{0, 9, 9}, {CheckAnswer::Clear, CheckAnswer::Failed}, true, true},
        {{0, 9, 9}, {CheckAnswer::Clear, CheckAnswer::NotChecked}, true, false},
    };
    for (const Case& c : cases) {
        SetCranes(2);
        // Far apart: the cranes have no solids to meet.
        sounds->played.clear();
        // Set for each case, since the port and the switch are shared by all the rows; the sounds
        // played are emptied above for the same reason.
        warningSounds().WarningSoundsOn = c.soundsOn;
        Fake f;
        f.parts = c.parts;
        f.answers = c.answers;
        CheckCollisions(&target, Steps(f), check);
        EXPECT_EQ(sounds->played.size(), c.plays ? 1u : 0u) << c.parts[1];
    }
}

TEST_F(CollisionCheckTest, ACraneWithoutPartTestsStillGetsHoistLinesLoadAndAColumn) {
    SetCranes(1);
    Fake f;
    f.load = {0, 6.0f};
    CollisionCheckSteps st = Steps(f);
    // Stands for a crane type that has no part tests. The check has to pass over the empty step
    // and go on with the others.
    st.CraneParts = nullptr;
    CheckCollisions(&target, st, check);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"select 1", "slew", "hoist 1", "load 1", "select 1"}));
    const auto t = ColumnTexts(check.Results.Crane(1), true, false);
    // Both figures come from the parts step, so both rows say not checked. The load step did run:
    // 6.0 becomes sqrt(35.75) = 5.979, which is shown as 5.9.
    EXPECT_EQ(t.CraneToObject, NotCheckedText());
    EXPECT_EQ(t.BoomToLoad, NotCheckedText());
    EXPECT_EQ(t.LoadToObject, "5.9 ft");
    ASSERT_FALSE(check.Results.Notes.empty());
    EXPECT_NE(check.Results.Notes[0].find("not checked"), std::string::npos);
}

// An object notice is named once, by the check that first meets the object;
// the checks after it carry it on (the last 20) while a bad object is still
// named, and drop them all once none is.
TEST_F(CollisionCheckTest, ObjectNoticesStayUntilNoBadObjectIsNamed) {
    SetCranes(1);
    int named = 0;
    bool stillBad = true;
    // CraneParts is the one step set; the check has to run with all the others empty.
    CollisionCheckSteps st;
    st.CraneParts = [&](int) {
        CollisionState& s = check.State;
        // Each of the first 25 checks names one new object and adds one notice, as a real step
        // would on first meeting it. Later checks add none, so what is still shown then was
        // carried on.
        if (named < 25) {
            ++named;
            s.NamedBadObjects.insert(named);
            s.Notices.push_back("Site object " + std::to_string(named) + " is not checked.");
        }
        // The emptied set is the signal that no bad object is named any longer; the notices
        // themselves are not touched here.
        if (!stillBad) s.NamedBadObjects.clear();
        return CheckResult{};
    };
    // The notes hold other messages as well, so just those that begin like an object notice are
    // counted.
    auto notices = [this] {
        std::vector<std::string> out;
        for (const std::string& n : check.Results.Notes)
            if (n.rfind("Site object", 0) == 0) out.push_back(n);
        return out;
    };
    CheckCollisions(&target, st, check);
    CheckCollisions(&target, st, check);
    ASSERT_EQ(notices().size(), 2u);
    EXPECT_EQ(notices()[0], "Site object 1 is not checked.");
    // With the two checks above this makes 25 notices. The last 20 are kept, which drops 1 to 5
    // and leaves 6 to 25.
    for (int k = 0; k < 23; ++k)
        CheckCollisions(&target, st, check);
    ASSERT_EQ(notices().size(), 20u);
    EXPECT_EQ(notices().front(), "Site object 6 is not checked.");
    EXPECT_EQ(notices().back(), "Site object 25 is not checked.");
    stillBad = false;
    CheckCollisions(&target, st, check);
    EXPECT_TRUE(notices().empty());
}

TEST_F(CollisionCheckTest, AStepThatThrowsFailsThatCraneOnlyAndRaisesTheFlag) {
    SetCranes(2);
    Fake f;
    f.parts = {0, 9, 9};
    CollisionCheckSteps st = Steps(f);
    // Copied out before st.CraneParts is replaced; the new step calls this copy for crane 2, where
    // a call through st would reach itself again.
    auto parts = st.CraneParts;
    st.CraneParts = [parts](int i) -> CheckResult {
        if (i == 1) throw std::runtime_error("bad pose");
        return parts(i);
    };
    CheckCollisions(&target, st, check);
    EXPECT_EQ(check.Results.Crane(1).Parts.answer, CheckAnswer::Failed);
    EXPECT_EQ(ColumnTexts(check.Results.Crane(1), true, false).CraneToObject, FailedText());
    EXPECT_EQ(check.Results.Crane(2).Parts.answer, CheckAnswer::Clear);
    // A failed measurement counts as a collision for the flag and the sound: a crane that could
    // not be measured is not reported as clear.
    EXPECT_TRUE(check.Results.Collided);
    EXPECT_EQ(sounds->played.size(), 1u);
    // A crane not measured completely: the crane-to-crane figures are not shown.
    EXPECT_EQ(ColumnTexts(check.Results.Crane(2), true, false).CraneToCrane, NotCheckedText());
}

TEST_F(CollisionCheckTest, ExactlyNothingFoundDrawsNothing) {
    SetCranes(1);
    Fake f;
    // 9999 is the mark for nothing found and not a distance. Given exactly, it must pass through
    // the reduction by the clearance radius still recognised, so that no line is drawn and the
    // panel shows a dash.
    f.parts = {0, 9999};
    f.load = {0, 9999};
    f.boom = {0, 9999};
    f.jib = {0, 9999};
    CheckCollisions(&target, Steps(f), check);
    EXPECT_EQ(check.State.ClearanceLines.Count(), 0u);
    const auto t = ColumnTexts(check.Results.Crane(1), true, false);
    EXPECT_EQ(t.CraneToObject, "-");
    EXPECT_EQ(t.BoomToLoad, "-");
}

// ---- cranes against each other

PartBox Boom(float x0, float z0, float x1, float z1, float y) {
    // A boom 6 ft wide and 6 ft deep along the line (x0, z0) - (x1, z1).
    PartBox b;
    // (nx, nz) is square to the boom's axis in the x-z plane and 3 long, half the depth. For (-50,
    // 0) to (50, 0) the length is 100, nx is 0 and nz is 3, so the box reaches from z = -3 to 3.
    // The two ends must differ, as the length is a divisor.
    const float dx = x1 - x0, dz = z1 - z0;
    const float len = std::sqrt(dx * dx + dz * dz);
    const float nx = -dz / len * 3, nz = dx / len * 3;
    // Corners 0 to 3 lie at the first end and 4 to 7 at the second, in the same order around the
    // section.
    b.Corners = {Point4{x0 + nx, y - 3, z0 + nz, 0}, Point4{x0 - nx, y - 3, z0 - nz, 0},
                 Point4{x0 + nx, y + 3, z0 + nz, 0}, Point4{x0 - nx, y + 3, z0 - nz, 0},
                 Point4{x1 + nx, y - 3, z1 + nz, 0}, Point4{x1 - nx, y - 3, z1 - nz, 0},
                 Point4{x1 + nx, y + 3, z1 + nz, 0}, Point4{x1 - nx, y + 3, z1 - nz, 0}};
    return b;
}

// The hull of the eight corners does not depend on their order; the fourth coordinate of each
// point is dropped.
ConvexShape Solid(const PartBox& b) {
    std::vector<Vec3> p;
    for (const Point4& q : b.Corners)
        p.push_back({q.x, q.y, q.z});
    return ConvexShape::Hull(p);
}

TEST_F(CollisionCheckTest, CrossingBoomsReadZeroAndBothPartsAreDrawn) {
    SetCranes(2);
    CollisionState& s = check.State;
    // One list for each crane number, with entry 0 unused, hence 3 lists for 2 cranes. The flags
    // below are sized the same way.
    s.CranePartSolids.assign(3, {});
    // Two 6 ft booms whose axes pass 3 ft apart: they overlap by 3 ft.
    s.CranePartSolids[1].push_back(Solid(Boom(-50, 0, 50, 0, 100)));
    // In y the first boom covers 97 to 103 and this one 100 to 106. In the last part of the test
    // it covers 107 to 113, which leaves the gap of 4.
    s.CranePartSolids[2].push_back(Solid(Boom(0, -50, 0, 50, 103)));
    CraneToCraneInputs c;
    c.CraneCount = 2;
    c.Flags.assign(3, {});
    MeasureInputs in = Inputs();
    const CraneToCraneResult r = CheckCraneToCrane(s, in, c);
    EXPECT_TRUE(r.collided);
    EXPECT_EQ(r.nearest[1], 0.0f);
    EXPECT_EQ(r.nearest[2], 0.0f);
    int partLines = 0;
    // Filtered by colour, since a clearance line between the cranes is a line primitive too and
    // would spoil the count.
    for (const auto& p : target.primitives)
        if (p.kind == PrimitiveKind::Line && p.colour == in.CollidingPartColor) ++partLines;
    EXPECT_EQ(partLines, 24); // both boxes, twelve edges each
    // The same booms 10 ft apart (4 ft of gap between their faces).
    s.CranePartSolids[2] = {Solid(Boom(0, -50, 0, 50, 110))};
    const CraneToCraneResult far = CheckCraneToCrane(s, in, c);
    EXPECT_FALSE(far.collided);
    EXPECT_NEAR(far.nearest[1], std::sqrt(16.0 - 0.25), 1e-4);
}

TEST_F(CollisionCheckTest, ThreeCranesGiveThreeLinesInEitherMode) {
    SetCranes(3);
    CollisionState& s = check.State;
    for (bool all : {false, true}) {
        // Emptied for each mode, so the count below is of this mode's lines alone.
        s.ClearanceLines = ClearanceLineList{};
        s.CranePartSolids.assign(4, {});
        // The booms lie along x at z = 0, 100 and 300 and reach 3 to either side. The gaps are 100
        // - 6 = 94 between cranes 1 and 2, and 194 between 2 and 3. Crane 3 therefore reads 194,
        // while cranes 1 and 2 both read their common 94.
        s.CranePartSolids[1].push_back(Solid(Boom(0, 0, 10, 0, 0)));
        s.CranePartSolids[2].push_back(Solid(Boom(0, 100, 10, 100, 0)));
        s.CranePartSolids[3].push_back(Solid(Boom(0, 300, 10, 300, 0)));
        CraneToCraneInputs c;
        c.CraneCount = 3;
        c.Flags.assign(4, {});
        c.LinesToAllCranes = all;
        const CraneToCraneResult r = CheckCraneToCrane(s, Inputs(), c);
        EXPECT_EQ(s.ClearanceLines.Count(), 3u) << all;
        EXPECT_NEAR(r.nearest[3], std::sqrt(194.0 * 194.0 - 0.25), 1e-2);
        EXPECT_FLOAT_EQ(r.nearest[1], r.nearest[2]);
    }
}

// Three cranes of a few hundred seeded solids each (lacing-like segments,
// drawn as tubes, sheave-like cylinders, boxes, one shape that cannot be
// measured), crowded so their booms cross or pass within feet: each crane's
// nearest clearance and the collision flag are those of measuring every
// pair of solids, the tubes' radii taken off, and the same parts are drawn
// as colliding.
TEST_F(CollisionCheckTest, CranesAgainstEachOtherReadAsEveryPairMeasured) {
    SetCranes(3);
    CollisionState& s = check.State;
    const float radius = 0.5f; // as the crane-to-crane test takes it
    // A fixed seed, so a failing scene comes out the same when the test is run again.
    std::mt19937 rng(97);
    auto crane = [&](double x0, double z0, double heading, std::vector<ConvexShape>& solids,
                     std::vector<PartSegment>& segments) {
        test::AddSeededBoomSolids(rng, x0, z0, heading, solids, segments);
    };
    // The nearest clearance of a pair of cranes, whether any of their solids
    // collide, and the lines the colliding ones are drawn with.
    auto everyPair = [&](int i, int j, bool& collided, int& lines, const MeasureInputs& in) {
        const std::vector<ConvexShape> a = CraneSolids(s, i), b = CraneSolids(s, j);
        // The segments come after the solids, every one a tube.
        auto tube = [&](int k, std::size_t m) {
            return m < s.CranePartSolids[static_cast<std::size_t>(k)].size() ? 0.0 : 0.2;
        };
        // A flag for each solid rather than a count of hits: a solid that meets several solids of
        // the other crane is drawn as colliding once for the pair.
        std::vector<char> hitA(a.size(), 0), hitB(b.size(), 0);
        float best = kNothingFound;
        for (std::size_t m = 0; m < a.size(); ++m)
            for (std::size_t q = 0; q < b.size(); ++q) {
                // Scaled in double and then narrowed to float. The results are compared below for
                // exact equality, so the order of scaling and narrowing matters.
                const float d =
                    static_cast<float>(MeasureShapes(a[m], b[q]).distance * in.view.DrawingScale);
                const float cl = ClearanceOfDrawnPair(d, radius, tube(i, m) + tube(j, q));
                // If a clearance is no number, both this and the comparison below it come out
                // false, so such a pair neither becomes the nearest nor counts as a collision.
                best = std::min(best, cl);
                if (cl <= in.CollisionClearance) {
                    collided = true;
                    hitA[m] = hitB[q] = 1;
                }
            }
        auto edges = [](const ConvexShape& c) {
            // Expects a colliding cylinder to be drawn with a single line and the other shapes
            // with one line for each edge.
            return c.kind() == ConvexShape::Kind::Cylinder ? 1 : static_cast<int>(c.edges().size());
        };
        // Added to the caller's total, which runs on over the three pairs. A solid that collides
        // with both other cranes is counted twice, as its lines are drawn for each pair.
        for (std::size_t m = 0; m < a.size(); ++m)
            if (hitA[m]) lines += edges(a[m]);
        for (std::size_t q = 0; q < b.size(); ++q)
            if (hitB[q]) lines += edges(b[q]);
        return best;
    };
    for (int scene = 0; scene < 4; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        s.CranePartSolids.assign(4, {});
        // Each crane's segment list starts with an unused entry, so the real segments begin at 1.
        // That entry is given radius 0 below, and the others 0.2.
        s.CranePartSegments.assign(4, {PartSegment{}});
        // 40, 70, 100 and 130 over the four scenes.
        const double spread = 40 + 30 * scene; // from crossing booms to apart
        crane(0, 0, 0.3 + 0.2 * scene, s.CranePartSolids[1], s.CranePartSegments[1]);
        crane(spread, 10, 2.4, s.CranePartSolids[2], s.CranePartSegments[2]);
        crane(spread / 2, 90, -1.4, s.CranePartSolids[3], s.CranePartSegments[3]);
        if (scene == 1) s.CranePartSolids[2].push_back(ConvexShape::Hull({{std::nan(""), 0, 0}}));
        // A segment with an end that is no number, or infinite across or up.
        const float inf = std::numeric_limits<float>::infinity();
        if (scene == 2) s.CranePartSegments[3].push_back({{inf, 0, 0, 0}, {1, 2, 3, 0}});
        if (scene == 3) s.CranePartSegments[1].push_back({{1, 2, 3, 0}, {4, 5, std::nanf(""), 0}});
        // The radii run parallel to the segments, so they are sized after the last segment has
        // been added, including the odd ones of scenes 2 and 3.
        s.CranePartSegmentRadii.assign(4, {});
        for (std::size_t k = 1; k <= 3; ++k) {
            s.CranePartSegmentRadii[k].assign(s.CranePartSegments[k].size(), 0.2);
            s.CranePartSegmentRadii[k][0] = 0;
        }
        MeasureInputs in = Inputs();
        // A limit of 2 feet also makes near passes count as collisions, which gives more parts to
        // compare than overlaps alone.
        in.CollisionClearance = 2;
        CraneToCraneInputs c;
        c.CraneCount = 3;
        c.Flags.assign(4, {});
        target.primitives.clear();
        const CraneToCraneResult r = CheckCraneToCrane(s, in, c);
        bool collided = false;
        int lines = 0;
        const float d12 = everyPair(1, 2, collided, lines, in),
                    d13 = everyPair(1, 3, collided, lines, in),
                    d23 = everyPair(2, 3, collided, lines, in);
        int drawn = 0;
        for (const auto& p : target.primitives)
            if (p.kind == PrimitiveKind::Line && p.colour == in.CollidingPartColor) ++drawn;
        EXPECT_EQ(drawn, lines);
        // Compared exactly, not nearly: whatever pairs the check leaves out, the ones that decide
        // the figure must be measured the same way. Each crane's figure is the smaller of the two
        // pairs it belongs to.
        EXPECT_EQ(r.nearest[1], std::min(d12, d13));
        EXPECT_EQ(r.nearest[2], std::min(d12, d23));
        EXPECT_EQ(r.nearest[3], std::min(d13, d23));
        EXPECT_EQ(r.collided, collided);
    }
}

// Two cranes of a few parts each in seeded places and turns: flat plates
// met from either side, long slanting boxes, tilted cylinders and segments,
// some far apart and some within feet. The nearest clearance and the
// collision flag are those of measuring every pair.
TEST_F(CollisionCheckTest, PartsAskewReadAsEveryPairMeasured) {
    SetCranes(2);
    CollisionState& s = check.State;
    std::mt19937 rng(23);
    std::uniform_real_distribution<double> u(-1, 1);
    // Takes a random direction ea, removes from b its part along ea and scales the rest to length
    // 1; the cross product gives the third axis. Entry 0 of the result is the point, entry 1 the
    // long edge with its length, and entries 2 and 3 are unit vectors across it.
    auto turned = [&](Vec3 c, double size) {
        // A random frame about c, size long along its first axis.
        const Vec3 a{u(rng), u(rng), u(rng)};
        Vec3 b{u(rng), u(rng), u(rng)};
        const double la = Length(a);
        const Vec3 ea = (1 / la) * a;
        b = b - Dot(b, ea) * ea;
        const Vec3 eb = (1 / Length(b)) * b, ec = Cross(ea, eb);
        return std::array<Vec3, 4>{c, size * ea, eb, ec};
    };
    auto parts = [&](Vec3 at, double spread, std::vector<ConvexShape>& out) {
        for (int k = 0; k < 3; ++k) {
            const Vec3 c = at + Vec3{spread * u(rng), spread * u(rng), spread * u(rng)};
            // The length is between 0 and 40 feet, so very short parts turn up beside long ones.
            const auto f = turned(c, 20 + 20 * u(rng));
            // A plate: four corners in one plane.
            out.push_back(
                ConvexShape::Hull({f[0], f[0] + f[1], f[0] + f[1] + 4 * f[2], f[0] + 4 * f[2]}));
            // A long box, thin across.
            std::vector<Vec3> box;
            // The bits of i choose the corner: bit 0 the far end, bit 1 the 2 foot side, bit 2 the
            // 1.5 foot side. For i = 5 the corner is c + f[1] + 1.5 * f[3].
            for (int i = 0; i < 8; ++i)
                box.push_back(c + (i & 1 ? 1.0 : 0.0) * f[1] + (i & 2 ? 2.0 : 0.0) * f[2] +
                              (i & 4 ? 1.5 : 0.0) * f[3]);
            out.push_back(ConvexShape::Hull(box));
            out.push_back(ConvexShape::Cylinder(c, c + f[1], 0.5 + std::fabs(u(rng))));
            // Starts to one side of the axis and ends on another, so the segment runs askew to the
            // plate, box and cylinder built on the same frame.
            out.push_back(ConvexShape::Segment(c + 3 * f[2], c + f[1] - 2 * f[3]));
        }
    };
    for (int scene = 0; scene < 40; ++scene) {
        SCOPED_TRACE("scene " + std::to_string(scene));
        s.CranePartSolids.assign(3, {});
        s.CranePartSegments.assign(3, {PartSegment{}});
        // 5 in each fourth scene, where the parts are mixed together, then 60, 120 and 180. The
        // parts scatter by up to 15 feet in each direction around their crane's place.
        const double apart = scene % 4 == 0 ? 5 : 60 * (scene % 4);
        parts({0, 50, 0}, 15, s.CranePartSolids[1]);
        parts({apart, 50, 10}, 15, s.CranePartSolids[2]);
        MeasureInputs in = Inputs();
        in.CollisionClearance = 2;
        CraneToCraneInputs c;
        c.CraneCount = 2;
        c.Flags.assign(3, {});
        const CraneToCraneResult r = CheckCraneToCrane(s, in, c);
        float best = kNothingFound;
        bool collided = false;
        for (const ConvexShape& a : s.CranePartSolids[1])
            for (const ConvexShape& b : s.CranePartSolids[2]) {
                // All the shapes here, the segments too, are in the list of solids, so no tube
                // radius is taken off. The scale is 1, so the distance needs no scaling either.
                const float cl =
                    ClearanceFromDistance(static_cast<float>(MeasureShapes(a, b).distance), 0.5f);
                best = std::min(best, cl);
                collided = collided || cl <= in.CollisionClearance;
            }
        // With just two cranes there is one pair, so both cranes must show the same figure.
        EXPECT_EQ(r.nearest[1], best);
        EXPECT_EQ(r.nearest[2], best);
        EXPECT_EQ(r.collided, collided);
    }
}

// ---- texts

TEST(ClearanceTexts, MeasuredClearancesAreRoundedDown) {
    SetLabelsToEnglish();
    struct Case {
        float feet;
        bool metric;
        const char* want;
    };
    // Rounded down, so the panel does not show more room than there is: 12.38 gives 12.3, and 3.28
    // feet is 0.9997 m and gives 0.9. Values that miss a tenth merely by float precision still
    // count as that tenth: 0.7f is slightly under 0.7 and 3.2808399f stands for 1 m. A value just
    // below zero shows as 0.0.
    const Case cases[] = {
        {0.96f, false, "0.9 ft"}, {-0.0001f, false, "0.0 ft"}, {0.0f, false, "0.0 ft"},
        {0.7f, false, "0.7 ft"},  {12.38f, false, "12.3 ft"},  {9.99f, false, "9.9 ft"},
        {1.0f, true, "0.3 m"},    {3.2808399f, true, "1.0 m"}, {3.28f, true, "0.9 m"}};
    for (const Case& c : cases)
        EXPECT_EQ(ClearanceLabel(c.feet, c.metric), c.want) << c.feet;
}

TEST(ClearanceTexts, ClearanceBoxAndEntry) {
    test::TestEnv env;
    SetLabelsToEnglish();
    EXPECT_EQ(ClearanceBoxText(3, false), "3 ft");
    EXPECT_EQ(ClearanceBoxText(2.5f, false), "2.5 ft");
    // The clearance setting is rounded to the nearest, at three decimals, and not down like a
    // measured clearance; 2.5 and 3 show that trailing zeros are left out.
    EXPECT_EQ(ClearanceBoxText(1.23456f, false), "1.235 ft");
    EXPECT_EQ(ClearanceBoxText(static_cast<float>(1 / 0.3048), true), "1 m");
    EXPECT_EQ(ClearanceBoxText(static_cast<float>(0.8 / 0.3048), true), "0.8 m");
    struct Case {
        const char* typed;
        bool metric;
        float feet; // < 0: refused
    };
    // 0 is a valid entry, so refusal is marked with -1. The typed "-1" is itself refused, as are
    // text, a blank and 1e40, which is beyond the range of a float. The 1 typed in metric is 1 /
    // 0.3048 = 3.28084 feet.
    const Case cases[] = {{"3", false, 3},      {"1", true, 3.2808399f},
                          {"2.5", false, 2.5f}, {"1.23456", false, 1.23456f},
                          {"0", false, 0},      {"-1", false, -1},
                          {"abc", false, -1},   {"1e40", false, -1},
                          {" ", false, -1}};
    for (const Case& c : cases) {
        const ClearanceEntry e =
            ReadClearanceEntry(c.typed, c.metric, programValues().collision.CollisionClearance);
        if (c.feet < 0) {
            EXPECT_FALSE(e.feet) << c.typed;
            EXPECT_FALSE(e.message.empty()) << c.typed;
        } else {
            ASSERT_TRUE(e.feet) << c.typed;
            EXPECT_NEAR(*e.feet, c.feet, 1e-4) << c.typed;
        }
    }
    // In a locale that writes 2,5.
    SetNumberLocale({",", "."});
    const ClearanceEntry comma =
        ReadClearanceEntry("2,5", false, programValues().collision.CollisionClearance);
    // The locale is shared by all the tests, so it is put back before the assertion that could
    // leave the test early.
    ResetNumberLocale();
    ASSERT_TRUE(comma.feet);
    EXPECT_FLOAT_EQ(*comma.feet, 2.5f);
}

TEST(ClearanceTexts, BoomOrJibTieTakesTheBoomEverywhere) {
    EXPECT_FALSE(ChooseBoomOrJib(9999, 9999).found);
    EXPECT_FALSE(ChooseBoomOrJib(3, 9999).jib);
    EXPECT_TRUE(ChooseBoomOrJib(9999, 3).jib);
    EXPECT_TRUE(ChooseBoomOrJib(4.0f, 3.2f).jib);
    // On equal distances the boom is taken. The two 9999 cases above show that an arm with nothing
    // found loses to the other, and that neither is found when both have it.
    EXPECT_FALSE(ChooseBoomOrJib(3.2f, 3.2f).jib);
}

TEST(ClearanceTexts, ColumnsShowNoFigureForCranesNotChecked) {
    SetLabelsToEnglish();
    CraneClearanceResult r;
    r.CraneToObject = 4.25f;
    r.LoadToObject = 1.0f;
    // The figure is there, but with this switch off the column shows a dash all the same.
    EXPECT_EQ(ColumnTexts(r, false, false).CraneToObject, "-");
    EXPECT_EQ(ColumnTexts(r, true, false).CraneToObject, "4.2 ft");
    // Each row follows the answer of its own step: with the parts not checked, the load row still
    // shows its figure, and the reason goes with the row it belongs to.
    r.Parts.answer = CheckAnswer::NotChecked;
    r.Parts.reason = "Clearances are not checked for crane type 221.";
    const auto t = ColumnTexts(r, true, false);
    EXPECT_EQ(t.CraneToObject, NotCheckedText());
    EXPECT_EQ(t.CraneToObjectWhy, r.Parts.reason);
    EXPECT_EQ(t.LoadToObject, "1.0 ft");
    r.Load.answer = CheckAnswer::Failed;
    EXPECT_EQ(ColumnTexts(r, true, false).LoadToObject, FailedText());
    // A load that is not shown gives a dash even though its answer is still Failed from the lines
    // above.
    r.LoadShown = false;
    EXPECT_EQ(ColumnTexts(r, true, false).LoadToObject, "-");
}

TEST(ClearanceTexts, PanelLayoutForOneThreeAndEightCranes) {
    const ClearancePanelLayout one = LayoutClearancePanel(1);
    EXPECT_EQ(one.Height, 1755);
    EXPECT_FALSE(one.Letters);
    EXPECT_FALSE(one.AllItems);
    EXPECT_EQ(one.RowLabelWidth, 4410);
    const ClearancePanelLayout three = LayoutClearancePanel(3);
    EXPECT_EQ(three.Height, 2295);
    // Each crane column after the first takes 630 from the row labels: 4410 - 2 * 630 = 3150 for
    // three cranes. Seven columns leave 4410 - 6 * 630 = 630, and an eighth is reached by
    // scrolling.
    EXPECT_EQ(three.RowLabelWidth, 3150);
    EXPECT_TRUE(three.Letters && three.AllItems && !three.Scrolls);
    const ClearancePanelLayout eight = LayoutClearancePanel(8);
    EXPECT_EQ(eight.VisibleColumns, 7);
    EXPECT_EQ(eight.RowLabelWidth, 630);
    EXPECT_TRUE(eight.Scrolls);
    // Columns run from right to left, column 1 at 4440 and column 7 at 660. The leftmost column
    // thus starts 30 after the row labels, here as with one or three cranes.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(ColumnLeftTwips(i), 4440 - 630 * (i - 1));
}

TEST(ClearanceTexts, PanelSwitchesReadTwoOneZeroAndOthers) {
    test::TestEnv env;
    CRegAPI& reg = AppRegistry();
    struct Case {
        SettingInput stored;
        bool store;
        bool before;
        bool want;
        bool writesOne;
    };
    // 2 reads as on and 1 as off. 0, a missing value and a string read as off, and 1 is written in
    // their place. Any other number, 3 here, leaves the switch as it was before, which is why 3
    // appears with both earlier states.
    const Case cases[] = {
        {std::int32_t{2}, true, false, true, false},  {std::int32_t{1}, true, true, false, false},
        {std::int32_t{0}, true, true, false, true},   {std::int32_t{3}, true, true, true, false},
        {std::int32_t{3}, true, false, false, false}, {std::int32_t{0}, false, true, false, true},
        {std::string("on"), true, true, false, true}};
    for (const Case& c : cases) {
        // Removes what the row before stored or what reading it wrote; otherwise the row that
        // stores nothing would read an old value.
        env.settings().DeleteValue(Hive::CurrentUser, kCollisionsKey, "LinesToAllCranes");
        // The last argument is the registry's type number, 1 for a string (REG_SZ) and 4 for a
        // 32-bit number (REG_DWORD), and has to agree with the kind held in the variant.
        if (c.store)
            reg.SetKeyValue(kCollisionsKey, "LinesToAllCranes", c.stored,
                            std::holds_alternative<std::string>(c.stored) ? 1 : 4);
        EXPECT_EQ(ReadPanelSwitch(kCollisionsKey, "LinesToAllCranes", c.before), c.want);
        const SettingValue after = reg.QueryValue(kCollisionsKey, "LinesToAllCranes");
        if (c.writesOne) {
            EXPECT_EQ(after, SettingValue(std::int32_t{1}));
        }
    }
}

TEST(ClearanceTexts, OnlyWavFilesPlay) {
    test::TestEnv env;
    EXPECT_FALSE(IsWavFile(""));
    EXPECT_FALSE(IsWavFile((env.programDir() / "missing.wav").string()));
    EXPECT_FALSE(IsWavFile(env.writeProgramFile("text.wav", "just some text here").string()));
    // The name is not enough, as text.wav above shows: the file must begin as a RIFF file of form
    // WAVE. The length 16 is given because the text holds zero bytes, and without it the string
    // would end at the first of them.
    EXPECT_TRUE(IsWavFile(
        env.writeProgramFile("ok.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)).string()));
}

} // namespace
} // namespace veltrano

// ---- the pre-filter changes nothing that is shown

namespace veltrano {
namespace {

// Takes both ends in x and z but just the top in y; Y1 keeps the default of a new SiteObject.
SiteObject Block(double x1, double x2, double y2, double z1, double z2) {
    SiteObject o;
    o.TypeCode = sitetype::Box;
    o.X1 = static_cast<float>(x1);
    o.X2 = static_cast<float>(x2);
    o.Y2 = static_cast<float>(y2);
    o.Z1 = static_cast<float>(z1);
    o.Z2 = static_cast<float>(z2);
    return o;
}

// Everything a user would see of one check, copied out so that it outlives the crane, objects and
// target of the run.
struct RunOutput {
    ClearanceLineList lines;
    ClearanceColumnTexts texts;
    std::vector<RecordedPrimitive> drawn;
};

// Runs a whole check of one sample crane with real part and load measuring. All the objects are
// built anew on each call from fixed seeds, so two calls with the same swing differ in the
// pre-filter alone. The crane count and the collision switch come from the shared program state,
// so the caller must have set up one crane first.
RunOutput RunSample126(bool prefilter, float swing) {
    test::Crane126 crane;
    ClearanceCheck check;
    // The same three numbers appear as the view origin and in cache.Prepare below and have to
    // agree; otherwise crane and blocks would not be measured in the same place.
    crane.ctx.Origin = {4000, 300, 3270};
    crane.pose.SwingAngle = swing;
    crane.pose.BoomAngle = 55;
    SiteObjectsState objects;
    SiteSolidCache cache;
    auto add = [&](const SiteObject& o) { AddSiteObject(objects, o); };
    // A ring of twelve blocks 30 degrees apart, so some are near the boom at any swing. Block 0 is
    // at radius 110, from x = 100 to 120 and 40 high; the radii go 110, 120, 130 and repeat, and
    // the heights go up to 55.
    for (int k = 0; k < 12; ++k) {
        const double a = k * 30.0 * 3.14159265 / 180.0, r = 110 + 10 * (k % 3);
        add(Block(r * std::cos(a) - 10, r * std::cos(a) + 10, 40 + 5 * (k % 4),
                  r * std::sin(a) - 10, r * std::sin(a) + 10));
    }
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(0, 1);
    // A thousand blocks scattered over 2000 by 2000, 5 to 35 across and 10 to 70 high. Many are
    // far from the crane, which gives a pre-filter something to leave out.
    for (int i = 0; i < 1000; ++i) {
        const double x = -1000 + 2000 * u(g), z = -1000 + 2000 * u(g);
        add(Block(x, x + 5 + 30 * u(g), 10 + 60 * u(g), z, z + 5 + 30 * u(g)));
    }
    RecordingTarget target;
    auto inputs = [&] {
        MeasureInputs in;
        in.view.DrawingScale = crane.ctx.DrawingScale;
        in.view.ViewOriginX = 4000;
        in.view.ViewOriginY = 300;
        in.view.ViewOriginZ = 3270;
        in.CollisionClearance = 2;
        in.target = &target;
        in.UsePrefilter = prefilter;
        return in;
    };
    auto load = [&] {
        // The load hangs from the mean of the boom page's corner points 1 to 4. Model coordinates
        // times the drawing scale are feet, so the 60 feet of drop are divided by the scale: at a
        // scale of 0.1 they would be 600 units.
        PartLoadInputs l;
        const auto& b = crane.model.Lattice.BoomPage;
        l.load.px = (b.X[1] + b.X[2] + b.X[3] + b.X[4]) / 4;
        l.load.pz = (b.Z[1] + b.Z[2] + b.Z[3] + b.Z[4]) / 4;
        l.load.py = (b.Y[1] + b.Y[2] + b.Y[3] + b.Y[4]) / 4 -
                    static_cast<float>(60 / crane.ctx.DrawingScale);
        l.load.size = 8;
        l.load.height = 6;
        l.load.depth = 8;
        return l;
    };
    CollisionCheckSteps st;
    // Works out the crane's geometry. It has to run before the other steps, since the part tests
    // and the load's position read the model it fills.
    st.SelectCrane = [&](int) { (void)ComputeCraneGeometry(crane.ctx); };
    st.Inputs = [&](int) { return inputs(); };
    st.CraneParts = [&](int) {
        const MeasureInputs in = inputs();
        // Prepares the site objects' solids for this view before they are measured. The Load step
        // uses the same cache without preparing it, so it relies on this step having run first.
        cache.Prepare(objects, {in.view.DrawingScale, 4000, 300, 3270, 0}, check.State);
        CranePartInputs p;
        p.TypeCode = 126;
        return CheckCraneParts(check.State, in, load(), objects, cache, crane.model, p);
    };
    st.Load = [&](int) {
        return CheckLoadCollisions(check.State, inputs(), load(), objects, cache);
    };
    CheckCollisions(&target, st, check);
    return {check.State.ClearanceLines, ColumnTexts(check.Results.Crane(1), true, false),
            target.primitives};
}

TEST_F(CollisionCheckTest, ThePrefilterOffGivesTheSameLinesTextsAndDrawing) {
    SetCranes(1);
    // Four directions, so that the boom and load come near different blocks of the ring.
    for (float swing : {0.0f, 40.0f, 150.0f, 250.0f}) {
        const RunOutput on = RunSample126(true, swing);
        const RunOutput off = RunSample126(false, swing);
        // An assertion, because the loop below indexes both lists by one count. The entries are
        // numbered from 1.
        ASSERT_EQ(on.lines.Count(), off.lines.Count()) << swing;
        for (std::size_t k = 1; k <= on.lines.Count(); ++k) {
            EXPECT_EQ(on.lines.Starts[k], off.lines.Starts[k]);
            EXPECT_EQ(on.lines.Ends[k], off.lines.Ends[k]);
            EXPECT_EQ(on.lines.Distances[k], off.lines.Distances[k]);
        }
        EXPECT_EQ(on.texts.CraneToObject, off.texts.CraneToObject);
        EXPECT_EQ(on.texts.LoadToObject, off.texts.LoadToObject);
        EXPECT_EQ(on.texts.BoomToLoad, off.texts.BoomToLoad);
        ASSERT_EQ(on.drawn.size(), off.drawn.size()) << swing;
        for (std::size_t k = 0; k < on.drawn.size(); ++k) {
            EXPECT_EQ(on.drawn[k].xs, off.drawn[k].xs);
            EXPECT_EQ(on.drawn[k].ys, off.drawn[k].ys);
            EXPECT_EQ(on.drawn[k].colour, off.drawn[k].colour);
            EXPECT_EQ(on.drawn[k].text, off.drawn[k].text);
        }
        // Makes sure something was measured: two runs that both found nothing would agree in all
        // the comparisons above.
        EXPECT_NE(on.texts.CraneToObject, "-") << swing;
    }
}

} // namespace
} // namespace veltrano
