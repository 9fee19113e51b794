#pragma once
// The four side panels on the house of the lattice crawler types that carry
// them, drawn as lines from the page corners their kinematics wrote, and the
// pictures the crane's picture list places along the house sides.
#include "cranedata/companion_files.h"
#include "geometry/lattice_points.h"
#include "geometry/matrix4.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"

#include <span>

namespace veltrano {

// Steps counted along one panel edge (ribs, hatch lines) are capped here, so
// an edge of any length draws a bounded number of lines.
inline constexpr int kMaxSidePanelSteps = 1000;

// The panels of one pass on a canvas or the printer page (never the CAD
// document, where it draws nothing). In elevation the heading
// v = WrapAngle360(-carrier - swing) picks one of each opposite pair: panel 1
// or 3 by v below 180, panel 2 or 4 by v outside 90 to 270, the pass flag
// choosing which of the two; `skipPanelTwo` leaves panel 2 out. In plan all
// four are drawn and both flags are ignored. A panel without a line width is
// never drawn. Order 1, 3, 2, 4; each outline at twice the panel's width,
// then its details at the width (ribs every 7 ft, hatch lines every 1 ft in
// plan). The draw width in force before the call is put back afterwards.
void DrawSidePanels(const CraneTypeContext& context, DrawingTarget& target, bool firstPass,
                    bool skipPanelTwo);

// The pictures of the list (element 0 unused) that belong to the side, along
// the side from the first page point towards the second: the near edge the
// record's offset along the side, the top edge its drop below the first
// point's height, its width foreshortened by the side's share of page x
// (mirrored when the side runs toward smaller x) and its height downward.
// Sides whose two points share x and z paint nothing. Each picture file is
// decoded once while it stays unchanged (the picture cache); one that cannot
// be read is left out and noted once (NotePictureLeftOut).
void PaintSidePictures(const CraneTypeContext& context, DrawingTarget& target,
                       std::span<const AuxPicture> pictures, int side, const Point4& first,
                       const Point4& second);
// The pictures along the two house sides that face the viewer, chosen by
// the heading WrapAngle360(-carrier - swing): from 270 through 0 to 90
// (both included), side 2 from upper-works slot 7 at the height of slot 10
// to slot 10 and side 4 from slot 2 at the height of slot 1 to slot 1;
// else side 1 from slot 9 at the height of slot 10 to slot 8 and side 3
// from slot 4 to slot 3, both at the height of slot 1.
void PaintHouseSidePictures(const CraneTypeContext& context, DrawingTarget& target,
                            std::span<const AuxPicture> pictures, const LatticeCranePoints& points);
void PaintSidePicturesAt(const CraneTypeContext& context, DrawingTarget& target,
                         std::span<const AuxPicture> pictures, int side, float x1, float y1,
                         float z1, float x2, float y2, float z2);

} // namespace veltrano
