// The job-site editor's object tools: drawing each tool in each view, the
// dimension layout, size points and their hit order, resizing and moving
// (turned objects and groups), and the one-level undo over every change.
#include "files/editor_file_commands.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "scene/canvas_texts.h"
#include "scene/recording_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/editor/editor_menus.h"
#include "site/editor/editor_model.h"
#include "site/job_files_state.h"
#include "site/scene_order.h"
#include "site/site_list_helpers.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrano {
namespace {

SiteObject Obj(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = x1, o.Y1 = y1, o.Z1 = z1, o.X2 = x2, o.Y2 = y2, o.Z2 = z2;
    o.Red = 10, o.Green = 20, o.Blue = 30;
    return o;
}

class EditorToolsTest : public ::testing::Test {
protected:
    test::TestEnv env;
    EditorModel model{siteObjects(), {view(), prefs(), printFonts(), jobFiles(), sceneOrder()}};
    int backups = 0;

    void SetUp() override {
        ViewState& v = view();
        v.DrawingScale = 1;
        v.ViewOriginX = v.ViewOriginY = v.ViewOriginZ = 0;
        v.ViewMode = kElevationView;
        v.JobsiteRotation = 0;
        prefs().DrawIncrement = 0;
        prefs().DimensionDigits = 1;
        printFonts().InfoBoxFontName.clear();
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        SetJobSiteWriter([this](const std::filesystem::path&, std::int16_t, bool) {
            ++backups;
            return Status{};
        });
    }
    void TearDown() override { SetJobSiteWriter({}); }

    void Order() {
        SceneOrder& o = sceneOrder();
        o.SceneDrawOrder.assign(1, 0);
        o.PlanObjectOrder.assign(1, 0);
        for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i) {
            o.SceneDrawOrder.push_back(i);
            o.PlanObjectOrder.push_back(i);
        }
    }
    void Drag(double x0, double y0, double x1, double y1) {
        EditorInput in;
        model.MouseMove(in, x0, y0);
        model.MouseDown(in, x0, y0);
        model.MouseMove(in, (x0 + x1) / 2, (y0 + y1) / 2);
        model.MouseMove(in, x1, y1);
        model.MouseUp(in, x1, y1);
    }
    // Selects object i as a click on it does, without turning the site.
    void Select(std::int32_t i) {
        Order();
        model.ClearSelection();
        model.ToggleSelection(i, false);
        editor().SelectedObject = i;
        editor().DrawTool = drawtool::Selected;
        editor().SizePointSize = 1;
        model.SetSelectionBox();
    }
    std::pair<double, double> Centre(int point) const {
        const EditorRect& q = editor().SizePoints[static_cast<std::size_t>(point - 1)];
        return {(q.left + q.right) / 2, (q.bottom + q.top) / 2};
    }
    void DragPoint(int point, double dx, double dy) {
        const auto [x, y] = Centre(point);
        Drag(x, y, x + dx, y + dy);
    }
    void DragBody(double dx, double dy) {
        const EditorState& e = editor();
        const double x = (e.SelectionLeft + e.SelectionRight) / 2;
        const double y = (e.SelectionBottom + e.SelectionTop) / 2;
        Drag(x, y, x + dx, y + dy);
    }
};

// ---- Drawing

struct DrawCase {
    const char* name;
    int tool;
    std::int16_t view;
    double x0, y0, x1, y1;
    std::int16_t type;
    float X1, Y1, Z1, X2, Y2, Z2;
    std::int16_t red;
};

TEST_F(EditorToolsTest, EachToolInEachView) {
    const std::int16_t E = kElevationView, P = kPlanView;
    const DrawCase cases[] = {
        // A box drawn in elevation is as deep as it is wide; in plan as high.
        {"box elevation", editortool::Box, E, 0, 0, 20, 10, 1, 0, 0, 0, 20, 10, 20, 64},
        {"box plan", editortool::Box, P, 0, 0, 20, 10, 1, 0, 0, -10, 20, 20, 0, 64},
        // An X cylinder's depth is its diameter, the rectangle's height.
        {"x cylinder", editortool::XCylinder, E, 0, 0, 20, 10, 2, 0, 0, 0, 20, 10, 10, 64},
        // Seen end-on the band is a square of the larger drag, towards the mouse.
        {"y cylinder plan", editortool::YCylinder, P, 0, 0, 20, 10, 3, 0, 0, -20, 20, 20, 0, 64},
        {"z cylinder elevation", editortool::ZCylinder, E, 0, 0, -5, -20, 4, -20, -20, 0, 0, 0, 20,
         64},
        // Lines lie at Z = 0 in elevation and Y = 0 in plan; the code follows the slope.
        {"line rising", editortool::Line, E, 0, 0, 20, 10, 6, 0, 0, 0, 20, 10, 0, 0},
        {"line falling", editortool::Line, E, 0, 10, 20, 0, 8, 0, 0, 0, 20, 10, 0, 0},
        {"line plan", editortool::Line, P, 0, 0, 20, 10, 7, 0, 0, -10, 20, 0, 0, 0},
        {"line plan other", editortool::Line, P, 0, 10, 20, 0, 6, 0, 0, -10, 20, 0, 0, 0},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSiteObjects();
        view().ViewMode = c.view;
        model.ToolClicked(c.tool);
        Drag(c.x0, c.y0, c.x1, c.y1);
        ASSERT_EQ(siteObjects().ObjectCount(), 1);
        const SiteObject& o = siteObjects().at(1);
        EXPECT_EQ(o.TypeCode, c.type);
        EXPECT_FLOAT_EQ(o.X1, c.X1);
        EXPECT_FLOAT_EQ(o.Y1, c.Y1);
        EXPECT_FLOAT_EQ(o.Z1, c.Z1);
        EXPECT_FLOAT_EQ(o.X2, c.X2);
        EXPECT_FLOAT_EQ(o.Y2, c.Y2);
        EXPECT_FLOAT_EQ(o.Z2, c.Z2);
        EXPECT_EQ(o.Red, c.red);
        EXPECT_EQ(o.Blue, c.red == 64 ? 128 : 0);
        EXPECT_EQ(o.OutlineWidth, 0);
        EXPECT_EQ(o.Role, kUserObject);
        EXPECT_EQ(editor().DrawTool, drawtool::Pointer);
        EXPECT_EQ(editor().UndoAction, undokind::Added);
        EXPECT_EQ(editor().UndoObjectIndex, 1);
    }
}

TEST_F(EditorToolsTest, TurnedSiteTurnsTheFirstCornerButNotADimension) {
    view().JobsiteRotation = 90;
    model.ToolClicked(editortool::Box);
    Drag(10, 0, 20, 5);
    ASSERT_EQ(siteObjects().ObjectCount(), 1);
    const SiteObject& b = siteObjects().at(1);
    EXPECT_NEAR(b.X1, 0, 1e-4);
    EXPECT_NEAR(b.Z1, 10, 1e-4);
    EXPECT_NEAR(b.X2 - b.X1, 10, 1e-4);
    EXPECT_NEAR(b.Z2 - b.Z1, 10, 1e-4);
    EXPECT_FLOAT_EQ(b.Angle, -90);
    EXPECT_FLOAT_EQ(b.MadeAtRotation, 90);
    env.dialogs().answerText(std::string("width"));
    model.ToolClicked(editortool::XDimension);
    Drag(10, 0, 300, 200);
    ASSERT_EQ(siteObjects().ObjectCount(), 2);
    const SiteObject& d = siteObjects().at(2);
    EXPECT_EQ(d.TypeCode, sitetype::XDimensionElevation);
    EXPECT_FLOAT_EQ(d.X1, 10);
    EXPECT_FLOAT_EQ(d.Angle, 0);
    EXPECT_FLOAT_EQ(d.MadeAtRotation, 90);
    EXPECT_EQ(d.Text, "width");
}

TEST_F(EditorToolsTest, DimensionLayout) {
    // 20 x 5 units: lengthened to 100 x 100, the gap at 100, a new caption.
    SiteObject a = Obj(sitetype::XDimensionElevation, 0, 0, 0, 20, 5, 0);
    LayoutDimensionLine(a, 1, prefs(), {});
    EXPECT_FLOAT_EQ(a.X2, 100);
    EXPECT_FLOAT_EQ(a.Y2, 100);
    EXPECT_FLOAT_EQ(a.Z1, 1001);
    EXPECT_FLOAT_EQ(a.Z2, 1001);
    EXPECT_EQ(a.GapStart, 100);
    EXPECT_EQ(a.Text, "100.0'");
    // A caption 640 units wide on a 1000-unit line: the gap starts at 18 %.
    auto px = [](const std::string&) { return TextExtent{640, 160}; };
    SiteObject b = Obj(sitetype::XDimensionPlan, 0, 0, 0, 1000, 0, 200);
    LayoutDimensionLine(b, 1, prefs(), px);
    EXPECT_FLOAT_EQ(b.X2, 1000);
    EXPECT_FLOAT_EQ(b.Y1, 1001);
    EXPECT_EQ(b.GapStart, 18);
    EXPECT_EQ(b.Text, "1000.0'");
    // A Z dimension measures Z; its side along X is widened to 100 units and
    // the caption, 160 high, keeps the middle: (1000 - 160) / 2 / 1000 = 42 %.
    SiteObject c = Obj(sitetype::ZDimension, 0, 0, 0, 50, 0, 1000);
    LayoutDimensionLine(c, 1, prefs(), px);
    EXPECT_FLOAT_EQ(c.X2, 100);
    EXPECT_FLOAT_EQ(c.Z2, 1000);
    EXPECT_EQ(c.GapStart, 42);
    // Metric: the caption in metres.
    prefs().MetricUnits = 1;
    prefs().LengthFactor = 0.3048;
    SiteObject m = Obj(sitetype::YDimension, 0, 0, 0, 200, 1000, 0);
    LayoutDimensionLine(m, 1, prefs(), px);
    EXPECT_EQ(m.Text, "304.8m");
}

TEST_F(EditorToolsTest, CaptionSizedInDrawingUnitsAsTheDrawerMeasuresIt) {
    // The same caption, 7 characters of 10 pixels, on the editor's box: at the
    // design width 70 px are 1050 units and do not fit a 1000-unit line; on a
    // main window twice as wide they are 525 units and the gap starts at
    // (1000 - 525) / 2 / 1000 = 23.75 %, taken to 24.
    RecordingTarget box(TargetKind::Canvas, CanvasOwner::DrawJobsite);
    box.charWidth = 10;
    box.Font.name = "Courier New";
    model.measureCaption = [&box](const std::string& t, const SiteObject& o) {
        return MeasureDimensionCaption(box, o, t);
    };
    struct Case {
        std::int32_t mainWindowWidth;
        std::int16_t gapStart;
    };
    for (const Case c : {Case{15 * 640, 100}, Case{2 * 15 * 640, 24}}) {
        SCOPED_TRACE(c.mainWindowWidth);
        ClearSiteObjects();
        app().MainWindowWidth = c.mainWindowWidth;
        model.ToolClicked(editortool::XDimension);
        env.dialogs().answerText(std::string("span"));
        Drag(0, 0, 1000, 200);
        ASSERT_EQ(siteObjects().ObjectCount(), 1);
        const SiteObject& d = siteObjects().at(1);
        EXPECT_FLOAT_EQ(d.X2 - d.X1, 1000);
        EXPECT_EQ(d.GapStart, c.gapStart);
        // The measure is TextExtentForTarget's, and the box keeps its font.
        const TextExtent e = MeasureDimensionCaption(box, d, "1000.0'");
        EXPECT_EQ(e.width, TextExtentForTarget(box, "1000.0'").width);
        EXPECT_EQ(box.Font.name, "Courier New");
    }
}

TEST_F(EditorToolsTest, ADrawnDimensionKeepsTheCaptionInTheMiddleAndItsArrowheads) {
    // Captions 10 units a character, 20 high; on a 1280-pixel canvas the arrow
    // the drawing showed is 80 / (1280 / 640) = 40 units long.
    model.measureCaption = [](const std::string& t, const SiteObject&) {
        return TextExtent{static_cast<std::int32_t>(10 * t.size()), 20};
    };
    model.SetWindowPixelWidth(1280);
    struct Case {
        const char* what;
        int tool;
        double x1, y1, x2, y2;
        std::int16_t gapStart;
        float arrow;
    };
    // "1000.0'" is 70 wide: (1000 - 70) / 2 / 1000 = 46.5 %, to the even 46.
    // A Y dimension's caption is 20 high: (1000 - 20) / 2 / 1000 = 49 %.
    // On a 100-unit line the caption (60) and three arrows (120) do not fit.
    const Case cases[] = {
        {"along a straight line", editortool::XDimension, 0, 0, 1000, 0, 46, 40},
        {"a box", editortool::XDimension, 0, 0, 1000, 300, 46, 40},
        {"upright, straight", editortool::YDimension, 0, 0, 0, 1000, 49, 40},
        {"short", editortool::XDimension, 0, 0, 100, 0, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearSiteObjects();
        model.ToolClicked(c.tool);
        env.dialogs().answerText(std::nullopt);
        Drag(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(siteObjects().ObjectCount(), 1);
        const SiteObject& d = siteObjects().at(1);
        EXPECT_EQ(d.GapStart, c.gapStart);
        EXPECT_FLOAT_EQ(d.ArrowLength, c.arrow);
        // Room across for the extension lines.
        const bool upright = c.tool == editortool::YDimension;
        EXPECT_GE(upright ? d.X2 - d.X1 : d.Y2 - d.Y1, 100);
    }
}

TEST_F(EditorToolsTest, DimensionCaptionCancelledOrQuoted) {
    model.ToolClicked(editortool::XDimension);
    env.dialogs().answerText(std::nullopt);
    Drag(0, 0, 20, 5);
    ASSERT_EQ(siteObjects().ObjectCount(), 1);
    EXPECT_EQ(siteObjects().at(1).Text, "");
    EXPECT_EQ(siteObjects().at(1).GapStart, 100);
    EXPECT_FLOAT_EQ(siteObjects().at(1).X2, 100);
    EXPECT_EQ(siteObjects().at(1).FontName, "Arial");
    EXPECT_EQ(siteObjects().at(1).FontSize, 12);
    EXPECT_EQ(siteObjects().at(1).OutlineWidth, 1);
    model.ToolClicked(editortool::XDimension);
    env.dialogs().answerText(std::string("Gate \"B\""));
    Drag(0, 0, 20, 5);
    ASSERT_EQ(siteObjects().ObjectCount(), 2);
    EXPECT_EQ(siteObjects().at(2).Text, "Gate ''B''");
}

TEST_F(EditorToolsTest, FullSiteRefusesANewObjectAndSaysSo) {
    siteObjects().SiteObjects.resize(static_cast<std::size_t>(kMaxEditorObjects) + 2);
    siteObjects().NextSiteObject = kMaxEditorObjects + 1;
    model.ToolClicked(editortool::Box);
    Drag(0, 0, 20, 10);
    EXPECT_EQ(siteObjects().ObjectCount(), kMaxEditorObjects);
    ASSERT_FALSE(env.dialogs().shown.empty());
    EXPECT_NE(env.dialogs().shown.back().prompt.find("32,766"), std::string::npos);
    EXPECT_EQ(editor().UndoAction, undokind::None);
}

TEST_F(EditorToolsTest, BackupOncePerCommitAndNoneForAClick) {
    model.ToolClicked(editortool::Box);
    Drag(0, 0, 20, 10);
    EXPECT_EQ(backups, 1);
    siteObjects().at(1).Angle = 0;
    Select(1);
    DragBody(0, 0); // released where it was pressed
    EXPECT_EQ(backups, 1);
    EXPECT_FLOAT_EQ(siteObjects().at(1).X1, 0);
    Select(1);
    DragBody(5, 0);
    EXPECT_EQ(backups, 2);
}

// ---- Size points

TEST_F(EditorToolsTest, SizePointHitOrder) {
    siteObjects().SiteObjects.clear();
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 0, 0, 0, 100, 100, 10));
    editor().SelectedObject = 1;
    EditorState& e = editor();
    // Clockwise from the first corner.
    model.mtCreateSizePoints(5, 0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(e.SizePoints[3].left, 95); // 4: middle of the right edge
    EXPECT_DOUBLE_EQ(e.SizePoints[3].bottom, 45);
    EXPECT_DOUBLE_EQ(e.SizePoints[6].top, 105);       // 7: the upper left corner
    EXPECT_EQ(model.mtResizePointClick(105, 105), 5); // a border hits
    EXPECT_EQ(model.mtResizePointClick(50, -5), 2);
    e.CursorX = 50, e.CursorY = 50;
    EXPECT_EQ(model.mtResizePointClick(50, 50), 9); // inside: a move
    e.CursorX = 200, e.CursorY = 50;
    EXPECT_EQ(model.mtResizePointClick(200, 50), 0);
    // Overlapping squares on a small object: the higher number wins.
    model.mtCreateSizePoints(5, 0, 0, 6, 6);
    EXPECT_EQ(model.mtResizePointClick(3, 0), 8);
    EXPECT_EQ(model.mtResizePointClick(6, 6), 6);
    // A surface is only moved, whatever was hit.
    siteObjects().at(1).TypeCode = sitetype::Surface;
    EXPECT_EQ(model.mtResizePointClick(3, 0), 9);
    EXPECT_EQ(model.mtResizePointClick(500, 500), 9);
    // A label's hidden squares take the press and the drag moves it.
    siteObjects().at(1).TypeCode = sitetype::TextLabel;
    model.mtCreateSizePoints(5, 0, 0, 100, 100);
    e.ActiveSizePoint = model.mtResizePointClick(100, 0);
    EXPECT_EQ(e.ActiveSizePoint, 3);
    model.mtMouseMoveResize(10, 10);
    EXPECT_EQ(e.ActiveSizePoint, 9);
    // No current object: the grabbed point stays.
    e.SelectedObject = 0;
    EXPECT_EQ(model.mtResizePointClick(0, 0), 9);
}

TEST_F(EditorToolsTest, ReselectMarksTheUnturnedBoxAndHideEnds) {
    view().ViewMode = kPlanView;
    view().JobsiteRotation = 30;
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 0, 0, 10, 20, 5, 30));
    EditorState& e = editor();
    e.SelectedObject = 0;
    e.DrawTool = drawtool::Pointer;
    model.mtReselectObject();
    EXPECT_EQ(e.DrawTool, drawtool::Pointer);
    e.SelectedObject = 1;
    e.SizePointSize = 4;
    model.mtReselectObject();
    EXPECT_EQ(e.DrawTool, drawtool::Selected);
    EXPECT_DOUBLE_EQ(e.SelectionLeft, 0);
    EXPECT_DOUBLE_EQ(e.SelectionRight, 20);
    EXPECT_DOUBLE_EQ(e.SelectionBottom, -10); // -Z1: the band runs downwards
    EXPECT_DOUBLE_EQ(e.SelectionTop, -30);
    EXPECT_EQ(e.SelectionRed, 255);
    EXPECT_EQ(e.SelectionBlue, 255);
    EXPECT_DOUBLE_EQ(e.SizePoints[0].left, -4);
    e.HighlightedObject = 1;
    model.HideMTShape();
    EXPECT_EQ(e.DrawTool, drawtool::Pointer);
    EXPECT_EQ(e.HighlightedObject, 0);
}

TEST_F(EditorToolsTest, PointerModeCurrentObjectFollowsTheCursor) {
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 0, 0, 0, 10, 10, 10));
    Order();
    EditorInput in;
    model.MouseMove(in, 5, 5);
    EXPECT_EQ(editor().SelectedObject, 1);
    editor().CopyEnabled = editor().PropertiesEnabled = true;
    model.MouseMove(in, 50, 50);
    EXPECT_EQ(editor().SelectedObject, 0);
    EXPECT_FALSE(editor().CopyEnabled);
    EXPECT_FALSE(editor().PropertiesEnabled);
}

// ---- Resizing and moving

struct ResizeCase {
    const char* name;
    std::int16_t view;
    SiteObject object;
    int point;
    double dx, dy;
    std::int16_t type;
    float X1, Y1, Z1, X2, Y2, Z2;
};

TEST_F(EditorToolsTest, ResizeBySizePoint) {
    const std::int16_t E = kElevationView, P = kPlanView;
    const ResizeCase cases[] = {
        // Plan: the upper edge of an upright cylinder dragged up: deeper and as wide.
        {"y cylinder edge", P, Obj(3, 0, 0, 0, 10, 20, 10), 2, 0, 5, 3, 0, 0, -5, 15, 20, 10},
        // The same drag on a Z cylinder changes only its length.
        {"z cylinder edge", P, Obj(4, 0, 0, 0, 10, 10, 10), 2, 0, 5, 4, 0, 0, -5, 10, 10, 10},
        // A line's corner dragged across the opposite one takes the other slope.
        {"line across", E, Obj(6, 0, 0, 0, 10, 10, 0), 5, -15, -5, 8, -5, 0, 0, 0, 5, 0},
        {"box across", E, Obj(1, 0, 0, 0, 10, 10, 4), 5, -15, -5, 1, -5, 0, 0, 0, 5, 4},
        // Size point 4 dragged past the first X: from the new point to the old first X.
        {"point 4 past", E, Obj(1, 10, 0, 0, 20, 10, 4), 4, -15, 0, 1, 5, 0, 0, 10, 10, 4},
        // A dimension made shorter than 100 units is 100 long again.
        {"short dimension", E, Obj(26, 0, 0, 1001, 200, 150, 1001), 4, -150, 0, 26, 0, 0, 1001, 100,
         150, 1001},
    };
    for (const ResizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSiteObjects();
        view().ViewMode = c.view;
        AddSiteObject(siteObjects(), c.object);
        Select(1);
        DragPoint(c.point, c.dx, c.dy);
        const SiteObject& o = siteObjects().at(1);
        EXPECT_EQ(o.TypeCode, c.type);
        EXPECT_FLOAT_EQ(o.X1, c.X1);
        EXPECT_FLOAT_EQ(o.Y1, c.Y1);
        EXPECT_FLOAT_EQ(o.Z1, c.Z1);
        EXPECT_FLOAT_EQ(o.X2, c.X2);
        EXPECT_FLOAT_EQ(o.Y2, c.Y2);
        EXPECT_FLOAT_EQ(o.Z2, c.Z2);
        EXPECT_EQ(editor().UndoAction, undokind::Changed);
        EXPECT_TRUE(editor().UndoEnabled);
        if (IsDimensionType(o.TypeCode)) {
            EXPECT_EQ(o.GapStart, 100);
            EXPECT_EQ(o.Text, "100.0'");
        }
    }
}

TEST_F(EditorToolsTest, WideCaptionKeepsTheLengthWithTheGapAt100) {
    model.measureCaption = [](const std::string&, const SiteObject&) {
        return TextExtent{1545, 180};
    };
    AddSiteObject(siteObjects(), Obj(26, 0, 0, 1001, 200, 150, 1001));
    Select(1);
    DragPoint(4, 100, 0);
    const SiteObject& o = siteObjects().at(1);
    EXPECT_FLOAT_EQ(o.X2, 300);
    EXPECT_EQ(o.GapStart, 100);
    EXPECT_EQ(o.Text, "300.0'");
}

TEST_F(EditorToolsTest, TurnedObjectMovesInItsOwnFrame) {
    view().ViewMode = kPlanView;
    SiteObject b = Obj(sitetype::Box, 0, 0, 0, 10, 5, 10);
    b.Angle = 90;
    AddSiteObject(siteObjects(), b);
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 50, 0, 50, 60, 5, 60));
    // Picked, the site turns to the object's frame.
    Order();
    view().JobsiteRotation = -90;
    Select(1);
    DragBody(10, 0);
    const SiteObject& o = siteObjects().at(1);
    EXPECT_NEAR(o.X1, 0, 1e-4);
    EXPECT_NEAR(o.Z1, -10, 1e-4);
    EXPECT_NEAR(o.X2, 10, 1e-4);
    EXPECT_NEAR(o.Z2, 0, 1e-4);
    // With Angle 0 the stored corner moves as dragged.
    view().JobsiteRotation = 0;
    Select(2);
    DragBody(10, -4);
    EXPECT_FLOAT_EQ(siteObjects().at(2).X1, 60);
    EXPECT_FLOAT_EQ(siteObjects().at(2).Z1, 54);
}

TEST_F(EditorToolsTest, GroupMoveWithoutTheTurnAndNoUndo) {
    view().ViewMode = kPlanView;
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 0, 0, 0, 10, 5, 10));
    SiteObject s = Obj(sitetype::Surface, 20, 0, 0, 30, 1, 0);
    s.X3 = 30, s.Z3 = 10, s.X4 = 20, s.Z4 = 10, s.Y3 = 2, s.Y4 = 3;
    AddSiteObject(siteObjects(), s);
    SiteObject turned = Obj(sitetype::Box, 50, 0, 0, 60, 5, 10);
    turned.Angle = 90;
    AddSiteObject(siteObjects(), turned);
    Select(1);
    model.ToggleSelection(2, false);
    model.ToggleSelection(3, false);
    ASSERT_EQ(siteObjects().SelectedCount, 3);
    // Every selected object moves by the current one's displacement; a
    // turned member does not get its own turn.
    DragBody(10, 0);
    EXPECT_FLOAT_EQ(siteObjects().at(1).X1, 10);
    EXPECT_FLOAT_EQ(siteObjects().at(1).Z1, 0);
    EXPECT_FLOAT_EQ(siteObjects().at(2).X1, 30);
    EXPECT_FLOAT_EQ(siteObjects().at(2).X3, 40);
    EXPECT_FLOAT_EQ(siteObjects().at(2).X4, 30);
    EXPECT_FLOAT_EQ(siteObjects().at(2).Z3, 10);
    EXPECT_FLOAT_EQ(siteObjects().at(3).X1, 60);
    EXPECT_FLOAT_EQ(siteObjects().at(3).Z1, 0);
    EXPECT_FALSE(editor().UndoEnabled);
    EXPECT_EQ(editor().DrawTool, drawtool::Selected); // the selection stays
    EXPECT_EQ(siteObjects().SelectedCount, 3);
    // On a turned site the group goes where it was dropped on the screen.
    siteObjects().at(1).Angle = 90; // the site turned to the current object
    view().JobsiteRotation = -90;
    model.SetSelectionBox();
    DragBody(10, 0);
    EXPECT_NEAR(siteObjects().at(1).X1, 10, 1e-4);
    EXPECT_NEAR(siteObjects().at(1).Z1, -10, 1e-4);
    EXPECT_NEAR(siteObjects().at(3).X1, 60, 1e-4);
    EXPECT_NEAR(siteObjects().at(3).Z1, -10, 1e-4);
}

TEST_F(EditorToolsTest, MovedSurfaceKeepsItsShape) {
    SiteObject s = Obj(sitetype::Surface, 0, 4, 0, 10, 6, 0);
    s.X3 = 10, s.Y3 = 2, s.Z3 = 5, s.X4 = 0, s.Y4 = 3, s.Z4 = 5;
    AddSiteObject(siteObjects(), s);
    Select(1);
    EXPECT_EQ(model.mtResizePointClick(Centre(4).first, Centre(4).second), 9);
    DragPoint(4, 5, 1);
    const SiteObject& o = siteObjects().at(1);
    EXPECT_FLOAT_EQ(o.X1, 5);
    EXPECT_FLOAT_EQ(o.X3, 15);
    EXPECT_FLOAT_EQ(o.Y1, 5);
    EXPECT_FLOAT_EQ(o.Y3, 3);
    EXPECT_FLOAT_EQ(o.Y4, 4);
    EXPECT_FLOAT_EQ(o.Z3, 5);
}

// ---- Copy, paste, delete, undo

std::vector<float> FirstXs() {
    std::vector<float> xs;
    for (std::int32_t i = 1; i < siteObjects().NextSiteObject; ++i)
        xs.push_back(siteObjects().at(i).X1);
    return xs;
}

TEST_F(EditorToolsTest, UndoTable) {
    using V = std::vector<float>;
    // Draw, then undo: exactly the new object goes.
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 100, 0, 0, 110, 5, 5));
    model.ToolClicked(editortool::Box);
    Drag(0, 0, 20, 10);
    EXPECT_EQ(FirstXs(), (V{100, 0}));
    model.undo(editor().UndoAction);
    EXPECT_EQ(FirstXs(), (V{100}));
    EXPECT_FALSE(editor().UndoEnabled);

    // Copy a selected object, paste twice: both one width to the right,
    // unselected; undo takes only the second.
    Select(1);
    model.mtCopyObject();
    EXPECT_FALSE(editor().UndoEnabled);
    EXPECT_TRUE(editor().PasteEnabled);
    model.mtPasteObject();
    model.mtPasteObject();
    EXPECT_EQ(FirstXs(), (V{100, 110, 110}));
    EXPECT_EQ(siteObjects().at(2).Selected, 0);
    EXPECT_EQ(siteObjects().SelectedCount, 1);
    model.undo(editor().UndoAction);
    EXPECT_EQ(FirstXs(), (V{100, 110}));

    // Delete one: it comes back last.
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 200, 0, 0, 210, 5, 5));
    model.ClearSelection();
    editor().SelectedObject = 1;
    EXPECT_TRUE(model.mtDeleteObject());
    EXPECT_EQ(FirstXs(), (V{110, 200}));
    model.undo(editor().UndoAction);
    EXPECT_EQ(FirstXs(), (V{110, 200, 100}));
    EXPECT_EQ(siteObjects().at(3).Red, 10);

    // Delete three selected: all go and there is no undo.
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 300, 0, 0, 310, 5, 5));
    for (int i : {2, 3, 4})
        model.ToggleSelection(i, false);
    editor().SelectedObject = 2;
    EXPECT_TRUE(model.mtDeleteObject());
    EXPECT_EQ(FirstXs(), (V{110}));
    EXPECT_FALSE(editor().UndoEnabled);

    // Move, then undo: the moved object goes, its former record comes last.
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 400, 0, 0, 410, 5, 5));
    Select(1);
    DragBody(20, 0);
    EXPECT_EQ(FirstXs(), (V{130, 400}));
    model.undo(editor().UndoAction);
    EXPECT_EQ(FirstXs(), (V{400, 110}));
    EXPECT_EQ(siteObjects().at(2).Selected, 0);

    // A Paste Special batch: undo drops the batch and leaves no duplicate
    // of the object it was copied from.
    EditorState& e = editor();
    for (float x : {500.f, 510.f})
        AddSiteObject(siteObjects(), Obj(sitetype::Box, x, 0, 0, x + 10, 5, 5));
    e.UndoAction = undokind::PasteBatch;
    e.UndoPasteCount = 2;
    e.UndoObjectIndex = 1;
    e.UndoSiteObject = siteObjects().at(1);
    model.undo(e.UndoAction);
    EXPECT_EQ(FirstXs(), (V{400, 110}));

    // An undo record pointing past the list changes nothing.
    e.UndoObjectIndex = 40;
    model.undo(undokind::Changed);
    model.undo(undokind::Added);
    e.UndoPasteCount = 9;
    model.undo(undokind::PasteBatch);
    EXPECT_EQ(FirstXs(), (V{400, 110}));
}

TEST_F(EditorToolsTest, SurfacePastesInPlaceAndDeleteWithNothingKeepsUndo) {
    SiteObject s = Obj(sitetype::Surface, 0, 0, 0, 10, 0, 0);
    AddSiteObject(siteObjects(), s);
    Select(1);
    model.mtCopyObject();
    model.mtPasteObject();
    EXPECT_FLOAT_EQ(siteObjects().at(2).X1, 0);
    model.ClearSelection();
    editor().SelectedObject = 0;
    EXPECT_FALSE(model.mtDeleteObject());
    EXPECT_TRUE(editor().UndoEnabled);
    EXPECT_EQ(siteObjects().ObjectCount(), 2);
}

TEST_F(EditorToolsTest, ANewSiteOrALoadEndsTheUndoButKeepsTheCopy) {
    AddSiteObject(siteObjects(), Obj(sitetype::Box, 0, 0, 0, 10, 5, 5));
    Select(1);
    model.mtCopyObject();
    model.mtPasteObject();
    ASSERT_TRUE(editor().UndoEnabled);
    const std::filesystem::path file = env.userDir() / "two.job";
    ASSERT_TRUE(WriteJobFile(file, 1, false, JobPartsOf(liftProject()), ProgramJobFileSettings()));
    NewEmptyJobsite();
    EXPECT_FALSE(editor().UndoEnabled);
    EXPECT_TRUE(editor().HaveCopiedObject);
    model.mtPasteObject();
    ASSERT_TRUE(editor().UndoEnabled);
    env.dialogs().answerText(file.string());
    (void)EditorLoadJobSite(model, JobPartsOf(liftProject()), ProgramJobFileSettings());
    ASSERT_EQ(siteObjects().ObjectCount(), 2);
    EXPECT_FALSE(editor().UndoEnabled);
}

} // namespace
} // namespace veltrano
