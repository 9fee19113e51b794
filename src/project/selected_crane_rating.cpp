/*
 * Gathers what a capacity check needs from the project and runs it in layers: one step builds the
 * inputs, the next rates, the next keeps the result for the strip, and the last tells its
 * messages. The inputs carry pointers and a pose callback rather than a finished pose, so the
 * check can pose the crane itself. The redraw hook enters at the last layer, so a rating made by a
 * redraw is kept and told too.
 */
#include "project/selected_crane_rating.h"

#include "cranedata/capacity_strip_window.h"
#include "jobspec/job_crane_values.h"
#include "scene/crane_pose_inputs.h"

#include <string>

namespace veltrano {

CapacityCheckInputs SelectedCraneCapacityInputs(LiftProject& project, RiggingState& rigging,
                                                const LiftSettings& settings) {
    CapacityCheckInputs in;
    in.Data = &project.SelectedCrane().Data;
    in.Folder = settings.Folder;
    in.Rigging = &rigging;
    in.Preferences = settings.Preferences;
    in.PercentageDisplayMode = settings.PercentageDisplayMode;
    // The selected crane is posed from its lift context, as the redraw
    // poses it and as any other crane is rated; its warnings are told once
    // for the same crane file, as the redraw tells them.
    const LiftContext context =
        ContextOf(project, CraneIndex{project.Cranes.SelectedCrane}, settings);
    // The pose sources are held by value, since context ends with this function, but told is the
    // project's own record, held by reference. The project and rigging must therefore outlive the
    // returned inputs.
    in.Pose = [sources = PoseSourcesOf(context),
               &told = project.Cranes.CraneWarningsTold](Crane& crane) {
        Reported<Status> out;
        CraneLiftValues lift;
        std::string warnings;
        out.Value = PoseCrane(crane, sources, lift, &warnings, &out.Report);
        // A failed pose hands back its status and report without the crane's warnings, and leaves
        // told as it was.
        if (out.Value.ok()) ReportCraneWarningsOnce(lift, warnings, told, out.Report);
        return out;
    };
    return in;
}

CapacityStripView RateSelectedCraneForReader(LiftProject& project, RiggingState& rigging,
                                             const LiftSettings& settings) {
    Crane& crane = project.SelectedCrane();
    return CheckCapacity(crane, JobLiftedBy(project.Job, crane, rigging),
                         SelectedCraneCapacityInputs(project, rigging, settings));
}

const CapacityStripView& KeepSelectedCraneRating(LiftProject& project, RiggingState& rigging) {
    return KeepCapacityStrip(RateSelectedCraneForReader(project, rigging, ProgramLiftSettings()));
}

const CapacityStripView& check_capacity(LiftProject& project, RiggingState& rigging) {
    const CapacityStripView& v = KeepSelectedCraneRating(project, rigging);
    TellStripReport(v);
    return v;
}

const CapacityStripView& check_capacity(LiftProject& project) {
    return check_capacity(project, project.Rigging);
}

bool CapacityCheckForRedraw(bool drawsLift, LiftProject& project) {
    if (!drawsLift || capacityStripWindow().CapacityWindowOpen != 1) return false;
    check_capacity(project);
    return true;
}

} // namespace veltrano
