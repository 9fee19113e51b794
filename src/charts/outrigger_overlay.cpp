#include "charts/outrigger_overlay.h"

#include "geometry/angles.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/scene_state.h"

#include <cmath>

namespace veltrano {

namespace {

// The outrigger record of each pad of the load tables (front left, front
// right, rear left, rear right). The tables call right-hand the pads the
// boom swings over at a swing of 90 degrees; the carrier model numbers its
// outriggers by its dimension entries (41-48, 51-58, 61-68, 71-78), whose
// first and third lie on the side the boom swings over at 90 degrees. So the
// tables' right-hand pads are records 1 and 3, their left-hand pads records 2
// and 4, and each load is printed beside the pad that carries it.
constexpr std::size_t kPadRecord[4] = {1, 0, 3, 2};

} // namespace

OutriggerOverlay OutriggerOverlayOffsets(const std::array<Point4, 4>& padPoints,
                                         float jobsiteRotation, float carrierAngle,
                                         const std::array<std::string, 4>& padTexts) {
    const double T = static_cast<double>(jobsiteRotation) - static_cast<double>(carrierAngle);
    struct Place {
        int pad;
        double d;
    };
    static constexpr Place kOrder[4] = {{1, -45}, {0, 45}, {3, -135}, {2, 135}};
    OutriggerOverlay out;
    for (int k = 0; k < 4; ++k) {
        const Place& p = kOrder[k];
        const Point4& pad = padPoints[static_cast<std::size_t>(p.pad)];
        const double a = DegToRad(T + p.d);
        out[static_cast<std::size_t>(k)] = OverlayText{p.pad, pad.x + 500.0 * std::cos(a) - 300.0,
                                                       pad.z + 500.0 * std::sin(a) + 100.0,
                                                       padTexts[static_cast<std::size_t>(p.pad)]};
    }
    return out;
}

std::optional<std::array<Point4, 4>> OutriggerPadPoints(const CraneModelState& m) {
    // Only a posed carrier has pads: a crawler posed after a carrier leaves
    // the carrier's records behind, and they are not its pads.
    if (!m.GeometryValid || !m.HasCarrier) return std::nullopt;
    std::array<Point4, 4> pads{};
    bool any = false;
    for (std::size_t k = 0; k < 4; ++k) {
        pads[k] = m.OutriggerRecords[kPadRecord[k]].BeamEndPage;
        any = any || pads[k].x != 0 || pads[k].z != 0 || pads[k].y != 0;
    }
    if (!any) return std::nullopt;
    return pads;
}

std::optional<OutriggerOverlay> CurrentOutriggerOverlay(const Crane& crane,
                                                        const std::array<std::string, 4>& padTexts,
                                                        const ViewState& view, bool loadsInPlan) {
    if (!loadsInPlan || view.ViewMode != kPlanView) return std::nullopt;
    bool anyText = false;
    for (const auto& t : padTexts)
        anyText = anyText || !t.empty();
    if (!anyText) return std::nullopt; // no loads for this lift: nothing is printed
    const auto pads = OutriggerPadPoints(crane.Model.state);
    if (!pads) return std::nullopt;
    return OutriggerOverlayOffsets(*pads, static_cast<float>(view.JobsiteRotation),
                                   crane.CarrierAngle, padTexts);
}

} // namespace veltrano
