// The job-site editor's model: hit test, snapping, extents, selection, turns,
// zoom, the ceiling in plan, drawing and moving with undo.
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/editor_model.h"
#include "site/job_files_state.h"
#include "site/scene_order.h"
#include "support/open_site_drawing.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

SiteObject Box(float x1, float y1, float z1, float x2, float y2, float z2,
               std::int16_t type = sitetype::Box) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    return o;
}

// A unit view: one foot per drawing unit, origin at 0.
ViewState UnitView(std::int16_t mode) {
    ViewState v;
    v.DrawingScale = 1;
    v.ViewOriginX = v.ViewOriginY = v.ViewOriginZ = 0;
    v.ViewMode = mode;
    return v;
}

// Orders that paint (and so pick) later objects over earlier ones.
SceneOrder IdentityOrder(const SiteObjectsState& site) {
    SceneOrder o;
    o.SceneDrawOrder.assign(1, 0);
    o.PlanObjectOrder.assign(1, 0);
    for (std::int32_t i = 1; i < site.NextSiteObject; ++i) {
        o.SceneDrawOrder.push_back(i);
        o.PlanObjectOrder.push_back(i);
    }
    return o;
}

SiteObjectsState SiteOf(std::initializer_list<SiteObject> objects) {
    SiteObjectsState s;
    for (const SiteObject& o : objects)
        AddSiteObject(s, o);
    return s;
}

TEST(EditorSnap, Increments) {
    EXPECT_DOUBLE_EQ(SnapToDrawIncrement(1.25, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(SnapToDrawIncrement(1.75, 0.5), 2.0);
    EXPECT_DOUBLE_EQ(SnapToDrawIncrement(12.4, 1), 12.0);
    EXPECT_DOUBLE_EQ(SnapToDrawIncrement(3.3, 0), 3.3);
    EXPECT_DOUBLE_EQ(SnapToDrawIncrement(3.3, -1), 3.3);
    // Far beyond a 16-bit count of steps, still exact in double.
    EXPECT_DOUBLE_EQ(SnapToDrawIncrement(40000.4, 1), 40000.0);
    EXPECT_TRUE(std::isnan(SnapToDrawIncrement(std::nan(""), 1)));
}

TEST(EditorSnap, ViewCoordinateFeetAndMetres) {
    ViewState v = UnitView(kElevationView);
    v.DrawingScale = 0.1; // 10 units a foot
    v.ViewOriginX = 100;
    EditorGeometryOptions feet;
    // 12.4 ft right of the origin snaps to 12 ft.
    EXPECT_NEAR(SnapViewCoordinate(100 + 124, 100, v, feet), 100 + 120, 1e-9);
    EditorGeometryOptions metric;
    metric.Metric = true;
    // 1.2 m = 3.937 ft snaps to 1 m = 3.2808 ft.
    const double c = 100 + (1.2 / 0.3048) / 0.1;
    EXPECT_NEAR((SnapViewCoordinate(c, 100, v, metric) - 100) * 0.1 * 0.3048, 1.0, 1e-9);
    EditorGeometryOptions none;
    none.DrawIncrement = 0;
    EXPECT_EQ(SnapViewCoordinate(123.4, 100, v, none), 123.4);
}

TEST(EditorGeometry, LineShapes) {
    struct Case {
        std::int16_t mode, old;
        bool slope;
        std::int16_t want;
    } cases[] = {
        {kElevationView, 6, false, 8},  {kElevationView, 8, true, 6}, {kElevationView, 7, true, 7},
        {kPlanView, 6, false, 7},       {kPlanView, 9, true, 8},      {kPlanView, 27, false, 27},
        {kElevationView, 27, true, 27}, {kPlanView, 5, true, 0},      {kElevationView, 5, false, 0},
        {kElevationView, 3, false, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mtGetLineShape(c.old, c.slope, c.mode), c.want) << c.old << " " << c.slope;
}

TEST(EditorGeometry, PointToLine) {
    EXPECT_NEAR(mtPointToLineDistSqrd(0, 0, 10, 10, 0, 10), 50.0, 0.01);
    // A vertical segment: past its end the distance is 0, beside it the square.
    EXPECT_EQ(mtPointToLineDistSqrd(5, 0, 5, 10, 7, 20), 0.0);
    EXPECT_EQ(mtPointToLineDistSqrd(5, 0, 5, 10, 7, 5), 4.0);
}

TEST(EditorGeometry, ExtentsOfTiltedLabelAndTurnedBox) {
    ViewState v = UnitView(kElevationView);
    SiteObject label = Box(0, 0, 250, 10, 2, 250, sitetype::TextLabel);
    label.Tilt = 90;
    // Turned about its first corner (0, 2): the rectangle now stands upright.
    EXPECT_NEAR(GetViewExtent(label, 1, false, v), -0.0, 1e-4);
    EXPECT_NEAR(GetViewExtent(label, 2, false, v), 2.0, 1e-4);
    EXPECT_NEAR(GetViewExtent(label, 5, false, v), 12.0, 1e-4);
    EXPECT_NEAR(GetViewExtent(label, 6, false, v), 2.0, 1e-4);

    ViewState plan = UnitView(kPlanView);
    plan.JobsiteRotation = 90;
    const SiteObject box = Box(0, 0, 0, 10, 5, 20);
    // Turned with the site, the extents are the corners P1, P2, P3.
    const auto p = ViewCorners(box, plan, false, false);
    EXPECT_NEAR(GetViewExtent(box, 1, false, plan), p[0].x, 1e-5);
    EXPECT_NEAR(GetViewExtent(box, 2, false, plan), p[1].x, 1e-5);
    EXPECT_NEAR(GetViewExtent(box, 4, false, plan), p[2].z, 1e-5);
    EXPECT_NEAR(p[1].z, 10, 1e-4); // (10, 0) turned by 90 lies up the screen
}

TEST(EditorHitTest, Table) {
    const SiteObjectsState two = SiteOf({Box(0, 0, 0, 10, 10, 10), Box(5, 0, 0, 15, 20, 10)});
    const SceneOrder order2 = IdentityOrder(two);
    EditorGeometryOptions opt;
    ViewState elev = UnitView(kElevationView), plan = UnitView(kPlanView);
    // Overlapping boxes: the later one (painted in front / higher) wins.
    EXPECT_EQ(FindObjectAt(7, 5, two, elev, order2, opt), 2);
    EXPECT_EQ(FindObjectAt(2, 5, two, elev, order2, opt), 1);
    EXPECT_EQ(FindObjectAt(7, -5, two, plan, order2, opt), 2);
    EXPECT_EQ(FindObjectAt(30, 30, two, elev, order2, opt), 0);
    // The margin: max(increment, 1) / scale.
    opt.DrawIncrement = 0.5;
    EXPECT_EQ(FindObjectAt(15.9, 5, two, elev, order2, opt), 2);
    EXPECT_EQ(FindObjectAt(16.1, 5, two, elev, order2, opt), 0);
    opt.DrawIncrement = 2;
    EXPECT_EQ(FindObjectAt(16.9, 5, two, elev, order2, opt), 2);
    opt.DrawIncrement = 1;

    // A rising line in elevation: near its diagonal it counts, in the far
    // corner of its box it does not.
    ViewState fine = UnitView(kElevationView);
    fine.DrawingScale = 0.1;
    const SiteObjectsState line = SiteOf({Box(0, 0, 0, 10, 10, 0, 6)});
    const SceneOrder lo = IdentityOrder(line);
    EXPECT_EQ(FindObjectAt(50, 51, line, fine, lo, opt), 1);
    EXPECT_EQ(FindObjectAt(5, 95, line, fine, lo, opt), 0);
    // A vertical line, past its end but within its tolerance: a hit.
    const SiteObjectsState pole = SiteOf({Box(5, 0, 0, 5, 10, 0, 6)});
    EXPECT_EQ(FindObjectAt(50, 105, pole, fine, IdentityOrder(pole), opt), 1);

    // A label made at rotation 0 is hidden at 30 and with labels off.
    const SiteObjectsState lab = SiteOf({Box(0, 0, 250, 10, 2, 250, sitetype::TextLabel)});
    const SceneOrder lab_o = IdentityOrder(lab);
    EXPECT_EQ(FindObjectAt(5, 1, lab, elev, lab_o, opt), 1);
    ViewState turned = elev;
    turned.JobsiteRotation = 30;
    EXPECT_EQ(FindObjectAt(5, 1, lab, turned, lab_o, opt), 0);
    EditorGeometryOptions off = opt;
    off.ShowTextLabels = false;
    EXPECT_EQ(FindObjectAt(5, 1, lab, elev, lab_o, off), 0);

    // Plan ground and rigged-load parts are never picked.
    SiteObject ground = Box(-100, -1, -100, 100, 0, 100);
    ground.Role = kGroundObject;
    SiteObject part = Box(0, 0, 0, 10, 10, 10);
    part.Role = kRiggedLoadPart;
    const SiteObjectsState gp = SiteOf({ground, part});
    const SceneOrder gpo = IdentityOrder(gp);
    EXPECT_EQ(FindObjectAt(5, -5, gp, plan, gpo, opt), 0);
    EXPECT_EQ(FindObjectAt(50, -0.5, gp, elev, gpo, opt), 1);
}

class EditorModelTest : public ::testing::Test {
protected:
    test::TestEnv env;
    EditorModel model{siteObjects(), {view(), prefs(), printFonts(), jobFiles(), sceneOrder()}};
    void SetUp() override {
        view() = UnitView(kElevationView);
        prefs().DrawIncrement = 1;
    }
    void Order() { sceneOrder() = IdentityOrder(siteObjects()); }
    void ClickAt(double x, double y, bool shift = false) {
        EditorInput in;
        in.shift = shift;
        // Shift held or let go.
        if (shift)
            model.KeyDown(16, in);
        else
            model.KeyUp(16, in);
        model.MouseMove(in, x, y);
        model.MouseDown(in, x, y);
        model.MouseUp(in, x, y);
        model.Click();
    }
};

TEST_F(EditorModelTest, ClickShiftAndGroup) {
    AddSiteObject(Box(0, 0, 0, 10, 10, 10));
    AddSiteObject(Box(20, 0, 0, 30, 10, 10));
    SiteObject g1 = Box(40, 0, 0, 50, 10, 10), g2 = Box(60, 0, 0, 70, 10, 10);
    g1.GroupNumber = g2.GroupNumber = 3;
    AddSiteObject(g1);
    AddSiteObject(g2);
    Order();
    ClickAt(5, 5);
    EXPECT_EQ(editor().SelectedObject, 1);
    EXPECT_EQ(editor().DrawTool, drawtool::Selected);
    EXPECT_EQ(siteObjects().SelectedCount, 1);
    ClickAt(25, 5, true);
    EXPECT_EQ(siteObjects().SelectedCount, 2);
    ClickAt(5, 5, true); // Shift-click on a selected one takes it out
    EXPECT_FALSE(siteObjects().at(1).Selected);
    EXPECT_TRUE(siteObjects().at(2).Selected);
    ClickAt(45, 5);
    EXPECT_EQ(siteObjects().SelectedCount, 2);
    EXPECT_TRUE(siteObjects().at(4).Selected);
    EXPECT_EQ(editor().SelectedObject, 3);
    ClickAt(100, 100);
    EXPECT_EQ(siteObjects().SelectedCount, 0);
    EXPECT_EQ(editor().DrawTool, drawtool::Pointer);
}

// Where a press started, the readouts and a measurement's start are each
// editor's own: a second editor on another site neither sees nor changes
// them.
TEST_F(EditorModelTest, EachEditorKeepsItsOwnPressAndReadouts) {
    SiteObjectsState other;
    EditorModel second{other, {view(), prefs(), printFonts(), jobFiles(), sceneOrder()}};
    EditorInput ctrl;
    ctrl.ctrl = true;
    model.MouseMove({}, 3, 4);
    EXPECT_EQ(model.ReadoutXText(), "3.00");
    EXPECT_EQ(model.ReadoutYText(), "4.00");
    EXPECT_EQ(second.ReadoutXText(), "0.00");
    EXPECT_EQ(second.ReadoutYText(), "0.00");
    // A measurement in the first measures from its own start, whatever
    // the second was pressed at meanwhile.
    model.MouseDown(ctrl, 0, 0);
    second.MouseDown(ctrl, 3, 4);
    model.MouseMove(ctrl, 6, 8);
    env.dialogs().answerButton(mb::OK);
    model.MouseUp(ctrl, 6, 8);
    ASSERT_FALSE(env.dialogs().shown.empty());
    const std::string told = env.dialogs().shown.back().prompt;
    EXPECT_NE(told.find(": 10.00"), std::string::npos) << told; // not 5.00 from the second
    EXPECT_EQ(second.ReadoutXText(), "3.00");
}

TEST_F(EditorModelTest, RectangleBothWaysAndGrazing) {
    AddSiteObject(Box(0, 0, 0, 10, 10, 10));
    AddSiteObject(Box(20, 0, 0, 30, 10, 10));
    SiteObject part = Box(2, 2, 0, 4, 4, 1);
    part.Role = kRiggedLoadPart;
    AddSiteObject(part);
    Order();
    for (bool reversed : {false, true}) {
        model.ClearSelection();
        // Edit > Select Objects: a click at each corner.
        EditorState& e = editor();
        e.SelectRectStep = 1;
        e.CursorX = reversed ? 10 : -5, e.CursorY = reversed ? 20 : -5;
        model.Click();
        e.CursorX = reversed ? -5 : 10, e.CursorY = reversed ? -5 : 20;
        model.Click();
        EXPECT_EQ(e.SelectRectStep, 0);
        EXPECT_TRUE(siteObjects().at(1).Selected); // grazes its right edge
        EXPECT_FALSE(siteObjects().at(2).Selected);
        EXPECT_FALSE(siteObjects().at(3).Selected);
        EXPECT_EQ(siteObjects().SelectedCount, 1);
    }
}

TEST_F(EditorModelTest, DeleteThreeUndoHoldsHighest) {
    for (int i = 0; i < 4; ++i)
        AddSiteObject(Box(i * 20.f, 0, 0, i * 20.f + 10, 10, 10));
    siteObjects().at(4).Red = 99;
    for (int i : {2, 3, 4})
        model.ToggleSelection(i, false);
    editor().SelectedObject = 2;
    jobFiles().JobSiteModified = false;
    EXPECT_TRUE(model.mtDeleteObject());
    EXPECT_EQ(siteObjects().ObjectCount(), 1);
    EXPECT_EQ(editor().UndoSiteObject.Red, 99);
    EXPECT_EQ(siteObjects().SelectedCount, 0);
}

TEST_F(EditorModelTest, DeleteKeysMarkModifiedOnlyWhenDeleting) {
    AddSiteObject(Box(0, 0, 0, 10, 10, 10));
    jobFiles().JobSiteModified = false;
    model.KeyDown(46, {});
    EXPECT_FALSE(jobFiles().JobSiteModified); // nothing selected
    editor().SelectedObject = 1;
    EditorInput ctrl;
    ctrl.ctrl = true;
    model.KeyDown(88, ctrl);
    EXPECT_TRUE(jobFiles().JobSiteModified);
    EXPECT_EQ(siteObjects().ObjectCount(), 0);
}

TEST(EditorTurn, ShortWayAndWrapped) {
    // 350 to an object at -20 (target 20) through 0.
    const auto a = TurnSteps(350, -20);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.front(), 355);
    EXPECT_EQ(a[1], 0);
    EXPECT_EQ(a.back(), 20);
    for (auto r : a)
        EXPECT_TRUE(r >= 0 && r < 360);
    // A box turned 30 on an unturned site: down to 330, never negative.
    const auto b = TurnSteps(0, 30);
    EXPECT_EQ(b.front(), 355);
    EXPECT_EQ(b.back(), 330);
    EXPECT_EQ(b.size(), 6u);
}

TEST_F(EditorModelTest, PickingTurnedBoxTurnsSite) {
    SiteObject b = Box(0, 0, 0, 10, 10, 10);
    b.Angle = 30;
    AddSiteObject(b);
    Order();
    std::vector<std::int16_t> shown;
    model.showTurn = [&](const std::vector<std::int16_t>& s) { shown = s; };
    ClickAt(1, 5);
    EXPECT_EQ(view().JobsiteRotation, 330);
    EXPECT_EQ(shown.back(), 330);
}

TEST_F(EditorModelTest, ZoomBoundsAndCentre) {
    view().DrawingScale = 0.004;
    EXPECT_FALSE(model.Zoom(true));
    EXPECT_EQ(view().DrawingScale, 0.004);
    view().DrawingScale = 0.19;
    EXPECT_FALSE(model.Zoom(false));
    prefs().MetricUnits = 1;
    view().DrawingScale = 0.175;
    EXPECT_FALSE(model.Zoom(false));
    prefs().MetricUnits = 0;
    // The world point at the centre stays there.
    view().DrawingScale = 0.05;
    view().ViewOriginX = 1000, view().ViewOriginY = 500;
    const double cx = (4000 - 1000) * 0.05, cy = (3270 - 500) * 0.05;
    EXPECT_TRUE(model.Zoom(true));
    EXPECT_NEAR((4000 - view().ViewOriginX) * view().DrawingScale, cx, 1e-3);
    EXPECT_NEAR((3270 - view().ViewOriginY) * view().DrawingScale, cy, 1e-3);
}

TEST(EditorScale, Presets) {
    EXPECT_EQ(MatchingScalePreset(5 * 0.003846154, false), 0);
    EXPECT_EQ(MatchingScalePreset(20 * 0.003846154, false), 3);
    EXPECT_EQ(MatchingScalePreset(0.05, false), -1);
    EXPECT_EQ(MatchingScalePreset(5 * 0.012618615485564304, true), 2);
}

TEST_F(EditorModelTest, CeilingEditedInPlanSurvives) {
    AddSiteObject(Box(-50, 0, -50, 50, 1, 50));
    SiteObject ceiling = Box(-50, 30, -50, 50, 32, 50);
    ceiling.Role = kPlanTransparentBlock;
    AddSiteObject(ceiling);
    model.RememberCeilingObject();
    model.SetPlanView();
    EXPECT_EQ(siteObjects().at(2).Y1, 30); // the record is never lowered
    siteObjects().at(2).Y2 = 40;           // an edit in the property dialog
    model.SetElevationView();
    EXPECT_EQ(siteObjects().at(2).Y1, 30);
    EXPECT_EQ(siteObjects().at(2).Y2, 40);
    // While in plan the ceiling is painted first and so picked last.
    model.SetPlanView();
    BuildOpenProjectPlanOrder();
    EXPECT_EQ(sceneOrder().PlanObjectOrder[1], 2);
    model.SetElevationView();
}

TEST_F(EditorModelTest, DrawBoxExactlyAndUndo) {
    view().DrawingScale = 0.1;
    model.ToolClicked(editortool::Box);
    EditorInput in;
    model.MouseDown(in, 0.2, -0.3);
    model.MouseMove(in, 200.4, 99.6);
    const DragFeedback f = model.Feedback();
    ASSERT_EQ(f.texts.size(), 2u);
    EXPECT_EQ(f.texts[0].text, "20.0");
    EXPECT_EQ(f.texts[1].text, "10.0");
    model.MouseUp(in, 200.4, 99.6);
    ASSERT_EQ(siteObjects().ObjectCount(), 1);
    const SiteObject& o = siteObjects().at(1);
    EXPECT_FLOAT_EQ(o.X1, 0);
    EXPECT_FLOAT_EQ(o.X2, 20);
    EXPECT_FLOAT_EQ(o.Y1, 0);
    EXPECT_FLOAT_EQ(o.Y2, 10);
    EXPECT_EQ(editor().UndoAction, undokind::Added);
    model.undo(editor().UndoAction);
    EXPECT_EQ(siteObjects().ObjectCount(), 0);
}

TEST_F(EditorModelTest, ZeroLengthDragDrawsNothing) {
    model.ToolClicked(editortool::Box);
    EditorInput in;
    model.MouseDown(in, 5, 5);
    model.MouseUp(in, 5, 5);
    EXPECT_EQ(siteObjects().ObjectCount(), 0);
}

TEST_F(EditorModelTest, MoveLandsOnSnappedDropAndUndoes) {
    view().DrawingScale = 0.01;
    AddSiteObject(Box(0, 0, 0, 10, 10, 10));
    Order();
    ClickAt(500, 500);
    EditorInput in;
    model.MouseMove(in, 500, 500);
    model.MouseDown(in, 500, 500);
    EXPECT_EQ(editor().ActiveSizePoint, 9);
    model.MouseMove(in, 1230, 880);
    model.MouseUp(in, 1230, 880);
    const SiteObject& o = siteObjects().at(1);
    EXPECT_FLOAT_EQ(o.X1, 7);
    EXPECT_FLOAT_EQ(o.Y1, 4);
    EXPECT_FLOAT_EQ(o.X2, 17);
    model.undo(editor().UndoAction);
    EXPECT_FLOAT_EQ(siteObjects().at(1).X1, 0);
}

TEST_F(EditorModelTest, MoveKeepsLabelPairAndSkipsBadObjects) {
    SiteObject label = Box(0, 0, 250, 10, 2, 250, sitetype::TextLabel);
    label.Selected = -1;
    SiteObject bad = Box(0, 0, 0, 1, 1, 1);
    bad.X2 = std::nanf("");
    SiteObjectsState s = SiteOf({label});
    MoveSelectedObjects(s, 1, 2, 3);
    EXPECT_EQ(s.at(1).Z1, 250);
    EXPECT_EQ(s.at(1).Y1, 2);
    EXPECT_EQ(s.at(1).X1, 1);
    MoveSelectedObjects(s, std::nan(""), 0, 0);
    EXPECT_EQ(s.at(1).X1, 1);
}

TEST_F(EditorModelTest, TextLabelByPressEscapesQuotes) {
    env.dialogs().answerText(std::string("Gate \"A\""));
    model.ToolClicked(editortool::Text);
    EditorInput in;
    model.MouseDown(in, 10, 20);
    ASSERT_EQ(siteObjects().ObjectCount(), 1);
    const SiteObject& o = siteObjects().at(1);
    EXPECT_EQ(o.Text, "Gate ''A''");
    EXPECT_EQ(o.Z1, 250);
    EXPECT_FLOAT_EQ(o.Y2, 20);
    env.dialogs().answerText(std::nullopt);
    model.ToolClicked(editortool::Text);
    model.MouseDown(in, 10, 20);
    EXPECT_EQ(siteObjects().ObjectCount(), 1);
    EXPECT_EQ(editor().DrawTool, drawtool::Pointer);
}

TEST_F(EditorModelTest, MeasureKeepsNumbers) {
    SetLabelsToEnglish();
    EditorInput ctrl;
    ctrl.ctrl = true;
    env.dialogs().answerButton(mb::OK);
    model.MouseMove(ctrl, 0, 0);
    model.MouseDown(ctrl, 0, 0);
    model.MouseMove(ctrl, 3, 4);
    model.MouseUp(ctrl, 3, 4);
    ASSERT_FALSE(env.dialogs().shown.empty());
    const std::string& m = env.dialogs().shown.back().prompt;
    EXPECT_NE(m.find("3.00 ft"), std::string::npos) << m;
    EXPECT_NE(m.find("4.00 ft"), std::string::npos);
    EXPECT_NE(m.find("5.00 ft"), std::string::npos);
}

TEST_F(EditorModelTest, PrintZoomNeedsAPrinter) {
    SetLabelsToEnglish();
    // No printer: the two messages and no pick.
    model.printerInstalled = [] { return false; };
    model.PrintZoom();
    EXPECT_FALSE(model.PickingPrintZoomBox());
    ASSERT_EQ(env.dialogs().shown.size(), 2u);
    EXPECT_EQ(env.dialogs().shown[0].prompt, "No Printer Installed");
    EXPECT_EQ(env.dialogs().shown[1].title, "Cannot Communicate With Default Printer");
    // A press is an ordinary press again.
    AddSiteObject(Box(0, 0, 0, 10, 10, 10));
    Order();
    ClickAt(5, 5);
    EXPECT_EQ(editor().SelectedObject, 1);

    env.dialogs().shown.clear();
    model.printerInstalled = [] { return true; };
    std::vector<EditorRedraw> redraws;
    model.redraw = [&](EditorRedraw k) { redraws.push_back(k); };
    model.PrintZoom();
    EXPECT_TRUE(model.PickingPrintZoomBox());
    ASSERT_EQ(env.dialogs().shown.size(), 1u);
    EXPECT_EQ(env.dialogs().shown[0].title, "Print Zoom Box");
    // Redrawn without the print area.
    ASSERT_FALSE(redraws.empty());
    EXPECT_EQ(redraws.back(), EditorRedraw::Quick);
}

TEST_F(EditorModelTest, PrintZoomBoxReleaseSelectsNothingAndEndsThePick) {
    SetLabelsToEnglish();
    struct Case {
        const char* name;
        double toX, toY;
        bool printed;
    };
    // One foot a unit: the box from (5, 5) to (9, 8) is 5 ft corner to corner.
    const Case cases[] = {
        {"5 ft box", 9, 6, true},
        {"box too fine", 7, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.dialogs().shown.clear();
        model.ClearSelection();
        editor().SelectedObject = 0;
        editor().DrawTool = drawtool::Pointer;
        view().JobsiteRotation = 0;
        siteObjects() = SiteObjectsState{};
        // A turned box: a click on it would select it and turn the site.
        SiteObject b = Box(0, 0, 0, 10, 10, 10);
        b.Angle = 30;
        AddSiteObject(b);
        Order();
        std::vector<PrintZoomBox> chosen;
        model.printZoomChosen = [&](const PrintZoomBox& box) { chosen.push_back(box); };
        model.printerInstalled = [] { return true; };
        model.PrintZoom();
        EditorInput in;
        model.MouseMove(in, 5, 5);
        model.MouseDown(in, 5, 5);
        model.MouseMove(in, c.toX, c.toY);
        model.MouseUp(in, c.toX, c.toY);
        model.Click();
        EXPECT_EQ(siteObjects().SelectedCount, 0);
        EXPECT_EQ(editor().SelectedObject, 0);
        EXPECT_EQ(view().JobsiteRotation, 0);
        if (c.printed) {
            ASSERT_EQ(chosen.size(), 1u);
            EXPECT_FLOAT_EQ(chosen[0].x1, 5);
            EXPECT_FLOAT_EQ(chosen[0].y1, 5);
            EXPECT_FLOAT_EQ(chosen[0].x2, 9);
            EXPECT_FLOAT_EQ(chosen[0].y2, 8);
            // The pick lasts until the print ends it.
            EXPECT_TRUE(model.PickingPrintZoomBox());
            model.EndPrintZoomBox();
        } else {
            EXPECT_TRUE(chosen.empty());
            ASSERT_FALSE(env.dialogs().shown.empty());
            EXPECT_EQ(env.dialogs().shown.back().prompt, UIText(370));
        }
        EXPECT_FALSE(model.PickingPrintZoomBox());
        // The next press and click are the editor's own again.
        ClickAt(5, 5);
        EXPECT_EQ(editor().SelectedObject, 1);
        EXPECT_EQ(chosen.size(), c.printed ? 1u : 0u);
    }
}

TEST_F(EditorModelTest, EscGivesUpThePrintZoomBoxAndRedrawsThePrintArea) {
    std::vector<EditorRedraw> redraws;
    model.redraw = [&](EditorRedraw k) { redraws.push_back(k); };
    // Without a pick, Esc repaints only the marks.
    model.CancelDrag();
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0], EditorRedraw::Overlay);
    // During a drag of the box: the pick ends, and the scene is drawn again
    // with the print area it left out.
    std::vector<PrintZoomBox> chosen;
    model.printZoomChosen = [&](const PrintZoomBox& box) { chosen.push_back(box); };
    model.StartPrintZoomBox();
    EditorInput in;
    model.MouseDown(in, 0, 0);
    model.MouseMove(in, 40, 30);
    model.CancelDrag();
    EXPECT_FALSE(model.PickingPrintZoomBox());
    EXPECT_EQ(redraws.back(), EditorRedraw::Quick);
    // The release that follows prints nothing.
    model.MouseUp(in, 40, 30);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(env.dialogs().shown.empty());
}

TEST(EditorFeedback, NumberFormat) {
    EXPECT_EQ(FormatFeedbackNumber(100), "100.0");
    EXPECT_EQ(FormatFeedbackNumber(12.5 * 0.3048), "3.81");
    EXPECT_EQ(FormatFeedbackNumber(10 * 0.3048), "3.05");
    EXPECT_EQ(FormatFeedbackNumber(0), "0.0");
}

} // namespace
} // namespace veltrano
