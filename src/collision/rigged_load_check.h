#pragma once
// A rigged load (spreader bars, slings, hitches, hardware and the load
// itself, kept as site objects of role 4 with the crane that carries them)
// measured part by part, each part as the solid the site drawer draws, as it
// was placed on the hook. A crane measures only its own parts, and a rigged
// load is never measured against its own or another crane's rigged parts.
#include "collision/part_solid.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// One measured part: its object index and its distance (feet) to the
// nearest site object, 99999 when none was found.
struct RiggedPartDistanceRecord {
    std::int32_t Object = 0;
    float Distance = 99999.0f;
};

// Lowers DistLoadToObject with its ends. Box, X, Y and Z cylinder parts
// (a cylinder without depth as its axis) and line parts are measured; other
// types are skipped. A colliding box or cylinder part is drawn again in the
// part colour; a colliding line by the measurement. Not checked when the
// load is not shown or a part's corners are not numbers; failed when a
// measurement could not be made.
CheckResult CheckRiggedLoadCollisions(CollisionState& s, const MeasureInputs& in,
                                      const PartLoadInputs& load, const SiteObjectsState& objects,
                                      SiteSolidCache& cache,
                                      std::vector<RiggedPartDistanceRecord>* parts = nullptr);

// Draws a colliding box or cylinder part again over the lift view: a box by
// the edges seen from the view (lines 2 pixels wide), a cylinder by the site
// drawer's one-object outline. Lines and other types draw nothing.
void DrawCollidingRiggedPart(DrawingTarget* target, const SiteObject& part, const ViewState& view,
                             Rgb colour);

// Names once, in s.Notices, every rigged-load part whose carrying crane is
// not on the site (such a part is measured for no crane).
void NameRiggedPartsWithoutCrane(CollisionState& s, const SiteObjectsState& objects,
                                 int craneCount);

} // namespace veltrano
