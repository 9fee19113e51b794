#pragma once
// Set-up helpers that build the carrier of every carrier-mounted crane type:
// body, deck box, outriggers, frame prism, axles and the extra rear wheel, in
// the carrier's own coordinates (front toward -X, slew centre at X = 0, left
// side toward -Z). Call them in this order after the scaled dimensions and the
// carrier matrix are set: SetCarrierBody first, because three others read it.
//
// Each helper writes only its own group and stops at the first missing
// dimension entry, keeping what it wrote before; the error names the entry.
#include "geometry/crane_model_state.h"
#include "geometry/model_inputs.h"
#include "util/app_error.h"

namespace veltrano {

// The offset of the carrier's block of dimension entries: the type's
// CarrierBlock (0, 100 or 200).
int CarrierBlockOffset(std::int16_t craneTypeCode);

inline constexpr std::int32_t kCarrierColour = 80 | (80 << 8) | (80 << 16);

Status SetCarrierBody(const ModelInputs& in, CraneModelState& m);
Status SetCarrierPointsB(const ModelInputs& in, CraneModelState& m);
Status SetOutriggerPoints(const ModelInputs& in, CraneModelState& m);
Status SetCarrierPointsC(const ModelInputs& in, CraneModelState& m);
Status SetAxlePoints(const ModelInputs& in, CraneModelState& m);
Status SetWheelCentre(const ModelInputs& in, CraneModelState& m);

} // namespace veltrano
