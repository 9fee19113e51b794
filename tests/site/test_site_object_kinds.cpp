// A site-object kind is its entry in the kinds table: a kind registered with
// the forms of a box is drawn, measured, written and read as one, with no code
// of its own in the drawer, the clearance check or the job-site files.
#include "collision/clearance_kernel.h"
#include "collision/site_solids.h"
#include "files/job_document.h"
#include "files/job_read.h"
#include "geometry/view_state.h"
#include "loads/rigging_state.h"
#include "scene/crane_type_registry.h"
#include "scene/recording_target.h"
#include "scene/scene_hooks.h"
#include "site/editor/editor_dialogs.h"
#include "site/scene_order.h"
#include "site/site_drawer.h"
#include "site/site_object_kinds.h"
#include "site/site_objects.h"
#include "support/open_site_drawing.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace veltrano {
namespace {

constexpr std::int16_t kInvented = 97; // no kind of the program has this code

// The built-in kinds come back however the test ends.
struct KindsRestored {
    ~KindsRestored() { RestoreBuiltInSiteObjectKinds(); }
};

SiteObject CrateOf(std::int16_t type) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = 0, o.Y1 = 0, o.Z1 = 0, o.X2 = 10, o.Y2 = 5, o.Z2 = 20;
    o.Red = 100, o.Green = 150, o.Blue = 200;
    o.OutlineWidth = 1;
    return o;
}

// The page rectangle (pixels) the filled faces of one object cover, and how
// many faces there are.
struct Drawn {
    int faces = 0;
    double left = 1e30, right = -1e30, top = 1e30, bottom = -1e30;
};

Drawn DrawAlone(const SiteObject& o) {
    ResetSiteObjectsState();
    AddSiteObject(o);
    SceneOrder& order = sceneOrder();
    order.SceneDrawOrder = {0, 1};
    order.PlanObjectOrder = {0, 1};
    order.CraneScenePosition = {0, 1};
    order.PlanCranePosition = 1;
    order.LoadScenePosition = order.HookScenePosition = 2;
    order.PlanLoadPosition = order.PlanHookPosition = 2;
    RecordingTarget canvas{TargetKind::Canvas, CanvasOwner::LiftDisplay, 800, 654};
    SiteDrawRequest r;
    r.target = &canvas;
    r.keepContents = true;
    r.craneSlot = 1;
    DrawOpenProjectSite(r);
    Drawn d;
    for (const RecordedPrimitive& f : canvas.Only(PrimitiveKind::FillPolygon)) {
        ++d.faces;
        for (double x : f.xs)
            d.left = std::min(d.left, x), d.right = std::max(d.right, x);
        for (double y : f.ys)
            d.top = std::min(d.top, y), d.bottom = std::max(d.bottom, y);
    }
    // Where the box's page corners land, for the hand values.
    d.left -= canvas.ToPixelX(4000), d.right -= canvas.ToPixelX(4100);
    d.top -= canvas.ToPixelY(1050), d.bottom -= canvas.ToPixelY(1000);
    return d;
}

// The distance from a point to the object's clearance solid (unit frame:
// page x = x, y = y, z = -z); -1 when it has none.
double DistanceToSolid(const SiteObject& o, Vec3 p) {
    ConvexShape solid;
    Point4 pivot;
    if (BuildSiteSolid(o, SolidFrame{}, solid, pivot) != SolidBuild::Built) return -1;
    return MeasureSegmentToShape(p, p, solid).distance;
}

TEST(SiteObjectKinds, AnInventedKindWithTheFormsOfABoxIsDrawnMeasuredWrittenAndReadAsOne) {
    test::TestEnv env;
    KindsRestored restored;
    view().DrawingScale = 0.1;
    view().ViewOriginX = 4000, view().ViewOriginY = 1000, view().ViewOriginZ = 3000;
    view().JobsiteRotation = 0;
    view().ViewMode = kElevationView;
    sceneServices().DrawHookAndLines = [](const CraneTypeContext&, DrawingTarget&, std::int16_t,
                                          Rgb) {};

    ASSERT_FALSE(KindOf(kInvented).Known());
    const SiteObject crate = CrateOf(kInvented);
    // Unregistered, the code is nothing anywhere: not drawn, not measured,
    // left out of the file by name.
    EXPECT_EQ(DrawAlone(crate).faces, 0);
    EXPECT_EQ(DistanceToSolid(crate, {5, 8, -10}), -1);
    JobDocument doc;
    doc.Objects = {crate};
    auto unknown = WriteJobDocument(doc);
    ASSERT_TRUE(unknown.ok());
    ASSERT_EQ(unknown->objectsLeftOut.size(), 1u);
    EXPECT_EQ(unknown->objectsLeftOut[0], "object 1 (type code 97)");

    SiteObjectKind invented = KindOf(sitetype::Box);
    invented.TypeCode = kInvented;
    invented.Name = ProgramTextId::SiteKindBox;
    ASSERT_TRUE(RegisterSiteObjectKind(invented));

    // The drawer: three faces of the box 0..10 x 0..5 x 0..20 ft at scale
    // 0.1 from the origin (4000, 1000, 3000), spanning page x 4000 to 4100
    // and heights 1000 to 1050 (to the pixel).
    const Drawn drawn = DrawAlone(crate);
    EXPECT_EQ(drawn.faces, 3);
    for (double edge : {drawn.left, drawn.right, drawn.top, drawn.bottom})
        EXPECT_LE(std::fabs(edge), 1.0);

    // The clearance solid, against the box by hand: 3 ft over its top, 3 ft
    // beside its right side, and off its corner (10, 5, 0) by (3, 4, 4).
    struct Case {
        const char* where;
        Vec3 p;
        double want;
    };
    const Case cases[] = {{"above the top", {5, 8, -10}, 3},
                          {"beside the right side", {13, 2, -10}, 3},
                          {"off the corner", {13, 9, 4}, std::sqrt(41.0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_NEAR(DistanceToSolid(crate, c.p), c.want, 1e-9);
    }

    // The file: kept in the box section, as a box record.
    auto written = WriteJobDocument(doc);
    ASSERT_TRUE(written.ok());
    EXPECT_TRUE(written->objectsLeftOut.empty());
    const std::string record = "0,0,0,10,5,20,100,150,200,1,";
    EXPECT_NE(written->bytes.find("\r\n1\r\n" + record), std::string::npos);
    // The reader reads the box section as the kind the table keeps there:
    // a box while boxes are built in, the invented kind once it takes the
    // section over.
    auto asBox = ParseJobFile(written->bytes, kJobSiteFile, "crate.job", jobSpec(), RiggingState{});
    ASSERT_TRUE(asBox.ok());
    ASSERT_EQ(asBox->Objects.size(), 1u);
    EXPECT_EQ(asBox->Objects[0].TypeCode, sitetype::Box);
    UnregisterSiteObjectKind(sitetype::Box);
    auto asCrate =
        ParseJobFile(written->bytes, kJobSiteFile, "crate.job", jobSpec(), RiggingState{});
    ASSERT_TRUE(asCrate.ok());
    ASSERT_EQ(asCrate->Objects.size(), 1u);
    const SiteObject& read = asCrate->Objects[0];
    EXPECT_EQ(read.TypeCode, kInvented);
    const float corners[] = {read.X1, read.Y1, read.Z1, read.X2, read.Y2, read.Z2};
    const float want[] = {0, 0, 0, 10, 5, 20};
    for (int k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(corners[k], want[k]) << "corner item " << k;
}

TEST(SiteObjectKinds, TheTableRefusesCodesItCannotHold) {
    KindsRestored restored;
    SiteObjectKind k = KindOf(sitetype::Box);
    for (std::int16_t code :
         {std::int16_t(0), std::int16_t(-3), sitetype::NoObject, kSiteKindCodes}) {
        SCOPED_TRACE(code);
        k.TypeCode = code;
        EXPECT_FALSE(RegisterSiteObjectKind(k));
        EXPECT_FALSE(KindOf(code).Known());
    }
}

TEST(SiteObjectKinds, TheObjectDialogsOptionsMakeTheKindsTheirPicturesShow) {
    KindsRestored restored;
    // The dialog's type options: 1 to 4 the box and the three cylinders, 6 the
    // line shape chosen before, 7 to 9 the wedge, the pyramid and the surface;
    // an option without a picture of its own the box.
    constexpr std::int16_t kSavedLine = sitetype::FirstLine + 5;
    struct Case {
        int option;
        std::int16_t kind;
    };
    const Case cases[] = {
        {1, sitetype::Box},       {2, sitetype::XCylinder}, {3, sitetype::YCylinder},
        {4, sitetype::ZCylinder}, {5, sitetype::Box},       {6, kSavedLine},
        {7, sitetype::Wedge},     {8, sitetype::Pyramid},   {9, sitetype::Surface},
        {0, sitetype::Box},       {10, sitetype::Box},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(TypeOfOption(c.option, kSavedLine), c.kind);
    }
    // A kind registered with a picture of its own is what that option makes.
    SiteObjectKind crate = KindOf(sitetype::Box);
    crate.TypeCode = kInvented;
    crate.EditorPicture = 10;
    ASSERT_TRUE(RegisterSiteObjectKind(crate));
    EXPECT_EQ(TypeOfOption(10, kSavedLine), kInvented);
    EXPECT_EQ(TypeOptionOf(kInvented), 10);
    // The dimension tools: X across the page in both views, Y up it in
    // elevation, Z along the depth in plan.
    EXPECT_EQ(DimensionKindFor(SiteAxis::X, true), sitetype::XDimensionElevation);
    EXPECT_EQ(DimensionKindFor(SiteAxis::X, false), sitetype::XDimensionPlan);
    EXPECT_EQ(DimensionKindFor(SiteAxis::Y, true), sitetype::YDimension);
    EXPECT_EQ(DimensionKindFor(SiteAxis::Z, false), sitetype::ZDimension);
    EXPECT_EQ(DimensionKindFor(SiteAxis::Y, false), 0);
}

// A message names an object's kind in the interface language; a code no
// kind has, by no name.
TEST(SiteObjectKinds, EachKindIsNamedInTheInterfaceLanguage) {
    test::TestEnv env;
    const std::pair<std::int16_t, const char*> english[] = {{sitetype::Box, "box"},
                                                            {sitetype::XCylinder, "X cylinder"},
                                                            {sitetype::TextLabel, "text label"},
                                                            {sitetype::FirstLine + 5, "line"},
                                                            {sitetype::ZDimension, "Z dimension"},
                                                            {sitetype::Surface, "surface"},
                                                            {97, ""}};
    for (const auto& [code, name] : english)
        EXPECT_EQ(SiteObjectKindName(code), name) << code;
    texts().UILanguage = lang::German;
    const std::pair<std::int16_t, const char*> german[] = {{sitetype::Box, "Quader"},
                                                           {sitetype::Wedge, "Keil"},
                                                           {sitetype::YDimension, "Y-Maß"},
                                                           {sitetype::TextLabel, "Beschriftung"},
                                                           {97, ""}};
    for (const auto& [code, name] : german)
        EXPECT_EQ(SiteObjectKindName(code), name) << code;
}

} // namespace
} // namespace veltrano
