#pragma once
// Swing arcs around a crane in plan, each with up to two lines of text along it.
#include "geometry/crane_pose.h"
#include "geometry/matrix4.h"
#include "scene/drawing_target.h"
#include "scene/lift_arc.h"

#include <span>
#include <string>

namespace veltrano {

struct Crane;
struct ViewState;

// The slewing centre on the page of the crane posed as `crane` (of its type,
// a tower's mast axis from its own crane data: entry 6 from its position),
// where the job-site rotation of the view `v` moves the crane.
Point4 LiftArcCentre(const Crane& crane, const ViewState& v);

// Draws a crane's arcs around the page centre (x and z of `centre`, already
// moved onto the turned site of the view `v`). Nothing in elevation.
void DrawLiftArcs(DrawingTarget* target, std::span<const LiftArc> arcs, bool printLike,
                  const Point4& centre, const ViewState& v);

// One arc, counter-clockwise from start to end degrees around (x, y) in page
// units, with its texts (set off from the arc by `offset` feet at the
// drawing scale). A sweep of a whole turn draws the full circle; a sweep of
// nothing draws nothing.
void ArcWithLabel(DrawingTarget* target, bool printLike, float x, float y, float radius,
                  float start, float end, Rgb colour, const std::string& text,
                  const std::string& secondText, int width, float percent, float offset,
                  double drawingScale);

} // namespace veltrano
