// Where the capacity button leads: a configuration rated from its lettered
// parameters has them set before any check, and the button says so.
#include "liftview/capacity_road.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "settings/app_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <fstream>

namespace veltrano {
namespace {

TEST(CapacityRoad, ParametersComeFirstForConfigurationsRatedByThem) {
    struct Case {
        const char* chart;
        bool ccg;
        bool listed;
        bool usesIndex;
        bool dontUseData;
        bool developerInEnglish;
        bool needsParameters;
        int captionSlot;
    };
    const Case cases[] = {
        // A chart file and no ".ccg": the plain capacity check.
        {"LC150_MAIN.bin", false, true, false, false, false, false, 933},
        // The chart kept inside the crane file: parameters first.
        {"LC150", false, true, true, false, false, true, 933},
        {"", false, true, true, false, false, true, 933},
        // ".ccg" with its chart index in use: the chart rates the lift.
        {"LC150_MAIN.bin", true, true, true, false, false, false, 933},
        // ".ccg" without the chart index, missing from the list, or with the
        // data set aside: parameters first, and the button says so.
        {"LC150_MAIN.bin", true, true, false, false, false, true, 1294},
        {"LC150_MAIN.bin", true, false, true, false, false, true, 1294},
        {"LC150_MAIN.bin", true, true, true, true, false, true, 1294},
        // A developer working in English keeps the Check Capacity caption.
        {"LC150_MAIN.bin", true, true, false, false, true, true, 933},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chart << " ccg=" << c.ccg << " listed=" << c.listed
                                        << " index=" << c.usesIndex << " dontUse=" << c.dontUseData
                                        << " dev=" << c.developerInEnglish);
        test::TestEnv env;
        CraneDataState& d = craneData();
        d.DataDir = env.root().string();
        craneChoice().CurrentCraneFile = "LC150.cfg";
        craneChoice().CurrentChartFile = c.chart;
        if (c.ccg) std::ofstream(env.root() / "LC150.ccg") << "A\n";
        CraneListEntry e;
        e.ConfigFile = "LC150.cfg";
        e.UsesChartIndex = c.usesIndex;
        d.CraneList = {CraneListEntry{}, e};
        d.CurrentCraneListIndex = c.listed ? 1 : 0;
        app().DontUseData = c.dontUseData;
        app().DeveloperMode = c.developerInEnglish;
        texts().UILanguage = lang::English;
        const CapacityRoadInputs in{craneChoice(), craneData(), app().DontUseData,
                                    app().DeveloperMode && texts().UILanguage == lang::English};
        EXPECT_EQ(ConfigurationNeedsParametersFirst(in), c.needsParameters);
        EXPECT_EQ(CapacityButtonCaptionSlot(in), c.captionSlot);
    }
}

} // namespace
} // namespace veltrano
