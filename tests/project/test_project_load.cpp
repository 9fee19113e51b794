// A project file committed into a project handed in: the open project and
// the program's values stay as they were, and each crane's hook load and the
// job's load come back where they were saved, as the open project's own load
// brings them back.
#include "cranedata/chart_file.h"
#include "cranedata/chart_loader.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "files/job_document.h"
#include "files/job_files.h"
#include "files/job_load.h"
#include "files/job_read.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "project/project_report.h"
#include "project/project_scene.h"
#include "project/recorded_drawing.h"
#include "project/two_sample_cranes.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace veltrano {
namespace {

namespace fs = std::filesystem;

HookLoadState BoxLoad(float length, bool attached) {
    HookLoadState l;
    l.LoadShapeKind = 1;
    l.LoadAttached = attached ? 1 : 0;
    l.LoadBoxTable.v = {length, 4, 2, 0, 0, 0, 0, 0, 0};
    l.CurrentLoadColor = RGB(10, 20, 30);
    l.LoadAngle = 15;
    return l;
}

HookLoadState CylinderLoad(float radius, bool attached) {
    HookLoadState l;
    l.LoadShapeKind = 2;
    l.LoadAttached = attached ? 1 : 0;
    l.LoadCylinderTable.v = {radius, 6, 1, 0, 0, 0, 0, 0, 0};
    l.CurrentLoadColor = RGB(200, 0, 50);
    l.RotateLoad = true;
    return l;
}

// The two sample cranes, each with a hook load of its own and a load weight,
// a site of two boxes and a job specification.
class ProjectLoad : public test::TwoSampleCranes {
protected:
    void PrepareSite() override {
        for (float x : {100.0f, 200.0f}) {
            SiteObject box;
            box.TypeCode = 1;
            box.X1 = x;
            box.X2 = x + 10;
            box.Y2 = box.Z2 = 10;
            AddSiteObject(box);
        }
        jobSpec().LiftDepth = 35.5f;
    }
    void Hang(int crane, const HookLoadState& load, float weight) {
        Select(crane);
        Record(crane).Load = load;
        SelectedCraneRecord().LoadWeight = weight; // the job's net load, kept with its crane
        StoreCraneState(crane);
    }
    std::string Saved() {
        return WriteJobDocument(CaptureJobDocument(kProjectFile, true, JobPartsOf(liftProject()),
                                                   ProgramJobFileSettings()))
            ->bytes;
    }
    JobDocument Parsed(const std::string& bytes, const RiggingState& base) {
        auto doc = ParseJobFile(bytes, kProjectFile, "second.prj", jobSpec(), base);
        EXPECT_TRUE(doc.ok()) << (doc.ok() ? "" : doc.error().description);
        return doc.ok() ? *doc : JobDocument{};
    }
};

TEST_F(ProjectLoad, ASecondProjectTakesTheFileAndTheOpenOneStaysAsItWas) {
    Hang(1, BoxLoad(12, true), 12000);
    Hang(2, CylinderLoad(3, true), 8000);
    const std::string bytes = Saved();
    const JobDocument doc = Parsed(bytes, liftProject().Rigging);

    // The open project moves on before the file is committed elsewhere.
    Select(1);
    Record(1).Load = CylinderLoad(9, false);
    jobSpec().LiftDepth = 10;
    view().JobsiteRotation = 90;
    prefs().TitleBlockItems[1] = TitleBlockItem{"1", "Open job", "1"};
    const LiftProject openBefore = liftProject();
    const PreferencesState prefsBefore = prefs();
    const ViewState viewBefore = view();
    const CranePoseValues stepsBefore = programValues().pose;
    const float versionBefore = jobFiles().JobFileVersion;
    env.dialogs().shown.clear();

    LiftProject second;
    CommitJobDocument(doc, second, craneData());

    // The second project holds the file's site, cranes, loads and job.
    EXPECT_EQ(second.Site.ObjectCount(), 2);
    ASSERT_EQ(second.CraneCount(), 2u);
    EXPECT_EQ(second.Cranes.CurrentCrane, 2);
    EXPECT_EQ(&second.SelectedCrane(), second.CraneAt(2));
    const struct {
        int crane;
        HookLoadState load;
        float weight;
        const char* file;
    } cases[] = {{1, BoxLoad(12, true), 12000, cranes[0].ConfigFileName.c_str()},
                 {2, CylinderLoad(3, true), 8000, cranes[1].ConfigFileName.c_str()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crane);
        const Crane& read = *second.CraneAt(c.crane);
        EXPECT_TRUE(read.Load == c.load);
        EXPECT_EQ(read.LoadWeight, c.weight);
        EXPECT_EQ(read.CurrentCraneFile, c.file);
        EXPECT_EQ(read.CranePositionX, c.crane == 1 ? -60 : 60);
    }
    // The job's load is the current crane's.
    EXPECT_EQ(second.SelectedCrane().LoadWeight, 8000);
    EXPECT_EQ(second.Job.LiftDepth, 35.5f);

    // Nothing of the open project or the program changed, and nothing was said.
    EXPECT_EQ(siteObjects().ObjectCount(), openBefore.Site.ObjectCount());
    EXPECT_EQ(scene().CurrentCrane, 1);
    EXPECT_EQ(scene().SelectedCrane, 1);
    for (const int i : {1, 2})
        EXPECT_TRUE(*liftProject().CraneAt(i) == *openBefore.CraneAt(i)) << i;
    EXPECT_TRUE(jobSpec() == openBefore.Job);
    EXPECT_EQ(jobSpec().LiftDepth, 10);
    EXPECT_EQ(view().JobsiteRotation, 90);
    EXPECT_EQ(view().DrawingScale, viewBefore.DrawingScale);
    EXPECT_EQ(prefs().TitleBlockItems[1].text, "Open job");
    EXPECT_EQ(prefs().LatticeCraneColor, prefsBefore.LatticeCraneColor);
    EXPECT_EQ(programValues().pose.XStep, stepsBefore.XStep);
    EXPECT_EQ(jobFiles().JobFileVersion, versionBefore);
    EXPECT_TRUE(env.dialogs().shown.empty());
}

// Each crane's hook load and the job's load come back from the file, into a
// second project and into the open one alike. A load left unattached with an
// empty table is not shown, and a rigged load on the site hangs on the
// current crane. From then on a load and a save give the same bytes (the
// first load fills in the job's defaults the fixture leaves at 0).
TEST_F(ProjectLoad, EachCranesHookLoadComesBackAsSaved) {
    const struct {
        const char* name;
        HookLoadState first, current;
        bool rigged;
        bool currentShown;
    } cases[] = {
        {"box and cylinder, attached", BoxLoad(12, true), CylinderLoad(3, true), false, true},
        {"unattached with a table", CylinderLoad(4, false), BoxLoad(20, false), false, true},
        {"unattached, empty table", BoxLoad(8, true), BoxLoad(0, false), false, false},
        {"a rigged load on the site", BoxLoad(8, false), CylinderLoad(5, false), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rigged) {
            SiteObject part;
            part.TypeCode = 1;
            part.X2 = part.Y2 = part.Z2 = 2;
            part.Role = kRiggedLoadPart;
            AddSiteObject(part);
        }
        Hang(1, c.first, 5000);
        Hang(2, c.current, 7000);
        const std::string bytes = Saved();

        LiftProject second;
        CommitJobDocument(Parsed(bytes, second.Rigging), second, craneData());

        const fs::path path = env.writeUserFile("loads.prj", bytes);
        jobFiles().JobFileKind = kProjectFile;
        std::string name = path.string();
        ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));

        HookLoadState current = c.current;
        current.ShowBaseLoad = c.currentShown;
        if (c.rigged) current.RiggedLoadOn = true, current.LoadAttached = 1;
        for (LiftProject* p : {&second, &liftProject()}) {
            SCOPED_TRACE(p == &second ? "second project" : "open project");
            ASSERT_EQ(p->CraneCount(), 2u);
            EXPECT_TRUE(p->CraneAt(1)->Load == c.first);
            EXPECT_TRUE(p->CraneAt(2)->Load == current);
            EXPECT_EQ(p->CraneAt(1)->LoadWeight, 5000);
            EXPECT_EQ(p->CraneAt(2)->LoadWeight, 7000);
            EXPECT_EQ(p->SelectedCrane().LoadWeight, 7000);
            EXPECT_EQ(p->Rigging.RiggedLoadOn, c.rigged);
        }
        const std::string once = Saved();
        const fs::path again = env.writeUserFile("again.prj", once);
        name = again.string();
        ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
        EXPECT_EQ(Saved(), once);
    }
}

// A base load the user hid (as a tower crane's configuration hides it) stays
// hidden when the project is opened again: saved, opened and saved again, the
// file holds the same items line by line (a shown load would have written its
// place on the hook into its table as it was drawn).
TEST_F(ProjectLoad, AHiddenBaseLoadComesBackHiddenAndTheFileAsSaved) {
    const struct {
        const char* name;
        HookLoadState load;
    } cases[] = {{"on the hook", CylinderLoad(0, true)}, {"set down", BoxLoad(20, false)}};
    // Opened and drawn, as the lift view draws what it opens.
    const auto open = [this](const std::string& bytes) {
        jobFiles().JobFileKind = kProjectFile;
        std::string name = env.writeUserFile("hidden.prj", bytes).string();
        if (!DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings())) return false;
        RecordingTarget drawn(TargetKind::Canvas, CanvasOwner::Other);
        DrawLiftScene(liftProject(), &drawn);
        return true;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened once, the project holds the program's defaults the fixture
        // leaves out (the title block's order), as a user's project does.
        ASSERT_TRUE(open(Saved()));
        HookLoadState hidden = c.load;
        hidden.ShowBaseLoad = false;
        Hang(2, hidden, 7000);
        const std::string first = Saved();
        ASSERT_TRUE(open(first));
        EXPECT_FALSE(liftProject().SelectedCrane().Load.ShowBaseLoad);

        std::istringstream a(first), b(Saved());
        int line = 0;
        for (std::string was, is; std::getline(a, was);) {
            ++line;
            ASSERT_TRUE(std::getline(b, is)) << "the second save ends at line " << line;
            EXPECT_EQ(is, was) << "line " << line;
        }
        EXPECT_TRUE(b.peek() == EOF) << "the second save is longer";
    }
}

// A file of an older version keeps no list of cranes: its current-crane
// items make crane 1, hook load and all, and the job keeps the load weight
// its specification holds.
TEST_F(ProjectLoad, AFileWithoutAListOfCranesMakesOneCrane) {
    Hang(2, BoxLoad(6, true), 3000);
    JobDocument doc = Parsed(Saved(), liftProject().Rigging);
    ASSERT_TRUE(doc.Project && doc.ReadJobSpec);
    doc.Project->HasCraneList = false;
    doc.Project->Cranes.clear();
    doc.Project->current.Load = CylinderLoad(2, true);
    doc.Project->current.LoadWeight = 4000;
    doc.ReadJobSpec->LoadWeight = 4500;

    LiftProject second;
    CommitJobDocument(doc, second, craneData());
    CommitToOpenProject(doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                        ProgramJobFileSettings());
    for (LiftProject* p : {&second, &liftProject()}) {
        SCOPED_TRACE(p == &second ? "second project" : "open project");
        ASSERT_EQ(p->CraneCount(), 1u);
        EXPECT_EQ(p->Cranes.CurrentCrane, 1);
        EXPECT_EQ(p->Cranes.SelectedCrane, 1);
        EXPECT_TRUE(p->CraneAt(1)->Load == CylinderLoad(2, true));
        EXPECT_EQ(p->CraneAt(1)->CurrentCraneFile, cranes[1].ConfigFileName);
        EXPECT_EQ(p->CraneAt(1)->LoadWeight, 4500);
        EXPECT_EQ(p->SelectedCrane().LoadWeight, 4500);
    }
}

// A project opened while a crane's chart cannot be read: the strip rates
// nothing on that chart until the crane's own data have read it, and the
// crane's next drawing reads it once its file is mended (an unchanged file is
// not read, and reported, again on every drawing).
TEST_F(ProjectLoad, AChartMendedAfterAFailedReadIsReadBeforeItIsRated) {
    Hang(2, CylinderLoad(3, true), 1000);
    const auto rated = [] {
        CraneDataState folder = craneData();
        LiftSettings settings = ProgramLiftSettings();
        settings.Folder = &folder;
        return CheckCapacity(ContextOf(liftProject(), CraneIndex{2}, settings));
    };
    const CapacityStripView before = rated();
    ASSERT_TRUE(before.Rated);
    const std::string chartName = cranes[1].Charts.front().FileName;
    const fs::path chart = fs::path(craneData().DataDir) / chartName;
    const std::string whole = WriteChart(cranes[1].Charts.front().Chart);
    const auto write = [&](const std::string& bytes) {
        std::ofstream(chart, std::ios::binary | std::ios::trunc) << bytes;
    };

    const std::string saved = Saved();
    write(whole.substr(0, whole.size() / 2));
    jobFiles().JobFileKind = kProjectFile;
    std::string name = env.writeUserFile("unread.prj", saved).string();
    env.dialogs().shown.clear();
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    const std::size_t told = env.dialogs().shown.size();
    EXPECT_GE(told, 1u);
    const CraneData& data = liftProject().CraneAt(2)->Data;
    EXPECT_EQ(data.UnreadChart, chartName);
    EXPECT_TRUE(rated().FailedRead);
    for (int k = 0; k < 2; ++k)
        DrawLiftScene(liftProject(), nullptr);
    EXPECT_EQ(env.dialogs().shown.size(), told);

    // Mended on disk: not rated on data that never read it ...
    write(whole);
    const CapacityStripView unread = rated();
    EXPECT_FALSE(unread.Rated);
    EXPECT_EQ(unread.CellColours[9], StripColour::White);
    // ... until the crane's drawing has read it into them.
    DrawLiftScene(liftProject(), nullptr);
    EXPECT_EQ(data.LoadedChartName, chartName);
    EXPECT_TRUE(data.UnreadChart.empty());
    EXPECT_GT(data.ChartBoomLengths.size(), 1u);
    const CapacityStripView after = rated();
    EXPECT_TRUE(after.Rated);
    EXPECT_EQ(after.Cells, before.Cells);
    EXPECT_EQ(env.dialogs().shown.size(), told);
}

// A project file committed into a fresh project reads each crane's files into
// that crane's own record: drawn and rated from its lift contexts, it gives
// what the same file opened as the open project gives, and nothing of the
// open project's or the program's changes.
TEST_F(ProjectLoad, AFreshProjectDrawsAndRatesAsTheSameFileOpened) {
    Hang(2, CylinderLoad(3, true), 8000);
    Hang(1, BoxLoad(12, true), 12000);
    const std::string bytes = Saved();
    jobFiles().JobFileKind = kProjectFile;
    std::string name = env.writeUserFile("drawn.prj", bytes).string();
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));

    struct View {
        const char* name;
        std::int16_t mode;
        TargetKind target;
    };
    const View views[] = {{"elevation", kElevationView, TargetKind::Canvas},
                          {"plan", kPlanView, TargetKind::Canvas},
                          {"3-D", kElevationView, TargetKind::Cad}};
    const auto drawn = [](LiftProject& p, const View& v) {
        view().ViewMode = v.mode;
        RecordingTarget t(v.target, CanvasOwner::Other);
        DrawLiftScene(p, &t);
        return v.target == TargetKind::Cad ? test::DrawnIn3D(t) : test::Drawn(t);
    };
    const auto rated = [](LiftProject& p, int crane) {
        CraneDataState folder = craneData();
        LiftSettings settings = ProgramLiftSettings();
        settings.Folder = &folder;
        return CheckCapacity(ContextOf(p, CraneIndex{crane}, settings));
    };
    // The open project as the program draws and rates it after the load.
    std::string open[3];
    for (int k = 0; k < 3; ++k)
        open[k] = drawn(liftProject(), views[k]);
    const CapacityStripView openRated[] = {{}, rated(liftProject(), 1), rated(liftProject(), 2)};
    ASSERT_FALSE(openRated[1].Title.empty());

    const LiftProject openBefore = liftProject();
    const CraneDataState folderBefore = craneData();
    const PreferencesState prefsBefore = prefs();
    const SceneOrder orderBefore = sceneOrder();
    env.dialogs().shown.clear();

    LiftProject fresh;
    const DataReport told = CommitJobDocument(Parsed(bytes, fresh.Rigging), fresh, craneData());
    EXPECT_TRUE(told.Empty());
    EXPECT_EQ(fresh.Cranes.CurrentCrane, 1);
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        const CraneData& data = fresh.CraneAt(i)->Data;
        EXPECT_TRUE(data.CraneFileFound);
        EXPECT_EQ(data.CraneTitle, liftProject().CraneAt(i)->Data.CraneTitle);
        EXPECT_EQ(data.LoadedChartName, cranes[i - 1].Charts.front().FileName);
        EXPECT_GT(data.ChartBoomLengths.size(), 1u);
    }
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(views[k].name);
        EXPECT_EQ(drawn(fresh, views[k]), open[k]);
    }
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rated(fresh, i) == openRated[i]);
        // The crane data are the same but for the chart loaded before this
        // crane's, which the open project's selection takes from the crane
        // selected before it.
        CraneData openData = liftProject().CraneAt(i)->Data;
        openData.PreviousChartName = fresh.CraneAt(i)->Data.PreviousChartName;
        EXPECT_TRUE(fresh.CraneAt(i)->Data == openData);
    }

    // Nothing of the open project or the program was selected, read into or
    // changed, and nothing was said.
    EXPECT_EQ(scene().SelectedCrane, openBefore.Cranes.SelectedCrane);
    EXPECT_EQ(scene().CurrentCrane, openBefore.Cranes.CurrentCrane);
    for (const int i : {1, 2})
        EXPECT_TRUE(*liftProject().CraneAt(i) == *openBefore.CraneAt(i)) << i;
    EXPECT_TRUE(jobSpec() == openBefore.Job);
    EXPECT_EQ(siteObjects().ObjectCount(), openBefore.Site.ObjectCount());
    EXPECT_EQ(craneData().ChartParameters, folderBefore.ChartParameters);
    EXPECT_EQ(craneData().CurrentCraneListIndex, folderBefore.CurrentCraneListIndex);
    EXPECT_EQ(craneData().ChartFileList, folderBefore.ChartFileList);
    EXPECT_EQ(prefs().LatticeCraneColor, prefsBefore.LatticeCraneColor);
    EXPECT_EQ(prefs().TelescopicCraneColor, prefsBefore.TelescopicCraneColor);
    EXPECT_EQ(sceneOrder().SceneDrawOrder, orderBefore.SceneDrawOrder);
    EXPECT_TRUE(env.dialogs().shown.empty());
}

// Opening a project reads every crane's files into its own record, not only
// the current crane's: once crane 2's files are gone from the data folder it
// is still drawn and rated as a fresh project read from the same file, while
// they were there, draws and rates it.
TEST_F(ProjectLoad, EveryCraneIsReadOnOpenAndKeepsWhatItsFilesGave) {
    Hang(2, CylinderLoad(3, true), 8000);
    Hang(1, BoxLoad(12, true), 12000);
    const std::string bytes = Saved();
    LiftProject fresh;
    (void)CommitJobDocument(Parsed(bytes, fresh.Rigging), fresh, craneData());

    jobFiles().JobFileKind = kProjectFile;
    std::string name = env.writeUserFile("two.prj", bytes).string();
    ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    ASSERT_EQ(scene().CurrentCrane, 1);
    const auto rated = [](LiftProject& p) {
        CraneDataState data = craneData();
        LiftSettings settings = ProgramLiftSettings();
        settings.Folder = &data;
        return CheckCapacity(ContextOf(p, CraneIndex{2}, settings));
    };
    const CapacityStripView ratedWithFiles = rated(liftProject());
    const fs::path folder = env.root() / "cranedata";
    fs::remove(folder / cranes[1].ConfigFileName);
    for (const auto& chart : cranes[1].Charts)
        fs::remove(folder / chart.FileName);
    ClearParseCaches();
    env.dialogs().shown.clear();

    const Crane& second = *liftProject().CraneAt(2);
    EXPECT_TRUE(second.Data.CraneFileFound);
    EXPECT_EQ(second.Data.LoadedChartName, cranes[1].Charts.front().FileName);
    CraneData expected = fresh.CraneAt(2)->Data;
    expected.PreviousChartName = second.Data.PreviousChartName;
    EXPECT_TRUE(second.Data == expected);

    const CapacityStripView rating = rated(liftProject());
    EXPECT_FALSE(rating.FailedRead);
    EXPECT_FALSE(rating.Title.empty());
    // The same strip; only the chart file's stamp in what it was rated for
    // tells that the file is gone.
    CapacityStripView same = rating;
    same.For.ChartStamp = ratedWithFiles.For.ChartStamp;
    EXPECT_TRUE(same == ratedWithFiles);
    EXPECT_TRUE(rating == rated(fresh));
    // Drawn from the records alone (a copy of the open project reads no file).
    for (const std::int16_t mode : {kElevationView, kPlanView}) {
        SCOPED_TRACE(mode);
        view().ViewMode = mode;
        LiftProject open = liftProject();
        RecordingTarget a(TargetKind::Canvas, CanvasOwner::Other);
        RecordingTarget b(TargetKind::Canvas, CanvasOwner::Other);
        DrawLiftScene(open, &a);
        DrawLiftScene(fresh, &b);
        EXPECT_FALSE(a.primitives.empty());
        EXPECT_EQ(test::Drawn(a), test::Drawn(b));
    }
    EXPECT_TRUE(env.dialogs().shown.empty());
}

// Each crane's net load weight is its own: a crane other than the selected
// one is rated, and its title block printed, for the load its record holds,
// as it is once it is selected and the job holds its load.
TEST_F(ProjectLoad, EachCraneIsRatedAndPrintedForItsOwnLoad) {
    Hang(2, CylinderLoad(3, true), 8000);
    Hang(1, BoxLoad(12, true), 12000);
    LiftProject p;
    (void)CommitJobDocument(Parsed(Saved(), p.Rigging), p, craneData());
    ASSERT_EQ(p.Cranes.SelectedCrane, 1);
    CraneDataState folder = craneData();
    LiftSettings settings = ProgramLiftSettings();
    settings.Folder = &folder;
    ReportSettings page;
    page.Preferences = &prefs();
    const auto rated = [&](int crane) {
        return CheckCapacity(ContextOf(p, CraneIndex{crane}, settings));
    };
    const auto printed = [&](int crane) {
        return GatherRatedReportValues(p, CraneIndex{crane}, settings, page).LoadWeight;
    };
    const struct {
        int crane;
        float weight;
    } cases[] = {{1, 12000}, {2, 8000}};
    std::vector<CapacityStripView> unselected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.crane);
        unselected.push_back(rated(c.crane));
        EXPECT_EQ(unselected.back().For.Load, c.weight);
        EXPECT_EQ(printed(c.crane), c.weight);
    }
    // Crane 2 selected: the job holds its load, and it rates the same.
    p.Cranes.SelectedCrane = 2;
    CarryJobCraneValues(p.Job, *p.CraneAt(2), false);
    EXPECT_TRUE(rated(2) == unselected[1]);
    EXPECT_EQ(rated(1).For.Load, 12000);
}

// A crane whose configuration file is gone from the data folder: the commit
// hands its message back instead of showing it, and that crane alone is
// left without a configuration.
TEST_F(ProjectLoad, AMissingConfigurationIsHandedBackNotShown) {
    const std::string bytes = Saved();
    fs::remove(env.root() / "cranedata" / cranes[0].ConfigFileName);
    ClearParseCaches();
    env.dialogs().shown.clear();

    LiftProject fresh;
    const DataReport told = CommitJobDocument(Parsed(bytes, fresh.Rigging), fresh, craneData());
    ASSERT_FALSE(told.Empty());
    EXPECT_EQ(told.Messages.front().Text, InvalidCraneFileMessage(cranes[0].ConfigFileName));
    EXPECT_FALSE(fresh.CraneAt(1)->Data.CraneFileFound);
    EXPECT_EQ(fresh.CraneAt(1)->CraneTypeCode, 0);
    EXPECT_TRUE(fresh.CraneAt(2)->Data.CraneFileFound);
    EXPECT_TRUE(env.dialogs().shown.empty());
}

// A file without a list of cranes whose one crane's configuration is gone:
// either load keeps the crane the file made, with its own boom length and
// chart, but not a type the data folder does not confirm; the message is
// handed back by the second project's load and shown by the open one's.
TEST_F(ProjectLoad, AFileCraneWithoutItsConfigurationKeepsItsValuesButNoType) {
    JobDocument doc = Parsed(Saved(), liftProject().Rigging);
    ASSERT_TRUE(doc.Project);
    doc.Project->HasCraneList = false;
    doc.Project->Cranes.clear();
    const Crane made = doc.Project->current;
    ASSERT_NE(made.CraneTypeCode, 0);
    fs::remove(env.root() / "cranedata" / made.CurrentCraneFile);
    ClearParseCaches();
    env.dialogs().shown.clear();

    LiftProject second;
    const DataReport told = CommitJobDocument(doc, second, craneData());
    ASSERT_FALSE(told.Empty());
    EXPECT_EQ(told.Messages.front().Text, InvalidCraneFileMessage(made.CurrentCraneFile));
    EXPECT_TRUE(env.dialogs().shown.empty());
    CommitToOpenProject(doc, SiteRigging::FromSite, JobPartsOf(liftProject()),
                        ProgramJobFileSettings());
    EXPECT_FALSE(env.dialogs().shown.empty());
    for (LiftProject* p : {&second, &liftProject()}) {
        SCOPED_TRACE(p == &second ? "second project" : "open project");
        const Crane& crane = *p->CraneAt(1);
        EXPECT_FALSE(crane.Data.CraneFileFound);
        EXPECT_EQ(crane.CraneTypeCode, 0);
        EXPECT_EQ(crane.CurrentCraneFile, made.CurrentCraneFile);
        EXPECT_EQ(crane.BoomLength, made.BoomLength);
        EXPECT_EQ(crane.CurrentChartFile, doc.ChartFile);
    }
}

// Crane 2's chart stands on a pedestal (base kind 1).
class PedestalProjectLoad : public ProjectLoad {
protected:
    void PrepareSite() override {
        ProjectLoad::PrepareSite();
        ChartFile chart = cranes[1].Charts.front().Chart;
        chart.ConfigCode = "S=1";
        std::ofstream(env.root() / "cranedata" / cranes[1].Charts.front().FileName,
                      std::ios::binary)
            << WriteChart(chart);
    }
};

// A crane on a pedestal keeps its height through a save and a load, into a
// second project and into the open one, and nobody is asked for it again.
TEST_F(PedestalProjectLoad, APedestalHeightComesBackAsSavedWithoutAsking) {
    jobSpec().PedestalHeight = 12;
    LoadChartFile(craneChoice().CurrentChartFile, ChartOrientation::ToWorkingArea);
    ASSERT_EQ(selectedCraneData().ConfigurationParameters.S, 1);
    StoreCraneState(2);
    std::string bytes = Saved();
    for (int round : {1, 2}) {
        SCOPED_TRACE(round);
        env.dialogs().shown.clear();
        LiftProject second;
        CommitJobDocument(Parsed(bytes, second.Rigging), second, craneData());
        const fs::path path = env.writeUserFile("pedestal.prj", bytes);
        jobFiles().JobFileKind = kProjectFile;
        std::string name = path.string();
        ASSERT_TRUE(DoLoad(name, JobPartsOf(liftProject()), ProgramJobFileSettings()));
        for (LiftProject* p : {&second, &liftProject()}) {
            SCOPED_TRACE(p == &second ? "second project" : "open project");
            EXPECT_EQ(p->Job.PedestalHeight, 12);
            EXPECT_EQ(p->CraneAt(2)->PedestalHeight, 12);
        }
        EXPECT_TRUE(env.dialogs().shown.empty());
        bytes = Saved();
    }
}

} // namespace
} // namespace veltrano
