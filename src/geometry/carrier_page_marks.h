#pragma once
// What every carrier-mounted crane does with its carrier after the carrier
// set-up: beams built retracted on a tyres or pick chart, and the page marks
// of the carrier that its drawers and clearance tests read.
#include "geometry/crane_model_state.h"
#include "geometry/model_inputs.h"
#include "util/app_error.h"

#include <string_view>

namespace veltrano {

// True when a chart's working area holds "tires" or "pick" in any letter
// case: the crane then stands on its tyres with the outriggers retracted.
bool CarrierOnTyres(std::string_view workingArea);

// Pulls each outrigger beam's end in across the carrier to within 0.2 ft of
// its root and makes both page points again through the carrier matrix.
void RetractOutriggerBeams(CraneModelState& model, double drawingScale, const PageOrigin& origin);

// The carrier's page marks about the crane centre's page point `centre`: the
// underside of the carrier body (CarrierLevelHeight, centre + scaled entry
// b + 4), the four corners of the frame profile's upper band the frame
// drawer and the frame clearance test read (CarrierFrameOutlinePoints, x at
// the centre less entries b + 33, b + 34, b + 31 and b + 31; all four equal
// means there is no frame), and, with the beams retracted, the floats lifted
// 2 ft but never into the carrier body. b is the type's carrier block
// (CarrierBlockOffset). A missing entry is an error naming it; the marks are
// then left as they were.
Status SetCarrierPageMarks(const ModelInputs& in, const Point4& centre, CraneModelState& model);

} // namespace veltrano
