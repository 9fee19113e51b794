#pragma once
// The members and boxes the lattice truck cranes with a mast stand on their
// upper works, drawn alike by every such type from the lattice page points:
// the frame behind the mast (BackstayPage), the struts at the mast foot, the
// boom ties of the model variants, the A-frame (MastFoot, MastTop) with its
// posts, and the rear body box (upper-works slots 7 to 10) with the tail box
// (slots 11 to 14 and the CounterweightSide corners) as side faces, plan
// tops or CAD boxes. Each line takes the width in force unless told.
#include "geometry/lattice_points.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <cstdint>

namespace veltrano {

struct RigPen {
    DrawingTarget& Target;
    std::int16_t ViewMode = 1;
    Rgb Crane = 0;
};

// The tail box's side corners 1 to 4 on the page (1 and 3 low, 2 and 4
// high).
const Point4& TailPoint(const LatticeCranePoints& q, int i);

// The thirteen members of the frame behind the mast, to the mast's rear
// corners at its head end.
void DrawMastBackFrame(const RigPen& pen, const LatticeCranePoints& q);
// From the mast foot to the upper frame's raised front and to the boom foot
// pins, and from the boom foot pins to the rear body's front face at its mid
// height.
void DrawMastFootStruts(const RigPen& pen, const LatticeCranePoints& q);
// Variant 332: the black tie from the boom's tie centre to the rear tie
// centre; 332 and 333: the black ties from the boom tie points to the rear
// tie points. Other variants: nothing.
void DrawBoomTies(const RigPen& pen, const LatticeCranePoints& q, std::int16_t modelVariant);
// The A-frame's legs and head bar in the colour.
void DrawAFrameMembers(const RigPen& pen, const LatticeCranePoints& q, Rgb colour);
// What closes the A-frame in the colour: the bar between the boom tie points
// (`tieBar`) or the lines from its heads to the rear tie points.
void DrawAFrameClosure(const RigPen& pen, const LatticeCranePoints& q, bool tieBar, Rgb colour);
// The posts from the A-frame's feet to the height of the upper frame's
// raised front.
void DrawAFramePosts(const RigPen& pen, const LatticeCranePoints& q);
// The whole A-frame in the crane colour: its members and its closure at
// `width`, then its posts at `postWidth`; the width 1 after.
void DrawAFrame(const RigPen& pen, const LatticeCranePoints& q, bool tieBar, float width,
                float postWidth);
// The A-frame's closure and members in the crane colour at `width` over
// the same lines in black at `borderWidth`; the width 1 after.
void DrawAFrameBordered(const RigPen& pen, const LatticeCranePoints& q, bool tieBar, float width,
                        float borderWidth);
// The black ropes from the boom to the mast head (RearFramePinPage 0, 1):
// with `throughBackstay`, from the hoist blocks (`fromBlocks`) or else the
// A-frame's tops to the backstay heads (BackstayPage 0, 1) and on from the
// mast head; without, from the hoist blocks straight to the mast head.
void DrawBoomRopesToMastHead(const RigPen& pen, const LatticeCranePoints& q, bool fromBlocks,
                             bool throughBackstay);
// Elevation: the rear body's four side faces; the tail box's eight.
void DrawRearBodyFaces(const RigPen& pen, const LatticeCranePoints& q);
void DrawTailBoxFaces(const RigPen& pen, const LatticeCranePoints& q);
// Plan: the tail box as three filled quadrilaterals and the rear body as one.
Status DrawRearBoxTops(const RigPen& pen, const WindowValues& w, const LatticeCranePoints& q);
// CAD: the rear body and the three tail boxes as six-face blocks.
Status AddRearBoxesCad(const RigPen& pen, const LatticeCranePoints& q);
// CAD, as the truck cranes with a gantry lay the boxes out: the rear body
// between the heights of upper-works slots 7 and 8, then the tail box's rear
// block, front block and middle between the heights of
// CounterweightSideRearLowLeft and CounterweightSideRearHighRight, each box
// from four plan corners taken at the two heights.
Status AddHouseAndTailBlocksCad(const RigPen& pen, const LatticeCranePoints& q);

} // namespace veltrano
