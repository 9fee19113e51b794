#pragma once
// The model inputs of a crane from its crane data and the view it is drawn
// in, and those of the current crane as the program holds it.
#include "geometry/model_inputs.h"

namespace veltrano {

struct CraneDataState;
struct ViewState;

// The type and dimensions of `data` with the scale and origin of `view`; the
// inputs point at data's dimension vector, so `data` must outlive them.
ModelInputs ModelInputsOf(const CraneDataState& data, const ViewState& view);
// ModelInputsOf the program's crane data and view.
ModelInputs CurrentModelInputs();

} // namespace veltrano
