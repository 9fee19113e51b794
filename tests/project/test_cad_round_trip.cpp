// A job site exported as the 3-D view draws it and imported back: every
// object comes back with its kind, its place and its flags (boxes as boxes,
// labels and dimensions among them), and the clearances of the cranes on it
// are what they were.
#include "cad/cad_convert.h"
#include "cad/cad_document.h"
#include "cad/cad_target.h"
#include "cad/dxf_reader.h"
#include "cad/dxf_writer.h"
#include "collision/collision_check.h"
#include "collision/collision_fixtures.h"
#include "project/lift_context.h"
#include "project/project_clearances.h"
#include "project/project_scene.h"
#include "project/two_sample_cranes.h"
#include "settings/program_values.h"
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace veltrano {
namespace {

SiteObject Kind(std::int16_t type, float x1, float y1, float z1, float x2, float y2, float z2) {
    SiteObject o = test::BoxObject(x1, y1, z1, x2, y2, z2);
    o.TypeCode = type;
    o.Red = 120, o.Green = 90, o.Blue = 200;
    o.OutlineWidth = 1;
    return o;
}

class CadRoundTrip : public test::TwoSampleCranes {
protected:
    void PrepareSite() override {
        programValues().collision = CollisionValues{};
        programValues().collision.CollisionCheckOn = true;
        programValues().collision.CollisionClearance = 2;
        SiteObject ground = Kind(sitetype::Box, -300, -2, -300, 300, 0, 300);
        ground.Role = kGroundObject;
        ground.IgnoreCollisionsWithCrane = -1;
        AddSiteObject(ground);
        // The nearest objects of both cranes, one of them turned and tilted.
        SiteObject building = Kind(sitetype::Box, -150, 0, 70, 150, 60, 90);
        AddSiteObject(building);
        SiteObject wall = Kind(sitetype::Box, -90, 0, -30, -85, 40, 30);
        wall.Angle = 12;
        AddSiteObject(wall);
        // Nearer still, but left out of the crane's clearances, and of the load's.
        SiteObject shed = Kind(sitetype::Box, -70, 0, -8, -62, 12, 8);
        shed.IgnoreCollisionsWithCrane = -1;
        AddSiteObject(shed);
        SiteObject post = Kind(sitetype::YCylinder, 50, 0, -4, 58, 30, 4);
        post.IgnoreCollisionsWithLoad = -1;
        AddSiteObject(post);
        SiteObject pipe = Kind(sitetype::XCylinder, -40, 10, 40, 40, 14, 44);
        pipe.IgnoreCollisionsWithCrane = -1;
        pipe.IgnoreCollisionsWithLoad = -1;
        AddSiteObject(pipe);
        SiteObject culvert = Kind(sitetype::ZCylinder, 100, 0, -40, 106, 6, 40);
        culvert.TransparentPlan = -1;
        AddSiteObject(culvert);
        SiteObject ramp = Kind(sitetype::Wedge, 120, 0, -60, 160, 20, -30);
        ramp.Angle = 30;
        ramp.WedgeFlip = 1;
        AddSiteObject(ramp);
        SiteObject roof = Kind(sitetype::Surface, -20, 30, -120, 20, 30, -120);
        roof.X3 = 20, roof.Y3 = 40, roof.Z3 = -100;
        roof.X4 = -20, roof.Y4 = 40, roof.Z4 = -100;
        AddSiteObject(roof);
        SiteObject label =
            Kind(sitetype::TextLabel, -60, 70, kViewLabelPlane, -20, 76, kViewLabelPlane);
        label.Text = "Keep clear: 50% ± 2°";
        label.FontName = "Arial";
        label.FontSize = 12;
        AddSiteObject(label);
        SiteObject plan =
            Kind(sitetype::TextLabel, 10, kViewLabelPlane, -50, 60, kViewLabelPlane, -44);
        plan.Text = "Laydown area";
        plan.Tilt = 15;
        AddSiteObject(plan);
        for (const std::int16_t type : {sitetype::XDimensionElevation, sitetype::XDimensionPlan,
                                        sitetype::ZDimension, sitetype::YDimension}) {
            const bool elevation =
                type == sitetype::XDimensionElevation || type == sitetype::YDimension;
            SiteObject d = elevation
                               ? Kind(type, -150, 0, kViewLabelPlane, 150, 60, kViewLabelPlane)
                               : Kind(type, -150, kViewLabelPlane, 70, 150, kViewLabelPlane, 90);
            d.Text = std::to_string(type) + " ft";
            d.GapStart = 40, d.CenterLine = 60, d.ArrowLength = 2;
            AddSiteObject(d);
        }
    }

    // The lift drawn as the 3-D view draws it, written as a drawing file
    // and read back.
    CadDocument Exported(LiftProject& p, DxfVersion version) {
        CadDocument drawn;
        const ViewState& v = view();
        drawn.SetMapping({v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ, v.DrawingScale});
        CadTarget target(drawn);
        DrawLiftScene(p, &target, false, 0, 0);
        const auto path = env.userDir() / "round_trip.dxf";
        EXPECT_TRUE(WriteDxf(drawn, path, version));
        CadDocument back;
        const Status st = ReadDxf(path, back);
        EXPECT_TRUE(st) << st.error().description;
        return back;
    }

    ClearanceResults Measure(LiftProject& p) {
        CraneDataState folder = craneData();
        LiftSettings s = ProgramLiftSettings();
        s.Folder = &folder;
        const std::vector<LiftContext> cranes = CraneContextsOf(p, s);
        ClearanceCheck check;
        return MeasureClearances(cranes, p.Cranes.CurrentCrane,
                                 ClearanceSettings{.Collision = programValues().collision}, check);
    }
};

void ExpectSameObject(const SiteObject& a, const SiteObject& b) {
    EXPECT_EQ(a.TypeCode, b.TypeCode);
    const float pa[] = {a.X1, a.Y1, a.Z1, a.X2, a.Y2,    a.Z2,   a.X3,         a.Y3,
                        a.Z3, a.X4, a.Y4, a.Z4, a.Angle, a.Tilt, a.ArrowLength};
    const float pb[] = {b.X1, b.Y1, b.Z1, b.X2, b.Y2,    b.Z2,   b.X3,         b.Y3,
                        b.Z3, b.X4, b.Y4, b.Z4, b.Angle, b.Tilt, b.ArrowLength};
    for (std::size_t k = 0; k < std::size(pa); ++k)
        EXPECT_EQ(pa[k], pb[k]) << k;
    EXPECT_EQ(a.IgnoreCollisionsWithCrane, b.IgnoreCollisionsWithCrane);
    EXPECT_EQ(a.IgnoreCollisionsWithLoad, b.IgnoreCollisionsWithLoad);
    EXPECT_EQ(a.TransparentElevation, b.TransparentElevation);
    EXPECT_EQ(a.TransparentPlan, b.TransparentPlan);
    EXPECT_EQ(a.Role, b.Role);
    EXPECT_EQ(a.WedgeFlip, b.WedgeFlip);
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.FontSize, b.FontSize);
    EXPECT_EQ(a.GapStart, b.GapStart);
    EXPECT_EQ(a.CenterLine, b.CenterLine);
    EXPECT_EQ(a.Red, b.Red);
    EXPECT_EQ(a.Green, b.Green);
    EXPECT_EQ(a.Blue, b.Blue);
}

TEST_F(CadRoundTrip, EveryObjectComesBackWithItsKindPlaceAndFlagsAndTheClearancesStay) {
    LiftProject before = liftProject();
    const ClearanceResults measured = Measure(before);
    ASSERT_EQ(measured.Cranes.size(), 3u);
    for (const int i : {1, 2})
        EXPECT_TRUE(std::isfinite(measured.Crane(i).CraneToObject)) << i;

    // Drawn as the 3-D view draws the lift, the site turned as the view
    // shows it; the conversion takes the drawing's unit.
    view().JobsiteRotation = 30;
    for (const DxfVersion version : {DxfVersion::R2000, DxfVersion::R12}) {
        SCOPED_TRACE(version == DxfVersion::R12 ? "R12" : "R2000");
        const CadDocument back = Exported(before, version);
        CadConversionInput in;
        in.ownExport = back.OwnExport;
        const CadConversion made = ConvertCadDrawing(back, nullptr, in);
        // Every object whole, in the site's order.
        ASSERT_EQ(static_cast<std::int32_t>(made.objects.size()), before.Site.ObjectCount());
        EXPECT_EQ(made.restored, before.Site.ObjectCount());
        for (std::int32_t i = 1; i < before.Site.NextSiteObject; ++i) {
            SCOPED_TRACE("object " + std::to_string(i));
            ExpectSameObject(made.objects[static_cast<std::size_t>(i - 1)], before.Site.at(i));
        }

        // "Clear the current jobsite", then the import: the same clearances.
        LiftProject after = before;
        ClearSiteObjects(after.Site);
        for (const SiteObject& o : made.objects)
            AddSiteObject(after.Site, o);
        const ClearanceResults again = Measure(after);
        ASSERT_EQ(again.Cranes.size(), measured.Cranes.size());
        for (const int i : {1, 2}) {
            SCOPED_TRACE("crane " + std::to_string(i));
            EXPECT_EQ(again.Crane(i).CraneToObject, measured.Crane(i).CraneToObject);
            EXPECT_EQ(again.Crane(i).LoadToObject, measured.Crane(i).LoadToObject);
            EXPECT_EQ(again.Crane(i).CraneToCrane, measured.Crane(i).CraneToCrane);
            EXPECT_EQ(again.Crane(i).Parts.answer, measured.Crane(i).Parts.answer);
            EXPECT_EQ(again.Crane(i).Load.answer, measured.Crane(i).Load.answer);
        }
        EXPECT_EQ(again.Collided, measured.Collided);
    }
}

// Objects made from a drawing of another program, or from entities of the
// program's own drawing that were changed since, are measured as any other
// unless the drawing's record says otherwise.
TEST_F(CadRoundTrip, EntitiesChangedSinceTheExportKeepTheFlagsOfTheirObject) {
    LiftProject before = liftProject();
    CadDocument back = Exported(before, DxfVersion::R2000);
    // The shed (object 4, crane clearances off) moved 10 ft in a CAD program.
    std::size_t moved = 0;
    for (const CadDocEntity& e : back.entities())
        if (e.siteObject == 4) {
            const_cast<CadDocEntity&>(e).points[0].x += 120.0;
            ++moved;
        }
    ASSERT_GT(moved, 0u);
    CadConversionInput in;
    in.ownExport = back.OwnExport;
    const CadConversion made = ConvertCadDrawing(back, nullptr, in);
    EXPECT_EQ(made.restored, before.Site.ObjectCount() - 1);
    // The others, after the objects taken whole: the shed's faces where
    // they were moved to, with the shed's flags.
    ASSERT_GT(made.objects.size(), static_cast<std::size_t>(made.restored));
    for (std::size_t k = static_cast<std::size_t>(made.restored); k < made.objects.size(); ++k) {
        const SiteObject& o = made.objects[k];
        EXPECT_GE(std::min(o.X1, o.X2), -70.0f + 10.0f - 0.01f);
        EXPECT_EQ(o.IgnoreCollisionsWithCrane, -1);
        EXPECT_EQ(o.IgnoreCollisionsWithLoad, 0);
    }

    // The same drawing without the program's records: measured.
    CadDocument plain = back;
    plain.SiteRecords.clear();
    const CadConversion other = ConvertCadDrawing(plain, nullptr, CadConversionInput{});
    ASSERT_FALSE(other.objects.empty());
    EXPECT_EQ(other.restored, 0);
    std::vector<std::string> labels;
    for (const SiteObject& o : other.objects) {
        if (o.TypeCode == sitetype::TextLabel) labels.push_back(o.Text);
        if (o.Role == kGroundObject) continue;
        EXPECT_EQ(o.IgnoreCollisionsWithCrane, 0);
        EXPECT_EQ(o.IgnoreCollisionsWithLoad, 0);
    }
    // The labels as any CAD program reads them, their signs whole; the
    // dimensions' captions among them.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Keep clear: 50% \u00B1 2\u00B0"),
              labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Laydown area"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "29 ft"), labels.end());
}

} // namespace
} // namespace veltrano
