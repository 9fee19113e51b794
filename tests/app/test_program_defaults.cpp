/*
 * Calls global_initialize on the program's shared state objects and checks what it leaves in the
 * registry and in memory. The tests store registry values or set state fields first, make the
 * call, and then read the results back through the same accessors, so that order matters. The
 * fixture helpers open a new CRegAPI for each read or write and keep no values of their own. The
 * last test covers only the form of the date text that one title block line uses.
 */
#include "app/program_defaults.h"
#include "jobspec/job_crane_values.h"

#include "files/job_files.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "site/job_files_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/today_date.h"

#include <gtest/gtest.h>

using namespace veltrano;

namespace {
class ProgramDefaults : public ::testing::Test {
protected:
    // Returns the raw SettingValue, so a test can tell a value that is missing (IsNothing) from
    // one stored as a number.
    SettingValue stored(const char* key, const char* name) {
        return CRegAPI().QueryValue(key, name);
    }
    // The last argument is the registry type: 4 goes with a 32-bit number, while text is stored
    // with 1.
    void store(const char* key, const char* name, std::int32_t value) {
        CRegAPI().SetKeyValue(key, name, value, 4);
    }
    test::TestEnv env;
};
} // namespace

TEST_F(ProgramDefaults, FreshRegistryWritesThreeDefaultsOnly) {
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    EXPECT_EQ(stored("Software\\Veltrano", "ShowOneConfigPerChart"), SettingValue(1));
    EXPECT_EQ(stored("Software\\Veltrano\\Ranges", "OffsetIncrement"), SettingValue(5));
    EXPECT_EQ(stored("Software\\Veltrano\\Ranges", "CheckOnlyLimits"), SettingValue(1));
    EXPECT_EQ(stored(kQuickButtonKey, "Capacity"), SettingValue(55));
    // The colours are fallbacks in memory only: initializing must leave these names missing in the
    // registry, although the fields checked below are filled.
    for (const char* name : {"LoadColor", "GroundColor_R", "GroundColor_G", "GroundColor_B"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(stored(kDefaultsKey, name).IsNothing());
    }
    const auto& v = programValues();
    EXPECT_EQ(v.search.ResultGrouping, 1);
    EXPECT_EQ(v.search.OffsetIncrement, 5.0f);
    EXPECT_EQ(v.search.CheckOnlyLimits, 1);
    EXPECT_EQ(v.load.LoadColor, RGB(200, 100, 100));
    // 256 lies just above the 0 to 255 range of a colour part, so it cannot be mistaken for a
    // stored one.
    EXPECT_EQ(v.load.GroundColorR, 256);
    EXPECT_EQ(v.load.GroundColorG, 256);
    EXPECT_EQ(v.load.GroundColorB, 256);
}

TEST_F(ProgramDefaults, StoredColoursAndRangesAreUsed) {
    store(kDefaultsKey, "GroundColor_B", 1);
    store(kDefaultsKey, "LoadColor", RGB(1, 2, 3));
    store("Software\\Veltrano\\Ranges", "OffsetIncrement", 10);
    store("Software\\Veltrano", "ShowOneConfigPerChart", 2);
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    const auto& v = programValues();
    // Only blue was stored. The missing red and green then read as 0, not as the 256 they get from
    // an empty registry.
    EXPECT_EQ(v.load.GroundColorR, 0);
    EXPECT_EQ(v.load.GroundColorG, 0);
    EXPECT_EQ(v.load.GroundColorB, 1);
    EXPECT_EQ(v.load.LoadColor, RGB(1, 2, 3));
    EXPECT_EQ(v.search.OffsetIncrement, 10.0f);
    EXPECT_EQ(v.search.ResultGrouping, 2);
}

TEST_F(ProgramDefaults, StartValues) {
    // Must be set before the call, because the crane class follows it: 200 gives class 2 here, and
    // 100 gives class 1 in the test further down.
    app().EditionCode = 200;
    programValues().CurrentCraneDescription = "";
    // Starts as true so that the false expected near the end proves the call cleared it.
    jobFiles().JobSiteModified = true;
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});

    EXPECT_EQ(scene().CraneCount, 1);
    EXPECT_EQ(scene().CurrentCrane, 1);
    EXPECT_EQ(scene().CranesOnSite.size(), 2u); // 1..1

    const auto& j = jobSpec();
    EXPECT_EQ(j.LiftDepth, 30.0f);
    EXPECT_EQ(SelectedCraneRecord().LoadWeight, 2000.0f);
    // The SafetyFactor entry of 100 checked below is not added as a weight: the gross load stays
    // 2000, not 2100.
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 2000.0f);
    EXPECT_EQ(j.LoadCylinderRadius, 7.5f);
    EXPECT_EQ(j.NumObstructions, 3);
    // Entry 0 is a filler, so three obstructions need four entries; number 1 stands at (15, 15)
    // and number 3 at (15, 45).
    EXPECT_EQ(j.ObstructionX, (std::vector<float>{0, 15, 15, 15}));
    EXPECT_EQ(j.ObstructionY, (std::vector<float>{0, 15, 30, 45}));
    EXPECT_EQ(j.CraneClass, 2);
    EXPECT_DOUBLE_EQ(j.SketchScale, 50.0);
    EXPECT_EQ(liftProject().Rigging.RiggingWeights[rigging::SafetyFactor], 100.0f);

    const auto& p = prefs();
    EXPECT_EQ(p.OwnerName, "VELTRANO");
    EXPECT_EQ(p.LatticeCraneColor, RGB(255, 0, 0));
    EXPECT_EQ(p.TelescopicCraneColor, RGB(255, 255, 0));
    EXPECT_NEAR(view().DrawingScale, 0.01923076923077, 1e-14);
    EXPECT_EQ(view().ViewOriginZ, 3270.0f);
    EXPECT_EQ(p.TitleBlockItems[1].text, "VELTRANO: " + TodayMmDdYyyy());
    EXPECT_EQ(p.TitleBlockItems[2].text, "Veltrano's QRDX");
    EXPECT_EQ(p.TitleBlockItems[4].text, "Elevation View: ");
    EXPECT_EQ(p.TitleBlockItems[5].text, "Scale: NTS");
    // The shown field holds text, so it is compared with "1" and "0" and not with a bool.
    EXPECT_EQ(p.TitleBlockItems[5].shown, "1");
    EXPECT_EQ(p.TitleBlockItems[6].shown, "0");
    EXPECT_FALSE(jobFiles().JobSiteModified);

    const auto& v = programValues();
    EXPECT_EQ(pose().SwingAngle, 180.0f);
    EXPECT_EQ(pose().CranePositionX, -15.0f);
    EXPECT_EQ(v.collision.CollidingPartColor, 0xFF0000);
    EXPECT_EQ(v.collision.BoomLoadLineColor, RGB(255, 120, 50));
    EXPECT_EQ(v.search.LockedDataColumn, "-");
    EXPECT_EQ(v.search.DataColumnValue, -1);
    EXPECT_TRUE(v.view.MattingVisible);
    EXPECT_FALSE(v.view.MattingIsLattice);
    EXPECT_EQ(v.load.AttachedCylinderLoad[4], 15.0f);
}

TEST_F(ProgramDefaults, CraneClassFollowsTheEdition) {
    app().EditionCode = 100;
    global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    EXPECT_EQ(jobSpec().CraneClass, 1);
}

TEST(TodayDate, Form) {
    std::string d = TodayMmDdYyyy();
    // Stops the test on a wrong length, since the indexes below could otherwise lie outside the
    // text.
    ASSERT_EQ(d.size(), 10u);
    EXPECT_EQ(d[2], '-');
    EXPECT_EQ(d[5], '-');
}
