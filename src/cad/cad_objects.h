#pragma once
// The objects the last CAD conversion made, as the CAD Objects window moves
// and scales them as one group. They are found by the mark the conversion
// gave them, so objects added later or moved down by a deletion are never
// taken for them.
#include "site/site_objects.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// The last conversion's objects now on `site`: after a load import its
// rigged-load parts, otherwise its other objects.
std::vector<SiteObject*> CadImportedObjects(SiteObjectsState& site, bool load);

// Moves them: x by dx; in elevation (viewMode 1) y by dy, in plan z by -dy.
void MoveCadObjects(std::vector<SiteObject*>& objects, float dx, float dy, std::int16_t viewMode);
// Scales them about the site origin; a text label at 250 ft keeps its height.
void ScaleCadObjects(std::vector<SiteObject*>& objects, float factor);

} // namespace veltrano
