// The exact value entry's reading and limits, the working-area restriction
// and section labels of the value-adjust tool, and the lift arc that follows
// the crane.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "liftview/bar_encoding.h"
#include "liftview/exact_entry.h"
#include "liftview/lift_arc_angles.h"
#include "liftview/tool_labels.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {

// The tests compare whole English sentences and one of them switches the labels to German, so
// SetUp puts the English labels back before each test. A derived fixture that overrides SetUp has
// to call this one.
class ToolEntries : public ::testing::Test {
protected:
    test::TestEnv env;
    void SetUp() override { SetLabelsToEnglish(); }
};

TEST_F(ToolEntries, AnswersAreReadOrRefusedWithTheirErrorNumber) {
    struct Case {
        const char* answer;
        // An empty value means the answer must be refused; the error number is compared only then,
        // so the 0 in the accepted rows is never checked.
        std::optional<float> value;
        int error;
    };
    // "12 ft" shows that a leading number is not enough: trailing text refuses the whole answer.
    // "1e39" is a well-formed number but lies above the largest float, about 3.4e38, so it gets 6
    // and not 13.
    const Case cases[] = {{"12.5", 12.5f, 0},
                          {" -90 ", -90.0f, 0},
                          {"abc", std::nullopt, 13},
                          {"12 ft", std::nullopt, 13},
                          {"1e39", std::nullopt, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const Result<float> r = ReadExactEntry(c.answer);
        // An ASSERT, because the lines below dereference the result or ask for its error, and each
        // is valid in one of the two states only.
        ASSERT_EQ(r.ok(), c.value.has_value());
        if (c.value)
            EXPECT_FLOAT_EQ(*r, *c.value);
        else
            EXPECT_EQ(r.error().number, c.error);
    }
    EXPECT_EQ(ExactEntryErrorText(13),
              "Your entry is invalid; Error # 13 has occurred.  Enter dimensions using the number "
              "keys (0-9) only, then select OK to continue.");
    EXPECT_NE(ExactEntryErrorText(6).find("Error # 6 has occurred.  Please consult"),
              std::string::npos);
}

TEST_F(ToolEntries, AnAngleIsReadByTheLocalesRulesOrRefusedWithBothReadings) {
    // en_US, de_DE and fr_FR: "4,5" is never 45 degrees, "37,5" never 375
    // held to the chart's largest angle.
    const NumberLocale english{".", ","}, german{",", "."}, french{",", "\u202f"};
    struct Case {
        const char* answer;
        NumberLocale locale;
        std::optional<float> value;
        const char* says; // in the refusal
    };
    // With the English separators a comma may only group thousands, so "4,5" is refused and not
    // read as 45. The German and French rows take a lone point as a decimal too, but "1,234.5" has
    // both marks in the wrong roles and is refused.
    const Case cases[] = {
        {"4,5",
         english,
         {},
         "Boom Angle: \"4,5\" is not a number as this computer writes one "
         "(decimal separator \".\"); it could mean 4.5."},
        {"37,5",
         english,
         {},
         "Boom Angle: \"37,5\" is not a number as this computer writes one "
         "(decimal separator \".\"); it could mean 37.5."},
        // Unfinished: "4," on the way to "4,500" is not 4.
        {"4,", english, {}, "it could mean 4."},
        {"1,5,0",
         english,
         {},
         "Boom Angle: \"1,5,0\" is not a number as this computer writes one "
         "(decimal separator \".\"); it could mean 150."},
        {"4.5", english, 4.5f, ""},
        {"4,5", german, 4.5f, ""},
        {"4.5", german, 4.5f, ""},
        {"1,234.5", german, {}, "could mean 1.234,5"},
        {"37,5", french, 37.5f, ""},
        {"37.5", french, 37.5f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " with " + c.locale.decimal);
        // ReadExactEntry takes no locale argument; it reads by the separators set here, so they
        // must be set before the call.
        SetNumberLocale(c.locale);
        const Result<float> r = ReadExactEntry(c.answer, UIText(581));
        ASSERT_EQ(r.ok(), c.value.has_value());
        if (c.value) {
            // Exact comparison is sound here: 4.5 and 37.5 are both exact in binary.
            EXPECT_EQ(*r, *c.value);
        } else {
            // The number is the same 13 as for "abc"; only the description carries the suggested
            // reading.
            EXPECT_EQ(r.error().number, 13);
            EXPECT_NE(r.error().description.find(c.says), std::string::npos)
                << r.error().description;
            EXPECT_NE(r.error().description.find("Nothing was changed."), std::string::npos);
        }
    }
    // In the interface language: a German user with an English computer.
    SetNumberLocale(english);
    // The language changes while the number separators stay English, so the German sentence must
    // still name the point as the decimal separator and offer 4.5.
    texts().UILanguage = lang::German;
    SetLabelsToGerman();
    const Result<float> r = ReadExactEntry("4,5", "Auslegerwinkel");
    ASSERT_FALSE(r.ok());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the description begins with this text.
    EXPECT_EQ(
        r.error().description.rfind("Auslegerwinkel: „4,5“ ist keine Zahl in der Schreibweise "
                                    "dieses Computers (Dezimaltrennzeichen „.“); gemeint "
                                    "sein könnte 4.5.",
                                    0),
        0u)
        << r.error().description;
    ResetNumberLocale();
}

TEST_F(ToolEntries, EntriesAreHeldToTheQuantitysLimits) {
    SelectedCraneRecord().AdjustLimits.XPositionMax = 1000;
    // The minimum is set above the maximum on purpose: an entry of 110 violates both, and the last
    // row expects the lower limit, 120, to win.
    SelectedCraneRecord().AdjustLimits.InputBoomLengthMin = 120;
    SelectedCraneRecord().AdjustLimits.InputBoomLengthMax = 100;
    struct Case {
        const char* name;
        int quantity;
        bool carrier, metric;
        float answer, held, feet;
    };
    // Limits on X are in feet while a metric entry is in metres: 30 m is about 98.4 ft, under
    // 1000, so it is held unchanged as 30 and becomes feet only in the second call. Angles pass
    // through unconverted. The carrier rows end at -180 and 540.
    const Case cases[] = {
        {"X above its limit", kQuantityX, false, false, 2000, 1000, 1000},
        {"metric X", kQuantityX, false, true, 30, 30, 30 / 0.3048f},
        {"swing -90", kQuantitySwing, false, false, -90, -90, -90},
        {"carrier 600", kQuantitySwing, true, false, 600, 540, 540},
        {"carrier -200", kQuantitySwing, true, false, -200, -180, -180},
        {"lower limit above the upper", kQuantityBoomLength, false, false, 110, 120, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().MetricUnits = c.metric ? 1 : 0;
        // The held value is still in the units of the entry, so holding comes first and the
        // conversion to feet second.
        const float held = HoldExactEntry(SelectedCraneRecord(), c.quantity, c.answer, c.carrier);
        EXPECT_FLOAT_EQ(held, c.held);
        EXPECT_FLOAT_EQ(ExactEntryInFeet(SelectedCraneRecord(), c.quantity, held), c.feet);
    }
}

TEST_F(ToolEntries, CarrierEntryIsShownAsASwingFromAhead) {
    // The stored angle and the returned label differ: the carrier keeps 540, while the label shows
    // 540 - 360 = 180. The swing of 270 below is likewise offered as 270 - 360 = -90.
    EXPECT_EQ(StoreExactValue(SelectedCraneRecord(), kQuantitySwing, 540, true), "180.0");
    EXPECT_FLOAT_EQ(pose().CarrierAngle, 540);
    pose().SwingAngle = 270;
    const auto q = ExactEntryQuestionFor(SelectedCraneRecord(), kQuantitySwing, false);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->prompt, "Enter Swing Angle (°):");
    EXPECT_EQ(q->defaultText, "-90.0");
    EXPECT_FALSE(ExactEntryQuestionFor(SelectedCraneRecord(), 9, false));
}

TEST_F(ToolEntries, FixedJibOffsetFollowsTheOffsetEntry) {
    // A nonzero Q with L at 0 makes the offset a fixed jib's, which selects the title and makes
    // the store write both offset fields.
    selectedCraneData().ConfigurationParameters.Q = 20;
    selectedCraneData().ConfigurationParameters.L = 0;
    const auto q = ExactEntryQuestionFor(SelectedCraneRecord(), kQuantityOffset, false);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->title, "Fixed Jib Offset (°): ");
    (void)StoreExactValue(SelectedCraneRecord(), kQuantityOffset, 12, false);
    EXPECT_FLOAT_EQ(craneChoice().LuffingOffset, 12);
    EXPECT_FLOAT_EQ(craneChoice().FixedJibOffset, 12);
}

TEST_F(ToolEntries, WorkingAreaRestrictionByCraneKindAndSwing) {
    struct Case {
        const char* area;
        std::int16_t type;
        float swing;
        // No value and 0 are different answers, and comparing optionals keeps them apart: "360
        // Deg" gives no value, whereas 0 comes back when the swing lies on the named axis or the
        // area's name is not matched.
        std::optional<int> slot;
    };
    const Case cases[] = {
        {"360 Deg", 126, 90, std::nullopt},
        {"Over Front", 126, 180, 0}, // a crawler's axis either way
        {"Over Front", 126, 90, 963},
        {"Over Rear", 126, 0, 0},
        {"Over End", 126, 45, 1583},
        {"Over Rear", 202, 180, 0}, // wheeled: the rear is exactly 180
        {"Over Rear", 202, 179.9f, 964},
        {"Over Front", 202, 0, 0},
        {"Over End", 202, 90, 1583},
        {"Over End", 202, 180, 0},
        {"Side", 202, 90, 0},
        {"over front", 202, 90, 0}, // exact case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << " type " << c.type << " swing " << c.swing);
        EXPECT_EQ(WorkingAreaRestrictionSlot(c.area, c.type, c.swing), c.slot);
    }
}

TEST_F(ToolEntries, SectionLabelsShowPercentsAndTheVaryingSection) {
    CraneData& d = selectedCraneData();
    d.SectionPercents = {100, 50, 25, 0, 0, 0};
    // ComputedSection counts from 1, so 2 colours the label at index 1.
    d.ComputedSection = 2;
    SectionLabelsView v = SectionLabels(d, false);
    EXPECT_EQ(v.Captions[0], "100");
    EXPECT_EQ(v.Captions[1], "50");
    EXPECT_EQ(v.ToolTips[0], "The first telescopic boom section is 100% extended.");
    EXPECT_EQ(v.ToolTips[5], "0% extended.");
    EXPECT_EQ(v.Colours[1], SectionColour::Yellow);
    EXPECT_EQ(v.Colours[0], SectionColour::ButtonFace);

    // With no computed section the moving flags decide the colour, and they share the labels'
    // index: flags 1 and 2 turn labels 1 and 2 red.
    d.ComputedSection = 0;
    d.ConfigurationParameters.i = 3;
    d.SectionMovingFlags = {0, 1, 1, 0, 0};
    v = SectionLabels(d, false);
    EXPECT_EQ(v.Colours[1], SectionColour::Red);
    EXPECT_EQ(v.Colours[2], SectionColour::Red);
    EXPECT_EQ(v.Colours[0], SectionColour::ButtonFace);

    // The two passes set one condition at a time, equal telescoping and then the second argument,
    // so either alone must blank all six labels.
    for (bool equal : {true, false}) {
        d.EqualTelescoping = equal;
        v = SectionLabels(d, !equal);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(v.Captions[k], "--");
            EXPECT_EQ(v.ToolTips[k], "");
        }
    }
}

class LiftArcFollower : public ToolEntries {
protected:
    int refreshes = 0;
    void SetUp() override {
        ToolEntries::SetUp();
        LiftArc arc;
        arc.Radius = 50;
        // The text is the formatted radius, which marks it as one the follower may rewrite when
        // the radius changes.
        arc.Text = FormatLength(50);
        arc.StartAngle = 300;
        arc.EndAngle = 320;
        scene().CranesOnSite[1].LiftArcs = {arc};
        // Differs from the arc's 50, so a followed arc is recognisable by its radius alone.
        pose().LoadRadius = 62.5f;
        pose().CarrierAngle = 0;
    }
    // The first arc of crane `crane` follows the pose; a refresh counted
    // for each change.
    void Follow(std::int16_t crane, int selected = 0) {
        if (AutoSetLiftArcAngles(scene(), pose(), crane, selected)) ++refreshes;
    }
    // Looks the arc up in the scene at each call, so it shows the state after the latest Follow.
    const LiftArc& Arc() const { return scene().CranesOnSite[1].LiftArcs[0]; }
};

TEST_F(LiftArcFollower, WidensToTheSlewAndNeverNarrows) {
    struct Step {
        float swing, start, end;
    };
    // The steps build on one another and must keep their order. The slew angle fits 360 - swing -
    // carrier: 330 moves the end from 320, 350 moves it again, and 330 then lies inside 300 to 350
    // and changes nothing.
    const Step steps[] = {{30, 300, 330}, {10, 300, 350}, {30, 300, 350}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.swing);
        pose().SwingAngle = s.swing;
        Follow(1);
        EXPECT_FLOAT_EQ(Arc().StartAngle, s.start);
        EXPECT_FLOAT_EQ(Arc().EndAngle, s.end);
    }
    EXPECT_FLOAT_EQ(Arc().Radius, 62.5f);
    EXPECT_EQ(Arc().Text, FormatLength(62.5f));
    // The third step counts too although no angle or radius moved, so a true result means the arc
    // was followed, not that its values differ.
    EXPECT_EQ(refreshes, 3);

    pose().SwingAngle = 200;
    // Here 360 - 200 - 180 = -20; it is not turned into 340, so it falls below 300 and becomes the
    // new start.
    pose().CarrierAngle = 180; // s = -20, kept as it is
    Follow(1);
    EXPECT_FLOAT_EQ(Arc().StartAngle, -20);
}

TEST_F(LiftArcFollower, APlannersTextStays) {
    // This text is not the formatted radius, so it must survive while the radius still follows.
    scene().CranesOnSite[1].LiftArcs[0].Text = "Lift 1";
    pose().SwingAngle = 30;
    Follow(1);
    EXPECT_EQ(Arc().Text, "Lift 1");
    EXPECT_FLOAT_EQ(Arc().Radius, 62.5f);
}

// The window and its box are the lift-arc window's to test; here the arc and
// the crane.
TEST_F(LiftArcFollower, NothingChangesUnlessTheArcIsTheCurrentCranes) {
    // If the arc were followed, this swing would move its end to 330 and its radius to 62.5, so
    // 320 and 50 below show it was left alone.
    pose().SwingAngle = 30;
    struct Case {
        const char* name;
        int selected;
        std::int16_t crane;
    };
    const Case cases[] = {{"no arc selected", -1, 1},
                          {"selection beyond the list", 1, 1},
                          {"another crane", 0, 2},
                          {"no such crane", 0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes the absent crane the current one, so that this row is not refused merely for
        // naming another crane. It comes last because the change stays in the scene.
        if (c.crane == 9) scene().CurrentCrane = 9;
        Follow(c.crane, c.selected);
        EXPECT_FLOAT_EQ(Arc().Radius, 50);
        EXPECT_FLOAT_EQ(Arc().EndAngle, 320);
    }
    EXPECT_EQ(refreshes, 0);
}

} // namespace
