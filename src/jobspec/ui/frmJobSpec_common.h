#pragma once
// What the job specification window's source files share.
#include <array>
#include <string>

namespace veltrano {

inline constexpr const char* kJobSpecDefaultsKey = "Software\\Veltrano\\Defaults";
inline constexpr const char* kShowDimensionsKey = "Software\\Veltrano\\ShowDimensions";

// "(ft)" or "(m)".
std::string JobSpecUnit();
// The four preset sketch scales of the current units, sketch units per foot.
std::array<float, 4> JobSpecScaleValues();
// The lift wizard's step windows are part of the program: the job
// specification opens step 1 by itself unless the user asked it not to.
inline bool LiftWizardAvailable() {
    return true;
}

} // namespace veltrano
