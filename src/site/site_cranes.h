#pragma once
// Several cranes on one site: adding a slot for a new crane, removing the
// current crane, stepping to the next one, and their letters.
#include "site/site_objects.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>

namespace veltrano {

// "A" for crane 1, "B" for crane 2, ...
std::string CraneLetter(int crane);

// The crane after `current` of `count`, back to 1 after the last.
std::int16_t NextCraneNumber(std::int16_t current, std::int16_t count);

// One more crane slot, made current; the crane library fills it.
Status AddCraneSlot();

// Removes the current crane: the other records keep their order, the current
// crane stays in range, and the removed crane's rigged-load parts leave the
// site while those of the cranes above it follow their crane down one place.
// Refused with one crane.
Status RemoveCurrentCrane(SiteObjectsState& site);
Status RemoveCurrentCrane();

// After the crane list changed length (a file load): CurrentCrane back in
// 1 .. CraneCount.
void KeepCurrentCraneInRange();

// Leaving the crane library without choosing the crane being added: the
// slot appended for it goes again (never the last crane on the site) and
// crane 1 becomes current.
Status DropAddedCraneSlot();

} // namespace veltrano
