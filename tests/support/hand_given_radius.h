#pragma once
// For a test that rates a load radius it sets by hand on a crane with no
// geometry of its own: while this lives, the capacity check poses nothing
// and rates pose().LoadRadius as given. The scene's refresher comes back at
// the end.
#include "cranedata/chart_lookups.h"
#include "scene/current_crane_geometry.h"

namespace veltrano::test {

struct HandGivenRadius {
    HandGivenRadius() { SetCraneGeometryRefresher(nullptr); }
    ~HandGivenRadius() { InstallCraneGeometryRefresher(); }
    HandGivenRadius(const HandGivenRadius&) = delete;
    HandGivenRadius& operator=(const HandGivenRadius&) = delete;
};

} // namespace veltrano::test
