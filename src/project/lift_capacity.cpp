/*
 * Turns a lift context into the inputs of the CheckCapacity overload that takes a crane record and
 * a job, and returns that overload's strip. A context lacking a pointer the rating needs gets an
 * error strip naming the crane's number instead.
 */
#include "project/lift_capacity.h"

#include "scene/crane_pose_inputs.h"
#include "text/program_texts.h"

#include <string>

namespace veltrano {

CapacityStripView CheckCapacity(const LiftContext& context) {
    if (!context.Record || !context.Data || !context.Job || !context.Rigging ||
        !context.Settings.Preferences || !context.Settings.Folder) {
        CapacityStripView v;
        v.Tall = true;
        v.MessageKind = StripMessage::Error;
        v.Message = FillText(ProgramText(ProgramTextId::LiftNotRated),
                             {FillText(ProgramText(ProgramTextId::CraneNotOnJobSite),
                                       {std::to_string(context.Index.Number)})});
        return v;
    }
    CapacityCheckInputs in;
    in.Data = context.Data;
    in.Folder = context.Settings.Folder;
    in.Rigging = context.Rigging;
    in.Preferences = context.Settings.Preferences;
    in.PercentageDisplayMode = context.Settings.PercentageDisplayMode;
    // The pose sources are captured by value, so the callback does not refer to the context
    // itself. Lift values and warnings land in locals and end with each call.
    in.Pose = [sources = PoseSourcesOf(context)](Crane& crane) {
        CraneLiftValues lift;
        std::string warnings;
        return PoseCrane(crane, sources, lift, &warnings);
    };
    // The crane is rated for its own load.
    return CheckCapacity(*context.Record, CraneJobOf(context), in);
}

} // namespace veltrano
