/*
 * Gathers pointers and settings for one crane into a LiftContext, then derives the crane's job,
 * weights, colours and pose inputs from it. ProgramLiftSettings supplies the program-wide part,
 * ContextOf adds the project and the crane, and the remaining functions read only what they are
 * handed. Contexts hold pointers, not copies of the records.
 */
#include "project/lift_context.h"

#include "cranedata/capacity_strip_window.h"
#include "cranedata/crane_data_state.h"
#include "jobspec/job_crane_values.h"
#include "scene/current_crane_geometry.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"

#include <limits>

namespace veltrano {

LiftContext ContextOf(LiftProject& project, CraneIndex crane, const LiftSettings& settings) {
    LiftContext c;
    c.Index = crane;
    c.Record = project.CraneAt(crane.Number);
    c.Data = c.Record ? &c.Record->Data : nullptr;
    c.Job = &project.Job;
    c.Rigging = &project.Rigging;
    c.Site = &project.Site;
    c.Settings = settings;
    if (c.Record) {
        c.Selected = crane.Number == project.Cranes.SelectedCrane;
        // With crane 2 selected, crane 2's context takes the job's height and crane 1's takes its
        // own record's. Without a record the height passed in the settings stays, Selected is
        // false and the colours keep their defaults.
        c.Settings.PedestalHeight =
            c.Selected ? project.Job.PedestalHeight : c.Record->PedestalHeight;
        c.Colours = CraneColoursOf(*c.Record, settings);
    }
    return c;
}

LiftedJob CraneJobOf(const LiftContext& context) {
    const JobSpecification job = context.Job ? *context.Job : JobSpecification{};
    if (!context.Record) {
        LiftedJob none;
        // Assigns only the JobSpecification part; the members LiftedJob adds keep their initial
        // values.
        static_cast<JobSpecification&>(none) = job;
        return none;
    }
    return JobLiftedBy(job, *context.Record, context.Rigging ? *context.Rigging : RiggingState{});
}

float LoadWeightOf(const LiftContext& context) {
    if (!context.Record) return 0.0f;
    return CraneJobOf(context).LoadWeight;
}

float GrossLoadWeightOf(const LiftContext& context) {
    if (!context.Record) return 0.0f;
    return CraneJobOf(context).GrossLoadWeight;
}

CraneColours CraneColoursOf(const Crane& record, const LiftSettings& settings) {
    // The match is by address, so a copy of the selected record counts as another crane. Without
    // preferences the record's own colours are the fallback, whichever crane is held.
    const bool held = settings.ColoursHeldFor == &record || !settings.ColoursHeldFor;
    if (held && settings.Preferences)
        return {settings.Preferences->LatticeCraneColor,
                settings.Preferences->TelescopicCraneColor};
    return {record.LatticeCraneColor, record.TelescopicCraneColor};
}

CraneTypeContext CraneTypeContextOf(const LiftContext& context, CraneLiftValues& lift) {
    return CraneTypeContextOf(*context.Record, PoseSourcesOf(context), lift);
}

CranePoseSources PoseSourcesOf(const LiftContext& context) {
    CranePoseSources s;
    s.Data = context.Data;
    s.View = context.Settings.View;
    s.Preferences = context.Settings.Preferences;
    s.LiftView = context.Settings.LiftView;
    s.PedestalHeight = context.Settings.PedestalHeight;
    s.TipOffset = context.Settings.TipOffset;
    if (context.Record) s.Colours = context.Colours;
    return s;
}

LiftSettings ProgramLiftSettings() {
    const CranePoseSources program = CurrentPoseSources();
    LiftSettings s;
    s.View = program.View;
    s.Preferences = program.Preferences;
    s.Folder = &craneData();
    s.LiftView = program.LiftView;
    s.PedestalHeight = program.PedestalHeight;
    s.TipOffset = program.TipOffset;
    s.PercentageDisplayMode = capacityStripWindow().PercentageDisplayMode;
    // This is the record selected at the time of the call; settings kept across a change of
    // selection would still tie the preferences' colours to the earlier crane.
    s.ColoursHeldFor = &liftProject().SelectedCrane();
    s.ReadsTextModels = app().NoErrorTrapping || app().DeveloperMode;
    return s;
}

} // namespace veltrano
