// Every version gate of the project part of a project file: one small
// project per version from 3.2 to 4.4, holding the items that version
// writes and no more, read back; each item a version adds is found from
// that version on, and before it the new-project default stands.
#include "cranedata/crane_data_state.h"
#include "files/job_document.h"
#include "files/job_load.h"
#include "files/job_read.h"
#include "jobspec/job_spec.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "scene/cranes_on_site.h"
#include "support/test_env.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrano {
namespace {

std::string Lines(std::initializer_list<std::string> items) {
    std::string s;
    for (const auto& i : items)
        s += i + "\r\n";
    return s;
}
std::string Repeat(const std::string& item, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += item + "\r\n";
    return s;
}

// A project of version `text` with an empty site, one pass and, from 3.81,
// two cranes on the site with crane 2 current.
std::string ProjectOfVersion(const std::string& text) {
    const float v = std::stof(text);
    std::string f = Lines({text, "\"chart.bin\""});
    // Empty sections: lines, boxes, three cylinder kinds, dimensions (3.4),
    // text labels, pyramids and wedges (3.7), surfaces (above 3.76).
    f += Repeat("0", 5);
    if (v >= 3.4f) f += Lines({"0"});
    f += Lines({"0"});
    if (v >= 3.7f) f += Lines({"0", "0"});
    if (v > 3.76f) f += Lines({"0"});
    if (v >= 3.6f) f += Lines({"90", "#FALSE#"});

    if (v >= 3.63f) f += Lines({"#TRUE#"});    // block hook
    if (v >= 3.62f) f += Lines({"#TRUE#"});    // rotate the load
    if (v >= 3.6f) f += Lines({"45"});         // carrier angle
    if (v >= 3.62f) f += Lines({"10", "255"}); // load angle and colour
    f += Lines({"\"LC150.cfg\"", "126", "\"Crawler 150\""});
    f += Repeat("10", 12); // configuration
    f += Lines({"0.02", "20", "4000", "300", "3270", "5", "6"});
    if (v >= 3.6f) f += Lines({"7", "-2.5"}); // Y position and base distance
    f += Repeat("1", 6) + Repeat("2", 13) + Repeat("0", 7) + Lines({"1", "0"});

    f += Lines({"13"}); // title block
    if (v >= 3.7f) {
        for (int i = 1; i <= 30; ++i)
            f += Lines({"\"1\"", "\"row " + std::to_string(i) + "\"",
                        Concat({"\"", std::to_string(31 - i), "\""})});
    } else {
        for (int i = 1; i <= 21; ++i) {
            f += Lines({"\"1\"", "\"row " + std::to_string(i) + "\""});
            if (v >= 3.6f) f += Lines({Concat({"\"", std::to_string(22 - i), "\""})});
        }
    }
    f += Lines({"1", "5000", "0"}) + Repeat("3", 9) + Repeat("4", 9) + Lines({"0.5", "1.5"});
    if (v >= 3.7f) // rigging weights and the attached jib
        f += Lines({"#TRUE#"}) + Repeat("100", 5) + Lines({"90", "#FALSE#", "0", "0", "0", "0"});

    if (v >= 3.81f) {
        f += Lines({"2", "2"});
        for (int c = 1; c <= 2; ++c) {
            f += Lines({"#TRUE#", "0", "\"c" + std::to_string(c) + ".cfg\"", "\"c.bin\"", "126",
                        "\"crane " + std::to_string(c) + "\""});
            f += Repeat("10", 12) + Lines({"1", "2", "3", "0", "0"}) + Repeat("1", 6) +
                 Repeat("2", 13) + Lines({"1", "0", "0", "1", "#FALSE#"}) + Repeat("0", 4) +
                 Lines({"255", "65280", "#TRUE#", "#TRUE#", "#FALSE#"});
            if (v >= 3.9f) f += Lines({"7000"});
            if (v >= 3.83f) {
                f += Lines({"2"}) + Repeat("9", 18) + Lines({"1", "1", "0", "255", "0", "15", "1"});
                f += Lines({"40", "0", "90", "10", "10", "255", "\"a\"", "\"b\"", "50", "0", "1"});
                f += Lines({"0", "#FALSE#", "#FALSE#", "#FALSE#"});
            }
        }
    }
    if (v >= 3.76f) f += Lines({"\"no comment\""});
    return f;
}

TEST(ProjectGates, EachVersionAddsItsItemsAndOlderOnesTakeTheDefaults) {
    test::TestEnv env;
    for (const char* text :
         {"3.2", "3.3", "3.4", "3.5", "3.6", "3.62", "3.63", "3.7", "3.75", "3.76", "3.77", "3.8",
          "3.81", "3.82", "3.83", "3.85", "3.9", "4.0", "4.4"}) {
        SCOPED_TRACE(std::string("version ") + text);
        const float v = std::stof(text);
        auto r = ParseJobFile(ProjectOfVersion(text), kProjectFile, "gates.prj", jobSpec(),
                              liftProject().Rigging);
        ASSERT_TRUE(r.ok()) << r.error().description;
        ASSERT_TRUE(r->Project);
        const ProjectItems& p = *r->Project;
        const Crane& c = p.current;
        EXPECT_EQ(r->ChartFile, "chart.bin");
        EXPECT_EQ(r->JobsiteRotation, v >= 3.6f ? 90 : 0);
        EXPECT_EQ(c.CurrentCraneFile, "LC150.cfg");
        EXPECT_EQ(c.CraneTypeCode, 126);
        EXPECT_EQ(p.DrawingScale, 0.02);
        EXPECT_EQ(c.CranePositionX, 5.0f);
        EXPECT_EQ(c.CranePositionZ, 6.0f);
        // 3.6: the carrier angle, the Y position and the base distance.
        EXPECT_EQ(c.CarrierAngle, v >= 3.6f ? 45.0f : 180.0f);
        EXPECT_EQ(c.CranePositionY, v >= 3.6f ? 7.0f : 0.0f);
        EXPECT_EQ(p.BaseDistance, v >= 3.6f ? -2.5f : 0.0f);
        // 3.62: the load's turn and colour; 3.63: the hook kind.
        EXPECT_EQ(c.Load.RotateLoad, v >= 3.62f);
        EXPECT_EQ(p.LoadColorFromFile, v >= 3.62f);
        EXPECT_EQ(c.Load.LoadAngle, v >= 3.62f ? 10.0f : 0.0f);
        if (v >= 3.62f) {
            EXPECT_EQ(c.Load.CurrentLoadColor, 255);
        }
        EXPECT_EQ(c.HookBlock, v >= 3.63f ? -1 : 0);
        // The title block: 30 rows with their order from 3.7; before, 21
        // rows moved into place (14 to 21 become 22 to 29) in the default
        // order.
        EXPECT_EQ(p.NumTitleblockItems, 13);
        if (v >= 3.7f) {
            EXPECT_EQ(p.TitleBlock[13].text, "row 14");
            EXPECT_EQ(p.TitleBlock[29].text, "row 30");
            EXPECT_EQ(p.TitleBlock[0].order, "30");
        } else {
            EXPECT_EQ(p.TitleBlock[12].text, "row 13");
            EXPECT_EQ(p.TitleBlock[13].text, "");
            EXPECT_EQ(p.TitleBlock[21].text, "row 14");
            EXPECT_EQ(p.TitleBlock[28].text, "row 21");
            EXPECT_EQ(p.TitleBlock[29].shown, "0");
            EXPECT_EQ(p.TitleBlock[0].order, v >= 3.6f ? "1" : "");
            if (v >= 3.6f) {
                EXPECT_EQ(p.TitleBlock[2].order, "13");
            }
        }
        // The load; the rigging from 3.7.
        EXPECT_EQ(c.LoadWeight, 5000);
        EXPECT_EQ(c.Load.LoadBoxTable.v[0], 3.0f);
        EXPECT_EQ(p.HasRigging, v >= 3.7f);
        if (v >= 3.7f) {
            EXPECT_TRUE(p.UseRiggingWeights);
            EXPECT_EQ(p.RiggingWeights[0], 100.0f);
        }
        // The cranes on the site from 3.81; their own load from 3.83 and its
        // weight from 3.9, the project's before.
        EXPECT_EQ(p.HasCraneList, v >= 3.81f);
        if (v < 3.81f) {
            EXPECT_TRUE(p.Cranes.empty());
            EXPECT_EQ(p.CurrentCrane, 1);
            continue;
        }
        ASSERT_EQ(p.Cranes.size(), 2u);
        EXPECT_EQ(p.CurrentCrane, 2);
        EXPECT_EQ(p.Cranes[1].CurrentCraneDescription, "crane 2");
        for (const Crane& k : p.Cranes) {
            EXPECT_EQ(k.LoadWeight, v >= 3.9f ? 7000.0f : 5000.0f);
            EXPECT_EQ(k.Load.LoadBoxTable.v[0], v >= 3.83f ? 9.0f : 3.0f);
            EXPECT_EQ(k.LiftArcs.size(), v >= 3.83f ? 1u : 0u);
            EXPECT_EQ(k.TrolleyDistance, 15.0f);
        }
    }
}

// Each version's project cut after its last item but one is refused with
// the file and a line, never read as a shorter project, from 3.6 on.
TEST(ProjectGates, AProjectCutShortIsRefusedFromVersion36) {
    test::TestEnv env;
    for (const char* text : {"3.6", "3.62", "3.63", "3.7", "3.75", "3.76", "3.8", "3.83", "4.4"}) {
        SCOPED_TRACE(std::string("version ") + text);
        std::string f = ProjectOfVersion(text);
        // Drop the last line.
        f.resize(f.size() - 2);
        f.resize(f.rfind("\r\n") + 2);
        auto r = ParseJobFile(f, kProjectFile, "cut.prj", jobSpec(), liftProject().Rigging);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().description.find("cut.prj"), std::string::npos)
            << r.error().description;
        EXPECT_NE(r.error().description.find("line"), std::string::npos) << r.error().description;
    }
}

// The project's load weight and each crane's, when a file holds both and
// they differ: from 3.9 each crane keeps its own and the job takes the
// current crane's; before, every crane takes the project's. A second project
// and the open one read them alike.
TEST(ProjectGates, EachCraneKeepsItsOwnLoadWeightFrom39) {
    test::TestEnv env;
    const struct {
        const char* version;
        float first, current; // crane 1's, crane 2's (the current one)
    } cases[] = {{"3.85", 5000, 5000}, {"3.9", 6000, 7000}, {"4.4", 6000, 7000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // Crane 1 lifts 6000 lb where the file keeps a weight per crane.
        std::string bytes = ProjectOfVersion(c.version);
        if (const auto at = bytes.find("\r\n7000\r\n"); at != std::string::npos)
            bytes.replace(at, 8, "\r\n6000\r\n");
        auto doc =
            ParseJobFile(bytes, kProjectFile, "weights.prj", jobSpec(), liftProject().Rigging);
        ASSERT_TRUE(doc.ok()) << doc.error().description;
        LiftProject second;
        (void)CommitJobDocument(*doc, second, craneData());
        CommitToOpenProject(*doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                            ProgramJobFileSettings());
        for (LiftProject* p : {&second, &liftProject()}) {
            SCOPED_TRACE(p == &second ? "second project" : "open project");
            ASSERT_EQ(p->CraneCount(), 2u);
            EXPECT_EQ(p->CraneAt(1)->LoadWeight, c.first);
            EXPECT_EQ(p->CraneAt(2)->LoadWeight, c.current);
            EXPECT_EQ(p->SelectedCrane().LoadWeight, c.current);
        }
    }
}

} // namespace
} // namespace veltrano
