#pragma once
// The editor's geometry: snapping to the draw increment, the line-shape
// variants, the outline and view extents of an object in the current view,
// the hit test under the pointer and the move of the selection. Drawing
// units are those of the editor's drawing box (8000 x 6540, Y up).
#include "geometry/matrix4.h"
#include "geometry/view_state.h"
#include "site/scene_order.h"
#include "site/site_objects.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace veltrano {

// What the geometry reads besides the site and the view.
struct EditorGeometryOptions {
    double DrawIncrement = 1; // display units; 0 or less: no snapping
    bool Metric = false;      // display units are metres
    bool ShowTextLabels = true;
    // The object kept out of the way in plan (the ceiling), 0 none.
    std::int32_t PlanLoweredObject = 0;
};

// The value rounded to a multiple of the increment (halves to the even
// multiple), in double; unchanged with no increment or a value or multiple
// that is not finite.
double SnapToDrawIncrement(double value, double increment);
// A drawing coordinate moved so that its world coordinate, in display units,
// is a multiple of the increment counted from `origin`.
double SnapViewCoordinate(double c, double origin, const ViewState& view,
                          const EditorGeometryOptions& options);

// The line code with the slope of the current view set from newSlope (a
// rising line in elevation, the (x1, z1)-(x2, z2) diagonal in plan); 1 to 4
// and 26 to 29 unchanged, any other code 0.
std::int16_t mtGetLineShape(std::int16_t oldShape, bool newSlope, std::int16_t viewMode);
// Squared distance of (xp, yp) from the straight line through the two ends;
// 0 for a vertical or horizontal segment when the point lies past its ends.
double mtPointToLineDistSqrd(double x1, double y1, double x2, double y2, double xp, double yp);

// The four view corners P1..P4 of an object: x across, y up in elevation,
// z up in plan. widenCylinders: a Z cylinder in elevation and a Y cylinder
// in plan reach out by their depth. feet: world feet in the view frame in
// place of drawing units.
std::array<Point4, 4> ViewCorners(const SiteObject& o, const ViewState& view, bool widenCylinders,
                                  bool feet);
std::array<Point4, 4> GetObjectOutline(const SiteObject& o, const ViewState& view);
// Extent 1 left, 2 right, 3 plan top, 4 plan bottom, 5 elevation top, 6
// elevation bottom; any other number 0.
double GetViewExtent(const SiteObject& o, int extent, bool feet, const ViewState& view);

// Whether the view shows the object at all: text labels of their own view
// only, text and dimensions while shown at this rotation, never a rigged-load
// part.
bool EditorShowsCaptionedObject(const SiteObject& o, const ViewState& view,
                                const EditorGeometryOptions& options);
// Inline: the hit test asks it of every object under the cursor's way.
inline bool EditorShowsObject(const SiteObject& o, const ViewState& view,
                              const EditorGeometryOptions& options) {
    if (o.Role == kRiggedLoadPart) return false;
    if (!IsTextOrDimensionType(o.TypeCode)) return true;
    return EditorShowsCaptionedObject(o, view, options);
}

// The index of the object under (h, v), topmost first; 0 when none. In plan
// the ground is never found.
std::int32_t FindObjectAt(double h, double v, const SiteObjectsState& site, const ViewState& view,
                          const SceneOrder& order, const EditorGeometryOptions& options);

// The segment a line shape of type 6 to 9 shows in the view, from outline
// points; false for other types.
bool LineSegmentOf(std::int16_t type, const std::array<Point4, 4>& p, std::int16_t viewMode,
                   double& x1, double& y1, double& x2, double& y2);

// Moves every selected object by the offset (feet). A text label keeps the
// coordinate pair that marks its view (250 in both corners); every other
// coordinate moves. Non-finite offsets move nothing.
void MoveSelectedObjects(SiteObjectsState& site, double dx, double dy, double dz);

} // namespace veltrano

namespace veltrano {

// The closed or open path that outlines an object in the view (drawing
// units, vertical = y in elevation, z in plan): a line shape its segment,
// any other type in plan a quadrilateral through its corners, else the
// axis-parallel rectangle around them.
struct OutlinePath {
    std::vector<std::pair<double, double>> points;
    bool closed = false;
};
OutlinePath OutlineShape(const SiteObject& o, const ViewState& view);

} // namespace veltrano
