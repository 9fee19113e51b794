#pragma once
// The upper works of the lattice crawlers that ride on four wheels on a slew
// ring (types 128 and 131): the rear blocks, the upper-works block, the front
// plate, the rear body and the eight-sided counterweight, the braces, the
// mast's lines, the rear frame's hangers, the upper frame's legs, the drum,
// the slew wheels, the ring stack and the lower-works plates, with the shared
// part drawers of the crawlers, the upper frame, the prism and the rear frame
// in between. Each step draws on the CAD document as solids and lines, in
// elevation as filled faces (page x, y) or in plan as filled quadrilaterals
// (page x, z). The painter's orders from the slewing centre outwards are the
// same for both types; each type's drawer puts its boom and jibs around them.
//
// The points are those the type's kinematics wrote into the model state
// (named as in its model header): rear side blocks SideBoxesPage, rear
// centre block RearBoxPage, upper-works block CornerBoxPage, front plate
// ChamferedBoxPage, braces DrumFramesPage, slew wheels RollersPage, drum
// DrumCentrePage, lower-works plates CrawlerTrackCorners, the rear body and
// counterweight in UpperWorksPage and CounterweightSide*.
#include "parts/lattice_parts.h"
#include "scene/crane_type_registry.h"
#include "scene/drawing_target.h"
#include "scene/primitives.h"

#include <cstdint>

namespace veltrano {

struct SlewRingUpperWorks {
    CraneTypeContext& c;
    DrawingTarget& t;
    bool printLike;
    WindowValues w;
    Rgb crane;
    std::int16_t view;
    std::int16_t variant; // 332: the mast's ropes leave from its rope points
    float W1, W2, W3;     // the widened line widths
    // Half the length of a slew wheel's cylinder in the CAD document, drawing
    // units.
    double wheelCadHalfLength;
    // The first failure of a part drawer or a fill; the steps after it are
    // still drawn.
    Status status;

    // Keeps the first failure.
    void Keep(Status s);
    bool OnCad() const;
    bool InElevation() const;
    // The folded heading, 0 to 180 degrees: above 90 the crane faces away.
    float Folded() const;

    // ---- single steps
    void SlewWheel(int n); // 1 to 4
    void Drum();
    void RingStack();
    void LowerWorksPlates();
    // Side block 1, side block 2, the centre block (CAD and the first
    // elevation order), or the reverse (plan and the second elevation order).
    void RearBlocks(bool centreFirst);
    void UpperWorksBlock();
    void FrontPlate();
    void RearBodyAndCounterweight(bool counterweightFirst);
    void Braces();
    void MastLines();
    void Hangers();
    void UpperFrameLegs();
    void FrontPlateTies();
    void Crawlers();
    void UpperFrame();
    void Prism();
    void RearFrame(); // then width 1

    // ---- sequences
    // Elevation with the boom in front: from the first slew wheel at the back
    // to the front wheels and the front plate.
    void ElevationBackToFront();
    // Elevation with the boom behind, after the boom: from the front wheels
    // and the front plate to the last slew wheel at the back.
    void ElevationFrontToBack();
    // The first slew wheel of either elevation order.
    void FirstWheel();
    // Plan from the ground up to the rear frame.
    void PlanToRearFrame();
    // The CAD document up to the front plate; `legs` adds the upper frame's
    // legs after the prism.
    void CadToFrontPlate(bool legs);
};

} // namespace veltrano
