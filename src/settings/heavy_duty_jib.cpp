/*
 * Hands out one process-wide list, shared by callers through the reference.
 */
#include "settings/heavy_duty_jib.h"

namespace veltrano {

std::vector<std::string>& HeavyDutyJibConfigurations() {
    static std::vector<std::string> files;
    return files;
}

} // namespace veltrano
