// Reading job-site and project files of every version: small fixtures of the
// older layouts, round trips of what the writer writes, and damaged files,
// which are refused whole with the file and the line.
#include "cranedata/crane_choice.h"
#include "files/job_document.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "files/job_read.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "library/crane_library_session.h"
#include "loads/rigging_state.h"
#include "platform/text_file.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/site_objects.h"
#include "support/test_env.h"
#include "text/ui_text.h"
#include "util/text_concat.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace veltrano;
namespace fs = std::filesystem;

namespace {

// Joins the lines with CRLF, the last one included. A line may hold one item or several separated
// by commas; the fixtures use both forms, since a record may run over several lines.
std::string file(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\r\n";
    return s;
}
// Fills a run of items, one to a line, with the same value. A different value for neighbouring
// runs lets a test see which run a field was read from.
std::string repeat(const std::string& line, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += line + "\r\n";
    return s;
}

// A failed parse is reported without stopping the test, and an empty document comes back. Callers
// that go on to use `Project` must therefore check it first.
JobDocument parse(const std::string& bytes, std::int16_t kind = kJobSiteFile) {
    auto r = ParseJobFile(bytes, kind, "fixture", jobSpec(), liftProject().Rigging);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().description);
    return r.ok() ? *r : JobDocument{};
}

// The name "damaged.prj" is fixed because the tests look for it in the message. If the file parses
// after all, the result is empty, so a later search for a word fails as well.
std::string refusal(const std::string& bytes, std::int16_t kind = kJobSiteFile) {
    auto r = ParseJobFile(bytes, kind, "damaged.prj", jobSpec(), liftProject().Rigging);
    EXPECT_FALSE(r.ok());
    return r.ok() ? std::string() : r.error().description;
}

} // namespace

// ---- the version rule and old job sites ------------------------------------------

TEST(JobFileReader, VersionRule) {
    // A file without a version starts with its number of lines, so a bare "12" is taken as a count
    // and the file as 3.1. A decimal comma is accepted like a point.
    EXPECT_EQ(JobFileVersionOf("12"), 3.1f);
    EXPECT_EQ(JobFileVersionOf("3.81"), 3.81f);
    EXPECT_EQ(JobFileVersionOf("4,4"), 4.4f);
}

// 3.1: no version, the line count first; old cylinders; the file ends after
// the cylinders; no view items.
TEST(JobFileReader, Version31) {
    // Each section is a count followed by that many records. A cylinder record is a start point, a
    // radius and a length, then the colour; "0,4,6,2,10" runs along X from 0 for 10, with radius 2
    // round Y 4, Z 6.
    const std::string f = file({"2",
                                "0,0,0,10,5,3,255,0,0", // rises in both: 6
                                "0,5,0,10,5,3,0,0,0",   // flat in elevation: 8
                                "1",
                                "10,0,10,0,8,0,1,2,3",       // corners in either order
                                "1", "0,4,6,2,10,9,9,9",     // X cylinder
                                "1", "4,0,4,-2,12,0,0,0",    // Y cylinder, negative radius
                                "1", "4,4,20,2,-20,0,0,0"}); // Z cylinder, negative length
    JobDocument d = parse(f);
    EXPECT_EQ(d.Version, 3.1f);
    ASSERT_EQ(d.Objects.size(), 6u);
    // The file stores no line type here: it follows from the end points. A rise in both views
    // gives 6, and equal heights give 8.
    EXPECT_EQ(d.Objects[0].TypeCode, 6);
    EXPECT_EQ(d.Objects[0].Red, 255);
    EXPECT_EQ(d.Objects[1].TypeCode, 8);
    const SiteObject& box = d.Objects[2];
    EXPECT_EQ(box.TypeCode, 1);
    // The corners came as 10 to 0 in X and Z and are put in ascending order, so code using the box
    // can rely on X1 <= X2 and Z1 <= Z2.
    EXPECT_EQ(box.X1, 0);
    EXPECT_EQ(box.X2, 10);
    EXPECT_EQ(box.Z1, 0);
    EXPECT_EQ(box.Z2, 10);
    EXPECT_EQ(box.OutlineWidth, 0);
    const SiteObject& x = d.Objects[3];
    EXPECT_EQ(x.TypeCode, 2);
    // Centre and radius become a bounding box: 4 - 2 and 4 + 2 give Y 2 to 6, 6 - 2 and 6 + 2 give
    // Z 4 to 8.
    EXPECT_EQ(x.Y1, 2);
    EXPECT_EQ(x.Y2, 6);
    EXPECT_EQ(x.Z1, 4);
    EXPECT_EQ(x.Z2, 8);
    EXPECT_EQ(x.X2, 10);
    const SiteObject& y = d.Objects[4];
    // A radius of -2 round 4 still yields 2 to 6 in ascending order.
    EXPECT_EQ(y.X1, 2);
    EXPECT_EQ(y.X2, 6);
    const SiteObject& z = d.Objects[5];
    // A start of 20 with a length of -20 ends at 0, and the two ends are swapped.
    EXPECT_EQ(z.Z1, 0);
    EXPECT_EQ(z.Z2, 20);
    EXPECT_EQ(d.JobsiteRotation, 0);
    EXPECT_TRUE(d.ShowTextLabels);
}

// 3.5: lines and boxes of 10 items, cylinders of 9, dimensions of 17 (kinds
// 0 and 5 read as 26), text labels of 10 with no font.
TEST(JobFileReader, Version35) {
    // The counts in order are one line, no box, one X cylinder, no Y or Z cylinder, three
    // dimensions and one label. The eleventh item of a dimension is its kind: 0, 5 and 4 here.
    const std::string f = file({"3.5", "1", "0,0,0,10,0,0,1,2,3,2", "0", "1", "0,4,6,2,10,1,2,3,1",
                                "0", "0", "3", "0,0,250,10,0,250,0,0,0,1,0,50,0,50,10,20,\"10 ft\"",
                                "0,0,250,10,0,250,0,0,0,1,5,50,0,50,10,20,\"x\"",
                                "0,0,250,0,0,240,0,0,0,1,4,50,0,50,10,20,\"z\"", "1",
                                "1,2,250,3,4,250,0,0,0,\"North\""});
    JobDocument d = parse(f);
    ASSERT_EQ(d.Objects.size(), 6u);
    EXPECT_EQ(d.Objects[0].TypeCode, 9); // flat in both views
    EXPECT_EQ(d.Objects[0].OutlineWidth, 2);
    EXPECT_EQ(d.Objects[1].OutlineWidth, 1);
    EXPECT_EQ(d.Objects[2].TypeCode, 26);
    EXPECT_EQ(d.Objects[2].Text, "10 ft");
    // Items 15 and 16 go to fields with double names. For this horizontal dimension 10 is the text
    // top and 20 the gap width.
    EXPECT_EQ(d.Objects[2].TextTopOrGapWidth, 10);
    EXPECT_EQ(d.Objects[2].GapWidthOrTextLeft, 20);
    EXPECT_EQ(d.Objects[3].TypeCode, 26);
    EXPECT_EQ(d.Objects[4].TypeCode, 28);
    // The record gives Z 250 first and 240 second; the ends are stored in ascending order, so Z1
    // is the smaller one.
    EXPECT_EQ(d.Objects[4].Z1, 240);
    EXPECT_EQ(d.Objects[5].TypeCode, 5);
    EXPECT_EQ(d.Objects[5].Text, "North");
    EXPECT_EQ(d.Objects[5].FontName, "");
    EXPECT_EQ(d.Objects[5].FontSize, 0);
    EXPECT_TRUE(d.ShowTextLabels);
}

// 3.8: lines of 20 items, boxes of 29, cylinders of 18, dimensions of 29,
// text labels of 22, pyramids and wedges of 18, surfaces of 25.
TEST(JobFileReader, Version38ItemCounts) {
    // Items 11 to 14 of lines, boxes and solids. Just the second is true, so a shift by one place
    // would move the -1 from TransparentPlan to another field.
    const std::string flags = "#FALSE#,#TRUE#,#FALSE#,#FALSE#";
    // The dimension and the label are spread over several lines on purpose: items are counted, not
    // lines. The dimension adds up as 10 + 7 + 8 + 4 = 29 items, the label as 10 + 7 + 4 + 1 = 22.
    const std::string f = file(
        {"3.8",
         "1",
         "0,0,0,10,5,3,0,0,0,1," + flags + ",0,0,0,45,5,1",
         "1",
         "0,0,0,1,1,1,0,0,0,1," + flags + ",0,0,0,30,0,\"r.bmp\",\"\",\"\",\"\",\"\",1,0,0,0,0",
         "1",
         "0,4,6,2,10,0,0,0,1," + flags + ",0,0,0,10,3",
         "0",
         "0",
         "1",
         "0,0,250,10,0,250,0,0,0,1",
         "3,50,0,50,10,20,\"h\"",
         "\"Arial\",9,#TRUE#,#FALSE#,#FALSE#,1.5,0,#FALSE#",
         "0,0,0,15",
         "1",
         "1,2,250,3,4,250,0,0,0,\"Label\"",
         "\"Arial\",12,#FALSE#,#FALSE#,#FALSE#,0,#TRUE#",
         "0,0,0,20",
         "30",
         "1",
         "0,0,0,1,2,3,0,0,0,1," + flags + ",0,0,0,5",
         "1",
         "0,0,0,1,2,3,0,0,0,1," + flags + ",0,0,1,6",
         "1",
         "0,0,0,1,0,0,1,0,1,0,0,1,0,0,0,1," + flags + ",0,0,0,7,8",
         "0",
         "#TRUE#"});
    JobDocument d = parse(f);
    ASSERT_EQ(d.Objects.size(), 8u);
    EXPECT_EQ(d.Objects[0].Tilt, 5);
    EXPECT_EQ(d.Objects[0].DashedOrLattice, 1);
    EXPECT_EQ(d.Objects[0].TransparentPlan, -1);
    EXPECT_EQ(d.Objects[1].ImageFileRight, "r.bmp");
    EXPECT_EQ(d.Objects[1].ImageFitRight, 1);
    // The box's dashed flag is item 32, added in 3.83. This 29-item record ends before it, so the
    // field keeps 0.
    EXPECT_EQ(d.Objects[1].DashedOrLattice, 0);
    EXPECT_EQ(d.Objects[2].Tilt, 3);
    EXPECT_EQ(d.Objects[3].TypeCode, 29);
    EXPECT_EQ(d.Objects[3].Angle, 15);
    // The tilt is the lone "30" on a line of its own; were the record taken as 21 items, that 30
    // would be read as the next section's count.
    EXPECT_EQ(d.Objects[4].Tilt, 30);
    EXPECT_EQ(d.Objects[4].ShowAtAllAngles, -1);
    EXPECT_EQ(d.Objects[5].TypeCode, 31);
    EXPECT_EQ(d.Objects[6].TypeCode, 30);
    // Item 17, the third number after the four flags, is the wedge's flip. The pyramid's record
    // has 0 there.
    EXPECT_EQ(d.Objects[6].WedgeFlip, 1);
    EXPECT_EQ(d.Objects[7].TypeCode, 32);
    EXPECT_EQ(d.Objects[7].Tilt, 8);
}

// ---- old projects -----------------------------------------------------------------

namespace {

// The site part of a project of `version` with no objects.
std::string emptyProjectSite(const std::string& version, bool viewItems) {
    // After the version and the chart name come seven zero counts: lines, boxes, three cylinder
    // axes, dimensions and labels. This fits versions from 3.4 on, the first to have dimensions.
    std::string s = file({version, "\"chart.bin\"", "0", "0", "0", "0", "0", "0", "0"});
    // Pyramids and wedges bring two more counts from 3.7, surfaces one more above 3.76. A missing
    // or extra zero would shift all the items that follow.
    if (std::stof(version) >= 3.7f) s += file({"0", "0"});
    if (std::stof(version) > 3.76f) s += file({"0"});
    if (viewItems) s += file({"90", "#FALSE#"});
    return s;
}
// The crane and lift part that follows the site part. With `from36` it also holds the crane's
// height position (7) and the base distance (-2.5), which a 3.5 file lacks.
std::string craneAndLift(bool from36) {
    std::string s = file({"\"LC150.cfg\"", "126", "\"Crawler 150\""});
    s += repeat("10", 12); // configuration
    s += file({"0.02", "20", "4000", "300", "3270", "5", "6"});
    if (from36) s += file({"7", "-2.5"});
    s += repeat("1", 6) + repeat("2", 13) + repeat("0", 7) + file({"1", "0"});
    return s;
}
// The load weight is 5000 and the first load table is filled with 3s. The crane records built
// further down use 7000 and 9s, so a test can tell whose load was read.
std::string loadItems() {
    return file({"1", "5000", "0"}) + repeat("3", 9) + repeat("4", 9) + file({"0.5", "1.5"});
}

} // namespace

// A 3.5 project lacks many later items, so the checks cover two things: the defaults that stand in
// for them, and the places the 21 old title block entries move to.
TEST(JobFileReader, Project35) {
    std::string f = emptyProjectSite("3.5", false) + craneAndLift(false);
    f += file({"13"});
    // These entries are pairs of a shown flag and a text. From 3.6 an entry has a third item, its
    // order.
    for (int i = 1; i <= 21; ++i)
        f += file({"\"1\"", "\"item " + std::to_string(i) + "\""});
    f += loadItems();
    JobDocument d = parse(f, kProjectFile);
    ASSERT_TRUE(d.Project);
    const ProjectItems& p = *d.Project;
    EXPECT_EQ(d.JobsiteRotation, 0);
    EXPECT_TRUE(d.ShowTextLabels);
    // The file has no carrier angle, so it becomes 180, not 0.
    EXPECT_EQ(p.current.CarrierAngle, 180.0f);
    EXPECT_EQ(p.current.HookBlock, 0);
    EXPECT_FALSE(p.current.Load.RotateLoad);
    EXPECT_FALSE(p.LoadColorFromFile);
    EXPECT_EQ(p.current.CranePositionY, 0);
    EXPECT_EQ(p.BaseDistance, 0);
    // The first 13 entries keep their places, 0 to 12. The other eight move to 21 to 28, so "item
    // 14" is found at 21, and the places from 13 to 20 stay blank.
    EXPECT_EQ(p.TitleBlock[12].text, "item 13");
    EXPECT_EQ(p.TitleBlock[13].text, "");
    EXPECT_EQ(p.TitleBlock[20].shown, "");
    EXPECT_EQ(p.TitleBlock[21].text, "item 14");
    EXPECT_EQ(p.TitleBlock[28].text, "item 21");
    // The last place has no counterpart among the 21 old entries; it is filled as not shown, with
    // order 30.
    EXPECT_EQ(p.TitleBlock[29].shown, "0");
    EXPECT_EQ(p.TitleBlock[29].order, "30");
    EXPECT_EQ(p.TitleBlock[0].order, "");
    EXPECT_EQ(p.current.LoadWeight, 5000);
    EXPECT_FALSE(p.HasRigging);
    EXPECT_FALSE(p.HasCraneList);
}

TEST(JobFileReader, Project36OrdersAreReplaced) {
    std::string f = emptyProjectSite("3.6", true) + file({"#TRUE#"}) /* no: 3.6 has no hook */;
    // The 90 after the site part is the carrier angle. It is stored from 3.6 on, so the 180 used
    // for 3.5 does not apply here.
    f = emptyProjectSite("3.6", true) + file({"90"}) + craneAndLift(true);
    f += file({"13"});
    // The orders run backwards from 21 to 1, so that an order taken over from the file cannot be
    // mistaken for the fixed ones expected below.
    for (int i = 1; i <= 21; ++i)
        f += file({"\"1\"", "\"t\"", Concat({"\"", std::to_string(22 - i), "\""})});
    f += loadItems();
    JobDocument d = parse(f, kProjectFile);
    ASSERT_TRUE(d.Project);
    const ProjectItems& p = *d.Project;
    EXPECT_EQ(d.JobsiteRotation, 90);
    EXPECT_FALSE(d.ShowTextLabels);
    EXPECT_EQ(p.current.CarrierAngle, 90.0f);
    EXPECT_EQ(p.current.CranePositionY, 7.0f);
    EXPECT_EQ(p.BaseDistance, -2.5f);
    // The orders of the first 13 entries after loading. They do not depend on the file: entry 2
    // has "13" here although the file says "19".
    const char* orders[] = {"1", "2", "13", "4", "3", "5", "6", "7", "8", "11", "12", "9", "10"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(p.TitleBlock[static_cast<std::size_t>(i)].order, orders[i]);
    EXPECT_EQ(p.TitleBlock[29].order, "30");
}

TEST(JobFileReader, Project36EndingAfterTheLiftIsDamaged) {
    // The file stops where the title block should begin. Ending there is damage and not an older,
    // shorter layout, and the message must say which part is missing.
    const std::string f = emptyProjectSite("3.6", true) + file({"90"}) + craneAndLift(true);
    EXPECT_NE(refusal(f, kProjectFile).find("title block"), std::string::npos);
}

namespace {
// Builds a project of the 3.8 family. `craneWeight` and `craneLoads` add to each crane record the
// items that later versions store, so they must fit the version given: neither for 3.82, the load
// alone for 3.85, both for 3.9.
std::string project38x(const std::string& version, int cranes, bool craneLoads, bool craneWeight) {
    std::string f = emptyProjectSite(version, true);
    f += file({"#TRUE#", "#TRUE#", "45", "10", "255"}) + craneAndLift(true);
    // Thirty title block entries of three items each make the 90 lines.
    f += file({"13"}) + repeat("\"1\"", 90) + loadItems();
    f += file({"#TRUE#"}) + repeat("100", 5) + file({"90", "#FALSE#", "0", "0", "0", "0"});
    // The number of cranes, then the current crane. Both are the same number, which makes the last
    // crane the current one.
    f += file({std::to_string(cranes), std::to_string(cranes)});
    for (int c = 1; c <= cranes; ++c) {
        f += file(
            {"#TRUE#", "0", "\"c" + std::to_string(c) + ".cfg\"", "\"c.bin\"", "126", "\"crane\""});
        // With the six items above, the record comes to 6 + 12 + 5 + 6 + 13 + 5 + 4 + 5 = 56
        // items, the whole of a 3.82 crane record.
        f += repeat("10", 12) + file({"1", "2", "3", "0", "0"}) + repeat("1", 6) + repeat("2", 13) +
             file({"1", "0", "0", "1", "#FALSE#"}) + repeat("0", 4) +
             file({"255", "65280", "#TRUE#", "#TRUE#", "#FALSE#"});
        if (craneWeight) f += file({"7000"});
        if (craneLoads) {
            // The 18 nines fill the two load tables, and one arc of radius 40 follows. The weight,
            // where stored, has to come before this block.
            f += file({"2"}) + repeat("9", 18) + file({"1", "1", "0", "255", "0", "15", "1"});
            f += file({"40", "0", "90", "10", "10", "255", "\"a\"", "\"b\"", "50", "0", "1"});
            f += file({"0", "#FALSE#", "#FALSE#", "#FALSE#"});
        }
    }
    // The closing marker. FromVersion376TheMarkerIsRequired cuts this exact text off the end, so
    // the two must change together.
    f += file({"\"no comment\""});
    return f;
}
} // namespace

// 3.82: crane records of 56 items; their load is the project's.
TEST(JobFileReader, Project382CranesTakeTheProjectsLoad) {
    JobDocument d = parse(project38x("3.82", 2, false, false), kProjectFile);
    ASSERT_TRUE(d.Project);
    const ProjectItems& p = *d.Project;
    ASSERT_EQ(p.Cranes.size(), 2u);
    EXPECT_EQ(p.CurrentCrane, 2);
    // The crane records hold no load, so each crane gets the project's weight and tables. Colour
    // and trolley distance are not taken from the project but set to fixed values: the project's
    // own load colour is 255.
    for (const Crane& c : p.Cranes) {
        EXPECT_EQ(c.LoadWeight, 5000);
        EXPECT_EQ(c.Load.LoadBoxTable, p.current.Load.LoadBoxTable);
        EXPECT_EQ(c.Load.LoadBoxTable.v[0], 3.0f);
        EXPECT_EQ(c.Load.CurrentLoadColor, 16777215);
        EXPECT_EQ(c.TrolleyDistance, 15.0f);
        EXPECT_TRUE(c.LiftArcs.empty());
    }
    EXPECT_EQ(p.Cranes[1].CurrentCraneFile, "c2.cfg");
    EXPECT_EQ(p.Cranes[0].CranePositionZ, 2.0f);
    EXPECT_EQ(p.current.HookBlock, -1);
    EXPECT_EQ(p.current.Load.CurrentLoadColor, 255);
}

// 3.85: crane records carry their load but not its weight.
TEST(JobFileReader, Project385CraneLoadWeightIsTheProjects) {
    JobDocument d = parse(project38x("3.85", 1, true, false), kProjectFile);
    ASSERT_TRUE(d.Project);
    const Crane& c = d.Project->Cranes.at(0);
    EXPECT_EQ(c.LoadWeight, 5000);
    EXPECT_EQ(c.Load.LoadShapeKind, 2);
    // 9 is the crane's own table; 3 would mean that the project's load had been copied over it.
    EXPECT_EQ(c.Load.LoadBoxTable.v[0], 9.0f);
    ASSERT_EQ(c.LiftArcs.size(), 1u);
    EXPECT_EQ(c.LiftArcs[0].Radius, 40);
    EXPECT_EQ(c.LiftArcs[0].SecondText, "b");
    // The same crane with a weight of its own: its 7000 now takes the place of the project's 5000.
    JobDocument d4 = parse(project38x("3.9", 1, true, true), kProjectFile);
    EXPECT_EQ(d4.Project->Cranes.at(0).LoadWeight, 7000);
}

TEST(JobFileReader, FromVersion376TheMarkerIsRequired) {
    std::string f = project38x("3.82", 1, false, false);
    // Cuts the last 14 bytes, the quoted marker and its CRLF. The rest of the project is complete,
    // so the marker is all that can be missed.
    f.resize(f.size() - std::string("\"no comment\"\r\n").size());
    EXPECT_NE(refusal(f, kProjectFile).find("marker"), std::string::npos);
}

// ---- damaged files ---------------------------------------------------------------

TEST(JobFileReader, DamageIsRefusedWithFileAndLine) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* says;
    };
    // `says` is a piece of the message that points to the cause. In the unquoted case r.bmp is
    // item 20 of a box, the first picture name, which must be in quotes. In the last case the
    // count is 2 but a single full record of 22 items follows.
    const Case cases[] = {
        {"newer version", file({"4.5", "0"}), "newer"},
        {"negative count", file({"4.4", "-1"}), "-1"},
        {"count beyond the file", file({"4.4", "9000", "1,2"}), "more than the rest"},
        {"word for a number", file({"4.4", "1", "0,0,0,ten,5,3,0,0,0,1,#FALSE#"}), "ten"},
        {"unquoted text",
         file({"3.8", "0", "1",
               "0,0,0,1,1,1,0,0,0,1,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,30,0,r.bmp"}),
         "r.bmp"},
        {"ends inside a section",
         file({"4.4", "2", "0,0,0,1,1,1,0,0,0,1,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0"}),
         "ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three searches below check what a user needs to find the fault: the file, the line
        // and the cause.
        const std::string why = refusal(c.bytes);
        EXPECT_NE(why.find("damaged.prj"), std::string::npos) << why;
        EXPECT_NE(why.find("line "), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
}

// In another language the refusal is in that language: the file, the kind
// of fault and its line.
TEST(JobFileReader, DamageIsRefusedInTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        std::int16_t kind;
        std::string bytes;
        const char* want;
    };
    const std::string word = file({"4.4", "1", "0,0,0,ten,5,3,0,0,0,1,#FALSE#"});
    const std::string cut =
        file({"4.4", "2", "0,0,0,1,1,1,0,0,0,1,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0"});
    const Case cases[] = {
        {lang::German, kJobSiteFile, word,
         "Die Datei „damaged.prj“ ist keine Baustelle, die dieses Programm lesen kann: Zeile 3 "
         "enthält nicht, was dort stehen muss."},
        {lang::French, kJobSiteFile, cut,
         "Le fichier « damaged.prj » n'est pas un chantier que ce programme peut lire : le fichier "
         "s'arrête à la ligne 3, avant d'avoir été lu en entier."},
        {lang::German, kProjectFile, file({"4.4", "\"LC150_MAIN.bin\"", "1", "0,0,0,ten"}),
         "Die Datei „damaged.prj“ ist kein Projekt, das dieses Programm lesen kann: Zeile 3 "
         "enthält nicht, was dort stehen muss."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        // The language is shared program state and this test has no TestEnv, so it is put back to
        // English after the loop. Without that, later tests comparing English messages could fail.
        texts().UILanguage = c.language;
        EXPECT_EQ(refusal(c.bytes, c.kind), c.want);
    }
    texts().UILanguage = lang::English;
}

// ---- round trips -----------------------------------------------------------------

namespace {

// Makes one object of each listed kind and sets just what the file can store for that kind. A
// field set here but not stored in its section would come back as 0 and fail the comparison.
std::vector<SiteObject> everyKind() {
    std::vector<SiteObject> v;
    auto add = [&](std::int16_t t) {
        SiteObject o;
        o.TypeCode = t;
        o.X1 = 1.5f;
        o.Y1 = -2.25f;
        o.Z1 = 3.0f;
        o.X2 = 11.5f;
        o.Y2 = 6.0f;
        o.Z2 = 13.0f;
        o.Red = 10;
        o.Green = 20;
        o.Blue = 30;
        o.OutlineWidth = 2;
        o.TransparentPlan = -1;
        o.Role = 2;
        o.UseCraneColor = 1;
        o.Angle = 12.5f;
        o.GroupNumber = 3;
        o.OwnerCrane = 1;
        // The file stores a cylinder as one radius and a length, so its cross-section must be
        // square to survive. For the X cylinder Y spans 6 - (-2.25) = 8.25, and Z2 becomes 3 +
        // 8.25 = 11.25.
        if (t == sitetype::XCylinder) o.Z2 = o.Z1 + (o.Y2 - o.Y1);
        if (t == sitetype::YCylinder || t == sitetype::ZCylinder) {
            o.Z2 = o.Z1 + (o.X2 - o.X1);
            if (t == sitetype::ZCylinder) o.Y2 = o.Y1 + (o.X2 - o.X1);
        }
        if (t == sitetype::Box) {
            // The quotes and the comma in these texts are there to test quoting; a quote inside a
            // text cannot be stored as it is.
            o.ImageFileFront = "front \"logo\".bmp";
            o.ImageFitFront = 1;
            o.DashedOrLattice = 1;
            o.Tilt = 2;
        }
        if (t == sitetype::TextLabel || (t >= 26 && t <= 29)) {
            o.Text = "Caption, with comma";
            o.FontName = "Arial";
            o.FontSize = 11;
            o.FontItalic = -1;
            o.MadeAtRotation = 45;
            o.ShowAtAllAngles = -1;
            // A label's record has no item for an outline width, so any other value than 0 would
            // be lost on the way.
            o.OutlineWidth = t == sitetype::TextLabel ? 0 : 2;
            o.TransparentPlan = 0;
        }
        if (t >= 26 && t <= 29) {
            o.GapStart = 40;
            o.DimReserved = 1;
            o.CenterLine = 60;
            o.TextTopOrGapWidth = 5;
            o.GapWidthOrTextLeft = 9;
            o.ArrowLength = 1.25f;
            o.Angle = 0;
        }
        if (t == sitetype::TextLabel) o.Tilt = 15;
        if (t == sitetype::Surface) {
            o.X3 = 4, o.Y3 = 5, o.Z3 = 6, o.X4 = 7, o.Y4 = 8, o.Z4 = 9;
            o.Tilt = 1;
        }
        if (t == sitetype::Wedge) o.WedgeFlip = 1;
        if (t >= 6 && t <= 9) {
            o.DashedOrLattice = 1;
            o.Tilt = 4;
        }
        v.push_back(o);
    };
    for (std::int16_t t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 26, 27, 28, 29, 30, 31, 32})
        add(t);
    return v;
}

// Every field a file keeps.
void expectSameFields(const SiteObject& a, const SiteObject& b) {
// The check does not stop at the first difference, and the field name is added to the message, so
// one run lists all the fields that differ.
#define SAME(f) EXPECT_EQ(a.f, b.f) << #f
    SAME(TypeCode);
    SAME(X1);
    SAME(Y1);
    SAME(Z1);
    SAME(X2);
    SAME(Y2);
    SAME(Z2);
    SAME(Red);
    SAME(Green);
    SAME(Blue);
    SAME(Text);
    SAME(OutlineWidth);
    SAME(X3);
    SAME(Y3);
    SAME(Z3);
    SAME(X4);
    SAME(Y4);
    SAME(Z4);
    SAME(DimReserved);
    SAME(GapStart);
    SAME(CenterLine);
    SAME(GapWidthOrTextLeft);
    SAME(TextTopOrGapWidth);
    SAME(FontName);
    SAME(FontSize);
    SAME(FontBold);
    SAME(FontItalic);
    SAME(FontUnderline);
    SAME(MadeAtRotation);
    SAME(ShowAtAllAngles);
    SAME(IgnoreCollisionsWithCrane);
    SAME(IgnoreCollisionsWithLoad);
    SAME(TransparentElevation);
    SAME(TransparentPlan);
    SAME(Role);
    SAME(UseCraneColor);
    SAME(WedgeFlip);
    SAME(Angle);
    SAME(Tilt);
    SAME(DashedOrLattice);
    SAME(ImageFileRight);
    SAME(ImageFileFront);
    SAME(ImageFileLeft);
    SAME(ImageFileRear);
    SAME(ImageFileTop);
    SAME(ImageFitRight);
    SAME(ImageFitFront);
    SAME(ImageFitLeft);
    SAME(ImageFitRear);
    SAME(ImageFitTop);
    SAME(GroupNumber);
    SAME(OwnerCrane);
#undef SAME
}

// Sorts a document's objects as the sections hold them.
int sectionRank(std::int16_t t) {
    // Gives the place of an object's section in the file. Codes 6 to 25 are lines and come first;
    // pyramids (31) rank 7, ahead of wedges (30) at 8. The table has 33 entries, so a code must
    // lie between 0 and 32.
    if (t >= 6 && t <= 25) return 0;
    const int ranks[33] = {0, 1, 2, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                           0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, 8, 7, 9};
    return ranks[t];
}

} // namespace

TEST(JobFileReader, JobSiteRoundTrip) {
    JobDocument doc;
    doc.Objects = everyKind();
    // The sort is stable so that objects of the same section keep their order. The file returns
    // them section by section, and the loop below compares them by index.
    std::stable_sort(doc.Objects.begin(), doc.Objects.end(), [](const auto& a, const auto& b) {
        return sectionRank(a.TypeCode) < sectionRank(b.TypeCode);
    });
    doc.JobsiteRotation = 270;
    doc.ShowTextLabels = false;
    const std::string first = WriteJobDocument(doc)->bytes;
    JobDocument back = parse(first);
    // The format keeps no selection and no loaded pictures; the rest returns.
    ASSERT_EQ(back.Objects.size(), doc.Objects.size());
    for (std::size_t i = 0; i < doc.Objects.size(); ++i) {
        SCOPED_TRACE(doc.Objects[i].TypeCode);
        SiteObject want = doc.Objects[i];
        // The picture name holds quotes, so the expected value is the text in the form that can be
        // stored, not the original.
        want.ImageFileFront = StorableStringText(want.ImageFileFront);
        expectSameFields(back.Objects[i], want);
    }
    EXPECT_EQ(back.JobsiteRotation, 270);
    EXPECT_FALSE(back.ShowTextLabels);
    // Writing what was read must give the same bytes, which also covers anything expectSameFields
    // does not look at.
    EXPECT_EQ(WriteJobDocument(back)->bytes, first);
}

namespace {

// A project as the program holds one: objects, three cranes with arcs, and a
// spreader-bar job specification.
void fillProgram(int objects) {
    // Changes the shared program state, so a test calling this needs a TestEnv of its own.
    ClearSiteObjects();
    const auto kinds = everyKind();
    for (int i = 0; i < objects; ++i) {
        // The 16 kinds repeat in turn. Shifting X1 and X2 by the same amount makes the objects
        // distinct but keeps their widths, so the cylinders stay round.
        SiteObject o = kinds[static_cast<std::size_t>(i) % kinds.size()];
        o.X1 += static_cast<float>(i);
        o.X2 += static_cast<float>(i);
        AddSiteObject(o);
    }
    SceneState& s = scene();
    // Cranes are numbered from 1 and place 0 is spare, hence four places for three cranes.
    s.CranesOnSite.assign(4, Crane{});
    s.CraneCount = 3;
    s.CurrentCrane = 2;
    for (int i = 1; i <= 3; ++i) {
        Crane& c = s.CranesOnSite[static_cast<std::size_t>(i)];
        c.CurrentCraneFile = "crane" + std::to_string(i) + ".cfg";
        c.CurrentChartFile = "crane" + std::to_string(i) + "a.bin";
        c.CraneTypeCode = 126;
        c.BoomLength = 100.5f + static_cast<float>(i);
        c.CranePositionX = 10.0f * static_cast<float>(i);
        // Crane i gets i arcs, so the number of arcs shows whether a record went to the right
        // crane.
        for (int k = 0; k < i; ++k) {
            LiftArc a;
            a.Radius = 40.0f + static_cast<float>(k);
            a.Text = "Arc " + std::to_string(k);
            a.Colour = 255;
            c.LiftArcs.push_back(a);
        }
    }
    // Crane 2 is current: the live values are its own.
    craneChoice().CurrentCraneFile = "crane2.cfg";
    craneChoice().CurrentChartFile = "crane2a.bin";
    craneChoice().CraneTypeCode = 126;
    // Place 1 here is TitleBlock[0] of the document, which counts from 0. The quotes in the text
    // come back as two apostrophes each.
    prefs().TitleBlockItems[1] = TitleBlockItem{"1", "Job: \"North yard\"", "1"};
    JobSpecification& j = jobSpec();
    j.LiftDepth = 35.5f;
    j.BuildingWidths = 100;
    j.LoadType = 2;
    j.BoxLoadLength = j.BoxLoadWidth = 10;
    j.NumObstructions = 2;
    j.ObstructionX = {0, 20, 40};
    j.ObstructionY = {0, 10, 15};
    RiggingState& r = liftProject().Rigging;
    r.NumSpreaderBars = 1;
    r.SpreaderBarItems = {{"NumSpreaderBarLevels", "1"}, {"SlingsPerBottomSpreaderBar", "2"}};
    r.RiggedLoadDimensions = {"10", "20"};
}

// Saves the whole open project, job specification included, to memory. Comparing two results is
// how the tests below detect a change in any value that a project stores.
std::string programBytes() {
    return WriteJobDocument(CaptureJobDocument(kProjectFile, true, JobPartsOf(liftProject()),
                                               ProgramJobFileSettings()))
        ->bytes;
}

} // namespace

// A project of 1,000 objects, three cranes with arcs and a spreader-bar job
// specification reads back and writes the same bytes.
TEST(JobFileReader, ProjectRoundTrip) {
    test::TestEnv env;
    fillProgram(1000);
    const std::string first = programBytes();
    JobDocument back = parse(first, kProjectFile);
    ASSERT_TRUE(back.Project);
    ASSERT_TRUE(back.ReadJobSpec);
    EXPECT_EQ(back.Project->Cranes.size(), 3u);
    // The document counts cranes from 0, so index 2 is crane 3 with its three arcs.
    EXPECT_EQ(back.Project->Cranes[2].LiftArcs.size(), 3u);
    EXPECT_EQ(back.Project->TitleBlock[0].text, "Job: ''North yard''");
    EXPECT_EQ(back.ReadJobSpec->job.LiftDepth, 35.5f);
    // The parser delivers the job specification as values, while the writer takes finished lines.
    // They have to be made from those values first, or the second file would lack that section.
    back.JobSpecLines = JobSpecSectionLines(back.ReadJobSpec->job, back.ReadJobSpec->LoadWeight,
                                            back.ReadJobSpec->rigging, app().ProgramVersion);
    EXPECT_EQ(WriteJobDocument(back)->bytes, first);
}

// Loading commits the whole file. None of these cranes is in the crane data
// folder, so the type codes fall to 0 and the crane file's defaults come in
// once; from then on a load and a save give the same bytes, also under a
// German locale.
TEST(JobFileReader, LoadedProjectSavesTheSameBytes) {
    for (bool german : {false, true}) {
        SCOPED_TRACE(german ? "de_DE" : "C");
        test::TestEnv env;
        // The name is copied into a string because a later setlocale call may overwrite the buffer
        // the pointer refers to.
        const std::string old = std::setlocale(LC_ALL, nullptr);
        if (german) {
            // German uses a decimal comma. Numbers written or read through the locale would change
            // the bytes, since the comma also separates items.
            ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
                << "the German locale (locales-all) is needed";
        }
        fillProgram(25);
        // Empties the scene and the site first, so that what is found afterwards came from the
        // file. A failed ASSERT in here leaves the lambda, not the test.
        auto load = [&](const std::string& bytes) {
            const fs::path path = env.writeUserFile("round.prj", bytes);
            ResetSceneState();
            ClearSiteObjects();
            auto doc = ReadJobFileForLoad(path, kProjectFile, jobSpec(), liftProject().Rigging);
            ASSERT_TRUE(doc.ok()) << doc.error().description;
            CommitToOpenProject(*doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                                ProgramJobFileSettings());
        };
        // The first load may alter the project, because the cranes are unknown. So the bytes are
        // compared from the save after it: `once` is loaded and must be saved unchanged.
        load(programBytes());
        EXPECT_EQ(siteObjects().ObjectCount(), 25);
        EXPECT_EQ(scene().CraneCount, 3);
        EXPECT_EQ(scene().CurrentCrane, 2);
        EXPECT_EQ(craneChoice().CurrentCraneFile, "crane2.cfg");
        EXPECT_EQ(scene().CranesOnSite[3].LiftArcs.size(), 3u);
        EXPECT_EQ(TitleBlockItemsOf(scene(), prefs())[1].text, "Job: ''North yard''");
        EXPECT_EQ(jobSpec().LiftDepth, 35.5f);
        EXPECT_EQ(liftProject().Rigging.RiggedLoadDimensions,
                  (std::vector<std::string>{"10", "20"}));
        // The crane data folder holds none of these cranes.
        EXPECT_TRUE(craneRoad().ConvertingOldProject);
        const std::string once = programBytes();
        load(once);
        EXPECT_EQ(programBytes(), once);
        // The locale belongs to the whole process and would otherwise still be German for the
        // tests that follow.
        std::setlocale(LC_ALL, old.c_str());
    }
}

// A project's printer scale is the job's: the file's scale comes back into
// the project, the user's preferred scale is left as it was, and a job
// without a scale of its own prints, and is saved, at the preferred one.
TEST(JobFileReader, AProjectsPrinterScaleIsTheJobsNotTheUsers) {
    test::TestEnv env;
    fillProgram(3);
    // Three different scales keep the sources apart: the job has 25, the preference is 10 while
    // saving and 12 while loading.
    prefs().PrinterScale = 10;
    scene().PrinterScale = 25;
    auto load = [&](const std::string& bytes) {
        const fs::path path = env.writeUserFile("scale.prj", bytes);
        ResetSceneState();
        ClearSiteObjects();
        auto doc = ReadJobFileForLoad(path, kProjectFile, jobSpec(), liftProject().Rigging);
        ASSERT_TRUE(doc.ok()) << doc.error().description;
        CommitToOpenProject(*doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                            ProgramJobFileSettings());
    };
    const std::string bytes = programBytes();
    JobDocument back = parse(bytes, kProjectFile);
    ASSERT_TRUE(back.Project);
    EXPECT_EQ(back.Project->PrinterScale, 25.0f);

    prefs().PrinterScale = 12;
    load(bytes);
    EXPECT_EQ(scene().PrinterScale, 25.0f);
    EXPECT_EQ(PrinterScaleOf(scene(), prefs()), 25.0f);
    EXPECT_EQ(prefs().PrinterScale, 12.0f);

    // A file that stores no scale (0): the preferred scale applies.
    back.Project->PrinterScale = 0;
    // The document is written again after its scale was set to 0, so the job specification lines
    // have to be rebuilt from the values read.
    back.JobSpecLines = JobSpecSectionLines(back.ReadJobSpec->job, back.ReadJobSpec->LoadWeight,
                                            back.ReadJobSpec->rigging, app().ProgramVersion);
    load(WriteJobDocument(back)->bytes);
    // The scene keeps the 0, meaning no scale of its own; the fallback to the preferred 12 happens
    // when PrinterScaleOf is asked.
    EXPECT_EQ(scene().PrinterScale, 0.0f);
    EXPECT_EQ(PrinterScaleOf(scene(), prefs()), 12.0f);
    EXPECT_EQ(prefs().PrinterScale, 12.0f);
    // Saved so, it stores the scale it prints at, as the format always had it.
    JobDocument saved = parse(programBytes(), kProjectFile);
    ASSERT_TRUE(saved.Project);
    // Saving writes the scale in effect, so after one load and save the project has 12 as its own
    // scale and no longer follows the preference.
    EXPECT_EQ(saved.Project->PrinterScale, 12.0f);
}

// Whether the crane's base is drawn travels with the project as the sign of
// its base distance, a distance of 0 included: a base hidden is hidden again
// once the project is opened, and a base shown is shown.
TEST(JobFileReader, AProjectKeepsWhetherItsBaseIsDrawn) {
    struct Case {
        float matting;
        bool drawn;
    };
    for (const Case c :
         {Case{0.0f, false}, Case{0.0f, true}, Case{2.5f, false}, Case{2.5f, true}}) {
        SCOPED_TRACE("matting " + std::to_string(c.matting) + (c.drawn ? ", drawn" : ", hidden"));
        test::TestEnv env;
        fillProgram(1);
        // fillProgram makes crane 2 current but does not set the selection. The base values below
        // go to the selected crane, which must be the current one for them to be saved as the
        // project's.
        scene().SelectedCrane = scene().CurrentCrane;
        jobSpec().PedestalHeight = 0;
        SelectedCraneRecord().MattingDistance = c.matting;
        programValues().view.MattingVisible = c.drawn;
        const fs::path path = env.writeUserFile("base.prj", programBytes());
        // The setting is reversed after saving, so the expected value can come from nowhere but
        // the file.
        programValues().view.MattingVisible = !c.drawn;
        auto doc = ReadJobFileForLoad(path, kProjectFile, jobSpec(), liftProject().Rigging);
        ASSERT_TRUE(doc.ok()) << doc.error().description;
        CommitToOpenProject(*doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                            ProgramJobFileSettings());
        EXPECT_EQ(programValues().view.MattingVisible, c.drawn);
        EXPECT_EQ(SelectedCraneRecord().MattingDistance, c.matting);
    }
}

// A project is saved from, read on and committed into the rigging handed in,
// a second project's here: its weights and, with the job specification, its
// rigged load travel through the file, and the open project's rigging is
// left as it was.
TEST(JobFileReader, AProjectFileCarriesTheRiggingHandedIn) {
    for (const bool withJobSpecs : {true, false}) {
        SCOPED_TRACE(withJobSpecs ? "with the job specification" : "without it");
        test::TestEnv env;
        fillProgram(5);
        // A reference to the open project's rigging, so the checks at the end see any change made
        // to it by saving, reading or committing.
        RiggingState& open = liftProject().Rigging;
        open.UseRiggingWeights = false;
        open.RiggingWeights = {1, 2, 3, 4, 0, 100};
        open.RiggedLoadDimensions = {"5"};
        open.RiggedLoadOn = false;

        LiftProject saved;
        saved.Rigging.UseRiggingWeights = true;
        saved.Rigging.RiggingWeights = {100, 200, 300, 400, 500, 90};
        saved.Rigging.NumSpreaderBars = 1;
        saved.Rigging.SpreaderBarItems = {{"NumSpreaderBarLevels", "1"},
                                          {"SlingsPerBottomSpreaderBar", "2"}};
        saved.Rigging.RiggedLoadDimensions = {"10", "20"};
        // Objects, scene and job specification are the open project's; just the rigging is the
        // second project's. Passing JobPartsOf(liftProject()) here would save the open rigging
        // instead.
        const std::string bytes =
            WriteJobDocument(
                CaptureJobDocument(kProjectFile, withJobSpecs,
                                   JobParts{siteObjects(), scene(), jobSpec(), saved.Rigging},
                                   ProgramJobFileSettings()))
                ->bytes;

        LiftProject read;
        // The "7" is what must remain when the file carries no job specification; with one, it is
        // replaced by the saved 10 and 20.
        read.Rigging.RiggedLoadDimensions = {"7"};
        // Set to true beforehand so that the commit has to switch it off; the false expected later
        // would otherwise prove nothing.
        read.Rigging.RiggedLoadOn = true;
        const fs::path path = env.writeUserFile("second.prj", bytes);
        auto doc = ReadJobFileForLoad(path, kProjectFile, jobSpec(), read.Rigging);
        ASSERT_TRUE(doc.ok()) << doc.error().description;
        CommitToOpenProject(*doc, SiteRigging::FromSite,
                            JobParts{siteObjects(), scene(), jobSpec(), read.Rigging},
                            ProgramJobFileSettings());

        EXPECT_TRUE(read.Rigging.UseRiggingWeights);
        EXPECT_EQ(read.Rigging.RiggingWeights, saved.Rigging.RiggingWeights);
        EXPECT_EQ(read.Rigging.RiggedLoadDimensions, withJobSpecs
                                                         ? saved.Rigging.RiggedLoadDimensions
                                                         : std::vector<std::string>{"7"});
        EXPECT_FALSE(read.Rigging.RiggedLoadOn); // the site holds no rigged-load parts

        EXPECT_FALSE(open.UseRiggingWeights);
        EXPECT_EQ(open.RiggingWeights, (std::array<float, 6>{1, 2, 3, 4, 0, 100}));
        EXPECT_EQ(open.RiggedLoadDimensions, std::vector<std::string>{"5"});
        EXPECT_FALSE(open.RiggedLoadOn);
    }
}

// A project cut at any item is refused or, once the cut falls inside the
// rigged-load block at the end (which older files leave out), loads; a
// refused one leaves every value of the program as it was.
TEST(JobFileReader, CutProjectChangesNothing) {
    test::TestEnv env;
    fillProgram(3);
    const std::string whole = programBytes();
    // This text marks the start of the rigged-load block. A cut before it must be refused; a cut
    // at or after it may load.
    const std::size_t riggedLoad = whole.find("\"Custom Load\"");
    ASSERT_NE(riggedLoad, std::string::npos);
    // Sets up a small job of one box. It is called again after each cut that loads, so that the
    // next one starts from the same state.
    auto openJob = [] {
        ResetSceneState();
        ClearSiteObjects();
        SiteObject keep;
        keep.TypeCode = 1;
        keep.X2 = keep.Y2 = keep.Z2 = 4;
        AddSiteObject(keep);
        craneChoice().CurrentChartFile = "kept.bin";
    };
    openJob();
    jobFiles().JobFileKind = 2;
    int refused = 0;
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // Cuts just between items: at 0, which gives an empty file, or right after a comma or line
        // feed. A cut inside an item could leave a shorter but valid number, such as 40 from 4000.
        if (cut > 0 && whole[cut - 1] != ',' && whole[cut - 1] != '\n') continue;
        const fs::path path = env.writeUserFile("cut.prj", whole.substr(0, cut));
        // Forgets the messages of the cut before, so that the check for exactly one message
        // applies to this load alone.
        env.dialogs().shown.clear();
        const std::string before = programBytes();
        std::string name = path.string();
        if (!DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings())) {
            ++refused;
            ASSERT_EQ(env.dialogs().shown.size(), 1u) << cut;
            EXPECT_NE(env.dialogs().shown[0].prompt.find(path.string()), std::string::npos);
            EXPECT_NE(env.dialogs().shown[0].prompt.find("line "), std::string::npos);
            // Compares all that a project stores. A load that committed part of the file before
            // finding the damage would show up here.
            ASSERT_EQ(programBytes(), before) << "cut at " << cut;
        } else {
            EXPECT_GE(cut, riggedLoad) << "a project cut at byte " << cut << " loaded";
            openJob();
        }
    }
    // Guards the loop itself: if the skipping or the fixture changed so that few cuts were tried,
    // the checks above would pass without testing much.
    EXPECT_GT(refused, 100);
}

// A project of fewer cranes than the index of the crane selected before:
// the chart's name goes to the crane the project makes current.
TEST(JobFileReader, AProjectOfFewerCranesNamesTheChartOfItsCurrentCrane) {
    test::TestEnv env;
    SceneState& s = scene();
    s.CranesOnSite.assign(2, Crane{});
    s.CraneCount = 1;
    s.CurrentCrane = s.SelectedCrane = 1;
    craneChoice().CurrentCraneFile = "crane1.cfg";
    craneChoice().CurrentChartFile = "crane1a.txt";
    craneChoice().CraneTypeCode = 126;
    // Saved while the site has one crane. The site is then enlarged, which leaves the selection at
    // 3, an index that the loaded project does not have.
    const fs::path path = env.writeUserFile("one.prj", programBytes());
    // Three cranes on the site, the third selected.
    s.CranesOnSite.assign(4, Crane{});
    s.CraneCount = 3;
    s.CurrentCrane = s.SelectedCrane = 3;
    jobFiles().JobFileKind = 2;
    std::string name = path.string();
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_EQ(scene().CraneCount, 1);
    // The selection must move from 3 to the project's crane 1 before the chart is named, or the
    // name would be set on the wrong crane.
    EXPECT_EQ(scene().SelectedCrane, 1);
    EXPECT_EQ(selectedCraneData().ChartDisplayName, "crane1a.txt");
}

TEST(JobFileReader, CancelledOrRefusedLoadKeepsTheJob) {
    test::TestEnv env;
    SiteObject keep;
    keep.TypeCode = 1;
    AddSiteObject(keep);
    jobFiles().JobSiteModified = true;
    jobFiles().JobFileKind = 1;
    std::string none;
    // The name is empty, so the load asks for one, and this answer stands for a cancelled dialog.
    env.dialogs().answerText(std::nullopt);
    EXPECT_FALSE(DoLoad(none, true, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    // The "x" stands where the number of lines belongs, so the file is refused at its first
    // section.
    const fs::path bad = env.writeUserFile("bad.job", file({"4.4", "x"}));
    std::string name = bad.string();
    EXPECT_FALSE(DoLoad(name, true, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    // One check after both failed loads: the object is still there, and the job still counts as
    // modified, so its unsaved changes are not forgotten.
    EXPECT_EQ(siteObjects().ObjectCount(), 1);
    EXPECT_TRUE(jobFiles().JobSiteModified);
}

// A load takes the file read through the commit its caller hands in, and
// only through it: with none, the file is not loaded and the job stays.
namespace {
// The commit is handed over as a plain function pointer and cannot carry state of its own, so it
// reports through these two variables. A test must reset the counter before use.
int g_commits = 0;
std::size_t g_committedObjects = 0;
void CountingCommit(const JobDocument& doc, SiteRigging, JobParts, const JobFileSettings&) {
    ++g_commits;
    g_committedObjects = doc.Objects.size();
}
} // namespace

TEST(JobFileReader, ALoadCommitsThroughTheCommitHandedIn) {
    test::TestEnv env;
    JobDocument doc;
    SiteObject b;
    b.TypeCode = 1;
    b.X2 = b.Y2 = b.Z2 = 1;
    doc.Objects = {b, b};
    const fs::path path = env.writeUserFile("two.job", WriteJobDocument(doc)->bytes);
    jobFiles().JobFileKind = 1;
    std::string name = path.string();
    JobFileSettings settings = ProgramJobFileSettings();
    settings.Commit = &CountingCommit;
    g_commits = 0;
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), settings));
    EXPECT_EQ(g_commits, 1);
    EXPECT_EQ(g_committedObjects, 2u);
    // CountingCommit leaves the program alone, so the site is still empty although the load
    // reported success. Objects here would mean that the loader had placed them itself.
    EXPECT_EQ(siteObjects().ObjectCount(), 0);
    // loadit takes the path directly and must go through the same commit, which raises the count
    // to 2.
    EXPECT_TRUE(loadit(path.string(), SiteRigging::AsSet, JobPartsOf(liftProject()), settings));
    EXPECT_EQ(g_commits, 2);

    // Without a commit both ways in must report failure, and neither the counter nor the site may
    // change.
    settings.Commit = nullptr;
    EXPECT_FALSE(DoLoad(name, JobPartsOf(liftProject()), settings));
    EXPECT_FALSE(loadit(path.string(), SiteRigging::FromSite, JobPartsOf(liftProject()), settings));
    EXPECT_EQ(g_commits, 2);
    EXPECT_EQ(siteObjects().ObjectCount(), 0);

    // The same file with the program's own settings loads its two boxes, so the failures above
    // came from the missing commit and not from the file.
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    EXPECT_EQ(siteObjects().ObjectCount(), 2);
}

// A damaged file is told by its name and what is wrong with it, without the
// advice to check the data folder, which only a file that cannot be read at
// all gets.
TEST(JobFileReader, ADamagedFileIsToldAsDamaged) {
    test::TestEnv env;
    SetLabelsToEnglish();
    jobFiles().JobFileKind = 1;
    const fs::path bad = env.writeUserFile("bad.job", file({"4.4", "x"}));
    std::string name = bad.string();
    EXPECT_FALSE(DoLoad(name, true, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    // This file is never created, so it cannot be read at all, whereas bad.job can be read but not
    // understood. The two cases need different messages.
    const fs::path gone = env.userDir() / "gone.job";
    name = gone.string();
    EXPECT_FALSE(DoLoad(name, true, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    const std::string& damaged = env.dialogs().shown[0].prompt;
    // rfind with position 0 tests whether the message begins with this text. The name comes first
    // and the fault follows.
    EXPECT_EQ(damaged.rfind("The file \"" + bad.string() + "\" is not a job site", 0), 0u)
        << damaged;
    EXPECT_EQ(damaged.find("default directory"), std::string::npos) << damaged;
    const std::string& unreadable = env.dialogs().shown[1].prompt;
    // Text 311 is the general message for a file that cannot be read; it begins the prompt, and
    // the path comes after it.
    EXPECT_EQ(unreadable.rfind(UIText(311), 0), 0u) << unreadable;
    EXPECT_NE(unreadable.find(gone.string()), std::string::npos) << unreadable;
}

// A missing side picture is asked for once per file after the load, not per
// side and box while reading; a declined name stays for the next save.
TEST(JobFileReader, MissingPictureAskedOnceAfterTheLoad) {
    test::TestEnv env;
    JobDocument doc;
    SiteObject b;
    b.TypeCode = 1;
    b.X2 = b.Y2 = b.Z2 = 1;
    // Points into a folder that was not created, so the picture cannot be found.
    b.ImageFileFront = (env.root() / "gone" / "logo.bmp").string();
    b.ImageFileLeft = b.ImageFileFront;
    // Three boxes with two sides each refer to the same missing picture six times, yet one
    // question is expected.
    doc.Objects = {b, b, b};
    const fs::path path = env.writeUserFile("pictures.job", WriteJobDocument(doc)->bytes);
    jobFiles().JobFileKind = 1;
    env.dialogs().answerButton(mb::Cancel);
    std::string name = path.string();
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].kind, "msgbox");
    // Objects count from 1, so this is the last box. Its picture name is still there after Cancel,
    // and saving the job would not lose it.
    EXPECT_EQ(siteObjects().at(3).ImageFileLeft, b.ImageFileFront);
}

// The oldest form: no version, no chart name; the load says that the project
// is imported.
TEST(JobFileReader, Project31IsImported) {
    // Six zero counts with no version and no chart name: 3.1 has no dimension section. The leading
    // 0 is taken as the number of lines, which marks the file as 3.1.
    test::TestEnv env;
    std::string f = file({"0", "0", "0", "0", "0", "0"}) + craneAndLift(false) + file({"13"});
    for (int i = 1; i <= 21; ++i)
        f += file({"\"1\"", "\"t\""});
    f += loadItems();
    JobDocument d = parse(f, kProjectFile);
    EXPECT_EQ(d.Version, 3.1f);
    EXPECT_EQ(d.ChartFile, "");
    const fs::path path = env.writeUserFile("old.prj", f);
    // Gives the phrase a known text, so that the search below has something definite to compare
    // with.
    SetPhraseVariable(938, "Importing this project from an older version.");
    jobFiles().JobFileKind = 2;
    std::string name = path.string();
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    bool told = false;
    // The load may show other messages too, so all of them are searched and neither their number
    // nor their order matters.
    for (const auto& shown : env.dialogs().shown)
        told = told || shown.prompt == UIText(938);
    EXPECT_TRUE(told);
    EXPECT_EQ(jobFiles().JobFileVersion, 3.1f);
    // A project this old has no list of cranes; its single crane becomes crane 1 of the site.
    EXPECT_EQ(scene().CraneCount, 1);
}
