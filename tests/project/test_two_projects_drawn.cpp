// Two projects drawn and rated side by side, each crane from its own lift
// context: each drawing is what that project gives alone, in its own cranes'
// colours, and neither project nor anything of the program's (the open
// project and its selection, the data folder's values, the preferences, the
// depth order) is changed by the other's drawing or rating.
#include "cranedata/crane_data_state.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "print/page_layout.h"
#include "print/print_setup.h"
#include "project/lift_capacity.h"
#include "project/lift_context.h"
#include "project/project_page.h"
#include "project/project_scene.h"
#include "project/recorded_drawing.h"
#include "project/two_sample_cranes.h"
#include "scene/lift_scene.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "settings/preferences_state.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

#include "collision/collision_fixtures.h"
#include "project/lift_project.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace veltrano {
namespace {

constexpr Rgb kOwnLattice = RgbColor(10, 20, 30);
constexpr Rgb kOwnTelescopic = RgbColor(40, 50, 60);

using test::Drawn;
using test::DrawnIn3D;

std::set<Rgb> ColoursOf(const RecordingTarget& t) {
    std::set<Rgb> out;
    for (const RecordedPrimitive& p : t.primitives)
        out.insert(p.colour);
    return out;
}

// A landscape letter sheet at 600 dots an inch.
PrinterPage LandscapeLetter() {
    PrinterPage paper;
    paper.pixelWidth = 6300;
    paper.pixelHeight = 4800;
    paper.orientation = 2;
    paper.widthTwips = 10.5 * 1440;
    paper.heightTwips = 8 * 1440;
    return paper;
}

struct Result {
    std::string drawn;
    std::set<Rgb> colours;
    CapacityStripView rated[3];
};

class TwoProjectsDrawn : public test::TwoSampleCranes {
protected:
    // The program's project as the cranes were put on the site, drawn once.
    LiftProject First() {
        RecordingTarget settle;
        DrawLiftScene(liftProject(), &settle);
        return liftProject();
    }
    // A second one with a wall east of crane 2, its cranes posed otherwise
    // and in colours of their own.
    LiftProject Second() {
        LiftProject p = First();
        AddSiteObject(p.Site, test::BoxObject(150, 0, -40, 170, 50, 40));
        p.CraneAt(1)->BoomAngle = 45;
        p.CraneAt(2)->CranePositionX = 90;
        p.CraneAt(1)->LatticeCraneColor = kOwnLattice;
        p.CraneAt(2)->TelescopicCraneColor = kOwnTelescopic;
        return p;
    }
    static void Draw(LiftProject& p, Result& r) {
        RecordingTarget t;
        DrawLiftScene(p, &t);
        r.drawn = Drawn(t);
        r.colours = ColoursOf(t);
    }
    static void Rate(LiftProject& p, CraneDataState& folder, int i, Result& r) {
        LiftSettings s = ProgramLiftSettings();
        s.Folder = &folder;
        r.rated[i] = CheckCapacity(ContextOf(p, CraneIndex{i}, s));
    }
    Result Alone(LiftProject p) {
        CraneDataState folder = craneData();
        Result r;
        Draw(p, r);
        Rate(p, folder, 1, r);
        Rate(p, folder, 2, r);
        return r;
    }
};

TEST_F(TwoProjectsDrawn, EachFromItsContextNeitherChangesTheOtherNorTheProgram) {
    const Result firstAlone = Alone(First());
    const Result secondAlone = Alone(Second());
    ASSERT_FALSE(firstAlone.drawn.empty());
    EXPECT_NE(firstAlone.drawn, secondAlone.drawn);
    // The second project's cranes are drawn in their own colours, the
    // first's in none of them.
    EXPECT_TRUE(secondAlone.colours.count(kOwnLattice));
    EXPECT_TRUE(secondAlone.colours.count(kOwnTelescopic));
    EXPECT_FALSE(firstAlone.colours.count(kOwnLattice));
    EXPECT_FALSE(firstAlone.colours.count(kOwnTelescopic));

    LiftProject first = First(), second = Second();
    CraneDataState firstFolder = craneData(), secondFolder = craneData();
    const LiftProject programBefore = liftProject();
    const CraneDataState folderBefore = craneData();
    const PreferencesState prefsBefore = prefs();
    const SceneOrder orderBefore = sceneOrder();

    // Both at once, interleaved: drawn, rated, drawn again.
    Result x, y;
    Draw(second, y);
    Rate(first, firstFolder, 1, x);
    const CraneRecords firstCranes = first.Cranes.CranesOnSite;
    Draw(second, y);
    EXPECT_TRUE(first.Cranes.CranesOnSite == firstCranes);
    Draw(first, x);
    Rate(second, secondFolder, 2, y);
    const CraneRecords secondCranes = second.Cranes.CranesOnSite;
    Rate(first, firstFolder, 2, x);
    Draw(first, x);
    EXPECT_TRUE(second.Cranes.CranesOnSite == secondCranes);
    Rate(second, secondFolder, 1, y);

    EXPECT_EQ(x.drawn, firstAlone.drawn);
    EXPECT_EQ(y.drawn, secondAlone.drawn);
    for (const int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(x.rated[i] == firstAlone.rated[i]);
        EXPECT_TRUE(y.rated[i] == secondAlone.rated[i]);
    }
    // Each ends on its own current crane.
    EXPECT_EQ(second.Cranes.SelectedCrane, second.Cranes.CurrentCrane);

    // Nothing of the program's was selected, read into or changed.
    EXPECT_EQ(scene().SelectedCrane, programBefore.Cranes.SelectedCrane);
    EXPECT_EQ(scene().CurrentCrane, programBefore.Cranes.CurrentCrane);
    EXPECT_EQ(&SelectedCraneRecord(), liftProject().CraneAt(programBefore.Cranes.SelectedCrane));
    for (const int i : {1, 2})
        EXPECT_TRUE(*liftProject().CraneAt(i) == *programBefore.CraneAt(i)) << i;
    EXPECT_EQ(liftProject().Site.ObjectCount(), 0);
    EXPECT_TRUE(jobSpec() == programBefore.Job);
    EXPECT_EQ(craneData().ChartParameters, folderBefore.ChartParameters);
    EXPECT_EQ(craneData().CurrentCraneListIndex, folderBefore.CurrentCraneListIndex);
    EXPECT_EQ(craneData().ChartFileList, folderBefore.ChartFileList);
    EXPECT_EQ(prefs().LatticeCraneColor, prefsBefore.LatticeCraneColor);
    EXPECT_EQ(prefs().TelescopicCraneColor, prefsBefore.TelescopicCraneColor);
    EXPECT_EQ(prefs().HideLatticeLines, prefsBefore.HideLatticeLines);
    EXPECT_EQ(sceneOrder().SceneDrawOrder, orderBefore.SceneDrawOrder);
    EXPECT_EQ(sceneOrder().PlanObjectOrder, orderBefore.PlanObjectOrder);
}

// A copy of the open project drawn from its contexts draws what the open
// project draws, in plan and in elevation, with one crane (whose hook and
// load the site drawer puts among the objects) and with two.
TEST_F(TwoProjectsDrawn, ACopyDrawsWhatTheOpenProjectDraws) {
    AddSiteObject(liftProject().Site, test::BoxObject(-20, 0, -40, 0, 30, 40));
    struct Case {
        const char* name;
        std::int16_t view;
        int cranes;
        TargetKind target;
    };
    for (const Case c : {Case{"elevation, two cranes", kElevationView, 2, TargetKind::Canvas},
                         Case{"plan, two cranes", kPlanView, 2, TargetKind::Canvas},
                         Case{"3-D, two cranes", kElevationView, 2, TargetKind::Cad},
                         Case{"elevation, one crane", kElevationView, 1, TargetKind::Canvas},
                         Case{"plan, one crane", kPlanView, 1, TargetKind::Canvas},
                         Case{"3-D, one crane", kElevationView, 1, TargetKind::Cad}}) {
        SCOPED_TRACE(c.name);
        view().ViewMode = c.view;
        if (c.cranes == 1 && liftProject().Cranes.CraneCount > 1) {
            Select(1);
            ASSERT_TRUE(SetCraneCount(1).ok());
        }
        const auto drawn = [&c](LiftProject& p) {
            RecordingTarget t(c.target, CanvasOwner::Other);
            DrawLiftScene(p, &t);
            return c.target == TargetKind::Cad ? DrawnIn3D(t) : Drawn(t);
        };
        const std::string open = drawn(liftProject());
        ASSERT_FALSE(open.empty());
        LiftProject copy = liftProject();
        EXPECT_EQ(drawn(copy), open);
    }
}

// The pad loads printed over a page in plan are those of the drawn
// project's own selected crane, not the open project's.
TEST_F(TwoProjectsDrawn, APagesPadLoadsAreItsOwnProjects) {
    const PrinterPage paper = LandscapeLetter();
    const auto texts = [&paper](LiftProject& p) {
        RecordingTarget t(TargetKind::Printer, CanvasOwner::Other, 1050, 800);
        PageDrawing d;
        d.Setup = ComputePageSetup(paper, 30);
        DrawProjectPage(p, t, d);
        std::string out;
        for (const RecordedPrimitive& text : t.Only(PrimitiveKind::Text))
            out += text.text + '\n';
        return out;
    };
    Select(2); // the carrier, on outriggers
    view().ViewMode = kPlanView;
    sceneWindowFlags().OutriggerLoadsInPlan = true;
    LiftProject other = First();
    liftProject().CraneAt(2)->PadLoads.Texts = {"11.1 k", "22.2 k", "33.3 k", "44.4 k"};
    other.CraneAt(2)->PadLoads.Texts = {"55.5 k", "66.6 k", "77.7 k", "88.8 k"};

    const std::string own = texts(other);
    EXPECT_NE(own.find("55.5 k"), std::string::npos) << own;
    EXPECT_NE(own.find("88.8 k"), std::string::npos) << own;
    EXPECT_EQ(own.find("11.1 k"), std::string::npos) << own;
    const std::string open = texts(liftProject());
    EXPECT_NE(open.find("11.1 k"), std::string::npos) << open;
    EXPECT_EQ(open.find("55.5 k"), std::string::npos) << open;
    // In elevation, none.
    view().ViewMode = kElevationView;
    EXPECT_EQ(texts(other).find("55.5 k"), std::string::npos);
    sceneWindowFlags().OutriggerLoadsInPlan = false;
}

// The printed page of a copy of the open project, drawn from its own
// contexts with its cranes' title blocks rated from them, is the open
// project's page; the program's data folder, selection and cranes are left
// as they were.
TEST_F(TwoProjectsDrawn, APrintedPageOfACopyIsTheOpenProjectsPage) {
    const PrinterPage paper = LandscapeLetter();
    struct Page {
        std::string drawn;
        std::string texts;
    };
    const auto page = [&paper](LiftProject& p) {
        RecordingTarget t(TargetKind::Printer, CanvasOwner::Other, 1050, 800);
        PageDrawing d;
        d.Setup = ComputePageSetup(paper, 30);
        d.Rigging = &p.Rigging;
        DrawProjectPage(p, t, d);
        Page out{Drawn(t), {}};
        for (const RecordedPrimitive& text : t.Only(PrimitiveKind::Text))
            out.texts += text.text + '\n';
        return out;
    };
    LiftProject copy = First();
    const Page open = page(liftProject());
    const LiftProject programBefore = liftProject();
    const CraneDataState folderBefore = craneData();
    const Page copied = page(copy);

    EXPECT_EQ(copied.drawn, open.drawn);
    // The title blocks are there, one for each crane, naming its chart.
    EXPECT_NE(copied.texts.find("LC150 Main Boom"), std::string::npos) << copied.texts;
    EXPECT_NE(copied.texts.find("TC90 Main Boom"), std::string::npos) << copied.texts;
    // Its crane moved, the copy's page shows it there; the open project's
    // page is as it was.
    copy.CraneAt(2)->CranePositionX += 30;
    EXPECT_NE(page(copy).drawn, open.drawn);
    EXPECT_EQ(scene().SelectedCrane, programBefore.Cranes.SelectedCrane);
    for (const int i : {1, 2})
        EXPECT_TRUE(*liftProject().CraneAt(i) == *programBefore.CraneAt(i)) << i;
    EXPECT_EQ(craneData().ChartParameters, folderBefore.ChartParameters);
    EXPECT_EQ(craneData().CurrentCraneListIndex, folderBefore.CurrentCraneListIndex);
    EXPECT_EQ(page(liftProject()).drawn, open.drawn);
}

// The open project as the lift view draws it (its own redraw and the print
// preview's page) and a copy of it drawn from its cranes' contexts give
// the same drawing in every view, the same rating of each crane and the same
// printed page, with two cranes and with three.
TEST_F(TwoProjectsDrawn, TheOpenProjectAndACopyDrawRateAndPrintTheSame) {
    AddSiteObject(liftProject().Site, test::BoxObject(-20, 0, -40, 0, 30, 40));
    const PrinterPage paper = LandscapeLetter();
    const auto printed = [&paper](LiftProject* p) {
        RecordingTarget t(TargetKind::Printer, CanvasOwner::Other, 1050, 800);
        PageDrawing d;
        d.Setup = ComputePageSetup(paper, 30);
        d.Rigging = p ? &p->Rigging : &liftProject().Rigging;
        if (p)
            DrawProjectPage(*p, t, d);
        else
            DrawPrintedPage(t, d);
        std::string texts;
        for (const RecordedPrimitive& text : t.Only(PrimitiveKind::Text))
            texts += text.text + '\n';
        return Drawn(t) + texts;
    };
    struct View {
        const char* name;
        std::int16_t mode;
        TargetKind target;
    };
    const View views[] = {{"elevation", kElevationView, TargetKind::Canvas},
                          {"plan", kPlanView, TargetKind::Canvas},
                          {"3-D", kElevationView, TargetKind::Cad}};
    for (const int count : {2, 3}) {
        SCOPED_TRACE(count);
        if (count == 3) {
            ASSERT_TRUE(SetCraneCount(3).ok());
            Put(3, cranes[0], 0);
            Select(2);
        }
        for (const View& v : views) {
            SCOPED_TRACE(v.name);
            view().ViewMode = v.mode;
            RecordingTarget open(v.target, CanvasOwner::Other);
            DrawProjectScene(liftProject(), &open);
            const std::string drawnOpen =
                v.target == TargetKind::Cad ? DrawnIn3D(open) : Drawn(open);
            ASSERT_FALSE(drawnOpen.empty());
            LiftProject copy = liftProject();
            RecordingTarget copied(v.target, CanvasOwner::Other);
            DrawLiftScene(copy, &copied);
            EXPECT_EQ(v.target == TargetKind::Cad ? DrawnIn3D(copied) : Drawn(copied), drawnOpen);
        }
        view().ViewMode = kElevationView;
        LiftProject copy = liftProject();
        const auto rated = [](LiftProject& p, int i) {
            CraneDataState folder = craneData();
            LiftSettings s = ProgramLiftSettings();
            s.Folder = &folder;
            return CheckCapacity(ContextOf(p, CraneIndex{i}, s));
        };
        for (int i = 1; i <= count; ++i) {
            SCOPED_TRACE(i);
            const CapacityStripView open = rated(liftProject(), i);
            ASSERT_FALSE(open.Title.empty());
            EXPECT_TRUE(rated(copy, i) == open);
        }
        const std::string page = printed(nullptr);
        EXPECT_EQ(printed(&copy), page);
        EXPECT_NE(page.find("LC150 Main Boom"), std::string::npos);
    }
}

// A page's ground line is the lift view's while the site printed has no
// ground object of its own: a project whose site has one prints none, even
// while the open project's site has none, and the other way round.
TEST_F(TwoProjectsDrawn, APageDrawsTheGroundLineByTheSitePrinted) {
    view().ViewMode = kElevationView;
    constexpr Rgb kPageGround = RgbColor(115, 100, 76);
    const auto groundLines = [](LiftProject& p) {
        RecordingTarget t(TargetKind::Printer, CanvasOwner::Other, 1050, 800);
        t.printedPage.PrintWindowActive = 1;
        t.printedPage.PrintWindowX1 = -400;
        t.printedPage.PrintWindowX2 = 400;
        t.printedPage.PrintWindowY1 = -100;
        t.printedPage.PrintWindowY2 = 500;
        PageDrawing d;
        d.Setup.PageWidthUnits = 8640;
        DrawProjectPage(p, t, d);
        int n = 0;
        for (const RecordedPrimitive& line : t.Only(PrimitiveKind::Line))
            n += line.colour == kPageGround;
        return n;
    };
    LiftProject grounded = liftProject();
    SiteObject ground = test::BoxObject(-300, -10, -300, 300, 0, 300);
    ground.Role = kGroundObject;
    AddSiteObject(grounded.Site, ground);
    struct Case {
        const char* name;
        LiftProject* project;
        int lines;
    };
    for (const Case& c : {Case{"a site without a ground object", &liftProject(), 1},
                          Case{"a site with one", &grounded, 0}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(groundLines(*c.project), c.lines);
    }
    // The open project's site with a ground object, the copy's without one.
    LiftProject bare = liftProject();
    AddSiteObject(liftProject().Site, ground);
    EXPECT_EQ(groundLines(bare), 1);
    EXPECT_EQ(groundLines(liftProject()), 0);
}

// The colours a crane is drawn in are resolved once: the preferences hold
// those of the open project's selected crane, whose record may not have
// been given them yet; every other record holds its own.
TEST_F(TwoProjectsDrawn, ColoursAreTheRecordsUnlessThePreferencesHoldThem) {
    prefs().LatticeCraneColor = RgbColor(255, 0, 0);
    prefs().TelescopicCraneColor = RgbColor(255, 255, 0);
    const CraneColours user{prefs().LatticeCraneColor, prefs().TelescopicCraneColor};
    LiftProject other = liftProject();
    const int selected = liftProject().Cranes.SelectedCrane;
    const int unselected = selected == 1 ? 2 : 1;
    // Not stored yet: black, where the preferences hold the user's colours.
    liftProject().CraneAt(selected)->LatticeCraneColor = 0;
    liftProject().CraneAt(selected)->TelescopicCraneColor = 0;
    liftProject().CraneAt(unselected)->LatticeCraneColor = kOwnLattice;
    liftProject().CraneAt(unselected)->TelescopicCraneColor = kOwnTelescopic;
    other.CraneAt(selected)->LatticeCraneColor = kOwnTelescopic;
    other.CraneAt(selected)->TelescopicCraneColor = kOwnLattice;

    const LiftSettings program = ProgramLiftSettings();
    LiftSettings none = program;
    none.ColoursHeldFor = nullptr;
    struct Case {
        const char* name;
        LiftProject* project;
        int crane;
        const LiftSettings* settings;
        CraneColours expected;
    };
    const Case cases[] = {
        {"the open project's selected crane", &liftProject(), selected, &program, user},
        {"another crane of the open project",
         &liftProject(),
         unselected,
         &program,
         {kOwnLattice, kOwnTelescopic}},
        {"the same crane of another project",
         &other,
         selected,
         &program,
         {kOwnTelescopic, kOwnLattice}},
        {"no crane named as holding them", &other, selected, &none, user},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LiftContext context = ContextOf(*c.project, CraneIndex{c.crane}, *c.settings);
        EXPECT_EQ(context.Colours.Lattice, c.expected.Lattice);
        EXPECT_EQ(context.Colours.Telescopic, c.expected.Telescopic);
        CraneLiftValues lift;
        const CraneTypeContext t = CraneTypeContextOf(context, lift);
        EXPECT_EQ(t.LatticeCraneColor, c.expected.Lattice);
        EXPECT_EQ(t.TelescopicCraneColor, c.expected.Telescopic);
    }
    EXPECT_EQ(prefs().LatticeCraneColor, user.Lattice);
    EXPECT_EQ(prefs().TelescopicCraneColor, user.Telescopic);
}

} // namespace
} // namespace veltrano
