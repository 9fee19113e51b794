#include "geometry/crane_type_traits.h"

namespace veltrano {

namespace {
// The one lookup, set as the program starts and never changed after.
CraneTraitsLookup g_lookup = nullptr;
} // namespace

void SetCraneTraitsLookup(CraneTraitsLookup lookup) {
    g_lookup = lookup;
}

const CraneTypeTraits& CraneTraitsOf(std::int16_t craneTypeCode) {
    static const CraneTypeTraits none{};
    return g_lookup ? g_lookup(craneTypeCode) : none;
}

} // namespace veltrano
