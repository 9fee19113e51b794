#pragma once
// The value-adjust tool's warning and section labels, worked out from the
// crane and chart state: the working-area restriction of a chart valid only
// over the front, rear or ends, and how far each telescopic section is
// extended at the working boom length.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace veltrano {

// The restriction text slot to show (963 over front, 964 over rear, 1583
// over end), 0 to hide the label, nothing to leave it as it is (a 360-degree
// chart).
std::optional<int> WorkingAreaRestrictionSlot(const std::string& workingArea,
                                              std::int16_t craneTypeCode, float swingAngle);

struct CraneData;

enum class SectionColour { ButtonFace, Green, Red, Yellow };

struct SectionLabelsView {
    std::array<std::string, 6> Captions;
    std::array<std::string, 6> ToolTips;
    std::array<SectionColour, 6> Colours{};
};

// The six section labels of a crane's boom as its crane data `data` has it
// extended; all read "--" with no tool tip when the sections telescope
// equally or when the capacity check failed.
SectionLabelsView SectionLabels(const CraneData& data, bool capacityExceeded);

// Fills the tool's section labels through the lift view's service (which
// fills them while the tool is shown).
void ShowSectionLabels();

} // namespace veltrano
