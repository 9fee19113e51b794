// Colliding objects drawn through the kept drawings send the target what
// drawing each afresh sends it, whatever changed since the last drawing.
#include "collision/colliding_display.h"
#include "collision/colliding_drawings.h"
#include "scene/recording_target.h"
#include "scene/same_recording.h"
#include "site/site_objects.h"

#include <gtest/gtest.h>

#include <functional>

namespace veltrano {
namespace {

// One value for each argument of a drawing call that the steps may change. A step edits it in
// place, so the kept and the fresh drawing are given exactly the same inputs.
struct Drawing {
    SiteObject object;
    ViewState view;
    Rgb colour = RgbColor(255, 255, 0);
    std::int32_t width = 3;
    float margin = 0;
};

// The object stands off the origin and is already turned by 20, so that position, turn and outline
// width take part in the drawing from the first step on.
SiteObject Object(std::int16_t type) {
    SiteObject o;
    o.TypeCode = type;
    o.X1 = 2;
    o.Y1 = 0;
    o.Z1 = 3;
    o.X2 = 12;
    o.Y2 = 6;
    o.Z2 = 23;
    o.Angle = 20;
    o.OutlineWidth = 400;
    return o;
}

TEST(CollidingDrawings, EveryChangeOfWhatTheDrawingReadsIsSeen) {
    using Change = std::function<void(Drawing&)>;
    struct Step {
        const char* name;
        Change change;
    };
    // The changes add up: each step starts from what the steps before it left. The second step
    // changes nothing and has to match by replay, while a return to elevation must not replay the
    // plan drawing made just before it.
    const Step steps[] = {
        {"first drawn", [](Drawing&) {}},
        {"drawn again as it was", [](Drawing&) {}},
        {"moved a foot",
         [](Drawing& d) {
             d.object.X1 += 1;
             d.object.X2 += 1;
         }},
        {"turned", [](Drawing& d) { d.object.Angle = 135; }},
        {"tilted", [](Drawing& d) { d.object.Tilt = 10; }},
        {"view panned", [](Drawing& d) { d.view.ViewOriginX += 7; }},
        {"zoomed", [](Drawing& d) { d.view.DrawingScale = 1.0 / 30.0; }},
        {"site turned", [](Drawing& d) { d.view.JobsiteRotation = 30; }},
        {"plan view", [](Drawing& d) { d.view.ViewMode = kPlanView; }},
        {"back to elevation", [](Drawing& d) { d.view.ViewMode = kElevationView; }},
        {"object margin", [](Drawing& d) { d.margin = 1.5f; }},
        {"colour", [](Drawing& d) { d.colour = RgbColor(0, 0, 255); }},
        {"width", [](Drawing& d) { d.width = 5; }},
        {"wide line", [](Drawing& d) { d.object.OutlineWidth = 9000; }},
        {"wedge turned over", [](Drawing& d) { d.object.WedgeFlip = 1; }},
        {"fourth corner", [](Drawing& d) { d.object.Y4 = 9; }},
    };
    const std::int16_t types[] = {sitetype::Box,           sitetype::XCylinder, sitetype::ZCylinder,
                                  sitetype::FirstLine + 1, sitetype::Wedge,     sitetype::Pyramid,
                                  sitetype::Surface,       sitetype::TextLabel};
    for (std::int16_t type : types) {
        SCOPED_TRACE(type);
        Drawing d;
        d.object = Object(type);
        // Made once for each type, outside the loop over steps, and drawn under the one number 7.
        // The drawing kept from the step before is thus there to be replayed by mistake if a
        // change goes unnoticed.
        CollidingObjectDrawings drawings;
        for (const Step& st : steps) {
            SCOPED_TRACE(st.name);
            st.change(d);
            RecordingTarget kept, fresh;
            kept.DrawWidth = fresh.DrawWidth = 2.5f;
            DrawCollidingObject(&fresh, d.object, d.view, d.colour, d.width, d.margin);
            // Twice: worked out (or replayed) and then replayed.
            for (int pass = 0; pass < 2; ++pass) {
                // Each pass is compared by itself with the one fresh drawing, so what the first
                // pass recorded has to go before the second.
                kept.Cls();
                drawings.Draw(&kept, 7, d.object, d.view, d.colour, d.width, d.margin);
                ExpectSameRecording(kept, fresh);
                EXPECT_EQ(kept.DrawWidth, 2.5f);
            }
        }
    }
}

// Drawings are kept by object: each object drawn in turn gets its own.
TEST(CollidingDrawings, ObjectsDrawnInTurnKeepTheirOwn) {
    CollidingObjectDrawings drawings;
    const ViewState view;
    const SiteObject objects[] = {Object(sitetype::Box), Object(sitetype::ZCylinder),
                                  Object(sitetype::Wedge)};
    // In the second round each object comes up again after the other two were drawn, so a store
    // that held just the last drawing under a wrong number would show here.
    for (int round = 0; round < 2; ++round)
        for (std::int32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            RecordingTarget kept, fresh;
            drawings.Draw(&kept, i + 1, objects[i], view, 0, 1, 0);
            DrawCollidingObject(&fresh, objects[i], view, 0, 1, 0);
            ExpectSameRecording(kept, fresh);
        }
    EXPECT_EQ(drawings.size(), 3u);
    // With no target there is nothing to draw, and number 4 must not be added to the kept
    // drawings: the size stays 3.
    drawings.Draw(nullptr, 4, objects[0], view, 0, 1, 0);
    EXPECT_EQ(drawings.size(), 3u);
}

} // namespace
} // namespace veltrano
