// A printed page's values gathered from a project: two projects, each at its
// own printer scale, rated and gathered side by side from their contexts,
// with the user's preferences and the program's project left as they were.
#include "jobspec/job_crane_values.h"
#include "loads/rigging_state.h"
#include "print/report_fields.h"
#include "project/lift_capacity.h"
#include "project/project_report.h"
#include "project/two_sample_cranes.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

class ProjectReport : public test::TwoSampleCranes {};

TEST_F(ProjectReport, TwoProjectsEachGatheredAtItsOwnPrinterScale) {
    LiftProject& program = liftProject();
    program.SelectedCrane().LoadWeight = 5000;
    // Each crane lifts its own load, which its record holds.
    for (const int i : {1, 2})
        program.CraneAt(i)->LoadWeight = 5000;
    prefs().PrinterScale = 30;
    prefs().OwnerName = "North Yard Lifting";
    for (int i = 1; i <= kTitleBlockItemCount; ++i)
        prefs().TitleBlockItems[i] = {"1", "as the user left it", std::to_string(i)};
    // The first job has a scale of its own; the second has none, so it
    // prints at the user's preferred scale, and its rigging asks for a chart
    // limit of 150 %, which no lift is rated with.
    LiftProject first = program, second = program;
    first.Cranes.PrinterScale = 20;
    second.Cranes.PrinterScale = 0;
    second.Rigging.UseRiggingWeights = true;
    second.Rigging.RiggingWeights[rigging::SafetyFactor] = 150;
    CraneDataState firstFolder = craneData(), secondFolder = craneData();
    LiftSettings firstLift = ProgramLiftSettings(), secondLift = firstLift;
    firstLift.Folder = &firstFolder;
    secondLift.Folder = &secondFolder;
    const ReportSettings page{&prefs(), view().ViewMode, 0};

    const LiftProject programBefore = program;
    const PreferencesState prefsBefore = prefs();

    struct Case {
        LiftProject* project;
        const LiftSettings* lift;
        const char* scale;
        bool rated;
    };
    for (const int i : {1, 2}) {
        for (const Case& c : {Case{&first, &firstLift, "Scale: 20.0 (ft/in)", true},
                              Case{&second, &secondLift, "Scale: 30.0 (ft/in)", false}}) {
            SCOPED_TRACE(std::to_string(i) + " " + c.scale);
            const ReportValues v =
                GatherRatedReportValues(*c.project, CraneIndex{i}, *c.lift, page);
            ReportMarks marks;
            const TitleBlockItemTable items =
                FilledTitleBlockItems(prefs().TitleBlockItems, v, &marks);
            EXPECT_EQ(items[5].text, c.scale);
            EXPECT_EQ(items[1].text, "North Yard Lifting");
            // The page rates as the strip of the crane's own context does.
            const CapacityStripView strip =
                CheckCapacity(ContextOf(*c.project, CraneIndex{i}, *c.lift));
            EXPECT_EQ(v.Capacity.Rated, c.rated) << v.Capacity.Reason;
            EXPECT_EQ(strip.Rated, c.rated);
            if (c.rated) {
                EXPECT_FLOAT_EQ(v.Capacity.Capacity, strip.RatedCapacity);
            }
            EXPECT_EQ(items[13].text.rfind(c.rated ? "Capacity: " : "Capacity: not rated", 0), 0u)
                << items[13].text;
            // The crane's own values, from its record in that project.
            const Crane& record = *c.project->CraneAt(i);
            EXPECT_EQ(v.CraneDescription, record.CurrentCraneDescription);
            EXPECT_FLOAT_EQ(v.BoomLength, record.BoomLength);
            EXPECT_FLOAT_EQ(v.LoadRadius, record.LoadRadius);
            EXPECT_FLOAT_EQ(v.GrossLoadWeight, GrossLoadWeightLiftedBy(record, c.project->Rigging));
            // Items 21 to 30 are the user's own texts, as they set them.
            EXPECT_EQ(items[21].text, "as the user left it");
        }
    }

    // Neither the user's preferences nor the program's project changed.
    EXPECT_TRUE(prefs().TitleBlockItems == prefsBefore.TitleBlockItems);
    EXPECT_EQ(prefs().PrinterScale, 30.0f);
    EXPECT_EQ(prefs().OwnerName, prefsBefore.OwnerName);
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(*program.CraneAt(i) == *programBefore.CraneAt(i));
    }
    EXPECT_EQ(program.Cranes.PrinterScale, programBefore.Cranes.PrinterScale);
    EXPECT_EQ(program.Cranes.SelectedCrane, programBefore.Cranes.SelectedCrane);

    // An index that names no crane gives values that are not rated.
    const ReportValues none = GatherRatedReportValues(first, CraneIndex{3}, firstLift, page);
    EXPECT_FALSE(none.Capacity.Rated);
    EXPECT_FALSE(none.Capacity.Reason.empty());
}

// Another project's title blocks are drawn from its own cranes, each rated
// from its context at that project's printer scale, with nothing selected:
// the open project and the user's preferences stay as they were.
TEST_F(ProjectReport, AnotherProjectsTitleBlocksComeFromItsCranes) {
    LiftProject& program = liftProject();
    program.SelectedCrane().LoadWeight = 5000;
    prefs().PrinterScale = 30;
    prefs().OwnerName = "North Yard Lifting";
    for (int i = 1; i <= kTitleBlockItemCount; ++i)
        prefs().TitleBlockItems[i] = {i <= 13 ? "1" : "0", "", std::to_string(i)};
    LiftProject other = program;
    other.Cranes.PrinterScale = 20;
    CraneDataState folder = craneData();
    LiftSettings lift = ProgramLiftSettings();
    lift.Folder = &folder;
    const LiftProject programBefore = program;
    const PreferencesState prefsBefore = prefs();

    RecordingTarget page(TargetKind::Printer, CanvasOwner::PrintPreview, 1050, 800, 14.4);
    page.Scale(0, 6540, 8583.75, 0);
    ProjectTitleBlockSource source(other, lift, ReportSettings{&prefs(), view().ViewMode, 0});
    const TitleBlockPlaces places =
        PrintNewInfobox(page, PageTitleBlockLayout(prefs(), 8583.75, 817.5), source);
    EXPECT_EQ(places.Blocks, 2);
    std::string all;
    for (const RecordedPrimitive& text : page.Only(PrimitiveKind::Text))
        all += text.text + "\n";
    EXPECT_NE(all.find("20.0 (ft/in)"), std::string::npos) << all;
    EXPECT_EQ(all.find("30.0 (ft/in)"), std::string::npos) << all;
    EXPECT_NE(all.find("North Yard Lifting"), std::string::npos) << all;
    // Each crane's own chart is named in its block.
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        const std::string& chart = other.CraneAt(i)->Data.ChartDisplayName;
        ASSERT_FALSE(chart.empty());
        EXPECT_NE(all.find(chart.substr(0, 10)), std::string::npos) << all;
        EXPECT_TRUE(*program.CraneAt(i) == *programBefore.CraneAt(i));
    }
    EXPECT_EQ(program.Cranes.SelectedCrane, programBefore.Cranes.SelectedCrane);
    EXPECT_TRUE(prefs().TitleBlockItems == prefsBefore.TitleBlockItems);
    EXPECT_EQ(prefs().PrinterScale, 30.0f);
}

// The open project's page, gathered through the selected crane, rates and
// reads as the gather from the project does.
TEST_F(ProjectReport, TheSelectedCranesPageIsTheProjectsPage) {
    LiftProject& program = liftProject();
    program.SelectedCrane().LoadWeight = 5000;
    program.Cranes.PrinterScale = 25;
    const ReportSettings page{&prefs(), view().ViewMode, 0};
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        Select(i);
        LiftProject copy = program;
        CraneDataState folder = craneData();
        LiftSettings lift = ProgramLiftSettings();
        lift.Folder = &folder;
        const ReportValues fromProject = GatherRatedReportValues(copy, CraneIndex{i}, lift, page);
        const ReportValues selected = GatherReportValues(program.Rigging);
        EXPECT_FLOAT_EQ(selected.PrinterScale, 25);
        EXPECT_FLOAT_EQ(fromProject.PrinterScale, 25);
        ASSERT_TRUE(selected.Capacity.Rated) << selected.Capacity.Reason;
        EXPECT_EQ(fromProject.Capacity.Rated, selected.Capacity.Rated);
        EXPECT_FLOAT_EQ(fromProject.Capacity.Capacity, selected.Capacity.Capacity);
        EXPECT_EQ(fromProject.Capacity.Row, selected.Capacity.Row);
        EXPECT_FLOAT_EQ(fromProject.LoadRadius, selected.LoadRadius);
        EXPECT_FLOAT_EQ(fromProject.TipHeight, selected.TipHeight);
        EXPECT_EQ(fromProject.CraneDescription, selected.CraneDescription);
    }
}

} // namespace
} // namespace veltrano

namespace veltrano {
namespace {

// The open project's title blocks come from its cranes' contexts: with one,
// two and three cranes a copy of it gets them byte for byte, the first
// crane's block names the view whichever crane is current, and neither the
// program's cranes, their selection nor the data folder's values change.
TEST_F(ProjectReport, TheOpenProjectsBlocksComeFromItsContexts) {
    LiftProject& program = liftProject();
    program.SelectedCrane().LoadWeight = 5000;
    for (int i = 1; i <= kTitleBlockItemCount; ++i)
        prefs().TitleBlockItems[i] = {i <= 13 ? "1" : "0", "", std::to_string(i)};
    const auto drawn = [](LiftProject& p) {
        RecordingTarget page(TargetKind::Printer, CanvasOwner::PrintPreview, 1050, 800, 14.4);
        page.Scale(0, 6540, 8583.75, 0);
        PageTitleBlocks blocks(p, ProgramLiftSettings());
        (void)PrintNewInfobox(page, PageTitleBlockLayout(prefs(), 8583.75, 817.5), blocks.Source());
        std::string all;
        for (const RecordedPrimitive& r : page.primitives) {
            all += std::to_string(static_cast<int>(r.kind)) + " " + r.text;
            for (std::size_t k = 0; k < r.xs.size(); ++k)
                all += " " + std::to_string(r.xs[k]) + "," + std::to_string(r.ys[k]);
            all += "\n";
        }
        return all;
    };
    // Three cranes, crane 2 selected; then two and one, crane 1 selected.
    for (const int count : {3, 2, 1}) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(SetCraneCount(count).ok());
        if (count == 3) Put(3, cranes[0], 0);
        Select(count == 3 ? 2 : 1);
        const LiftProject before = program;
        const CraneDataState folderBefore = craneData();
        const std::string open = drawn(program);
        LiftProject copy = program;
        EXPECT_EQ(drawn(copy), open);
        EXPECT_NE(open.find("LC150 Main Boom"), std::string::npos) << open;
        const std::string view = "3 Elevation View:";
        const std::size_t first = open.find(view);
        EXPECT_NE(first, std::string::npos) << open;
        EXPECT_EQ(open.find(view, first + 1), std::string::npos) << open;
        EXPECT_EQ(program.Cranes.SelectedCrane, before.Cranes.SelectedCrane);
        EXPECT_EQ(program.Cranes.CurrentCrane, before.Cranes.CurrentCrane);
        for (int i = 1; i <= count; ++i)
            EXPECT_TRUE(*program.CraneAt(i) == *before.CraneAt(i)) << i;
        EXPECT_EQ(craneData().ChartParameters, folderBefore.ChartParameters);
        EXPECT_EQ(craneData().CurrentCraneListIndex, folderBefore.CurrentCraneListIndex);
    }
}

} // namespace
} // namespace veltrano
