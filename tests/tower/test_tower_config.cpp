// What the tower configuration window computes: lengths as it shows them,
// the mast-section total with its refusals, the hook height and the lift
// values it writes, the jib taken from the list, and the step on.
#include "tower/tower_config.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_fixture.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_pose.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"

namespace veltrano {
namespace {

class TowerConfigTest : public test::CraneDataTest {
protected:
    void SetUp() override {
        CraneDataTest::SetUp();
        WriteSample();
        craneChoice().CurrentCraneFile = "TC50.cfg";
        ASSERT_TRUE(ChooseTowerBase(0));
    }
};

TEST_F(TowerConfigTest, LengthsAreShownInTheDisplayUnit) {
    struct Case {
        float feet;
        bool metric, withUnit, raw;
        const char* want;
    };
    const Case cases[] = {
        {164.042f, false, false, false, "164.04"}, {164.042f, true, false, false, "50"},
        {20.0f, false, true, false, "20'"},        {1000.0f, false, true, false, "1,000'"},
        {3280.84f, true, true, false, "1,000m"},   {50.0f, true, true, true, "50m"},
        {0.0f, false, true, false, "0'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        prefs().MetricUnits = c.metric ? 1 : 0;
        EXPECT_EQ(FormatTowerLength(c.feet, c.withUnit, c.raw, prefs().MetricUnits != 0), c.want);
    }
}

TEST_F(TowerConfigTest, CountsAreWholeNumbersOfZeroOrMore) {
    // The sample's rows: 20, 10 and 5 ft.
    struct Case {
        std::vector<std::string> counts;
        float total;
        int badRow;
    };
    const Case cases[] = {
        {{"0", "0", "0"}, 0, -1},        {{"45", "0", "0"}, 900, -1},
        {{"2", "3", "1"}, 75, -1},       {{" 4 ", "0", "0"}, 80, -1},
        {{"-1", "2", "0"}, 20, 0},       {{"2.5", "0", "0"}, 0, 0},
        {{"1", "", "0"}, 20, 1},         {{"1", "2", "x"}, 40, 2},
        {{"3", "0", "0", "99"}, 60, -1}, // a row beyond the lengths is not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts[0] + "/" + c.counts[1] + "/" + c.counts[2]);
        const TowerSectionTotal t =
            SumTowerSections(SelectedCraneRecord(), c.counts, prefs().MetricUnits != 0);
        EXPECT_EQ(t.Total, c.total);
        EXPECT_EQ(t.BadRow, c.badRow);
        if (c.badRow >= 0) {
            EXPECT_NE(t.Message.find("sections"), std::string::npos);
        }
    }
    const TowerSectionTotal t =
        SumTowerSections(SelectedCraneRecord(), {"1", "-1", "0"}, prefs().MetricUnits != 0);
    EXPECT_NE(t.Message.find("10'"), std::string::npos) << t.Message;
}

TEST_F(TowerConfigTest, TheHeightSetsTheLiftValues) {
    CraneChoice& choice = craneChoice();
    ASSERT_TRUE(ChooseTowerJib(SelectedCraneRecord(), 3));
    EXPECT_EQ(choice.FixedJibLength, 164.042f); // as the list holds it
    EXPECT_FALSE(ChooseTowerJib(SelectedCraneRecord(), 4));
    EXPECT_FALSE(ChooseTowerJib(SelectedCraneRecord(), 0));
    choice.LuffingJibLength = 0;
    const float h = ApplyTowerHeight(SelectedCraneRecord(), 60);
    EXPECT_EQ(h, 72.0f); // entry 7 is 12
    EXPECT_EQ(choice.BoomLength, 60.0f);
    EXPECT_EQ(choice.HookHeight, 72.0f);
    EXPECT_EQ(choice.FixedJibOffset, 90.0f);
    EXPECT_FALSE(SelectedCraneRecord().Load.ShowBaseLoad);
    EXPECT_NEAR(pose().TrolleyDistance, 164.042f - 4.0f, 1e-3);
}

TEST_F(TowerConfigTest, BaseChoiceReadsTheConfigurationAgainWithTheBase) {
    ASSERT_TRUE(ChooseTowerBase(1));
    EXPECT_EQ(selectedCraneData().DimensionVector[7], 18.0f);
    EXPECT_EQ(craneChoice().TowerBaseConfigFile, "TC50.cfg");
    ASSERT_TRUE(ChooseTowerBase(0));
    EXPECT_EQ(selectedCraneData().DimensionVector[7], 12.0f);
}

// Two cranes of one tower configuration on one site: each keeps the base
// chosen for it, whichever crane was selected and loaded last, and a tower
// taken afresh from the library forgets the base of the current crane only.
TEST_F(TowerConfigTest, TwoTowersOnOneSiteKeepTheirOwnBase) {
    ASSERT_TRUE(SetCraneCount(2));
    scene().CurrentCrane = 1;
    SelectCrane(1);
    ASSERT_TRUE(ChooseTowerBase(1));
    // The second starts from the first's values and takes the standard base.
    HandCurrentValuesTo(2);
    scene().CurrentCrane = 2;
    ASSERT_TRUE(ChooseTowerBase(0));
    struct Step {
        int crane;
        bool forget; // the library takes a tower for this crane afresh
        int wantBase;
        float want7; // dimension entry 7 as the crane's files give it
    };
    const Step steps[] = {{1, false, 1, 18.0f}, {2, false, 0, 12.0f}, {1, false, 1, 18.0f},
                          {2, false, 0, 12.0f}, {1, true, 0, 12.0f},  {2, false, 0, 12.0f},
                          {1, false, 0, 12.0f}};
    for (const Step& s : steps) {
        SCOPED_TRACE("crane " + std::to_string(s.crane));
        scene().CurrentCrane = static_cast<std::int16_t>(s.crane);
        SelectCrane(s.crane);
        if (s.forget) {
            ForgetTowerBaseChoice();
            ASSERT_TRUE(LoadCraneFile());
        }
        EXPECT_EQ(craneChoice().TowerBaseIndex, s.wantBase);
        EXPECT_EQ(selectedCraneData().DimensionVector[7], s.want7);
    }
    // Crane 2 on base 1, crane 1 left on the standard base.
    SelectCrane(2);
    ASSERT_TRUE(ChooseTowerBase(1));
    SelectCrane(1);
    EXPECT_EQ(selectedCraneData().DimensionVector[7], 12.0f);
    SelectCrane(2);
    EXPECT_EQ(selectedCraneData().DimensionVector[7], 18.0f);
}

TEST_F(TowerConfigTest, ContinueRefusesAMastOfNothing) {
    ApplyTowerHeight(SelectedCraneRecord(), 0);
    const Status st = ContinueTowerConfiguration(craneData());
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().description, kNoMastSectionsMessage);
    EXPECT_TRUE(scene().CranesOnSite[1].LiftArcs.empty());
}

} // namespace
} // namespace veltrano
