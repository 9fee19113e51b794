#pragma once
// Where a crane added to the site stands. The crane library starts it off
// the cranes already there by their positions alone; here it is measured as
// drawn (every part, its hoist lines and its load) against the other cranes
// with their loads and against the site's objects, and moved, only as far as
// needed, to the nearest place where it stands clear of them all.
#include "project/lift_context.h"
#include "project/lift_project.h"

#include <string>

namespace veltrano {

struct AddedCranePlaceSettings {
    // The least clearance the crane keeps to every other crane, load and
    // object (feet); the clearance set for the collision check when that is
    // larger.
    float Gap = 2.0f;
    float CollisionClearance = 0.0f;
    // How far from where it was handed in a place is looked for (feet).
    float Reach = 300.0f;
    bool Metric = false;
};

// The figures of the added crane standing at one place.
struct AddedCraneFigures {
    float CraneToObject = 9999, LoadToObject = 9999, CraneToCrane = 9999;
    bool Measured = true; // every figure could be measured
};

struct AddedCranePlace {
    float X = 0, Z = 0;           // where the crane stands (feet, site)
    float StartX = 0, StartZ = 0; // where it was handed in
    bool Moved = false;
    bool Clear = false;
    AddedCraneFigures Figures; // at (X, Z)
    // For the user when no clear place was found: where the crane stands
    // and what it collides with. Empty when it stands clear.
    std::string Message;
};

// Looks for the place of crane `crane` of `project`, starting from where its
// record stands. The project is not changed: the crane is measured on a copy
// of the site and the cranes. The ground the cranes stand on is no obstacle,
// nor an object set to be ignored by the crane's clearances. When the first
// place is clear it is kept; otherwise the nearest clear place within
// settings.Reach is taken; when there is none the crane stays where it was
// handed in and Message says so. A slot that names no crane file is left as
// it is, with nothing said.
AddedCranePlace FindAddedCranePlace(const LiftProject& project, CraneIndex crane,
                                    const LiftSettings& lift,
                                    const AddedCranePlaceSettings& settings);

// FindAddedCranePlace for the current crane of `project`, its record moved
// to the place found.
AddedCranePlace PlaceAddedCrane(LiftProject& project, const LiftSettings& lift,
                                const AddedCranePlaceSettings& settings);

} // namespace veltrano
