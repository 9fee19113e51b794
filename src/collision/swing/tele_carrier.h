#pragma once
// A telescopic carrier crane in elevation and in the 3-D view: the carrier
// from the ground up with its wheels and outriggers, the near side of the
// carrier over the far side, and the upper works at their place.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

// Canvas: the carrier frame, the far wheel row with its outriggers, the deck
// box and the upper works in the order of the deck box's end, the body box,
// the near wheel row and then its outriggers, the carrier wheel and the crane
// base. The far side is the carrier's positive-z side for a folded carrier
// angle from -90 to 90, the negative-z side otherwise; each row runs from its
// far end to its near end. CAD: frame, far row, near row, carrier wheel, deck
// box, upper works, body box, crane base, each once. A part that fails is
// reported once and the parts after it are still drawn.
Status DrawTeleCarrier(CraneTypeContext& context, DrawingTarget& target, bool teleJib,
                       bool printLike, WindowValues& w);

// Fills swingDrawers() with the drawers of this area.
void InstallSwingDrawers();

} // namespace veltrano
