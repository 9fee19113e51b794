#pragma once
// The lattice rear frame some lattice types carry on the upper works behind
// the boom: a box lattice of four chords tapering at each end to a pin pair.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "util/app_error.h"

namespace veltrano {

// Reads the frame's eight chord corners and four pins the kinematics moved to
// the page (RearFramePage, RearFramePinPage) and draws twelve laced panels
// (none while lattice lines are hidden; the side faces of both tapers as
// triangles from their pin), then 21 outline lines in the lattice crane
// colour at the member width: both tapers, the first end's pin line (the
// second end's pins are not joined), the chords and both chord frames. Ends
// at width 1, on a canvas and in the CAD document alike.
Status DrawLatticeRearFrame(const CraneTypeContext& context, DrawingTarget& target);

} // namespace veltrano
