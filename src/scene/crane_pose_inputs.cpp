/*
 * Gathers what posing a crane needs, runs the pose and writes results back. PoseCrane copies the
 * record's and the sources' values into the caller's lift values, lets the registry work on a
 * context that points at them, then stores some of them in the record. The lift values are thus a
 * working copy, while the pose, the model state and the dimension vector are reached in place.
 */
#include "scene/crane_pose_inputs.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "geometry/view_state.h"
#include "settings/preferences_state.h"

namespace veltrano {

CraneTypeContext CraneTypeContextOf(Crane& crane, const CranePoseSources& sources,
                                    CraneLiftValues& lift) {
    // Data, View and Preferences must be set; only Colours may be left out.
    CraneData& d = *sources.Data;
    const CraneChoice& choice = crane;
    lift.BoomLength = choice.BoomLength;
    lift.FixedJibLength = choice.FixedJibLength;
    lift.FixedJibOffset = choice.FixedJibOffset;
    lift.LuffingJibLength = choice.LuffingJibLength;
    lift.BoomAngleMin = choice.BoomAngleMin;
    lift.BoomAngleMax = choice.BoomAngleMax;
    lift.HookHeight = choice.HookHeight;
    const ConfigurationValues& cfg = d.ConfigurationParameters;
    lift.CrawlerExtension = cfg.E;
    lift.JibBackstayLength = cfg.N;
    lift.BaseKind = cfg.S;
    lift.LiftOffMainBoom = cfg.X;
    lift.CounterweightRadiusW = cfg.W;
    lift.CounterweightRadiusY = cfg.Y;
    lift.TowerLength = d.MastLength;
    lift.TipOffset = sources.TipOffset;
    lift.Configuration = cfg;
    lift.SectionPercents = d.SectionPercents;
    lift.LuffingOffset = choice.LuffingOffset;
    lift.CraneFileName = choice.CurrentCraneFile;
    lift.WorkingArea = d.WorkingArea;
    lift.BoomAngleSnapOff = sources.LiftView.BoomAngleSnapOff;
    lift.HookBlock = choice.HookBlock;
    lift.MattingThickness = sources.LiftView.MattingThickness;
    lift.PedestalHeight = sources.PedestalHeight;

    const ViewState& v = *sources.View;
    const PreferencesState& pr = *sources.Preferences;
    CraneTypeContext c;
    c.CraneTypeCode = choice.CraneTypeCode;
    c.DimensionVector = &d.DimensionVector;
    c.DrawingScale = v.DrawingScale;
    c.Origin = PageOrigin{v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ};
    c.ViewMode = v.ViewMode;
    c.JobsiteRotation = v.JobsiteRotation;
    c.Pose = &crane;
    c.Lift = &lift;
    c.Model = &crane.Model.state;
    c.LatticeCraneColor = sources.Colours ? sources.Colours->Lattice : pr.LatticeCraneColor;
    c.TelescopicCraneColor =
        sources.Colours ? sources.Colours->Telescopic : pr.TelescopicCraneColor;
    c.StrutlessGuyingFiles = &pr.StrutlessGuyingConfigurations;
    c.CappedPendantFiles = &pr.CappedPendantConfigurations;
    c.HeavyDutyJibFiles = &pr.HeavyDutyJibConfigurations;
    return c;
}

// Other lift values, such as the boom length, are not copied back, so a model's change to one of
// them would not reach the record.
void StoreLiftValues(const CraneLiftValues& lift, CraneChoice& choice) {
    choice.FixedJibOffset = lift.FixedJibOffset;
    choice.BoomAngleMin = lift.BoomAngleMin;
    choice.BoomAngleMax = lift.BoomAngleMax;
    choice.HookHeight = lift.HookHeight;
    // A luffing-jib model holds the luffing angle to the configuration's range.
    choice.LuffingOffset = lift.LuffingOffset;
}

Status PoseCrane(Crane& crane, const CranePoseSources& sources, CraneLiftValues& lift,
                 std::string* warnings, DataReport* messages) {
    CraneTypeContext c = CraneTypeContextOf(crane, sources, lift);
    c.Messages = messages;
    Status s = ComputeCraneGeometry(c);
    // Stored even when the pose fails; with no model for the type these are still the values
    // copied from the record, so nothing changes.
    StoreLiftValues(lift, crane);
    // After a failed pose the caller's text stays as it was; it is not emptied.
    if (s.ok() && warnings) *warnings = CraneWarnings(c);
    return s;
}

void ReportCraneWarningsOnce(const CraneLiftValues& lift, const std::string& warnings,
                             std::string& told, DataReport& report) {
    // The file name is part of the key, so the same text is told again for another file.
    const std::string key = lift.CraneFileName + "|" + warnings;
    // No warning leaves told alone: a warning, a clean pose and the same warning again are told
    // once.
    if (warnings.empty() || key == told) return;
    told = key;
    report.Add(warnings);
}

} // namespace veltrano
