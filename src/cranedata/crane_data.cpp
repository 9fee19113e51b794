#include "cranedata/crane_data.h"

namespace veltrano {

namespace {
CraneData g_selectedCraneData;
} // namespace

CraneData& selectedCraneData() {
    return g_selectedCraneData;
}

} // namespace veltrano
