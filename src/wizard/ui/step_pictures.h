#pragma once
// The lift wizard's pictures: line sketches of the buildings, the crane and
// the load in the situation each step asks about, drawn by the program at
// the size the step shows them. The value a step asks for is drawn in blue.
#include <QPixmap>
#include <QSize>

namespace veltrano {

enum class StepPicture {
    Environment,   // step 1's buttons: the buildings between crane and load
    Elevation,     // the buildings seen from the side, their height marked
    LiftDepth,     // how far back the load goes beyond the buildings
    Plan,          // the buildings from above, their length and width marked
    Load,          // a load on the hook, its weight
    Clearance,     // the vertical clearance over the building
    LoadElevation, // the height of the load's bottom at the critical point
    OffCenter,     // the load beside the line of the lift, from above
    Cylinder,      // load shapes
    Box,
    Rigged,
    BoomClearance, // the boom's clearance over the building edge
    Matting,       // the crane on its mats
    RearObstruction,
    Ceiling,
};

// `buildings` 1 to 4 (4 standing for four or more); `marked` the building
// whose height is asked (-1: the first one's length); `telescopic` the crane
// drawn.
QPixmap DrawStepPicture(StepPicture kind, QSize size, int buildings = 1, int marked = 0,
                        bool telescopic = false);

} // namespace veltrano
