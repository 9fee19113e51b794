#pragma once
// Point sets some lattice types carry besides their common parts: the four
// upper-works side panels (types 127 and 130) and the built-in crawler part,
// whose shape is fixed in feet and scaled to the drawing.
#include "geometry/crane_model_state.h"
#include "geometry/model_inputs.h"
#include "util/app_error.h"

namespace veltrano {

// Shifts of the side-panel and component entry blocks by crane type.
int TypeIndexShiftA(std::int16_t craneTypeCode);
int TypeIndexShiftB(std::int16_t craneTypeCode);

// Writes the sixteen model corners of the four side panels.
Status SetSidePanelPoints(const ModelInputs& in, CraneModelState& m);
// Moves the sixteen corners to the page through the upper-works frame, in place.
void TransformSidePanelPoints(const ModelInputs& in, CraneModelState& m);

// True when the crane carries the built-in part: |option - 1| <= 0.01, both
// sides rounded to floats.
bool HasBuiltInPart(float builtInPartOption);

// Writes the thirty-eight vertices of the built-in part when the crane carries
// it, moving the ones the drawer reads as page points through the carrier
// matrix. `crawlerExtension` is configuration parameter E: above 0 the part
// lies across the crane, otherwise along it. Changes nothing otherwise.
Status SetBuiltInPartVertices(const ModelInputs& in, float crawlerExtension, CraneModelState& m);

} // namespace veltrano
