#pragma once
// What the site-object drawer prepares for every call and every object, and
// the drawers of the object kinds that work on it. Only the drawer's own
// files use this header.
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "scene/scene_state.h"
#include "scene/text_layout.h"
#include "site/site_object_kinds.h"
#include "site/site_objects.h"
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <functional>

namespace veltrano {

struct CraneTypeContext;
struct SceneOrder;

// Values kept for the whole call.
struct SiteDrawContext {
    DrawingTarget* target = nullptr;
    ViewState view;
    bool isCad = false;
    bool isPrinter = false;
    bool showsLabels = true; // every target but the rotation dialog's preview
    bool textLabelsOn = true;
    bool printLike = false;
    // Print preview font scale; not finite when the printer scale is unknown,
    // which leaves the preview's texts out.
    float printFontScale = 1.0f;
    Rgb craneColor = 0;
    Rgb highlightColor = 0;
    std::int32_t singleObject = 0;
    WindowValues window;
    // Line-width factor of the target.
    float lineWidthFactor = 1.0f;
    // Width of a lattice box's chords (pixels).
    std::int16_t latticeChordWidth = 1;
    float swingAngle = 0; // the current crane's, for discs
    // The objects drawn, and the selected crane of the cranes drawn, whose
    // load and hook stand among them.
    const SiteObjectsState* site = nullptr;
    Crane* crane = nullptr;
    // That crane posed from its own context, when the call was handed one
    // (SiteDrawRequest::hookCrane).
    const CraneTypeContext* hookCrane = nullptr;
    // Draws the hook and hoist lines; null: no hook is drawn.
    const std::function<void(const CraneTypeContext&, DrawingTarget&, std::int16_t, Rgb)>*
        hookDrawer = nullptr;
    // The depth order the objects, the load and the hook are painted by.
    const SceneOrder* order = nullptr;
    // The info-box font, for texts without a font of their own.
    CanvasFont infoFont;
    // What a long label's lines are measured against.
    LabelWrapMeasures labelMeasures;
};

// Values prepared for each object before its kind is drawn, drawing units.
struct PreparedObject {
    std::int32_t index = 0;
    Rgb color = 0;
    float angle = 0;
    float px1 = 0, px2 = 0, py1 = 0, py2 = 0, pz1 = 0, pz2 = 0; // not turned
    std::array<Point4, 4> footprint{};                          // FC1 .. FC4
    std::array<Point4, 4> top{};                                // T1 .. T4
    std::array<Point4, 4> bottom{};                             // B1 .. B4
    float cylinderRadius = 0;                                   // feet
    const SiteObjectKind* kind = nullptr;                       // the object's kind
};

// Prepares the corners of `o` (sine and cosine of each turn worked out once).
// False when a value is not finite: the object is not drawn.
bool PrepareSiteObject(const SiteObject& o, const SiteObjectKind& kind, const ViewState& v,
                       PreparedObject& p);

// The kinds. Each returns the first failure it met; what failed is undrawn.
Status DrawBoxObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);
Status DrawWedgeObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);
Status DrawPyramidObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);
Status DrawSurfaceObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);
Status DrawCylinderObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);
Status DrawLineObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);
Status DrawTextLabelObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);
Status DrawDimensionObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o);

// The first failure of two.
inline Status FirstFailure(const Status& a, const Status& b) {
    return a ? b : a;
}

} // namespace veltrano
