#pragma once
// The upper works of a telescopic carrier crane as separately drawn parts, in
// the depth order of the upper works' heading: the deck, the boom lift
// cylinder, the side box, the boom sections, the counterweight, the cab, the
// lattice jib and the guying attachment.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

struct TeleLatticeJibPoints;

inline constexpr Rgb kTeleSectionGrey = RgbColor(70, 70, 70);

// The number of telescopic sections of the crane (3 to 6): the sections with
// a full extension, at least 3.
int TeleSectionCount(const CraneTypeContext& context);

// Elevation and CAD: the eight-cornered deck (UpperWorksPoints) as filled
// side boxes, or three CAD boxes.
Status DrawTeleUpperDeck(const CraneTypeContext& context, DrawingTarget& target);
// One line of AtLeastOne(LineWidthFactor x scaled entry 85) from the
// cylinder's pin under the boom to its base on the upper works.
Status DrawTeleLiftCylinder(const CraneTypeContext& context, DrawingTarget& target);
// The box beside the boom as filled side boxes, or a CAD box.
Status DrawTeleSideBox(const CraneTypeContext& context, DrawingTarget& target);
// Elevation: a side face and the top or bottom face of each section drawn,
// the order and faces chosen by the folded heading; CAD: a box a section.
Status DrawTeleBoomSections(const CraneTypeContext& context, DrawingTarget& target, bool printLike,
                            const WindowValues& w);
// Plan: the bottom faces, then the top faces of the sections.
Status DrawTeleBoomFaces(const CraneTypeContext& context, DrawingTarget& target, bool printLike,
                         const WindowValues& w);

// The eight parts in the order of the folded heading h of the upper works
// (h <= 0: cylinder, jib, sections, guying, side box, counterweight, deck,
// cab; h > 0: guying, sections, cab, deck, counterweight, side box,
// cylinder, jib); on the CAD target the first order, every part attempted.
// A `teleJib` record draws the lattice jib with its head on the boom head
// (types 223 to 225, from the crane's own lattice-jib points) rather than the
// type-221 fixed jib (null). On a canvas a part that fails is reported and
// the parts after it are still drawn.
Status DrawTeleSuperstructure(CraneTypeContext& context, DrawingTarget& target,
                              const TeleLatticeJibPoints* teleJib, bool printLike, WindowValues& w);

} // namespace veltrano
