#pragma once
// The drawing steps the telescopic carrier types share: the carrier in plan
// from the ground up to the upper works, the main-boom head sheaves with the
// boom nose, and the message of a part drawer the program has not installed.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"
#include "util/app_error.h"

#include <string>

namespace veltrano {

// "<craneName> cannot be drawn: the <drawer> drawer is not installed."
AppError MissingCarrierDrawer(const std::string& craneName, const char* drawer);

// In plan: the crane base and the four outriggers (records 0, 2, 1, 3 in that
// order). Every part is drawn even when one fails; gives the first failure.
Status DrawCarrierPlanOutriggers(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                                 const std::string& craneName);

// In plan, over the outriggers: the 18 wheels, the tyre at the carrier's
// end, the carrier body (in the carrier's colour, outlined) and deck boxes,
// the carrier frame, the counterweight and the upper works in `colour`. Every
// part is drawn even when one fails; gives the first failure.
Status DrawCarrierPlanBody(CraneTypeContext& context, DrawingTarget& target, bool printLike,
                           WindowValues& w, Rgb colour, const std::string& craneName);

// The main-boom head sheaves in `colour` (with `withJib` as the sheave drawer
// takes it), then on a canvas in elevation the boom nose. Gives the first
// failure.
Status DrawCarrierHeadSheaves(const CraneTypeContext& context, DrawingTarget& target, Rgb colour,
                              bool withJib);

} // namespace veltrano
