#pragma once
// What the CAD window is opened for and what it made.
#include <cstdint>

namespace veltrano {

struct CadState {
    // 1 DXF export, 2 job-site import, 3 3-D view, 4 load import; set before
    // the window loads, because its layout is chosen then.
    std::int16_t CadMode = 3;
    // True once a CAD conversion has run; the pan pad then offers the CAD
    // Objects window.
    bool CadObjectsImported = false;
    // The site's object count plus one when the last conversion began.
    std::int32_t FirstImportedObject = 0;
    // The mark of the last conversion's objects (SiteObject::CadImportTag).
    std::uint32_t LastImportTag = 0;
};

CadState& cadState();
void ResetCadState();

} // namespace veltrano
