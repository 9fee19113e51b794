// Job-specification files: what is written reads back the same, older
// layouts are converted, and a damaged file is refused whole.
#include "app/program_defaults.h"
#include "files/job_files.h"
#include "files/job_spec_file.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

class JobSpecFileTest : public ::testing::Test {
protected:
    // The state lives behind free functions and outlasts one test, while gtest builds a new
    // fixture for each, so it is initialised here every time. The labels are set to English
    // because the tests look up lines by their English text.
    JobSpecFileTest() {
        SetLabelsToEnglish();
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
    }

    // A job with every value set away from its start value.
    static void FillJob() {
        auto& j = jobSpec();
        j.LiftDepth = 21.5f;
        j.CeilingHeight = 60.0f;
        j.CeilingClearance = 2.25f;
        j.RearObstructionDistance = 33.0f;
        j.RearClearance = 1.5f;
        j.MattingDistance = 0.75f;
        j.PedestalHeight = 12.0f;
        j.BuildingWidths = 80.0f;
        j.SetupDistance = 27.3f;
        j.ExactSetupDistance = true;
        j.LoadType = loadtype::Box;
        j.BoxLoadLength = 30.0f;
        j.BoxLoadWidth = 12.0f;
        j.LiftOffset = -4.0f;
        // The load weight belongs to the selected crane's record and not to the job specification,
        // so resetting the job alone does not clear it.
        SelectedCraneRecord().LoadWeight = 12345.0f;
        j.BoomClearance = 3.0f;
        // 16.666... has no finite decimal form, so it reads back equal only if enough digits are
        // written.
        j.SketchScale = 6000.0 / 360.0;
        j.CraneClass = craneclass::Telescopic;
        j.LoadElevation = 45.0f;
        j.LoadHeight = 8.0f;
        j.LoadCylinderRadius = 15.0f;
        SetObstructions(jobSpec(), {40.0f, 60.0f, 80.0f}, {10.0f, 15.5f, 20.0f});
        auto& r = liftProject().Rigging;
        r.LoadRotated90 = true;
        r.RiggedLoadType = 4;
        r.HitchType = 2;
        r.HitchParamNames = {"Sling", "Angle"};
        r.HitchDims = {"12'-6\"", "60"};
        r.RiggedLoadDimensions = {"10", "20", "5"};
        // The second line has no "|" on purpose: it is the one that must be missing after reading
        // back.
        r.gcRigLegend1 = {"(LB)|beam|500", "no bar here"};
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        return env.writeUserFile(name, text);
    }

    test::TestEnv env;
};

TEST_F(JobSpecFileTest, WhatIsWrittenReadsBackTheSame) {
    FillJob();
    const auto path = env.userDir() / "My Projects" / "lift.spc";
    ASSERT_TRUE(WriteJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                              liftProject().Rigging));
    // These are copies, because the state they are taken from is cleared before the file is read.
    const JobSpecification written = jobSpec();
    const RiggingState rig = liftProject().Rigging;

    // Job, load weight and rigging are all cleared first. Otherwise the comparisons would pass
    // even if reading stored nothing.
    ResetJobSpecState();
    SelectedCraneRecord().LoadWeight = 0.0f;
    liftProject().Rigging = RiggingState{};
    ASSERT_TRUE(ReadJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                             liftProject().Rigging));
    const auto& j = jobSpec();
    // Values are compared exactly, with no tolerance, so a number that loses digits on its way
    // through the text fails the test.
    EXPECT_EQ(j.LiftDepth, written.LiftDepth);
    EXPECT_EQ(j.CeilingHeight, written.CeilingHeight);
    EXPECT_EQ(j.CeilingClearance, written.CeilingClearance);
    EXPECT_EQ(j.RearObstructionDistance, written.RearObstructionDistance);
    EXPECT_EQ(j.RearClearance, written.RearClearance);
    EXPECT_EQ(j.MattingDistance, written.MattingDistance);
    EXPECT_EQ(j.PedestalHeight, written.PedestalHeight);
    EXPECT_EQ(j.BuildingWidths, written.BuildingWidths);
    EXPECT_EQ(j.SetupDistance, written.SetupDistance);
    EXPECT_TRUE(j.ExactSetupDistance);
    EXPECT_EQ(j.LoadType, loadtype::Box);
    EXPECT_EQ(j.BoxLoadLength, 30.0f);
    EXPECT_EQ(j.BoxLoadWidth, 12.0f);
    EXPECT_EQ(j.LiftOffset, -4.0f);
    EXPECT_EQ(SelectedCraneRecord().LoadWeight, 12345.0f);
    // With this rigging nothing is added to the load: the gross weight is the same 12345 that was
    // read back.
    EXPECT_EQ(GrossLoadWeightLiftedBy(SelectedCraneRecord(), liftProject().Rigging), 12345.0f);
    EXPECT_EQ(j.BoomClearance, 3.0f);
    EXPECT_EQ(j.SketchScale, written.SketchScale);
    EXPECT_EQ(j.CraneClass, craneclass::Telescopic);
    EXPECT_EQ(j.LoadElevation, 45.0f);
    EXPECT_EQ(j.LoadHeight, 8.0f);
    EXPECT_EQ(j.LoadCylinderRadius, 15.0f);
    EXPECT_EQ(j.NumObstructions, 3);
    EXPECT_EQ(j.ObstructionX, written.ObstructionX);
    EXPECT_EQ(j.ObstructionY, written.ObstructionY);

    const auto& r = liftProject().Rigging;
    EXPECT_TRUE(r.LoadRotated90);
    EXPECT_EQ(r.RiggedLoadType, 4);
    EXPECT_EQ(r.HitchType, 2);
    EXPECT_EQ(r.HitchParamNames, rig.HitchParamNames);
    // A double quote cannot stand inside an item; an inch mark comes back as
    // two apostrophes, which read as one.
    EXPECT_EQ(r.HitchDims, (std::vector<std::string>{"12'-6''", "60"}));
    EXPECT_EQ(r.RiggedLoadDimensions, rig.RiggedLoadDimensions);
    // A legend line without "|" is not kept.
    EXPECT_EQ(r.gcRigLegend1, std::vector<std::string>{"(LB)|beam|500"});
}

TEST_F(JobSpecFileTest, TheFileHoldsTheLabelsAndNumbersWithADecimalPoint) {
    FillJob();
    const auto path = env.userDir() / "lift.spc";
    ASSERT_TRUE(WriteJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                              liftProject().Rigging));
    const auto lines = env.readLines(path);
    // An ASSERT, because the lines that follow index the first three entries.
    ASSERT_GE(lines.size(), 4u);
    // Each item is a quoted label followed by a line with its value. The first label also carries
    // the revision and version text, so a change to that text shows up here.
    EXPECT_EQ(lines[0], "\"Lift Depth QRDX Revision [2] QRDX version: 4.4\"");
    EXPECT_EQ(lines[1], "21.5");
    EXPECT_EQ(lines[2], "\"Ceiling Height\"");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"Exact Setup Distance\""), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"Pedestal Height\""), lines.end());
    // FillJob sets more than one flag to true, so this checks how a true flag is spelled and not
    // which flag it is.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "#TRUE#"), lines.end());
}

TEST_F(JobSpecFileTest, ASpreaderBarSetUpIsKeptWhole) {
    FillJob();
    auto& r = liftProject().Rigging;
    r.NumSpreaderBars = 1;
    // The set-up is kept as pairs of name and text. Even the flag and the weight are strings here,
    // so they must come back letter for letter and in the same order.
    r.SpreaderBarItems = {{"NumSpreaderBarLevels", "1"},
                          {"KeepLowerSlingsStraight", "#TRUE#"},
                          {"BarType", "2"},
                          {"Weight", "350.5"}};
    const auto path = env.userDir() / "bars.spc";
    ASSERT_TRUE(WriteJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                              liftProject().Rigging));
    // A copy is needed because r refers to the project's own rigging, which the next line
    // replaces.
    const auto items = r.SpreaderBarItems;
    liftProject().Rigging = RiggingState{};
    ASSERT_TRUE(ReadJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                             liftProject().Rigging));
    EXPECT_EQ(liftProject().Rigging.NumSpreaderBars, 1);
    EXPECT_EQ(liftProject().Rigging.SpreaderBarItems, items);
    // The test gives this flag only as the "#TRUE#" item above, so reading has to carry the item's
    // text over to the field as well as keep the item.
    EXPECT_TRUE(liftProject().Rigging.KeepLowerSlingsStraight);
    // Set by FillJob, this shows that the ordinary rigging values still come back when spreader
    // bar items are in the file.
    EXPECT_TRUE(liftProject().Rigging.LoadRotated90);
}

TEST_F(JobSpecFileTest, ValuesOutsideTheirRangeTakeTheirDefaults) {
    FillJob();
    // Zero is a valid pedestal height and must stay 0 after reading, unlike the zero box length
    // below, which is replaced.
    jobSpec().PedestalHeight = 0.0f;
    const auto path = env.userDir() / "odd.spc";
    ASSERT_TRUE(WriteJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                              liftProject().Rigging));
    auto lines = env.readLines(path);
    // Returns a reference to the line after the label, so assigning to the result edits that value
    // in place. The label is passed without the quotes it has in the file.
    auto valueAfter = [&](const std::string& label) -> std::string& {
        auto it = std::find(lines.begin(), lines.end(), "\"" + label + "\"");
        EXPECT_NE(it, lines.end()) << label;
        return *(it + 1);
    };
    // FillJob wrote Box, 30 and 80 for these three items. The defaults expected below (Cylinder,
    // 10 and 100) differ from both the written and the damaged values, so they cannot be
    // leftovers.
    valueAfter("Load Type") = "7";
    valueAfter("Box Load Length") = "0";
    valueAfter("Building Widths") = "-5";
    std::string text;
    for (auto& l : lines)
        text += l + "\n";
    // Overwrites the file just written, so the read below finds the damaged values under the same
    // path.
    Write("odd.spc", text);
    ASSERT_TRUE(ReadJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                             liftProject().Rigging));
    EXPECT_EQ(jobSpec().LoadType, loadtype::Cylinder);
    EXPECT_EQ(jobSpec().BoxLoadLength, 10.0f);
    EXPECT_EQ(jobSpec().BuildingWidths, 100.0f);
    EXPECT_EQ(jobSpec().PedestalHeight, 0.0f);
}

TEST_F(JobSpecFileTest, AnOldLayoutIsConverted) {
    // Before version 3.6: no clearances or load shape; heights as steps and
    // the first depth the setup distance.
    const std::string text =
        "\"Lift Depth QRDX Revision [1000] QRDX version: 3.4\"\n20\n"
        "\"Lift Offset\"\n0\n\"Load Weight\"\n5000\n\"Clearance\"\n3\n"
        "\"Jobsite XY Scale\"\n50\n\"Crane Class (1-Telescopic  2-Lattice)\"\n2\n"
        "\"Load Elevation\"\n30\n\"Load Height\"\n5\n"
        "\"Load Cylinder Radius\"\n4\n\"Number of Obstructions\"\n3\n"
        "\"Obstruction 1 X\"\n40\n\"Obstruction 1 Y\"\n10\n"
        "\"Obstruction 2 X\"\n60\n\"Obstruction 2 Y\"\n5\n"
        "\"Obstruction 3 X\"\n80\n\"Obstruction 3 Y\"\n5\n";
    const auto path = Write("old.spc", text);
    ASSERT_TRUE(ReadJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                             liftProject().Rigging));
    const auto& j = jobSpec();
    // The first old obstruction distance, 40, becomes the setup distance.
    EXPECT_EQ(j.SetupDistance, 40.0f);
    // Place 0 is unused and holds 0. With 40 taken as the setup distance, the other distances move
    // down one place, to 60 and 80, and the last place takes 100.
    EXPECT_EQ(j.ObstructionX, (std::vector<float>{0, 60, 80, 100}));
    // The old heights are steps, each measured from the one before: 10, then 10 + 5 = 15, then 15
    // + 5 = 20.
    EXPECT_EQ(j.ObstructionY, (std::vector<float>{0, 10, 15, 20}));
    EXPECT_EQ(SelectedCraneRecord().LoadWeight, 5000.0f);
}

TEST_F(JobSpecFileTest, ADamagedFileIsRefusedWholeWithAMessageNamingIt) {
    FillJob();
    const auto good = env.userDir() / "good.spc";
    ASSERT_TRUE(WriteJobSpecs(good.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                              liftProject().Rigging));
    const auto lines = env.readLines(good);
    auto joined = [](const std::vector<std::string>& ls) {
        std::string t;
        for (auto& l : ls)
            t += l + "\n";
        return t;
    };
    // Each case pairs a damaged text with a fragment that its error message must contain, so a
    // file refused for a different reason also fails the test.
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    std::vector<std::string> cut(lines.begin(), lines.begin() + 20);
    std::vector<std::string> word = lines;
    word[3] = "sixty";
    std::vector<std::string> huge = lines;
    // 1e30 still fits in a float, so it reads as a number and has to be refused for its size.
    huge[1] = "1e30";
    std::vector<std::string> many = lines;
    // The number of obstructions is replaced and the rest of the file stays as written, so the
    // count itself must be refused.
    auto it = std::find(many.begin(), many.end(), "\"Number of Obstructions\"");
    *(it + 1) = "5000";
    const std::vector<Case> cases = {
        {"empty file", "", "ends"},
        {"not a job specification", "\"Lift View\"\n1\n", "not the start"},
        {"cut short", joined(cut), "ends"},
        {"a word for a number", joined(word), "not a value"},
        {"a length no lift has", joined(huge), "larger than any lift"},
        {"too many obstructions", joined(many), "outside 0 to 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = Write("bad.spc", c.text);
        // 77 differs from the 21.5 in the file. In the cases damaged further down, the lift depth
        // is still good, so a reader that stored values as it went would have overwritten the 77
        // before failing.
        jobSpec().LiftDepth = 77.0f;
        const JobSpecification before = jobSpec();
        Status s = ReadJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                                liftProject().Rigging);
        ASSERT_FALSE(s);
        EXPECT_NE(s.error().description.find("bad.spc"), std::string::npos);
        EXPECT_NE(s.error().description.find(c.says), std::string::npos) << s.error().description;
        // The whole job specification is compared, so a single field changed by the refused read
        // is enough to fail.
        EXPECT_EQ(jobSpec(), before);
    }
    Status missing = ReadJobSpecs((env.userDir() / "none.spc").string(), -1, liftProject().Job,
                                  liftProject().SelectedCrane(), liftProject().Rigging);
    EXPECT_FALSE(missing);
}

TEST_F(JobSpecFileTest, AFileThatCannotBeWrittenIsTold) {
    // The parent of this path is an ordinary file, not a folder, so the write fails for every
    // user, the superuser included.
    const auto path = env.writeUserFile("blocker", "x") / "lift.spc";
    Status s = WriteJobSpecs(path.string(), -1, liftProject().Job, liftProject().SelectedCrane(),
                             liftProject().Rigging);
    ASSERT_FALSE(s);
    // The expected text is looked up in the same table the program uses, so rewording it there
    // does not break the test.
    EXPECT_NE(s.error().description.find(UIText(312)), std::string::npos);
    EXPECT_NE(s.error().description.find(path.string()), std::string::npos);
}

} // namespace
} // namespace veltrano
