#pragma once
// The steps the telescopic crawler types share in their set-up and their
// kinematics: the scaled dimensions with the crawler records, and the records
// the crawler drawer reads (the carbody and cross-beam corners and the track
// outline about the crane centre on the page).
#include "geometry/crane_model_state.h"
#include "scene/crane_type_registry.h"

namespace veltrano {

// The crane base in drawing units, the outline width (entry 35) raised to
// 0.5 and the crawler extension E (when above 0) put into the dimension vector
// itself, the vector scaled into the model's scaled dimensions, the crawler
// records (entries 2 to 5, 13), and the flags another crane type may have
// left set (the built-in crawler part, the carrier) cleared.
void ScaleTelescopicCrawler(CraneTypeContext& context);

// Corners of the carbody and its cross beams (scaled entries 4, 54 to 61) as
// offsets from the crane centre C along the page axes (not turned by the
// carrier heading: the crawler drawer turns them), and the track outline
// from the crawler records of the set-up.
void PoseTelescopicCrawler(CraneModelState& m, const Point4& C);

// How far the crawler crane stands above the ground its lift values are
// measured from, in feet: the pedestal's height on a pedestal base, plus the
// matting.
double CrawlerBaseRaise(const CraneLiftValues& lift);

} // namespace veltrano
