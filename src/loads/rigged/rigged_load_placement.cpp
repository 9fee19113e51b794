/*
 * Moves rigged-load parts between their resting values and their crane's hook, remembering in one
 * file-wide record what to put back. Placing walks the site's objects, works out a hook point and
 * a load turn from each part's crane, writes the moved pose and stores the old one beside its
 * index. Taking back writes those stored poses and empties the record. The two calls must
 * therefore come in pairs around the work that needs the parts in site coordinates.
 */
#include "loads/rigged/rigged_load_placement.h"

#include "loads/rigged/rigged_load_points.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace veltrano {

namespace {

struct Placement {
    bool placed = false;
    // The placed parts and their resting values.
    std::vector<std::pair<std::int32_t, RiggedLoadPartPose>> resting;
};
// Holds object indices, not references, so it describes the site only as numbered when the parts
// were placed.
Placement g_placement;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// (x, z) turned about the vertical through the origin by `degrees`.
void turn(double& x, double& z, double degrees) {
    // Positive degrees carry +X towards +Z: at 90, (1, 0) becomes (0, 1). Both results are worked
    // out before x is overwritten, since nz still needs the old x.
    const double a = radians(degrees), c = std::cos(a), s = std::sin(a);
    const double nx = x * c - z * s;
    const double nz = z * c + x * s;
    x = nx;
    z = nz;
}

} // namespace

RiggedLoadHookPoint HookPointOf(const RiggedLoadCraneHook& crane, const ViewState& view) {
    RiggedLoadHookPoint h;
    h.x = (static_cast<double>(crane.HoistPointX) - view.ViewOriginX) * view.DrawingScale;
    h.y = crane.HookHeight;
    // Z changes sign between the drawing and the site, X does not. With scale 0.5 and origin 20, a
    // hoist point of 120 gives x = 50 but z = -50, before the job site's turn.
    h.z = -(static_cast<double>(crane.HoistPointZ) - view.ViewOriginZ) * view.DrawingScale;
    turn(h.x, h.z, view.JobsiteRotation);
    return h;
}

double LoadTurnOf(const RiggedLoadCraneHook& crane) {
    if (crane.RotateLoad) return crane.LoadAngle;
    return static_cast<double>(crane.CarrierAngle) + crane.SwingAngle + crane.LoadAngle;
}

void PlaceRiggedLoadOnHook(bool remove, RiggedLoadSite& site, const ViewState& view) {
    Placement& p = g_placement;
    if (remove) {
        if (!p.placed) return;
        for (const auto& [index, rest] : p.resting) {
            // An index past the end, or one that no longer holds a rigged-load part, is passed
            // over.
            if (index > site.ObjectCount() || !site.IsRiggedLoadPart(index)) continue;
            RiggedLoadPartPose now = site.ReadPose(index);
            for (int k = 0; k < 4; ++k) {
                now.X[k] = rest.X[k];
                now.Y[k] = rest.Y[k];
                now.Z[k] = rest.Z[k];
            }
            now.Angle = rest.Angle;
            site.WritePose(index, now);
        }
        p.resting.clear();
        p.placed = false;
        return;
    }
    if (p.placed) return;
    p.placed = true;
    p.resting.clear();
    const std::int32_t n = site.ObjectCount();
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!site.IsRiggedLoadPart(i)) continue;
        const RiggedLoadPartPose rest = site.ReadPose(i);
        const std::int16_t k = rest.OwnerCrane == 0 ? std::int16_t{1} : rest.OwnerCrane;
        const auto crane = site.CraneHook(k);
        if (!crane) continue; // no such crane: the part stays at rest
        const RiggedLoadHookPoint H = HookPointOf(*crane, view);
        const double theta = LoadTurnOf(*crane);
        // The first corner turned about the hook; the others follow by the
        // same shift, and the part's own turn carries the rest.
        double rx = rest.X[0], rz = rest.Z[0];
        turn(rx, rz, theta);
        // With the hook at (50, 30, 20), a turn of 90 and a first corner at (2, 0, 1), the turned
        // corner is (-1, 2), so dx = 47 and dz = 21 and the corner lands at x 49, z 22.
        const double dx = H.x + (rx - rest.X[0]), dy = H.y, dz = H.z + (rz - rest.Z[0]);
        RiggedLoadPartPose placed = rest;
        for (int c = 0; c < 4; ++c) {
            placed.X[c] = static_cast<float>(rest.X[c] + dx);
            placed.Y[c] = static_cast<float>(rest.Y[c] + dy);
            placed.Z[c] = static_cast<float>(rest.Z[c] + dz);
        }
        placed.Angle = static_cast<float>(rest.Angle - theta);
        if (rest.LoadBody) {
            placed.Red = GetColorComponent(crane->LoadColor, 1);
            placed.Green = GetColorComponent(crane->LoadColor, 2);
            placed.Blue = GetColorComponent(crane->LoadColor, 3);
        }
        site.WritePose(i, placed);
        // The untouched pose is kept because subtracting the shift again in float could leave a
        // rounding error that grows with each update.
        p.resting.emplace_back(i, rest);
    }
}

void PlaceRiggedLoadOnHook(bool remove) {
    if (RiggedLoadSite* site = riggedLoadSite()) PlaceRiggedLoadOnHook(remove, *site, view());
}

bool RiggedLoadPlacedOnHook() {
    return g_placement.placed;
}

void ResetRiggedLoadPlacement() {
    g_placement = Placement{};
}

} // namespace veltrano
