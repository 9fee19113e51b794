#pragma once
// The model set-up kept from one pose to the next. A set-up reads the crane
// (its dimensions, lengths, configuration values, scale and page origin) and
// only a few angles of the pose, which it turns into the carrier, swing and
// boom matrices; a pose that changes nothing but those angles keeps every
// other value the set-up wrote and turns the three matrices alone (the
// carrier and swing through the model's kept turns, so an angle that has not
// moved is not worked out again). The hook height, which a set-up reads only
// to refuse one that is not a number and the kinematics holds to the top of
// the hook's range, may change too. A carrier's set-up also puts its
// outrigger beams on the page by the carrier's heading: for a crane on a
// carrier only the swing and boom angles may change.
#include "scene/crane_type_registry.h"

namespace veltrano {

// How a type's set-up turns its matrices to the angles of the pose.
struct KeptSetUpTurn {
    // The boom angle held to the limits the set-up writes from the
    // dimensions (unless the lift values switch the limits off).
    bool BoomHeldToLimits = true;
    // The type's pose step turns whatever hangs on the jib's angles (the
    // lift values' LuffingOffset and FixedJibOffset) itself, so a pose that
    // changes those angles alone keeps the set-up. An angle that is not a
    // number is still the set-up's to refuse.
    bool JibAnglesInPose = false;
    // The type's pose step places the trolley itself (the pose's
    // TrolleyDistance), likewise; a distance that is not a number is the
    // set-up's to refuse.
    bool TrolleyInPose = false;
    // The type's own turning of its matrices to the pose on the model its
    // set-up left, in place of the carrier, swing and boom matrices (and the
    // boom angle's limits) of the others.
    CraneModelProcedure TurnMatrices = nullptr;
};

// Runs `setUp` on the context unless the model state holds what it wrote for
// inputs bit-identical to these, in which case the boom angle is held as the
// set-up holds it and the carrier, swing and boom matrices are turned to the
// pose, giving the model a fresh set-up gives. For a type whose set-up reads
// no other angle of the pose and whose kinematics writes nothing the set-up
// wrote. A failed set-up keeps nothing.
Status SetUpUnlessKept(CraneTypeContext& context, CraneModelProcedure setUp,
                       KeptSetUpTurn turn = {});

// Forgets what the model state keeps of its set-up, for a caller that writes
// the model state another way.
void ForgetKeptSetUp(CraneModelState& model);

} // namespace veltrano
