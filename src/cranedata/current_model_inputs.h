#pragma once
// The model inputs of a crane from its choice, the crane data its files give
// and the view it is drawn in.
#include "geometry/model_inputs.h"

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct ViewState;

// The type of `choice` and the dimensions of `data` with the scale and origin
// of `view`; the inputs point at data's dimension vector, so `data` must
// outlive them.
ModelInputs ModelInputsOf(const CraneChoice& choice, const CraneData& data, const ViewState& view);

} // namespace veltrano
