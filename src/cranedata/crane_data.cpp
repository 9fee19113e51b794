/*
 * Gives access to the selected crane's data through an installed reader function and holds none
 * itself.
 */
#include "cranedata/crane_data.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
ReaderSlot<CraneData> g_slot{"The selected crane's crane data"};
} // namespace

void SetSelectedCraneDataReader(CraneData& (*reader)()) {
    g_slot.Install(reader);
}

CraneData& selectedCraneData() {
    return g_slot.Read();
}

} // namespace veltrano
