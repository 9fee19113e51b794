#pragma once
// The two wheel rows of a carrier with their outriggers, and the carrier
// body's faces painted over what lies behind them. The far row (wheels 1-9
// with outriggers 2 and 4 while the folded carrier angle lies within
// -90..90, else wheels 10-18 with outriggers 1 and 3) and the near row are
// each drawn from their far end to their near end, and every outrigger is
// put in at the wheel from which the wheels stand in front of it: at the
// first wheel whose axle line meets the body's side nearer than the
// outrigger's own depth. The near row ends with the body's end face.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "util/app_error.h"

namespace veltrano {

// The page image of a carrier-frame model point (its w set to 1 first).
Point4 TransformPoint(const CraneTypeContext& c, Point4& point);

// The page depth z at which the axle line through `wheelCentre` (running
// across the carrier at carrierAngle) meets the line through (x1, z1) and
// (x2, z2). An edge of no length, or one parallel to the axle line, gives
// z1; the answer is a finite number for finite input.
float IntersectCarrierLine(float x1, float z1, float x2, float z2, const Point4& wheelCentre,
                           float carrierAngle);

// Paints face 1 (the end towards the viewer), 2 (the negative-z side) or 3
// (the positive-z side) of the carrier body over what was drawn, in the
// carrier colour with a black edge; nothing for another number or on the CAD
// target.
void DrawCarrierBodyFace(const CraneTypeContext& c, DrawingTarget& target, int face);

// The wheels and outriggers are drawn with the carrier part drawers; a part
// that fails does not stop the others, the first failure is the answer.
Status DrawWheelRowOne(const CraneTypeContext& c, DrawingTarget& target, bool printLike,
                       const WindowValues& w);
Status DrawWheelRowTwo(const CraneTypeContext& c, DrawingTarget& target, bool printLike,
                       const WindowValues& w);

// What a wheel row drew, for the tests: wheel numbers and outriggers
// (negative: outrigger -k) in drawing order, kept while `trace` is set.
std::vector<int>*& wheelRowTrace();

} // namespace veltrano
