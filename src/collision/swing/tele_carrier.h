#pragma once
// A telescopic carrier crane in elevation and in the 3-D view: the carrier
// from the ground up with its wheels and outriggers, the near side of the
// carrier over the far side, and the upper works at their place.
#include "collision/swing/carrier_order.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

struct TeleLatticeJibPoints;

// Canvas: the frame part, the wheel rows with their outriggers, the deck box,
// the upper works, the body box, the carrier wheel and the crane base in the
// depth order of the folded carrier angle and of where the frame part lies
// (DrawCarrierInDepthOrder), with the parts of the frame and the body faces
// that must lie over the near wheels drawn again. The far side is the
// carrier's positive-z side for a folded carrier angle from -90 to 90, the
// negative-z side otherwise. CAD: frame, far row, near row, carrier wheel,
// deck box, upper works, body box, crane base, each once. A part that fails
// is reported once and the parts after it are still drawn.
Status DrawTeleCarrier(CraneTypeContext& context, DrawingTarget& target,
                       const TeleLatticeJibPoints* teleJib, bool printLike, WindowValues& w);
// The same for the lattice carrier types (136-141), with their upper works
// given as one part; CAD: frame, far row, near row, deck box, body box, upper
// works, carrier wheel, crane base.
Status DrawLatticeCarrier(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                          WindowValues& w, SwingPart upperWorks);

// The carrier's parts with the program's drawers, in the crane colour.
CarrierParts ProgramCarrierParts(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                                 WindowValues& w, Rgb colour, SwingPart upperWorks);

// Fills swingDrawers() with the drawers of this area.
void InstallSwingDrawers();

} // namespace veltrano
