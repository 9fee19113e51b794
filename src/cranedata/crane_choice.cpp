/*
 * Passes requests for the selected crane's choice on to an installed reader function; no choice is
 * stored here.
 */
#include "cranedata/crane_choice.h"

#include "util/unfilled_slot.h"

namespace veltrano {

namespace {
ReaderSlot<CraneChoice> g_slot{"The selected crane's configuration and lift values"};
} // namespace

void SetSelectedCraneChoiceReader(CraneChoice& (*reader)()) {
    g_slot.Install(reader);
}

CraneChoice& craneChoice() {
    return g_slot.Read();
}

} // namespace veltrano
