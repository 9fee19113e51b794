#pragma once
// What the CAD window is opened for and what it made.
#include <cstdint>

namespace veltrano {

struct CadState {
    // 1 DXF export, 2 job-site import, 3 3-D view, 4 load import; set before
    // the window loads, because its layout is chosen then.
    std::int16_t CadMode = 3;
    // True once the CAD window has created site objects from a drawing.
    bool CadObjectsCreated = false;
};

CadState& cadState();
void ResetCadState();

} // namespace veltrano
