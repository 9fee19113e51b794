#include "cranedata/crane_data.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
CraneData& (*g_reader)() = nullptr;
} // namespace

void SetSelectedCraneDataReader(CraneData& (*reader)()) {
    g_reader = reader;
}

CraneData& selectedCraneData() {
    if (!g_reader) FailUnfilledSlot("The selected crane's crane data");
    return g_reader();
}

} // namespace veltrano
