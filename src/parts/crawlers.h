#pragma once
// The crawler undercarriage of every crawler crane: two tracks with their end
// tumblers, the frame between them and the body at its centre, painted in the
// order the carrier heading calls for, on a canvas in elevation or plan or in
// the CAD document.
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <string>
#include <vector>

namespace veltrano {

inline constexpr Rgb kCrawlerDark = RgbColor(40, 40, 40);
inline constexpr Rgb kCrawlerHub = RgbColor(70, 70, 70);
inline constexpr Rgb kCrawlerFrame = RgbColor(100, 100, 100);
inline constexpr Rgb kCrawlerBody = RgbColor(50, 50, 50);

// Reads the crane centre, the eight frame corners and the track outline the
// crawler kinematics wrote (BasePositionPage, CrawlerBox*, CrawlerPage) and
// the tumbler radius (scaled entry 3). Draws the crane base first; on a
// lattice tower base nothing else. Leaves draw width 1 (CAD width 1.0) and a
// transparent fill style. A crane that carries the built-in crawler part
// (its part option within 0.01 of 1) gets that part's track units, beams,
// blocks, posts and pads in place of the standard tracks, from the vertices
// its set-up wrote with the option (BuiltInPartVertices), painted in the
// order of the heading and the crawler extension (configuration value E);
// its pads are in the crane colour.
Status DrawCrawlers(const CraneTypeContext& context, DrawingTarget& target, std::int16_t viewMode,
                    bool printLike, const WindowValues& w, Rgb colour);

// The built-in crawler part's painter's order in elevation for a carrier
// heading and crawler extension, first painted first, as piece names: Uk(a b
// c d) track unit k through the corners of its quad, Mk[a b] a face of beam
// k, Kk[a b] a face of block k, Sp the post under vertex p, D[u v] a pad face,
// E4 or E7 the frame's rear or front end face.
std::vector<std::string> BuiltInCrawlerPaintOrder(float carrierAngle, float crawlerExtension);

// One track: pt1-pt2 and pt3-pt4 are the two tumbler axes, pt2 and pt3 on the
// face towards the viewer. With raise every point is taken one radius higher.
// `aspect` is the height-to-width ratio of a tumbler disc as seen.
Status DrawCrawlerRollers(DrawingTarget& target, const WindowValues& w, bool printLike,
                          double drawingScale, float carrierAngle, const Point4& pt1,
                          const Point4& pt2, const Point4& pt3, const Point4& pt4, float radius,
                          float aspect, bool raise);

} // namespace veltrano
