// The lift sketch: the tip the boom needs over the job's corners, the
// outputs, the dimension lines and which of them are drawn, and the picking
// of dimensions and marks under the mouse.
#include "jobspec_fixture.h"

#include "app/program_defaults.h"
#include "cranedata/crane_choice.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/crane_class.h"
#include "jobspec/lift_sketch.h"
#include "jobspec/sketch_geometry.h"
#include "jobspec/sketch_picking.h"
#include "project/lift_project.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/job_files_state.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace veltrano;
using veltrano::test::JobSpecTest;

namespace {

// The job of the worked example: a lattice crane, one obstruction 30 ft deep
// and 40 ft high at 20 ft, the load 60 ft beyond it.
void workedExample(JobSpecification& j, JobSpecWindowState& w) {
    // The lattice values put the boom foot 5 ft ahead of the crane's centre and 8 ft up, the point
    // (5, 8) that the findtip calls below start from.
    w.ClassValues = CraneClassValuesOf(craneclass::Lattice);
    j.BoomClearance = 5.0f;
    j.SetupDistance = 20.0f;
    SetObstructions(j, {30.0f}, {40.0f});
    j.LiftDepth = 60.0f;
    j.LiftOffset = 0.0f;
    j.LoadType = loadtype::Cylinder;
    // The load hangs under the tip at 20 + 60 = 80 ft, so a radius of 5 puts its near top corner
    // at x = 75 and y = 0 + 10.
    j.LoadCylinderRadius = 5.0f;
    j.LoadElevation = 0.0f;
    j.LoadHeight = 10.0f;
}

// Draws the job into a recording target and keeps what the drawing leaves behind. The state `s`
// lives through the whole test, so label boxes and marks from one draw are still there when the
// next begins, and several tests below depend on draw_lift renewing or ignoring them.
class LiftSketch : public JobSpecTest {
protected:
    // Sets the view in the job and draws into a new target. The reference returned is good only
    // until the next call, which replaces the target that owns it; copy what must outlast a second
    // draw.
    RecordingTarget& draw(std::int16_t view) {
        jobSpec().SketchView = view;
        target =
            std::make_unique<RecordingTarget>(TargetKind::Canvas, CanvasOwner::Other, 620, 620);
        // The two box texts are the typed lift depth and offset, which the plan view shows as they
        // stand. Change `boxes` along with the job where a test looks at those labels.
        draw_lift(target.get(), false, jobSpec(), liftProject().Rigging, w,
                  SketchBoxTexts{boxes.text[3], boxes.text[4]}, s,
                  {programValues().load, prefs(), SelectedCraneRecord()});
        return *target;
    }
    // The dimension numbers whose label boxes were recorded.
    std::vector<int> recorded() const {
        // Entry 0 is left out because labels without a number of their own share it. An entry
        // counts as drawn when its box differs from an empty SketchRect, and the numbers come out
        // in ascending order, as the expected lists must be.
        std::vector<int> n;
        for (int i = 1; i <= 40; ++i)
            if (!(s.DimensionLabelBoxes[std::size_t(i)] == SketchRect{})) n.push_back(i);
        return n;
    }
    void tickAll(bool on) { w.ShowDim.fill(on); }
    LiftSketchState s;
    std::unique_ptr<RecordingTarget> target;
};

} // namespace

TEST(SketchGeometry, FindTip) {
    // Clearance 7, foot (5, 8), tip at x = 65, corner (25, 40). The corner lies 37.7 ft from the
    // foot at 58.0 degrees; asin(7 / 37.7) adds 10.7 degrees, and 8 + 60 * tan(68.7) gives 161.77.
    auto t = findtip(7, 5, 8, 0, 65, 0, 25, 40, 1);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 161.77f, 0.01);
    // The line from the foot to that tip passes the corner at the clearance.
    EXPECT_NEAR(PointToLineDistance(5, 8, 65, *t, 25, 40), 7.0f, 0.01);
    // The z values change nothing; more clearance or a higher corner raise the tip.
    EXPECT_EQ(*findtip(7, 5, 8, 9, 65, 9, 25, 40, 9), *t);
    EXPECT_GT(*findtip(8, 5, 8, 0, 65, 0, 25, 40, 1), *t);
    EXPECT_GT(*findtip(7, 5, 8, 0, 65, 0, 25, 45, 1), *t);
    // A corner within the clearance of the foot gives no line.
    EXPECT_FALSE(findtip(7, 5, 8, 0, 65, 0, 8, 8, 1));
}

TEST(SketchGeometry, PointToLineDistance) {
    EXPECT_NEAR(PointToLineDistance(0, 0, 10, 0, 0, 5), 5.0f, 1e-3);
    // A vertical line has no finite slope, so it is tried separately, with a wider tolerance: x =
    // 5 lies 3 from x = 2.
    EXPECT_NEAR(PointToLineDistance(2, 0, 2, 10, 5, 3), 3.0f, 1e-2);
}

TEST_F(JobSpecTest, SketchLabelTexts) {
    // Trailing zeros are dropped and at most two decimals show, so 12.0 becomes "12" and 10.5
    // keeps one decimal.
    EXPECT_EQ(FormatLengthText(12.0f, prefs()), "12");
    EXPECT_EQ(FormatLengthText(10.5f, prefs()), "10.5");
    EXPECT_EQ(FormatLengthText(12.25f, prefs()), "12.25");
    EXPECT_EQ(FormatWeightText(20000.0f, prefs()), "20000");
    useMetric();
    // 10 ft are 3.048 m, rounded to "3.05"; below, 10000 lb are 4.536 t, rounded to "4.54".
    EXPECT_EQ(FormatLengthText(10.0f, prefs()), "3.05");
    EXPECT_EQ(FormatWeightText(10000.0f, prefs()), "4.54");
    EXPECT_EQ(FormatWeightText(20000.0f, prefs()), "9.07");
}

TEST_F(LiftSketch, TheWorkedExample) {
    workedExample(jobSpec(), w);
    pose().TipHeight = 88.0f;
    craneChoice().MinBoomLength = 36.0f;
    draw(1);
    const RequiredTip& r = s.tip;
    // The tip stands over the load: setup distance 20 plus lift depth 60.
    EXPECT_EQ(r.JobTipX, 80.0f);
    // The obstruction's near top corner (20, 40) decides. Seen from the foot it is 35.3 ft away at
    // 64.9 degrees; the clearance of 7 adds 11.4 degrees, and 8 + 75 * tan(76.3) gives 315.88.
    EXPECT_NEAR(r.JobTipHeight, 315.88f, 0.01);
    // The straight distance from foot to tip: the root of 75² + 307.88².
    EXPECT_NEAR(r.MinBoomLength, 316.88f, 0.01);
    EXPECT_EQ(r.JobRadius, 80.0f);
    // The outputs are formatted differently from FormatLengthText, which would drop the decimal
    // and give "80".
    EXPECT_EQ(s.Label4[0], "80.0");
    EXPECT_EQ(s.Label4[1], "316.88");
    EXPECT_EQ(s.Label4[2], "315.88");
    EXPECT_EQ(s.Label5, "Elevation");
    EXPECT_EQ(r.ActualSetupDistance, 20.0f);
    // The crane keeps its own tip height and smallest boom length: the
    // lift it stands for may be shown beside the job.
    EXPECT_EQ(pose().TipHeight, 88.0f);
    EXPECT_EQ(craneChoice().MinBoomLength, 36.0f);
    // The load corner alone would need 17.71.
    EXPECT_NEAR(*findtip(7, 5, 8, 0, 80, 0, 75, 10, 1), 17.71f, 0.01);
    // Metric outputs are the same lift in metres.
    useMetric();
    draw(1);
    EXPECT_EQ(s.Label4[0], "24.38");
    EXPECT_EQ(s.Label4[2], "96.28");
}

TEST_F(LiftSketch, ABoxLoadIsClearedByItsOwnLength) {
    workedExample(jobSpec(), w);
    // With no height the obstruction's corner lies below the boom foot and asks for less than the
    // load does, so the load alone sets the tip.
    SetObstructions(jobSpec(), {30.0f}, {0.0f});
    jobSpec().LoadType = loadtype::Box;
    jobSpec().BoxLoadLength = 40.0f; // the radius of 5 is from an earlier cylinder
    jobSpec().BoxLoadWidth = 10.0f;
    jobSpec().LoadHeight = 30.0f;
    draw(1);
    // Half the box length of 40 puts the near edge at 80 - 20 = 60, which needs a tip of about
    // 48.9 ft. The leftover cylinder radius would put it at 75 and ask for only about 39.7, too
    // low for this box.
    const float nearEdge = *findtip(7, 5, 8, 0, 80, 0, 60, 30, 1);
    const float stale = *findtip(7, 5, 8, 0, 80, 0, 75, 30, 1);
    EXPECT_FLOAT_EQ(s.tip.JobTipHeight, nearEdge);
    EXPECT_GT(nearEdge, stale);
}

TEST_F(LiftSketch, PedestalRaisesTheFootForTheCallOnly) {
    workedExample(jobSpec(), w);
    jobSpec().PedestalHeight = 20.0f;
    jobSpec().MattingDistance = 2.0f;
    RecordingTarget& t = draw(1);
    EXPECT_EQ(s.tip.footY, 23.0f);
    // The class values are shared by later calculations, so the raised foot must not be written
    // back to them; otherwise each redraw could raise it again.
    EXPECT_EQ(w.ClassValues.BoomFootHeight, 8.0f);
    // Sketch units per foot. The crane's centre is at x = 1500 and the ground at y = 500, so the
    // mark reaches 15 ft to either side and up to the pedestal's top at 20 ft.
    const double sc = jobSpec().SketchScale;
    EXPECT_FLOAT_EQ(s.BaseHeightMark.x1, float(1500 - 15 * sc));
    EXPECT_FLOAT_EQ(s.BaseHeightMark.x2, float(1500 + 15 * sc));
    EXPECT_FLOAT_EQ(s.BaseHeightMark.y2, float(500 + 20 * sc));
    // The 8 ft column stands in the crane's place.
    bool column = false;
    for (const auto& p : t.Only(PrimitiveKind::Box))
        column = column || (p.filled && p.xs[0] == 1500 - 4 * sc && p.xs[1] == 1500 + 4 * sc);
    EXPECT_TRUE(column);
}

TEST_F(LiftSketch, CornersWithinTheClearanceOfTheFootNeedNoTip) {
    workedExample(jobSpec(), w);
    // Puts the obstruction's corner at (0, 0), 9.4 ft from the foot at (5, 8). The load's near
    // edge ends up at (-5, 0), 12.8 ft away, so both are inside the clearance of 20 and findtip
    // has no line to offer for either.
    SetObstructions(jobSpec(), {0.0f}, {0.0f});
    jobSpec().BoomClearance = 20.0f;
    jobSpec().LoadHeight = 0.0f;
    jobSpec().LoadElevation = 0.0f;
    jobSpec().LiftDepth = 0.0f;
    jobSpec().SetupDistance = 0.0f;
    draw(1);
    EXPECT_EQ(s.tip.JobTipHeight, 0.0f);
}

TEST_F(LiftSketch, NoViewStillComputesTheOutputs) {
    workedExample(jobSpec(), w);
    RecordingTarget& t = draw(0);
    EXPECT_EQ(s.Label4[2], "315.88");
    // Only the clearing of the picture.
    EXPECT_EQ(t.primitives.size(), 1u);
}

TEST_F(LiftSketch, ALightGroundGetsAGroundLine) {
    workedExample(jobSpec(), w);
    auto& g = programValues().load;
    // One grey on each side of the limit of 234: 240 needs the black line across the full width at
    // ground level, 200 does not.
    for (int v : {240, 200}) {
        SCOPED_TRACE(v);
        g.GroundColorR = g.GroundColorG = g.GroundColorB = v;
        RecordingTarget& t = draw(1);
        bool groundLine = false;
        for (const auto& p : t.Only(PrimitiveKind::Line))
            groundLine = groundLine || (p.xs[0] == 0 && p.xs[1] == 6200 && p.ys[0] == 500 &&
                                        p.ys[1] == 500 && p.colour == 0);
        EXPECT_EQ(groundLine, v > 234);
    }
}

TEST_F(LiftSketch, WhichDimensionsAreDrawn) {
    struct Case {
        const char* name;
        std::int16_t view;
        bool ticks;
        std::int16_t selected;
        std::int16_t loadType;
        float offset;
        // The numbers recorded() must return, in ascending order. Labels without a number do not
        // appear here even when drawn.
        std::vector<int> want;
    };
    // Moving the load off the line trades dimensions: in elevation a box loses 8 and 11, while a
    // cylinder keeps 8 and gains 9; in plan the offset, 6, comes in and 10 and 11 go. Numbers 20
    // to 22 and 30 to 32 belong to the three obstructions of the starting job, the first group
    // showing in elevation only.
    const Case cases[] = {
        {"elevation, nothing ticked", 1, false, 0, loadtype::Box, 0, {}},
        {"plan, nothing ticked: the building width only", 2, false, 0, loadtype::Box, 0, {}},
        {"the highlighted height alone", 1, false, 22, loadtype::Box, 0, {22}},
        {"the highlighted height is not in plan", 2, false, 22, loadtype::Box, 0, {}},
        {"elevation, box",
         1,
         true,
         0,
         loadtype::Box,
         0,
         {3, 5, 7, 8, 11, 12, 20, 21, 22, 30, 31, 32}},
        {"plan, box", 2, true, 0, loadtype::Box, 0, {3, 5, 10, 11, 30, 31, 32}},
        {"elevation, box off the line",
         1,
         true,
         0,
         loadtype::Box,
         5,
         {3, 5, 7, 12, 20, 21, 22, 30, 31, 32}},
        {"plan, box off the line", 2, true, 0, loadtype::Box, 5, {3, 5, 6, 30, 31, 32}},
        {"elevation, cylinder off the line",
         1,
         true,
         0,
         loadtype::Cylinder,
         5,
         {3, 5, 7, 8, 9, 12, 20, 21, 22, 30, 31, 32}},
        {"plan, cylinder off the line",
         2,
         true,
         0,
         loadtype::Cylinder,
         5,
         {3, 5, 6, 9, 30, 31, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the initial job. The window state `w` and the sketch state `s` are
        // not made anew, so ticks and selection are set in every case, and a box left by the case
        // before would show up as an extra number.
        global_initialize({liftProject(), programValues(), prefs(), view(), app(), jobFiles()});
        auto& j = jobSpec();
        j.LoadType = c.loadType;
        j.BoxLoadLength = 10.0f;
        j.BoxLoadWidth = 8.0f;
        j.LiftOffset = c.offset;
        // Must follow the changes to the job, since the depth and offset labels are drawn from
        // these texts.
        boxes = JobSpecBoxesFromRecord(j, SelectedCraneRecord(), w, liftProject().Rigging);
        tickAll(c.ticks);
        w.SelectedDimension = c.selected;
        RecordingTarget& t = draw(c.view);
        EXPECT_EQ(recorded(), c.want);
        const bool width = !t.Only(PrimitiveKind::Text).empty() && c.view == 2 && !c.ticks;
        // The building width is drawn without a tick and has no number, so recorded() stays empty
        // and only the text itself shows that it is there.
        if (c.view == 2 && !c.ticks) {
            EXPECT_TRUE(width);
            EXPECT_EQ(t.Only(PrimitiveKind::Text).size(), 1u);
            EXPECT_EQ(t.Only(PrimitiveKind::Text)[0].text, "100");
        }
    }
}

TEST_F(LiftSketch, TheHighlightedDimensionIsRed) {
    tickAll(true);
    w.SelectedDimension = 22; // the height of obstruction 3, 45 ft
    RecordingTarget& t = draw(1);
    for (const auto& p : t.Only(PrimitiveKind::Text)) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(p.colour, p.text == "45" ? RgbColor(255, 0, 0) : RgbColor(0, 0, 0));
    }
}

TEST_F(LiftSketch, PlanLabelsOfDepthAndOffsetAreTheBoxTexts) {
    tickAll(true);
    // The offset dimension is drawn in plan only when the load is off the line, so it needs a
    // value other than zero.
    jobSpec().LiftOffset = 4.0f;
    // Formatted from the job, these lengths would lose their trailing zeros ("25.5" and "4"), so
    // finding both texts unchanged shows that they came from the boxes.
    boxes.text[3] = "25.50";
    boxes.text[4] = "4.00";
    RecordingTarget& t = draw(2);
    std::vector<std::string> texts;
    for (const auto& p : t.Only(PrimitiveKind::Text))
        texts.push_back(p.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "25.50"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4.00"), texts.end());
}

TEST_F(LiftSketch, NoObstructionDrawsNoObstructionDimensions) {
    tickAll(true);
    // Goes through the typed text and UpdateCalculations, as an entry in the window would, rather
    // than changing the obstructions in the job directly.
    boxes.text[0] = "0";
    UpdateCalculations(0, boxes, jobSpec(), SelectedCraneRecord(), w, liftProject().Rigging);
    draw(1);
    for (int n : recorded()) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(n == 5 || (n >= 20 && n <= 39));
    }
    // The second draw uses the same `s`, so this also needs the elevation's label boxes to be
    // gone.
    draw(2);
    const std::vector<int> plan = recorded();
    EXPECT_EQ(std::count_if(plan.begin(), plan.end(), [](int n) { return n >= 30; }), 0);
}

TEST(DimensionLines, LabelPlaces) {
    RecordingTarget t(TargetKind::Canvas, CanvasOwner::Other, 620, 620);
    // Turns the y axis upward, so a label's top has the larger y and its bottom is the top less
    // the text height.
    t.Scale(0, kSketchSize, kSketchSize, 0);
    LiftSketchState s;
    // "12": 2 characters of 6 pixels, 10 units each; 13 pixels high.
    const double w = 120, h = 130;
    struct Case {
        const char* name;
        double x1, x2;
        double labelX, labelY;
        int arrowLines;
    };
    // The room between the ends decides the layout. At 2000 units the label sits in the line; at
    // 300 it moves up by its height plus the 75 of an arrow; at 150, just two arrow lengths, the
    // arrows are left out. Exchanged ends must give the same result as the first case.
    const Case cases[] = {
        {"in a gap of the line", 1000, 3000, 2000 - w / 2, 1000 + h / 2, 4},
        {"above the arrows", 1000, 1300, 1150 - w / 2, 1000 + h + 75, 4},
        {"on the line without arrows", 1000, 1150, 1075 - w / 2, 1000 + h, 0},
        {"ends exchanged", 3000, 1000, 2000 - w / 2, 1000 + h / 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.primitives.clear();
        DrawHorizontalDimension(t, s, 0, c.x1, c.x2, 1000, "12", 5, 0, 0);
        const auto texts = t.Only(PrimitiveKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(texts[0].xs[0], c.labelX, 1e-6);
        EXPECT_NEAR(texts[0].ys[0], c.labelY, 1e-6);
        // Boxes hold whole units, so the expected edges are cut to integers in the same way.
        const SketchRect b = s.DimensionLabelBoxes[5];
        EXPECT_EQ(b.left, std::int32_t(c.labelX));
        EXPECT_EQ(b.right, std::int32_t(c.labelX + w));
        EXPECT_EQ(b.top, std::int32_t(c.labelY));
        EXPECT_EQ(b.bottom, std::int32_t(c.labelY - h));
        // An arrowhead is two strokes of 75 by 75 units, so a line with both arrows counts four.
        int arrows = 0;
        for (const auto& l : t.Only(PrimitiveKind::Line))
            arrows += std::abs(std::abs(l.xs[1] - l.xs[0]) - 75) < 1e-9 &&
                      std::abs(std::abs(l.ys[1] - l.ys[0]) - 75) < 1e-9;
        EXPECT_EQ(arrows, c.arrowLines);
    }
    // The label alone, centred on its point.
    t.primitives.clear();
    DrawHorizontalDimension(t, s, 0, 2000, 2000, 1000, "12", 12, -999, 0);
    ASSERT_EQ(t.primitives.size(), 1u);
    EXPECT_NEAR(t.primitives[0].xs[0], 2000 - w / 2, 1e-6);
    EXPECT_NEAR(t.primitives[0].ys[0], 1000 + h / 2, 1e-6);
    EXPECT_FALSE(s.DimensionLabelBoxes[12] == SketchRect{});
    // Unnumbered labels go to entry 0; number 0 is never red.
    t.primitives.clear();
    // Selection 0 stands for nothing highlighted, so a label numbered 0 must not be taken for the
    // selected one.
    DrawVerticalDimension(t, s, 0, 500, 3000, 800, "100", 0, 0, 0);
    EXPECT_EQ(t.Only(PrimitiveKind::Text)[0].colour, RgbColor(0, 0, 0));
    EXPECT_FALSE(s.DimensionLabelBoxes[0] == SketchRect{});
}

TEST_F(LiftSketch, PickingLabelsAndMarks) {
    tickAll(true);
    jobSpec().BoomClearance = 3.0f;
    draw(1);
    const SketchRect b = s.DimensionLabelBoxes[5];
    ASSERT_FALSE(b == SketchRect{});
    const double midY = (b.top + b.bottom) / 2.0;
    EXPECT_EQ(SketchDimensionAt(s, jobSpec(), b.left + 1, midY), 5);
    EXPECT_EQ(SketchDimensionAt(s, jobSpec(), b.left, midY), 0); // strictly inside only
    EXPECT_EQ(SketchDimensionAt(s, jobSpec(), b.right, midY), 0);

    // The boom-clearance line: 49 units off picks it, 50 does not.
    const SketchMark& l = s.BoomClearanceLine;
    const double mx = (l.x1 + l.x2) / 2.0, my = (l.y1 + l.y2) / 2.0;
    const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    // A unit vector square to the line. Stepping along it from the midpoint makes the offset the
    // true distance to the line, whatever its slope.
    const double nx = -(l.y2 - l.y1) / len, ny = (l.x2 - l.x1) / len;
    EXPECT_EQ(SketchDimensionAt(s, jobSpec(), mx + 49 * nx, my + 49 * ny), 13);
    EXPECT_EQ(SketchDimensionAt(s, jobSpec(), mx + 50.5 * nx, my + 50.5 * ny), 0);
}

TEST_F(LiftSketch, PickingInPlanUsesTheClearanceBand) {
    jobSpec().BoomClearance = 3.0f;
    draw(2);
    const SketchMark& l = s.BoomClearanceLine; // x1 foot, y1 tip + 1, x2 tip + 1, y2 foot
    const double x = (l.x1 + l.x2) / 2.0;
    // In plan the pick reaches 250 units from the line at the foot's y, far more than the 50
    // allowed around the sloping line in elevation.
    EXPECT_EQ(SketchDimensionAt(s, jobSpec(), x, l.y2 + 249), 13);
    EXPECT_EQ(SketchDimensionAt(s, jobSpec(), x, l.y2 + 251), 0);
}

TEST_F(LiftSketch, PickingTheRearCeilingAndBaseMarks) {
    auto& j = jobSpec();
    // No rear obstruction: its old mark is never picked.
    s.RearClearanceMark = SketchMark{100, 6200, 100, 500};
    draw(1);
    EXPECT_NE(SketchDimensionAt(s, j, 100, 3000), 14);

    j.RearObstructionDistance = 10.0f;
    j.CeilingHeight = 100.0f;
    j.CeilingClearance = 5.0f;
    j.PedestalHeight = 20.0f;
    j.MattingDistance = 2.0f;
    draw(1);
    const SketchMark rc = s.RearClearanceMark;
    EXPECT_EQ(SketchDimensionAt(s, j, rc.x1 + 40, 3000), 14);
    // A copy, because the plan check at the end still needs this height after two more draws.
    const SketchMark cc = s.CeilingClearanceMark;
    EXPECT_EQ(SketchDimensionAt(s, j, 5000, cc.y1 - 40), 15);
    // The point is at the crane's centre, 50 units above the ground, where both base marks can
    // answer. With the pedestal set to 0 the same point falls to the matting, 16.
    EXPECT_EQ(SketchDimensionAt(s, j, 1500, 550), 17); // the pedestal wins over the matting
    j.PedestalHeight = 0.0f;
    draw(1);
    EXPECT_EQ(SketchDimensionAt(s, j, 1500, 550), 16);

    draw(2);
    EXPECT_NE(SketchDimensionAt(s, j, 1500, 550), 16); // no base mark in plan
    EXPECT_NE(SketchDimensionAt(s, j, 5000, cc.y1), 15);
}
