/*
 * Gives the build's version constants as text, release number and revision.
 */
#include "util/program_version.h"

#include "util/build_version.h"

namespace veltrano {

std::string ProgramVersionText() {
    return kBuildVersionText;
}

float ProgramReleaseNumber() {
    // Minor 4 becomes .4, minor 12 becomes .12.
    const float scale = kBuildVersionMinor < 10 ? 10.0f : 100.0f;
    return static_cast<float>(kBuildVersionMajor) + static_cast<float>(kBuildVersionMinor) / scale;
}

int ProgramRevision() {
    return kBuildVersionPatch;
}

} // namespace veltrano
