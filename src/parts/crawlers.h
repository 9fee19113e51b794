#pragma once
// The crawler undercarriage of every crawler crane: two tracks with their end
// tumblers, the frame between them and the body at its centre, painted in the
// order the carrier heading calls for, on a canvas in elevation or plan or in
// the CAD document.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

inline constexpr Rgb kCrawlerDark = RgbColor(40, 40, 40);
inline constexpr Rgb kCrawlerHub = RgbColor(70, 70, 70);
inline constexpr Rgb kCrawlerFrame = RgbColor(100, 100, 100);
inline constexpr Rgb kCrawlerBody = RgbColor(50, 50, 50);

// Reads the crane centre, the eight frame corners and the track outline the
// crawler kinematics wrote (BasePositionPage, CrawlerBox*, CrawlerPage) and
// the tumbler radius (scaled entry 3). Draws the crane base first; on a
// lattice tower base nothing else. Leaves draw width 1 (CAD width 1.0) and a
// transparent fill style. Configurations with the built-in crawler part are
// drawn with the standard tracks and frame.
Status DrawCrawlers(const CraneTypeContext& context, DrawingTarget& target, std::int16_t viewMode,
                    bool printLike, const WindowValues& w, Rgb colour);

// One track: pt1-pt2 and pt3-pt4 are the two tumbler axes, pt2 and pt3 on the
// face towards the viewer. With raise every point is taken one radius higher.
// `aspect` is the height-to-width ratio of a tumbler disc as seen.
Status DrawCrawlerRollers(DrawingTarget& target, const WindowValues& w, bool printLike,
                          double drawingScale, float carrierAngle, const Point4& pt1,
                          const Point4& pt2, const Point4& pt3, const Point4& pt4, float radius,
                          float aspect, bool raise);

} // namespace veltrano
