#pragma once
// The model inputs of the current crane as the program holds it.
#include "geometry/model_inputs.h"

namespace veltrano {

// The current crane's type and dimensions with the view's scale and origin.
ModelInputs CurrentModelInputs();

} // namespace veltrano
