#include "cranedata/crane_choice.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
CraneChoice& (*g_reader)() = nullptr;
} // namespace

void SetSelectedCraneChoiceReader(CraneChoice& (*reader)()) {
    g_reader = reader;
}

CraneChoice& craneChoice() {
    if (!g_reader) FailUnfilledSlot("The selected crane's configuration and lift values");
    return g_reader();
}

} // namespace veltrano
