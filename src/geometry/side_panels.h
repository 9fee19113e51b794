#pragma once
// Point sets some lattice types carry besides their common parts: the four
// upper-works side panels (types 127 and 130) and the built-in crawler part,
// whose shape is fixed in feet and scaled to the drawing.
#include "geometry/crane_model_state.h"
#include "geometry/model_inputs.h"
#include "util/app_error.h"

#include <cstdint>
#include <vector>

namespace veltrano {

// Shifts of the side-panel and component entry blocks by crane type (its
// SidePanelShiftA and SidePanelShiftB).
int TypeIndexShiftA(std::int16_t craneTypeCode);
int TypeIndexShiftB(std::int16_t craneTypeCode);

// Side panels 1 to 4 as a set: bit k-1 stands for panel k.
using SidePanelSet = std::uint8_t;
constexpr bool HasSidePanel(SidePanelSet set, int panel) {
    return panel >= 1 && panel <= 4 && (set >> (panel - 1) & 1u) != 0;
}

// Writes the model corners of each side panel whose entries the crane's
// scaled dimensions carry, and returns (and records in SidePanelsWritten)
// which panels it wrote; a crane whose list ends before a panel's entries
// has no such panel.
SidePanelSet SetSidePanelPoints(const ModelInputs& in, CraneModelState& m);
// Moves the corners of the written panels to the page through the
// upper-works frame; the model points stay as the set-up wrote them.
void TransformSidePanelPoints(const ModelInputs& in, CraneModelState& m);

// The entries of side panel n (1 to 4) in the crane's dimension vector
// (feet, element 0 the count): a block of nine from entry 141, 151, 161 or
// 181, moved by the type's shift. A panel number out of range, or a list that
// ends before the entry, gives black, style 0 and width 0: such a panel is
// absent.
// Colour code rounded half to even: 1 grey 150, 2 the crane's colour, 3 white,
// any other value black. Colours are 0x00BBGGRR.
std::int32_t GetSidePanelColor(const std::vector<float>& dimensions, std::int16_t craneTypeCode,
                               int panel, std::int32_t craneColour);
// Style entry rounded half to even.
std::int16_t GetSidePanelStyle(const std::vector<float>& dimensions, std::int16_t craneTypeCode,
                               int panel);
// Line width in feet as stored; 0 means the panel is absent (also for a value
// that is not a finite number above 0).
float GetSidePanelWidth(const std::vector<float>& dimensions, std::int16_t craneTypeCode,
                        int panel);

// True when the crane carries the built-in part: |option - 1| <= 0.01, both
// sides rounded to floats.
bool HasBuiltInPart(float builtInPartOption);

// Writes the thirty-eight vertices of the built-in part when the crane carries
// it, moving the ones the drawer reads as page points through the carrier
// matrix. `crawlerExtension` is configuration parameter E: above 0 the part
// lies across the crane, otherwise along it. Changes nothing otherwise.
Status SetBuiltInPartVertices(const ModelInputs& in, float crawlerExtension, CraneModelState& m);

} // namespace veltrano
