#pragma once
// Several cranes on one site: adding a slot for a new crane, removing the
// current crane, stepping to the next one, and their letters.
#include "site/site_objects.h"
#include "util/app_error.h"

#include <cstdint>
#include <string>

namespace veltrano {

struct SceneState;

// "A" for crane 1, "B" for crane 2, ...
std::string CraneLetter(int crane);

// The crane after `current` of `count`, back to 1 after the last.
std::int16_t NextCraneNumber(std::int16_t current, std::int16_t count);

// One more crane slot, made current; the crane library fills it.
Status AddCraneSlot();

// Removes the current crane of `cranes` on `site`: the other records keep
// their order, the current crane stays in range, and the removed crane's
// rigged-load parts leave the site while those of the cranes above it follow
// their crane down one place. Refused with one crane. A removed crane that was
// selected stays selected in element 0 until the window selects another.
Status RemoveCurrentCrane(SceneState& cranes, SiteObjectsState& site);

// After the crane list changed length (a file load): CurrentCrane back in
// 1 .. CraneCount.
void KeepCurrentCraneInRange(SceneState& cranes);

// Leaving the crane library without choosing the crane being added: the
// slot appended for it goes again (never the last crane on the site) and
// crane 1 becomes current; the window selects it.
Status DropAddedCraneSlot();

} // namespace veltrano
