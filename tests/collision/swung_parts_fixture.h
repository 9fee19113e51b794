#pragma once
// Parts of a boom swung about the upright through the slew centre, and one
// clearance check of them as the driver runs it: for the tests of what a
// redraw keeps from the one before.
#include "collision/part_solid.h"

#include <cmath>

namespace veltrano::test {

// The inputs the parts are measured with: 52 drawing units to the foot, in
// elevation, a clearance of 2 ft, `craneCount` cranes on the site.
inline MeasureInputs SwungPartsInputs(int craneCount) {
    MeasureInputs in;
    in.view.DrawingScale = 1.0 / 52.0;
    in.view.ViewOriginX = 4000;
    in.view.ViewOriginY = 300;
    in.view.ViewOriginZ = 3270;
    in.view.ViewMode = kElevationView;
    in.CollisionClearance = 2;
    in.CraneCount = static_cast<std::int16_t>(craneCount);
    return in;
}

// A box along a boom swung `swing` degrees: r0 to r1 ft out, 2 ft across,
// `high` ft high from y up, in the view's page coordinates.
inline PartBox SwungPartBox(const ViewState& view, double swing, double r0, double r1, double y,
                            double high) {
    const double h = swing * 3.14159265358979 / 180;
    PartBox b;
    int c = 0;
    for (double r : {r0, r1})
        for (double dy : {0.0, high})
            for (double dz : {-1.0, 1.0}) {
                const double x = r * std::cos(h) - dz * std::sin(h);
                const double z = r * std::sin(h) + dz * std::cos(h);
                b.Corners[static_cast<std::size_t>(c++)] = {
                    static_cast<float>(x / view.DrawingScale + view.ViewOriginX),
                    static_cast<float>((y + dy) / view.DrawingScale + view.ViewOriginY),
                    static_cast<float>(-z / view.DrawingScale + view.ViewOriginZ), 0};
            }
    return b;
}

// One check: the hull memo and the cranes' lists begun and the site
// prepared, then crane by crane its parts part(crane, k), k from 0 to
// `parts` but `skip`; false where one could not be measured.
template <class Part>
bool CheckSwungParts(CollisionState& state, const MeasureInputs& in, const PartLoadInputs& load,
                     const SiteObjectsState& objects, SiteSolidCache& cache, int parts, Part part,
                     int skip = -1) {
    state.Hulls.NewCheck();
    ++state.CheckSerial;
    BeginCraneLists(state, in.CraneCount);
    cache.Prepare(
        objects,
        {in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY, in.view.ViewOriginZ, 0},
        state);
    bool ok = true;
    for (int crane = 1; crane <= in.CraneCount; ++crane) {
        state.TestedCraneIndex = static_cast<std::int16_t>(crane);
        ResetCraneResults(state);
        for (int k = 0; k < parts; ++k) {
            if (k == skip) continue;
            const CheckResult r = CheckPartSolid(state, in, load, objects, cache, part(crane, k));
            ok = ok && r.answer != CheckAnswer::Failed;
        }
    }
    return ok;
}

} // namespace veltrano::test
