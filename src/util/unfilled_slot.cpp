/*
 * Names the slot on stderr, then aborts, so control never returns.
 */
#include "util/unfilled_slot.h"

#include <cstdio>
#include <cstdlib>

namespace veltrano {

void FailUnfilledSlot(const char* what) {
    std::fprintf(stderr, "%s was read before the program installed it.\n", what);
    std::abort();
}

} // namespace veltrano
