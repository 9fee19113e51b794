#pragma once
// The crawler records the kinematics of the telescopic crawler types write for
// the crawler drawer: the carbody and cross-beam corners and the track
// outline about the crane centre on the page.
#include "geometry/crane_model_state.h"

namespace veltrano {

// Corners of the carbody and its cross beams (scaled entries 4, 54 to 61) as
// offsets from the crane centre C along the page axes (not turned by the
// carrier heading: the crawler drawer turns them), and the track outline
// from the crawler records of the set-up.
void PoseTelescopicCrawler(CraneModelState& m, const Point4& C);

} // namespace veltrano
