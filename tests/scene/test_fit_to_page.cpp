// Drawing extents and fit to page.
#include "cranedata/crane_choice.h"
#include "cranedata/crane_extent.h"
#include "geometry/view_state.h"
#include "jobspec/job_spec.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/print_area.h"
#include "scene/print_page.h"
#include "scene/recording_target.h"
#include "scene/scene_state.h"
#include "scene_fixture.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "site/fit_to_page.h"
#include "site/site_objects.h"

#include <cmath>
#include <filesystem>

namespace veltrano::test {
namespace {

// Each helper reads the live state again when called, so a test can change the view, the objects
// or the crane between two measurements.
class ExtentsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        app().CallerForm = "frmLiftDisplay";
        SelectedCraneRecord().Load.LoadCylinderTable.Size() = 1;
        SelectedCraneRecord().Load.LoadCylinderTable.Height() = 2;
    }
    // The open project's lift as the windows hand it to the extents and the fit.
    static MeasuredLift OpenLift() {
        return {scene(), siteObjects(), jobSpec().LoadHeight, ReadCraneSiteValues()};
    }
    static PageFit OpenFit() {
        return {scene(), siteObjects(), view(), prefs(), jobSpec().LoadHeight};
    }
    // DrawingScale is feet per page unit, hence the division. The view is read at the call, so
    // after a fit the same foot gives another page x.
    float PageX(float feet) const {
        return static_cast<float>(feet / view().DrawingScale + view().ViewOriginX);
    }
    // Takes the crane's extent from the code that GetDrawingExtents is checked against, so no
    // length of the test crane is written down here. The 15 ft is the margin kept around the
    // crane.
    float Reach() {
        std::string file = craneChoice().CurrentCraneFile;
        float room = 999, base = 0;
        std::int16_t mode = 1;
        return ComputeCraneExtent(ExtentUse::SiteDrawing, file, room, mode, base, true) + 15;
    }
    static SiteObject Box(float x1, float x2, std::int16_t role = kUserObject) {
        SiteObject o;
        o.TypeCode = 1;
        o.X1 = x1;
        o.X2 = x2;
        o.Y1 = 0;
        o.Y2 = 10;
        o.Z1 = -5;
        o.Z2 = 5;
        o.Role = role;
        return o;
    }
};

// With no object added, the edges come from the crane alone: 15 ft beyond its extent on the left,
// 15 ft above TipHeight, and 20 ft below the origin.
TEST_F(ExtentsTest, OneCraneAndNoObjectsInElevation) {
    PlaceCrane(1, -200, 0, 0, 0);
    SelectCrane(1);
    const float reach = Reach();
    const DrawingExtents e = GetDrawingExtents(ExtentUse::SiteDrawing, OpenLift(), view());
    EXPECT_NEAR(e.left, PageX(-200 - reach), 1e-2);
    EXPECT_NEAR(e.bottom, view().ViewOriginY - 20 / view().DrawingScale, 1e-2);
    EXPECT_NEAR(e.top, (pose().TipHeight + 15) / view().DrawingScale + view().ViewOriginY, 1e-2);
}

TEST_F(ExtentsTest, SmallObjectsAreCoveredAndLargeOnesOnlyByTheirMiddle) {
    PlaceCrane(1, -400, 0, 0, 180); // the crane and its hook stay far left
    const DrawingExtents none = GetDrawingExtents(ExtentUse::SiteDrawing, OpenLift(), view());
    // Has to hold for the boxes to show: with the crane's own right edge left of x = 0, an edge at
    // 115 ft or 15 ft can only come from a box.
    ASSERT_LT(none.right, PageX(0));

    AddSiteObject(Box(100, 110));
    const DrawingExtents small = GetDrawingExtents(ExtentUse::SiteDrawing, OpenLift(), view());
    // Both boxes fit one rule: the right edge is X1 + 15 and the left candidate X2 - 15. Here that
    // gives 115 and 95, and 95 lies right of the crane's left edge, so left stays as it was. The
    // long box gives 0 + 15 = 15.
    EXPECT_NEAR(small.right, PageX(115), 1e-2);
    EXPECT_EQ(small.left, none.left);

    ResetSiteObjectsState();
    AddSiteObject(Box(0, 100));
    const DrawingExtents large = GetDrawingExtents(ExtentUse::SiteDrawing, OpenLift(), view());
    EXPECT_NEAR(large.right, PageX(15), 1e-2); // not 115
    EXPECT_EQ(large.left, none.left);          // 85 widens nothing
}

TEST_F(ExtentsTest, WhichObjectsCountInEachView) {
    PlaceCrane(1, -400, 0, 0, 180);
    // One object with the expected answer for each view. riggedLoad is the crane's switch during
    // the measurement; it decides about the rigged parts, which drop out while it is off.
    struct Case {
        const char* name;
        SiteObject object;
        bool riggedLoad;
        bool countsInElevation, countsInPlan;
    };
    SiteObject wide = Box(100, 110);
    wide.Z1 = -300;
    wide.Z2 = 300;
    SiteObject label = Box(100, 110);
    label.TypeCode = 5;
    label.Z1 = label.Z2 = 250;
    label.MadeAtRotation = 45;
    const Case cases[] = {
        {"user object", Box(100, 110), false, true, true},
        {"ground", Box(100, 110, kGroundObject), false, true, false},
        {"across the site", wide, false, true, false},
        {"rigged part, rigging off", Box(100, 110, kRiggedLoadPart), false, false, false},
        {"rigged part, rigging on", Box(100, 110, kRiggedLoadPart), true, true, true},
        {"label made at another rotation", label, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSiteObjectsState();
        SelectedCraneRecord().Load.RiggedLoadOn = c.riggedLoad;
        StoreCraneState(1); // the switch travels with the crane's record
        for (std::int16_t mode : {kElevationView, kPlanView}) {
            view().ViewMode = mode;
            // Removes the object added for the previous view; otherwise it would already be part
            // of the extents before, and no change would be seen.
            ResetSiteObjectsState();
            const DrawingExtents before =
                GetDrawingExtents(ExtentUse::SiteDrawing, OpenLift(), view());
            AddSiteObject(c.object);
            const DrawingExtents after =
                GetDrawingExtents(ExtentUse::SiteDrawing, OpenLift(), view());
            // The right edge is enough to judge by: every object in the table spans x 100 to 110
            // and the crane stands at -400, so an object that counts has to push that edge.
            const bool counted = after.right != before.right;
            EXPECT_EQ(counted, mode == kElevationView ? c.countsInElevation : c.countsInPlan)
                << "view " << mode;
        }
    }
}

TEST(MaxOf2VariantTest, GivesTheSecondOnATie) {
    EXPECT_EQ(MaxOf2Variant(3, 2), 3.0f);
    EXPECT_EQ(MaxOf2Variant(2, 3), 3.0f);
    // 0.0f and -0.0f compare equal, so only the sign bit tells which argument came back.
    EXPECT_TRUE(std::signbit(MaxOf2Variant(0.0f, -0.0f)));
}

TEST_F(ExtentsTest, FitDiagnosticsAreWrittenOnlyWhenAsked) {
    PlaceCrane(1, 0, 0, 0, 180);
    RecordingTarget target;
    std::filesystem::remove(FitDiagnosticsPath());
    FitToPage(target, ProjectSceneUpdate(liftProject()), false, OpenFit());
    EXPECT_FALSE(std::filesystem::exists(FitDiagnosticsPath()));
    // The flag handed to the fit outlives the call: it reads false after the first fit and true
    // after the second.
    EXPECT_FALSE(FitDiagnosticsWanted());

    FitToPage(target, ProjectSceneUpdate(liftProject()), true, OpenFit());
    const auto lines = env.readLines(FitDiagnosticsPath());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Fit To Page Diagnostics");
    EXPECT_EQ(lines.back(), "Fit To Page Diagnostics Complete");
    EXPECT_EQ(FitDiagnosticsPath().parent_path(), UserDataFolder());
    EXPECT_TRUE(FitDiagnosticsWanted());
}

// A printer with a fixed page, so the fit does not depend on the machine's own. Pixels and twips
// agree on the shape, 4000/3000 and 15840/11880 both being 4:3; at 1440 twips to the inch the page
// is 11 by 8.25 inches.
class LandscapePrinter : public PrinterPort {
public:
    std::optional<PrinterPage> DefaultPrinterPage() override {
        PrinterPage p;
        p.pixelWidth = 4000;
        p.pixelHeight = 3000;
        p.orientation = 2;
        p.heightTwips = 11880;
        p.widthTwips = 15840;
        return p;
    }
};

TEST_F(ExtentsTest, FitToPagePutsTheSceneInThePrintWindowAndThePageOnTheCanvas) {
    LandscapePrinter printer;
    SetPrinterPort(&printer);
    prefs().ShowInfoBox = false;
    prefs().PrintDescription = false;
    prefs().ShowPrintArea = false; // the lift view's fit switches it on
    PlaceCrane(1, 0, 0, 0, 180);
    RecordingTarget target;
    const float printerScaleBefore = prefs().PrinterScale;
    FitToPage(target, ProjectSceneUpdate(liftProject()), false, OpenFit());
    // Taken back before the local printer goes out of scope, since the port was given its address.
    SetPrinterPort(nullptr);
    EXPECT_TRUE(prefs().ShowPrintArea);
    // The fitted scale is the job's; the user's preferred scale is theirs.
    EXPECT_GT(scene().PrinterScale, 0.0f);
    EXPECT_NE(PrinterScaleOf(scene(), prefs()), printerScaleBefore);
    EXPECT_EQ(prefs().PrinterScale, printerScaleBefore);
    const PrintAreaState& pa = printArea();
    // Measured after the fit, which changes the scale and origin in view(); the window's edges are
    // in those new page units.
    const DrawingExtents e = GetDrawingExtents(ExtentUse::SiteDrawing, OpenLift(), view());
    const float boxWidth = pa.g_PrintWindowRight - pa.g_PrintWindowLeft;
    // Page y grows upward, so the height is top minus bottom. The box is closed by PrintAreaTop,
    // while the scene is held to g_PrintWindowTop further down. 98% of the canvas is 7840 units
    // across or 6409.2 units up.
    const float boxHeight = pa.PrintAreaTop - pa.g_PrintWindowBottom;
    // The print-area box fills 98% of the canvas in its larger direction...
    if (boxWidth >= boxHeight)
        EXPECT_NEAR(boxWidth, 0.98 * 8000, 8);
    else
        EXPECT_NEAR(boxHeight, 0.98 * 6540, 8);
    // ...and the scene lies in the print window, touching it on one side.
    EXPECT_GE(e.left, pa.g_PrintWindowLeft - 1);
    EXPECT_LE(e.right, pa.g_PrintWindowRight + 1);
    EXPECT_GE(e.bottom, pa.g_PrintWindowBottom - 1);
    EXPECT_LE(e.top, pa.g_PrintWindowTop + 1);
}

} // namespace
} // namespace veltrano::test
