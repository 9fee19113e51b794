#pragma once
// The shared part drawers of the lattice crane types: crawlers, the raised
// front of the upper frame, the upper-works prism, the lattice boom and fixed
// jib, the boom-head sheaves, and the choice of the active hoist point. Each
// reads the page points a lattice kinematics wrote into the model state of the
// context and draws on the target: a canvas in elevation (page x, y) or plan
// (page x, z), or the CAD document.
#include "parts/part_pen.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

namespace veltrano {

// Light and dark greys of the crawler tracks.
inline constexpr Rgb kCrawlerGrey = RgbColor(128, 128, 128);
inline constexpr Rgb kCrawlerDarkGrey = RgbColor(64, 64, 64);

// The hoist point of the pose: the second tip sheave, or the second boom-head
// sheave when a jib is rigged and the lift is made off the main boom. The line
// point lies one sheave offset out along the boom's plan direction (less the
// job-site rotation when asked); a block hook hangs from the sheave itself.
void SelectHoistPoint(CraneTypeContext& context, bool subtractRotation);

// Both tracks with their side frames and rollers, the far one first. Leaves a
// canvas at draw width 1 (CAD width 1.0).
Status DrawCrawlers(const CraneTypeContext& context, DrawingTarget& target, std::int16_t viewMode,
                    bool printLike, const WindowValues& w, Rgb colour);
// The upper frame box and its raised front. Leaves width 1.
Status DrawLatticeUpperFrame(const CraneTypeContext& context, DrawingTarget& target,
                             std::int16_t viewMode, bool printLike, const WindowValues& w,
                             Rgb colour);
// The six-sided upper-works prism, outlined at the boom width. Leaves width 1.
Status DrawLatticeUpperWorks(const CraneTypeContext& context, DrawingTarget& target,
                             std::int16_t viewMode, bool printLike, const WindowValues& w,
                             Rgb colour);
// Chords, foot, head and lacing of the boom at the boom width; a canvas is left
// at draw width 1, the CAD width at the boom width.
Status DrawLatticeBoom(const CraneTypeContext& context, DrawingTarget& target);
// The fixed jib when one is rigged, then width 1; with none it draws nothing
// and leaves the boom width set.
Status DrawLatticeJib(const CraneTypeContext& context, DrawingTarget& target);
// The two boom-head sheaves of a jib-rigged crane; nothing without a jib.
Status DrawHeadSheaves(const CraneTypeContext& context, DrawingTarget& target,
                       std::int16_t viewMode, Rgb colour);

// Width of the boom's lines: the outline-width dimension times the target's
// line-width factor, never below 1.
float LatticeBoomWidth(const CraneTypeContext& context);

} // namespace veltrano
