#pragma once
// Where the plan overlay of the lift view prints the four pad loads: beside
// each outrigger pad, pushed outwards along the pad's diagonal from the
// carrier so that the text never covers the pad.
#include "geometry/matrix4.h"

#include <array>
#include <optional>
#include <string>

namespace veltrano {

struct Crane;
struct CraneModelState;
struct ViewState;

// One pad load as printed: its pad (0 front left, 1 front right, 2 rear
// left, 3 rear right), the text's place in the picture's drawing units and
// the text.
struct OverlayText {
    int pad = 0;
    double x = 0, y = 0;
    std::string text;
    bool operator==(const OverlayText&) const = default;
};
using OutriggerOverlay = std::array<OverlayText, 4>;

// The texts placed beside the pads' page points (front left, front right,
// rear left, rear right; plan: page x across, page z up), in print order:
// front right, front left, rear right, rear left. With T the job-site
// rotation less the carrier heading, a pad's text goes 500 units out along
// T - 45 (front right), T + 45 (front left), T - 135 (rear right) or T + 135
// (rear left), then 300 left and 100 up.
OutriggerOverlay OutriggerOverlayOffsets(const std::array<Point4, 4>& padPoints,
                                         float jobsiteRotation, float carrierAngle,
                                         const std::array<std::string, 4>& padTexts);

// The pads of a crane's model in the load tables' order (front left, front
// right, rear left, rear right): the page points at the ends of its four
// outrigger beams, as the carrier model left them, each named by the side the
// boom swings over (right-hand: the side under the boom at a swing of 90
// degrees). Nothing when the crane is not posed or is no carrier.
std::optional<std::array<Point4, 4>> OutriggerPadPoints(const CraneModelState& model);

// The overlay for a crane's lift as posed, drawn in `view`: only while the
// overlay is switched on (`loadsInPlan`), the view is the plan and the pad
// texts hold loads.
std::optional<OutriggerOverlay> CurrentOutriggerOverlay(const Crane& crane,
                                                        const std::array<std::string, 4>& padTexts,
                                                        const ViewState& view, bool loadsInPlan);

} // namespace veltrano
