/*
 * Hands out one process-wide list, created empty on the first call.
 */
#include "settings/capped_pendant.h"

namespace veltrano {

std::vector<std::string>& CappedPendantConfigurations() {
    static std::vector<std::string> files;
    return files;
}

} // namespace veltrano
