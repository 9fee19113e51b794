// The settings that name crane configuration files: their text read into
// the lists, and a file named there changing the current crane's model
// (the guying strut of type 221, the pendant cap of type 223, the boom-head
// pins of a heavy-duty jib on types 224 and 225).
#include "settings/configuration_lists.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "models/telescopic_carrier/tele_boom.h"
#include "scene/current_crane_geometry.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "sample_data.h"

#include <gtest/gtest.h>

#include <functional>

namespace veltrano {
namespace {

TEST(ConfigurationLists, ASettingsTextGivesItsFileNames) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"", {}},
        {"TC90.cfg", {"TC90.cfg"}},
        {"TC90.cfg;TC130L.cfg", {"TC90.cfg", "TC130L.cfg"}},
        {" TC90.cfg ;  ; Crane 2.cfg;", {"TC90.cfg", "Crane 2.cfg"}},
        {";;", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConfigurationFileList(c.text), c.names);
    }
}

// One sample crane made current, posed with and without its file named in
// one of the settings.
struct ListCase {
    const char* name;
    const char* setting;
    const char* configFile;
    std::function<void()> lift;    // lengths set before the pose
    std::function<double()> value; // what the setting changes
    const char* listed;            // the setting's text that names the crane
};

TEST(ConfigurationLists, AFileNamedInASettingChangesTheCurrentCranesModel) {
    auto feet = [](double pageUnits) { return pageUnits * view().DrawingScale; };
    const ListCase cases[] = {
        {"strutless guying, 221", kStrutlessGuyingSetting, "TC90.cfg", [] {},
         [] {
             CraneLiftValues lift;
             return GuyingStrutDrawn(CurrentCraneTypeContext(lift)) ? 1.0 : 0.0;
         },
         "TC90.cfg"},
        {"capped pendant, 223 (any letter case)", kCappedPendantSetting, "TC130L.cfg",
         [] { craneChoice().LuffingJibLength = 200; },
         [&] { return feet(craneModel().Telescopic.StrutForeLinePoints.Model[0].x); },
         "OTHER.cfg; tc130l.CFG"},
        {"heavy-duty jib, 224", kHeavyDutyJibSetting, "TC220.cfg",
         [] { craneChoice().FixedJibLength = 40; },
         [&] { return feet(craneModel().Telescopic.AdapterFootFramePoints.Model[0].y); },
         "TC220.cfg"},
        {"heavy-duty jib, 225", kHeavyDutyJibSetting, "TC250L.cfg",
         [] { craneChoice().LuffingJibLength = 70; },
         [&] { return feet(craneModel().Telescopic.AdapterFootFramePoints.Model[0].y); },
         "TC220.cfg;TC250L.cfg"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEnv env;
        SetLabelsToEnglish();
        const auto folder = env.root() / "cranedata";
        ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
        CraneDataState& d = craneData();
        CraneData& own = selectedCraneData();
        d.DataDir = folder.string();
        craneChoice().CurrentCraneFile = c.configFile;
        ASSERT_TRUE(LoadCraneFile().ok());
        craneChoice().BoomLength = own.BoomLengthList.back();
        auto posed = [&] {
            LoadConfigurationLists(AppRegistry(), prefs());
            c.lift();
            EXPECT_TRUE(ComputeCraneGeometry().ok());
            return c.value();
        };
        const double unnamed = posed();
        // A name in another letter case, where the names are compared whole.
        AppRegistry().SetKeyValue(kDefaultsKey, c.setting, std::string("Another.cfg"), 1);
        EXPECT_EQ(posed(), unnamed);
        AppRegistry().SetKeyValue(kDefaultsKey, c.setting, std::string(c.listed), 1);
        EXPECT_NE(posed(), unnamed);
        // The other two settings name nothing.
        if (c.setting != kStrutlessGuyingSetting) {
            EXPECT_TRUE(prefs().StrutlessGuyingConfigurations.empty());
        }
        if (c.setting != kCappedPendantSetting) {
            EXPECT_TRUE(prefs().CappedPendantConfigurations.empty());
        }
        if (c.setting != kHeavyDutyJibSetting) {
            EXPECT_TRUE(prefs().HeavyDutyJibConfigurations.empty());
        }
    }
}

} // namespace
} // namespace veltrano
