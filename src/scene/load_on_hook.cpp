/*
 * Switches a load between hanging and set down, and stores the heading it keeps on the ground.
 */
#include "scene/load_on_hook.h"

namespace veltrano {

float SetDownHeading(const CranePose& pose, bool rotateLoad) {
    float heading = pose.CarrierAngle + pose.SwingAngle;
    // Carrier 30 and swing 45 give 75; with rotateLoad both are taken off again, leaving 0.
    if (rotateLoad) {
        heading -= pose.SwingAngle;
        heading -= pose.CarrierAngle;
    }
    return heading;
}

bool DetachLoad(HookLoadState& load, const CranePose& pose) {
    // A refused load keeps its state and heading untouched.
    if (load.RiggedLoadOn) return false;
    load.LoadAttached = 0;
    load.DetachedLoadHeading = SetDownHeading(pose, load.RotateLoad);
    return true;
}

void AttachLoad(HookLoadState& load) {
    load.LoadAttached = 1;
    load.ShowBaseLoad = true;
}

void KeepSetDownHeading(HookLoadState& load, const CranePose& pose) {
    if (load.LoadAttached == 1) return;
    // Any value other than 1 counts as set down and is normalised to 0.
    load.LoadAttached = 0;
    load.DetachedLoadHeading = SetDownHeading(pose, load.RotateLoad);
}

void KeepReadSetDownHeading(HookLoadState& load, const CranePose& pose) {
    if (load.LoadAttached == 1) return;
    load.LoadAttached = 0;
    load.DetachedLoadHeading = pose.SwingAngle + pose.CarrierAngle;
}

} // namespace veltrano
