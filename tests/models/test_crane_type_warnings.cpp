// Every crane type's warnings reach the user through its registered hook:
// for each type that has something to tell, a fixture posed with an odd value
// gives the type's message through CraneWarnings and the same fixture posed
// plainly gives none; a type without a hook gives none. The current crane's
// pose tells a warning once for each change of crane or text.
#include "charts/capacity_check.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/crane_file_parts.h"
#include "geometry/crane_model_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "models/crane127_fixture.h"
#include "models/crane128_fixture.h"
#include "models/crane129_fixture.h"
#include "models/crane130_fixture.h"
#include "models/crane131_fixture.h"
#include "models/crane136_fixture.h"
#include "models/crane139_fixture.h"
#include "models/crane140_fixture.h"
#include "models/crane141_fixture.h"
#include "models/tower300_fixture.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "scene/crane_type_registry.h"
#include "scene/current_crane_geometry.h"
#include "scene/selected_chart_column.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include "sample_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace veltrano::test {
namespace {

// A fixture posed plainly (odd false) or with the value that the type warns
// of; what CraneWarnings then gives.
template <class Fixture>
std::function<std::string(bool)> Posed(std::function<void(Fixture&)> makeOdd) {
    return [makeOdd](bool odd) {
        Fixture c;
        if (odd) makeOdd(c);
        EXPECT_TRUE(ComputeCraneGeometry(c.ctx).ok());
        return CraneWarnings(c.ctx);
    };
}

TEST(CraneTypeWarnings, EveryTypeTellsItsOwnThroughItsHook) {
    struct Case {
        const char* name;
        std::function<std::string(bool)> warnings;
        const char* says; // nullptr: the type has nothing to tell
    };
    const Case cases[] = {
        {"127 tower too short", Posed<Crane127>([](Crane127& c) { c.lift.TowerLength = 30; }),
         "tower of 30 ft"},
        {"128 mast too short", Posed<Crane128>([](Crane128& c) { c.dims[120] = 15.0f; }),
         "upright"},
        {"128 roller and ring",
         Posed<Crane128>([](Crane128& c) { c.dims[159] = 0.0f, c.dims[125] = 14.0f; }),
         "roller diameter"},
        {"129 none", Posed<Crane129>([](Crane129&) {}), nullptr},
        {"130 tower too short", Posed<Crane130>([](Crane130& c) { c.lift.TowerLength = 50; }),
         "63 ft"},
        {"131 rear frame too short",
         Posed<Crane131>([](Crane131& c) { c.dims[120] = 10.0f, c.dims[104] = 15.5f; }),
         "drawn upright"},
        {"136 outrigger values", Posed<Crane136>([](Crane136& c) { c.lift.Configuration.B = -3; }),
         "extension B"},
        {"139 outrigger values", Posed<Crane139>([](Crane139& c) { c.lift.Configuration.B = -3; }),
         "extension B"},
        {"140 tower too short", Posed<Crane140>([](Crane140& c) {
             c.dims[104] = 30 + c.D(115) - c.D(6);
             c.lift.TowerLength = 25;
         }),
         "upright"},
        {"141 mast too short", Posed<Crane141>([](Crane141& c) {
             c.lift.TowerLength = static_cast<float>(c.D(104) - c.D(115) + c.D(6) - 10);
         }),
         "upright"},
        {"300 trolley outside its range", Posed<Tower300>([](Tower300& t) {
             t.lift.FixedJibLength = 50;
             t.lift.LuffingJibLength = 20;
             t.pose.TrolleyDistance = 200;
         }),
         "trolley range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.warnings(false), "");
        const std::string odd = c.warnings(true);
        if (c.says)
            EXPECT_NE(odd.find(c.says), std::string::npos) << odd;
        else
            EXPECT_EQ(odd, "");
    }
}

TEST(CraneTypeWarnings, SeveralMessagesAreOneALine) {
    EXPECT_EQ(OneMessageALine({}), "");
    EXPECT_EQ(OneMessageALine({"one"}), "one");
    EXPECT_EQ(OneMessageALine({"one", "two"}), "one\ntwo");
}

// The sample leaning-mast crawler made current with a tower too short to
// lean back: told at the first pose, not again while nothing changes, again
// when the tower (and so the text) changes, and not once it is long enough.
TEST(CraneTypeWarnings, TheCurrentCraneTellsEachChangeOnce) {
    TestEnv env;
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    CraneDataState& d = craneData();
    CraneData& own = selectedCraneData();
    d.DataDir = folder.string();
    craneChoice().CurrentCraneFile = sample::MastCrawler127().ConfigFileName;
    ASSERT_TRUE(LoadCraneFile().ok());
    craneChoice().BoomLength = 100;
    auto toldAfterPose = [&](float tower) {
        own.MastLength = tower;
        const std::size_t before = env.dialogs().shown.size();
        EXPECT_TRUE(ComputeCraneGeometry().ok());
        return env.dialogs().shown.size() - before;
    };
    EXPECT_EQ(toldAfterPose(20), 1u);
    EXPECT_NE(env.dialogs().shown.back().prompt.find("tower of 20 ft"), std::string::npos)
        << env.dialogs().shown.back().prompt;
    EXPECT_EQ(toldAfterPose(20), 0u);
    EXPECT_EQ(toldAfterPose(25), 1u);
    EXPECT_EQ(toldAfterPose(100), 0u);
}

// The same crane's warnings come back from each computation that poses it,
// once per change, in the order met, and nothing is shown until the
// command that asked tells them: the pose itself, the capacity check's
// strip, and the data column's choice (whose missing chart comes after).
TEST(CraneTypeWarnings, TheCurrentCranesPoseReportsItsWarningsForTheCommand) {
    TestEnv env;
    SetLabelsToEnglish();
    const auto folder = env.root() / "cranedata";
    ASSERT_TRUE(sample::WriteSampleDataFolder(folder).ok());
    craneData().DataDir = folder.string();
    craneChoice().CurrentCraneFile = sample::MastCrawler127().ConfigFileName;
    ASSERT_TRUE(LoadCraneFile().ok());
    craneChoice().BoomLength = 100;
    craneChoice().CurrentChartFile = "NoSuchChart.bin";
    const struct {
        const char* name;
        std::function<DataReport()> compute;
        std::size_t after; // messages after the warning
    } cases[] = {
        {"the pose", [] { return ComputeCraneGeometryReported().Report; }, 0},
        {"the capacity check",
         [] {
             return CheckCapacity(
                        SelectedCraneRecord(),
                        JobLiftedBy(jobSpec(), SelectedCraneRecord(), liftProject().Rigging),
                        SelectedCraneCapacityInputs(liftProject(), liftProject().Rigging,
                                                    ProgramLiftSettings()))
                 .PoseReport;
         },
         0},
        {"the data column",
         [] { return ChooseDataColumnReported(SelectedCraneFileParts()).Report; }, 1},
    };
    float tower = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        selectedCraneData().MastLength = tower;
        const DataReport first = c.compute();
        ASSERT_EQ(first.Messages.size(), 1 + c.after);
        EXPECT_NE(first.Messages[0].Text.find("tower of " + FormatNumber(tower, "0") + " ft"),
                  std::string::npos)
            << first.Messages[0].Text;
        // Reported once: the same warning of the same crane is not again.
        EXPECT_EQ(c.compute().Messages.size(), c.after);
        EXPECT_TRUE(env.dialogs().shown.empty());
        tower += 5;
    }
    // The strip's command tells what the pose found.
    selectedCraneData().MastLength = tower;
    (void)check_capacity(liftProject());
    ASSERT_FALSE(env.dialogs().shown.empty());
    EXPECT_NE(env.dialogs().shown[0].prompt.find("tower of 35 ft"), std::string::npos)
        << env.dialogs().shown[0].prompt;
}

} // namespace
} // namespace veltrano::test
