// Two different cranes on one site, worked on in turn: each crane's pose,
// rating and clearance are its own. Selecting a crane names its record, so the
// values shown are the record's, never a copy of it, and changing one crane
// leaves the other as it was.
#include "charts/capacity_check.h"
#include "collision/collision_check.h"
#include "collision/collision_fixtures.h"
#include "cranedata/attached_jib_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_loader.h"
#include "cranedata/parse_cache.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "liftview/view_navigation.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "project/selected_crane_rating.h"
#include "project/two_sample_cranes.h"
#include "scene/crane_pose_inputs.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"
#include "scene/hook_load_state.h"
#include "scene/lift_scene.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "support/load_weight.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include "project/project_scene.h"
#include "sample_data.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace veltrano {
namespace {

// What the program shows for the current crane after a redraw.
struct Shown {
    float boomAngle = 0, radius = 0, tipHeight = 0, x = 0;
    std::string radiusCell, capacityCell, chartRadiusCell;
    float chartCapacity = 0;
    bool rated = false;
    float craneToObject = 0;
    float hoistX = 0;
};

void ExpectSame(const Shown& a, const Shown& b) {
    EXPECT_EQ(a.boomAngle, b.boomAngle);
    EXPECT_EQ(a.radius, b.radius);
    EXPECT_EQ(a.tipHeight, b.tipHeight);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.radiusCell, b.radiusCell);
    EXPECT_EQ(a.capacityCell, b.capacityCell);
    EXPECT_EQ(a.chartRadiusCell, b.chartRadiusCell);
    EXPECT_EQ(a.chartCapacity, b.chartCapacity);
    EXPECT_EQ(a.rated, b.rated);
    EXPECT_EQ(a.craneToObject, b.craneToObject);
    EXPECT_EQ(a.hoistX, b.hoistX);
}

class CranesKeptApart : public test::TwoSampleCranes {
protected:
    RecordingTarget target;
    // The crane data each crane's files gave when it was put on the site,
    // 1-based: what a crane that is not selected is posed and rated with.
    std::array<CraneData, 3> data;

    void PrepareSite() override {
        programValues().collision.CollisionCheckOn = true;
        capacityStripWindow().CapacityWindowOpen = 1;
        // A building north of both cranes, under neither boom's full reach.
        AddSiteObject(test::BoxObject(-150, 0, 70, 150, 60, 90));
    }
    void Placed(int i) override { data[static_cast<std::size_t>(i)] = selectedCraneData(); }

    // What crane i is rated with, selected or not: its own crane data, posed
    // with it, and the job's rigging and the preferences.
    CapacityCheckInputs InputsOf(int i) {
        CapacityCheckInputs in;
        CraneData* own = &data[static_cast<std::size_t>(i)];
        in.Data = own;
        in.Folder = &craneData();
        in.Rigging = &liftProject().Rigging;
        in.Preferences = &prefs();
        in.Pose = [own](Crane& crane) {
            CranePoseSources sources = CurrentPoseSources();
            sources.Data = own;
            CraneLiftValues lift;
            return PoseCrane(crane, sources, lift);
        };
        return in;
    }

    // Makes crane i current, gives it a boom angle and a load, redraws and
    // reads what is shown.
    Shown Lift(int i, float boomAngle, float load) {
        Select(i);
        pose().BoomAngle = boomAngle;
        test::SetSelectedCraneLoadWeight(load);
        return Redraw(i);
    }
    Shown Redraw(int i) {
        target.primitives.clear();
        DrawProjectScene(liftProject(), &target);
        const CapacityStripView& v = check_capacity(liftProject());
        Shown s;
        s.boomAngle = pose().BoomAngle;
        s.radius = pose().LoadRadius;
        s.tipHeight = pose().TipHeight;
        s.x = pose().CranePositionX;
        s.radiusCell = v.Cells[3];
        s.capacityCell = v.Cells[9];
        s.chartRadiusCell = v.Cells[8];
        s.chartCapacity = v.ChartCapacity;
        s.rated = v.Rated;
        s.craneToObject = liftProject().Clearances.Results.Crane(i).CraneToObject;
        s.hoistX = craneModel().HoistLinePoint.x;
        return s;
    }
};

TEST_F(CranesKeptApart, EachCraneKeepsItsOwnPoseRatingAndClearance) {
    const Shown a1 = Lift(1, 60, 5000);
    const Shown b1 = Lift(2, 50, 8000);
    // Two different cranes at different angles and places.
    EXPECT_NE(a1.radius, b1.radius);
    EXPECT_NE(a1.tipHeight, b1.tipHeight);
    EXPECT_NE(a1.capacityCell, b1.capacityCell);
    EXPECT_NE(a1.craneToObject, b1.craneToObject);
    EXPECT_LT(a1.craneToObject, 9999);
    EXPECT_LT(b1.craneToObject, 9999);
    EXPECT_GT(a1.chartCapacity, 0);
    EXPECT_GT(b1.chartCapacity, 0);

    struct Step {
        int crane;
        float angle, load; // 0: only selected and redrawn, nothing changed
    };
    // Back and forth: crane 1 changes while crane 2 stays, and the other way.
    const Step steps[] = {{1, 0, 0},     {2, 0, 0}, {1, 70, 3000}, {2, 0, 0},    {1, 0, 0},
                          {2, 40, 9000}, {1, 0, 0}, {2, 50, 8000}, {1, 60, 5000}};
    Shown now[3] = {{}, a1, b1};
    for (const Step& s : steps) {
        SCOPED_TRACE("crane " + std::to_string(s.crane) + " at " + std::to_string(s.angle));
        const int other = 3 - s.crane;
        const Shown before = now[s.crane];
        if (s.angle == 0) {
            Select(s.crane);
            const Shown seen = Redraw(s.crane);
            ExpectSame(seen, before);
        } else {
            now[s.crane] = Lift(s.crane, s.angle, s.load);
        }
        // The selected crane's pose and model state are its record's.
        const Crane& record = scene().CranesOnSite[static_cast<std::size_t>(s.crane)];
        EXPECT_EQ(&pose(), static_cast<const CranePose*>(&record));
        EXPECT_EQ(&craneModel(), &record.Model.state);
        // The other crane is as it was when last shown.
        Select(other);
        ExpectSame(Redraw(other), now[other]);
        Select(s.crane);
        (void)Redraw(s.crane);
    }
    // The same lift gives the same values it gave at first.
    ExpectSame(now[1], a1);
    ExpectSame(now[2], b1);
}

// The redraw measures each crane in turn from its own record: a crane moved
// and luffed in its record while the other is current reads, after the
// redraw, what it reads once it is current itself, and the other crane
// keeps its figures. Nothing is stored or copied between the two.
TEST_F(CranesKeptApart, EachCraneIsMeasuredFromItsOwnRecordInTurn) {
    (void)Lift(2, 50, 8000);
    (void)Lift(1, 60, 5000);
    const ClearanceResults first = liftProject().Clearances.Results;
    ASSERT_EQ(first.Cranes.size(), 3u);
    Crane& second = scene().CranesOnSite[2];
    const float z = second.CranePositionZ;
    second.CranePositionZ = z + 10;
    second.BoomAngle = 35;
    (void)Redraw(1);
    const ClearanceResults moved = liftProject().Clearances.Results;
    EXPECT_EQ(scene().CranesOnSite[1].BoomAngle, 60);
    EXPECT_EQ(moved.Crane(1).CraneToObject, first.Crane(1).CraneToObject);
    EXPECT_EQ(moved.Crane(1).LoadToObject, first.Crane(1).LoadToObject);
    EXPECT_EQ(moved.Crane(1).BoomToLoad, first.Crane(1).BoomToLoad);
    EXPECT_NE(moved.Crane(2).CraneToObject, first.Crane(2).CraneToObject);
    EXPECT_LT(moved.Crane(2).CraneToObject, 9999);
    // Crane 2 made current measures as it was measured from its record.
    Select(2);
    (void)Redraw(2);
    const ClearanceResults current = liftProject().Clearances.Results;
    EXPECT_EQ(pose().BoomAngle, 35);
    EXPECT_EQ(pose().CranePositionZ, z + 10);
    for (int i : {1, 2}) {
        SCOPED_TRACE("crane " + std::to_string(i));
        EXPECT_EQ(current.Crane(i).CraneToObject, moved.Crane(i).CraneToObject);
        EXPECT_EQ(current.Crane(i).LoadToObject, moved.Crane(i).LoadToObject);
        EXPECT_EQ(current.Crane(i).BoomToLoad, moved.Crane(i).BoomToLoad);
        EXPECT_EQ(current.Crane(i).CraneToCrane, moved.Crane(i).CraneToCrane);
    }
}

// A crane's load and attached jib as the user sets them: what neither a
// switch nor a redraw of the cranes may change.
struct LoadAndJib {
    std::int16_t shape = 0;
    float size = 0, height = 0, depth = 0;
    Rgb colour = 0;
    float angle = 0;
    bool rotate = false;
    std::int16_t attached = 0;
    bool jibOn = false;
    std::array<float, 4> jib{};
};

void ExpectSame(const LoadAndJib& a, const LoadAndJib& b) {
    EXPECT_EQ(a.shape, b.shape);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.depth, b.depth);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.angle, b.angle);
    EXPECT_EQ(a.rotate, b.rotate);
    EXPECT_EQ(a.attached, b.attached);
    EXPECT_EQ(a.jibOn, b.jibOn);
    EXPECT_EQ(a.jib, b.jib);
}

// The selected crane's load (in the table its shape names) and attached jib
// given the values.
void GiveLoadAndJib(const LoadAndJib& v) {
    HookLoadState& l = SelectedCraneRecord().Load;
    l.LoadShapeKind = v.shape;
    LoadTable& t = l.ShapeTable();
    t.Size() = v.size;
    t.Height() = v.height;
    t.Depth() = v.depth;
    l.CurrentLoadColor = v.colour;
    l.LoadAngle = v.angle;
    l.RotateLoad = v.rotate;
    l.LoadAttached = v.attached;
    attachedJib().AttachedJibOn = v.jibOn;
    attachedJib().AttachedJibValues = v.jib;
}

LoadAndJib ShownLoadAndJib() {
    HookLoadState& l = SelectedCraneRecord().Load;
    LoadAndJib v;
    v.shape = l.LoadShapeKind;
    LoadTable& t = l.ShapeTable();
    v.size = t.Size();
    v.height = t.Height();
    v.depth = t.Depth();
    v.colour = l.CurrentLoadColor;
    v.angle = l.LoadAngle;
    v.rotate = l.RotateLoad;
    v.attached = l.LoadAttached;
    v.jibOn = attachedJib().AttachedJibOn;
    v.jib = attachedJib().AttachedJibValues;
    return v;
}

// Each crane's load and attached jib are its record's own: set while the
// crane is selected, they stay the crane's whichever crane is selected,
// changed or redrawn after it, with nothing stored or copied between the
// switches.
// The strip window's values are the program's, not a crane's: the percentage
// mode set while one crane is selected is the one every crane is rated with.
TEST_F(CranesKeptApart, TheStripWindowIsOneForEveryCrane) {
    (void)Lift(1, 60, 5000);
    (void)Lift(2, 50, 8000);
    for (const std::int16_t mode : {std::int16_t(2), std::int16_t(0)}) {
        SCOPED_TRACE("percentage mode " + std::to_string(mode));
        Select(1);
        capacityStripWindow().PercentageDisplayMode = mode;
        for (int i : {1, 2}) {
            SCOPED_TRACE("crane " + std::to_string(i));
            Select(i);
            (void)Redraw(i);
            EXPECT_EQ(capacityStripWindow().PercentageDisplayMode, mode);
            EXPECT_EQ(check_capacity(liftProject()).Percentage.empty(), mode == 0);
        }
    }
}

TEST_F(CranesKeptApart, EachCraneKeepsItsOwnLoadAndAttachedJib) {
    // Crane 1 carries an attached jib at first, crane 2 later.
    const Rgb red = RgbColor(200, 40, 40), blue = RgbColor(40, 40, 200);
    const Rgb green = RgbColor(40, 200, 40), grey = RgbColor(90, 90, 90);
    const LoadAndJib box{1, 10, 8, 12, red, 15, false, 1, true, {30, 10, 2, 3}};
    const LoadAndJib drum{kCylinderLoad, 4, 20, 0, blue, 0, true, 1, false, {}};
    const LoadAndJib setDown{1, 6, 3, 6, green, 90, false, 0, false, {0, 0, 2, 3}};
    const LoadAndJib tall{kCylinderLoad, 2, 30, 0, grey, 45, true, 1, true, {40, 15, 4, 12}};
    LoadAndJib now[3];
    for (int i : {1, 2}) {
        SelectCrane(i);
        now[i] = i == 1 ? box : drum;
        GiveLoadAndJib(now[i]);
    }
    struct Step {
        int crane;
        const LoadAndJib* load; // null: only selected
        bool redraw;            // the scene update poses both cranes in turn
    };
    const Step steps[] = {{1, nullptr, false}, {2, nullptr, true}, {1, &setDown, false},
                          {2, nullptr, false}, {1, nullptr, true}, {2, &tall, true},
                          {1, nullptr, false}, {2, &drum, false},  {1, &box, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE("crane " + std::to_string(s.crane));
        SelectCrane(s.crane);
        EXPECT_EQ(&SelectedCraneRecord().Load, &Record(s.crane).Load);
        EXPECT_EQ(&attachedJib(), static_cast<AttachedJibState*>(&Record(s.crane)));
        ExpectSame(ShownLoadAndJib(), now[s.crane]);
        if (s.load) {
            GiveLoadAndJib(*s.load);
            now[s.crane] = *s.load;
        }
        if (s.redraw) {
            scene().CurrentCrane = static_cast<std::int16_t>(s.crane);
            (void)Redraw(s.crane);
            EXPECT_EQ(scene().SelectedCrane, s.crane);
            ExpectSame(ShownLoadAndJib(), now[s.crane]);
        }
        // The other crane's load and jib are as they were last set.
        const int other = 3 - s.crane;
        SelectCrane(other);
        ExpectSame(ShownLoadAndJib(), now[other]);
    }
}

// The first chart of `crane` with a fixed jib in its rows; its first chart
// when none has.
const sample::SampleChart& JibChartOf(const sample::SampleCrane& crane) {
    for (const sample::SampleChart& c : crane.Charts)
        for (const auto& row : c.Chart.Rows)
            if (row.JibLength > 0) return c;
    return crane.Charts.front();
}

// Each crane's configuration, chart and lift values are its record's own:
// chosen while the crane is selected, they stay the crane's whichever crane
// is selected and posed after it, with nothing stored or copied between the
// switches, and the crane data read for the selected crane is its own
// configuration's and chart's.
TEST_F(CranesKeptApart, EachCraneKeepsItsOwnConfigurationChartAndLiftValues) {
    struct Choice {
        const sample::SampleChart* chart; // null: only selected and posed
        std::size_t row;                  // the chart row whose boom and jib are chosen
    };
    struct Step {
        int crane;
        Choice choice;
    };
    const sample::SampleChart& main1 = cranes[0].Charts.front();
    const sample::SampleChart& main2 = cranes[1].Charts.front();
    const sample::SampleChart& jib1 = JibChartOf(cranes[0]);
    const sample::SampleChart& jib2 = JibChartOf(cranes[1]);
    ASSERT_NE(&jib1, &main1);
    ASSERT_NE(&jib2, &main2);
    const Step steps[] = {{1, {&main1, main1.Chart.Rows.size() - 1}},
                          {2, {&jib2, 0}},
                          {1, {nullptr, 0}},
                          {2, {nullptr, 0}},
                          {1, {&jib1, jib1.Chart.Rows.size() - 1}},
                          {2, {nullptr, 0}},
                          {2, {&main2, main2.Chart.Rows.size() - 1}},
                          {1, {nullptr, 0}},
                          {2, {nullptr, 0}},
                          {1, {&main1, 0}},
                          {2, {&jib2, jib2.Chart.Rows.size() - 1}},
                          {1, {nullptr, 0}}};
    // What each crane holds and shows after it was last chosen and posed.
    struct Held {
        CraneChoice choice;
        float tipHeight = 0, radius = 0;
        std::vector<float> dimensions;
    };
    Held now[3];
    for (int i : {1, 2}) {
        SelectCrane(i);
        now[i] = {craneChoice(), pose().TipHeight, pose().LoadRadius,
                  selectedCraneData().DimensionVector};
    }
    for (const Step& s : steps) {
        SCOPED_TRACE("crane " + std::to_string(s.crane) + " on " +
                     (s.choice.chart ? s.choice.chart->FileName : std::string("its own")));
        const sample::SampleCrane& sample = cranes[s.crane - 1];
        scene().CurrentCrane = static_cast<std::int16_t>(s.crane);
        SelectCrane(s.crane);
        EXPECT_EQ(&craneChoice(), static_cast<CraneChoice*>(&Record(s.crane)));
        EXPECT_TRUE(craneChoice() == now[s.crane].choice);
        EXPECT_EQ(selectedCraneData().DimensionVector, now[s.crane].dimensions);
        EXPECT_EQ(selectedCraneData().LoadedChartName, craneChoice().CurrentChartFile);
        EXPECT_EQ(pose().TipHeight, now[s.crane].tipHeight);
        EXPECT_EQ(pose().LoadRadius, now[s.crane].radius);
        if (s.choice.chart) {
            const auto& row = s.choice.chart->Chart.Rows[s.choice.row];
            CraneChoice& c = craneChoice();
            c.CurrentChartFile = s.choice.chart->FileName;
            c.BoomLength = row.BoomLength;
            c.FixedJibLength = row.JibLength;
            c.FixedJibOffset = row.JibOffset;
            // The chart chosen is read, and the crane posed with it.
            SelectCrane(s.crane);
            ASSERT_TRUE(ComputeCraneGeometry().ok());
            EXPECT_EQ(craneChoice().CurrentCraneFile, sample.ConfigFileName);
            EXPECT_EQ(craneChoice().CurrentChartFile, s.choice.chart->FileName);
            EXPECT_EQ(craneChoice().BoomLength, row.BoomLength);
            EXPECT_EQ(craneChoice().FixedJibLength, row.JibLength);
            EXPECT_EQ(selectedCraneData().LoadedChartName, s.choice.chart->FileName);
            now[s.crane] = {craneChoice(), pose().TipHeight, pose().LoadRadius,
                            selectedCraneData().DimensionVector};
        }
        EXPECT_EQ(craneChoice().CraneTypeCode, sample.Config.TypeCode);
        // The other crane holds what it held when last chosen, and shows it
        // again when selected.
        const int other = 3 - s.crane;
        EXPECT_TRUE(static_cast<const CraneChoice&>(Record(other)) == now[other].choice);
        SelectCrane(other);
        EXPECT_TRUE(craneChoice() == now[other].choice);
        EXPECT_EQ(selectedCraneData().DimensionVector, now[other].dimensions);
        EXPECT_EQ(pose().TipHeight, now[other].tipHeight);
        SelectCrane(s.crane);
    }
    // The two cranes never shared a configuration, a type or a chart.
    EXPECT_NE(now[1].choice.CurrentCraneFile, now[2].choice.CurrentCraneFile);
    EXPECT_NE(now[1].choice.CraneTypeCode, now[2].choice.CraneTypeCode);
    EXPECT_NE(now[1].choice.CurrentChartFile, now[2].choice.CurrentChartFile);
    EXPECT_NE(now[1].dimensions, now[2].dimensions);
}

// The crane data read from each crane's files is its record's own: selecting
// one crane reads its files into its own record and leaves the other's data
// exactly as that crane's files gave it, a change to the selected crane's data
// reaches no other record, and a copy of a record keeps its data whatever the
// crane does afterwards.
TEST_F(CranesKeptApart, EachCraneKeepsItsOwnCraneData) {
    struct Read {
        std::vector<float> dimensions;
        ConfigurationValues configuration;
        std::vector<float> chartBoomLengths;
        std::string chartName, loadedChart;
        bool operator==(const Read&) const = default;
    };
    auto readOf = [](const CraneData& d) {
        return Read{d.DimensionVector, d.ConfigurationParameters, d.ChartBoomLengths,
                    d.ChartDisplayName, d.LoadedChartName};
    };
    std::array<Read, 3> own;
    for (int i : {1, 2}) {
        Select(i);
        EXPECT_EQ(&selectedCraneData(), &Record(i).Data);
        own[static_cast<std::size_t>(i)] = readOf(Record(i).Data);
        EXPECT_EQ(own[static_cast<std::size_t>(i)].loadedChart, Record(i).CurrentChartFile);
    }
    // The two sample cranes' files give different data.
    EXPECT_NE(own[1].dimensions, own[2].dimensions);
    EXPECT_NE(own[1].configuration, own[2].configuration);
    EXPECT_NE(own[1].chartBoomLengths, own[2].chartBoomLengths);
    EXPECT_NE(own[1].chartName, own[2].chartName);

    for (int selected : {1, 2, 2, 1}) {
        SCOPED_TRACE(selected);
        const int other = 3 - selected;
        Select(selected);
        EXPECT_EQ(&selectedCraneData(), &Record(selected).Data);
        EXPECT_EQ(readOf(Record(selected).Data), own[static_cast<std::size_t>(selected)]);
        EXPECT_EQ(readOf(Record(other).Data), own[static_cast<std::size_t>(other)]);
    }

    // Crane 1 is selected. A copy of its record, then a change to its data.
    Crane copy;
    ASSERT_TRUE(GetCraneRecord(1, copy));
    const CraneData otherBefore = Record(2).Data;
    CraneData& d = selectedCraneData();
    d.DimensionVector.push_back(123.5f);
    d.ConfigurationParameters.E += 7;
    d.ChartBoomLengths.push_back(999);
    d.ChartDisplayName = "changed";
    EXPECT_EQ(Record(2).Data, otherBefore);
    EXPECT_EQ(readOf(copy.Data), own[1]);
    EXPECT_NE(readOf(Record(1).Data), own[1]);
    // Selecting crane 2 and back reads crane 1's files into its own record again.
    Select(2);
    EXPECT_EQ(readOf(Record(2).Data), own[2]);
    EXPECT_EQ(readOf(copy.Data), own[1]);
}

// Each crane's hook is its record's own: a block hook on one crane and an
// overhaul ball on the other, changed while the crane is selected, stay the
// crane's and pose its hoist line whichever crane is selected and posed after
// it, with nothing stored or copied between the switches. A block hook hangs
// its line below the sheave's centre, a ball's leaves the sheave one offset
// out.
TEST_F(CranesKeptApart, EachCraneKeepsItsOwnHook) {
    constexpr std::int16_t block = -1, ball = 0;
    struct Step {
        int crane;
        std::int16_t hook; // 1: only selected and posed
    };
    const Step steps[] = {{1, block}, {2, ball}, {1, 1},    {2, 1}, {1, ball},  {2, 1},
                          {2, block}, {1, 1},    {2, ball}, {1, 1}, {1, block}, {2, 1}};
    std::int16_t now[3] = {0, block, block};
    // The hook the selected crane was posed with, read from its hoist line.
    auto posedHook = [] {
        const CraneModelState& m = craneModel();
        return m.HoistLinePoint.x == m.HoistPoint.x && m.HoistLinePoint.z == m.HoistPoint.z ? block
                                                                                            : ball;
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("crane " + std::to_string(s.crane) + " hook " + std::to_string(s.hook));
        scene().CurrentCrane = static_cast<std::int16_t>(s.crane);
        SelectCrane(s.crane);
        EXPECT_EQ(craneChoice().HookBlock, now[s.crane]);
        EXPECT_EQ(posedHook(), now[s.crane]);
        if (s.hook != 1) {
            craneChoice().HookBlock = s.hook;
            now[s.crane] = s.hook;
            ASSERT_TRUE(ComputeCraneGeometry().ok());
            SelectCrane(s.crane);
            ASSERT_GT(craneModel().HoistSheaveOffset, 0.0f);
            EXPECT_EQ(posedHook(), s.hook);
        }
        // The other crane keeps its hook, in its record and when posed.
        const int other = 3 - s.crane;
        EXPECT_EQ(Record(other).HookBlock, now[other]);
        SelectCrane(other);
        EXPECT_EQ(craneChoice().HookBlock, now[other]);
        EXPECT_EQ(posedHook(), now[other]);
        SelectCrane(s.crane);
    }
    EXPECT_NE(now[1], now[2]);
}

// The check rates the crane and the job it is handed: a heavier job is
// refused without the project's job changing, and a crane that is not
// selected is rated from its own record as it is when selected.
TEST_F(CranesKeptApart, TheCapacityCheckRatesTheCraneAndTheJobItIsGiven) {
    const Shown a = Lift(1, 60, 5000);
    ASSERT_TRUE(a.rated);
    Crane& first = scene().CranesOnSite[1];
    Crane& second = scene().CranesOnSite[2];
    const float secondRadius = second.LoadRadius;
    struct Case {
        const char* name;
        Crane* crane;
        float load;
        bool rated;
        bool error;
    };
    const Case cases[] = {{"the same job", &first, 5000, true, false},
                          {"ten times the capacity", &first, a.chartCapacity * 10, false, true},
                          {"no load", &first, 0, true, false},
                          {"the crane not selected", &second, 5000, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiftedJob job = JobLiftedBy(jobSpec(), SelectedCraneRecord(), liftProject().Rigging);
        job.LoadWeight = job.GrossLoadWeight = c.load;
        const CapacityCheckInputs in =
            c.crane == &first ? SelectedCraneCapacityInputs(liftProject(), liftProject().Rigging,
                                                            ProgramLiftSettings())
                              : InputsOf(2);
        const CapacityStripView v = CheckCapacity(*c.crane, job, in);
        EXPECT_EQ(v.Rated, c.rated);
        EXPECT_EQ(v.MessageKind == StripMessage::Error, c.error) << v.Message;
        if (c.crane == &first) {
            EXPECT_EQ(v.ChartCapacity, a.chartCapacity);
        }
        EXPECT_EQ(SelectedCraneRecord().LoadWeight, 5000);
        EXPECT_EQ(second.LoadRadius, secondRadius);
        EXPECT_EQ(scene().SelectedCrane, 1);
        if (c.crane == &second) {
            // Selected, it is rated the same.
            Select(2);
            EXPECT_TRUE(
                CheckCapacity(second, job,
                              SelectedCraneCapacityInputs(liftProject(), liftProject().Rigging,
                                                          ProgramLiftSettings())) == v);
            Select(1);
        }
    }
}

// What a rating leaves in a crane's record.
struct CraneRated {
    CapacityStripView view;
    std::int16_t row = 0, held = 0;
    std::string letter, locked;
    float radius = 0, tipHeight = 0, boomAngle = 0;
    CraneChoice choice;
};

CraneRated RatedOf(const Crane& c, const CapacityStripView& v) {
    return {v,
            c.CapacityChartRow,
            c.CapacityCheckHeld,
            c.DataColumnLetter,
            c.LockedDataColumn,
            c.LoadRadius,
            c.TipHeight,
            c.BoomAngle,
            c};
}

void ExpectSame(const CraneRated& a, const CraneRated& b) {
    EXPECT_TRUE(a.view == b.view) << a.view.Message << " / " << b.view.Message;
    EXPECT_EQ(a.view.Cells[9], b.view.Cells[9]);
    EXPECT_EQ(a.row, b.row);
    EXPECT_EQ(a.held, b.held);
    EXPECT_EQ(a.letter, b.letter);
    EXPECT_EQ(a.locked, b.locked);
    EXPECT_EQ(a.radius, b.radius);
    EXPECT_EQ(a.tipHeight, b.tipHeight);
    EXPECT_EQ(a.boomAngle, b.boomAngle);
    EXPECT_TRUE(a.choice == b.choice);
}

// Any crane on the site is rated from its own record, selected or not: the
// lattice crawler and the telescopic carrier, each on its own chart, rated in
// turn with nothing selected or copied between the ratings, each get the
// rating they get alone, and neither's capacity state (governing row, column,
// lock, held message), pose or choice moves the other's.
TEST_F(CranesKeptApart, AnyCraneIsRatedInTurnAsItIsRatedAlone) {
    struct Step {
        float angle, load;
        const char* lock; // the column the user locks on the crane
    };
    // Each crane's lifts: rated, too heavy, a locked column, and out of the
    // chart's reach (a held message, shown again while nothing changes).
    const Step steps[2][6] = {{{60, 5000, "-"},
                               {70, 3000, "-"},
                               {60, 400000, "-"},
                               {60, 5000, "a"},
                               {5, 1000, "-"},
                               {5, 1000, "-"}},
                              {{50, 8000, "-"},
                               {40, 9000, "-"},
                               {50, 400000, "-"},
                               {50, 8000, "a"},
                               {5, 1000, "-"},
                               {5, 1000, "-"}}};
    auto rate = [&](int i, const Step& s) {
        Crane& crane = Record(i);
        crane.BoomAngle = s.angle;
        crane.LockedDataColumn = s.lock;
        LiftedJob job = JobLiftedBy(jobSpec(), SelectedCraneRecord(), liftProject().Rigging);
        job.LoadWeight = job.GrossLoadWeight = s.load;
        return RatedOf(crane, CheckCapacity(crane, job, InputsOf(i)));
    };
    Select(1);
    const Crane start[3] = {Crane{}, Record(1), Record(2)};

    // Each crane alone, the other left as it stands; the first lift also as
    // the strip rates the selected crane.
    CraneRated alone[2][6];
    for (int i : {1, 2}) {
        for (int k = 0; k < 6; ++k)
            alone[i - 1][k] = rate(i, steps[i - 1][k]);
        Record(i) = start[i];
    }
    for (int i : {1, 2}) {
        SCOPED_TRACE("crane " + std::to_string(i) + " selected");
        Select(i);
        pose().BoomAngle = steps[i - 1][0].angle;
        test::SetSelectedCraneLoadWeight(steps[i - 1][0].load);
        const CapacityStripView& v = check_capacity(liftProject());
        EXPECT_TRUE(v == alone[i - 1][0].view) << v.Message;
        Record(i) = start[i];
    }
    Select(1);
    // The lifts the alone ratings cover: rated, refused, locked and held.
    EXPECT_TRUE(alone[0][0].view.Rated);
    EXPECT_TRUE(alone[1][0].view.Rated);
    EXPECT_NE(alone[0][0].view.Cells[9], alone[1][0].view.Cells[9]);
    EXPECT_FALSE(alone[0][2].view.Rated);
    EXPECT_EQ(alone[0][2].view.MessageCell, 9);
    EXPECT_EQ(alone[1][3].locked, "a");
    EXPECT_EQ(alone[0][4].held, 1);
    EXPECT_TRUE(alone[0][5].view.Held);
    EXPECT_TRUE(alone[1][5].view.Held);

    // In turn: crane 1's lift, then crane 2's, then the next of each.
    const std::int16_t selected = scene().SelectedCrane;
    CraneRated last[3];
    for (int k = 0; k < 6; ++k) {
        for (int i : {1, 2}) {
            SCOPED_TRACE("crane " + std::to_string(i) + ", lift " + std::to_string(k));
            const int other = 3 - i;
            const CraneRated otherBefore =
                k == 0 && i == 1 ? RatedOf(Record(other), {}) : last[other];
            last[i] = rate(i, steps[i - 1][k]);
            ExpectSame(last[i], alone[i - 1][k]);
            // The other crane is as its own last rating left it.
            CraneRated otherNow = RatedOf(Record(other), otherBefore.view);
            ExpectSame(otherNow, otherBefore);
            EXPECT_EQ(scene().SelectedCrane, selected);
        }
    }
    // Nothing of crane 1's rating reached crane 2's record, nor the other way.
    EXPECT_NE(Record(1).CurrentChartFile, Record(2).CurrentChartFile);
    EXPECT_NE(Record(1).CurrentCraneFile, Record(2).CurrentCraneFile);
}

} // namespace
} // namespace veltrano
