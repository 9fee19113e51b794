/*
 * Measures the clearances of a project's cranes, keeps the results in a ClearanceCheck and
 * announces them. Each crane gets a LiftContext, and ContextCollisionCheckSteps turns those
 * contexts into callbacks that pose the crane and check its parts, hoist lines and load.
 * BeginCrane must run first for a crane, since the later steps read the pose it leaves in the
 * record. The callbacks share the check's collision state and solid cache. Program settings enter
 * through the functions named Program and through the overloads that call them.
 */
#include "project/project_clearances.h"

#include "collision/crane_parts.h"
#include "collision/drawn_parts.h"
#include "collision/hoist_lines.h"
#include "collision/load_check.h"
#include "collision/rigged_load_check.h"
#include "parts/hook_and_lines.h"
#include "scene/hoist_point.h"
#include "scene/hook_load.h"
#include "scene/recording_target.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "settings/warning_sounds.h"

#include <memory>
#include <stdexcept>

namespace veltrano {

ClearanceResults MeasureClearances(const LiftProject& project, const CollisionCheckSteps& steps,
                                   const CollisionValues& settings, bool metric, CollisionState& s,
                                   const CraneMeasuredStep& craneMeasured) {
    return MeasureClearances(project.Cranes, steps, settings, metric, s, craneMeasured);
}

// UsePrefilter is not set here and keeps its default; ProgramCollisionCheckSteps overrides it with
// its own argument.
ClearanceSettings ProgramClearanceSettings(DrawingTarget* liftView) {
    const ProgramValues& program = programValues();
    ClearanceSettings c;
    c.Collision = program.collision;
    c.Metric = prefs().MetricUnits != 0;
    c.LineWidthFactor = program.view.LineWidthFactor[0];
    c.Target = liftView;
    c.LabelFont = ClearanceLabelFont(printFonts());
    return c;
}

ClearanceCheckValues ProgramClearanceCheckValues(const LiftProject& project) {
    ClearanceCheckValues v;
    v.Collision = programValues().collision;
    v.Cranes = CranesMeasuredOf(project.Cranes);
    v.Metric = prefs().MetricUnits != 0;
    v.SoundsOn = warningSounds().WarningSoundsOn;
    v.LabelFont = ClearanceLabelFont(printFonts());
    return v;
}

void PlayCollisionWarning() {
    const std::string& f = warningSounds().CollisionSoundFile;
    // Anything but a WAV file plays nothing, quietly, on every redraw.
    if (IsWavFile(f)) PlayWarningSound(f);
}

// A crane count of 0 or less still gives one context, for crane 1, whose record may be null;
// ContextAt then stops the first step that needs it. Crane i sits at position i - 1. The contexts
// point into the project, so its crane records must stay in place while they are used.
std::vector<LiftContext> CraneContextsOf(LiftProject& project, const LiftSettings& settings) {
    std::vector<LiftContext> cranes;
    const int n = std::max<int>(1, project.Cranes.CraneCount);
    cranes.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        cranes.push_back(ContextOf(project, CraneIndex{i}, settings));
    return cranes;
}

namespace {

// The context of crane i; one that names no crane stops the step.
const LiftContext& ContextAt(std::span<const LiftContext> cranes, int i) {
    // For i = 0 the subtraction wraps to a huge index, but the test on i comes first and ends the
    // condition before the vector is read.
    const auto k = static_cast<std::size_t>(i - 1);
    if (i < 1 || k >= cranes.size() || !cranes[k].Record || !cranes[k].Data || !cranes[k].Site ||
        !cranes[k].Settings.View || !cranes[k].Settings.Preferences)
        throw std::runtime_error("crane " + std::to_string(i) + " is not on the site.");
    return cranes[k];
}

} // namespace

CollisionCheckSteps ContextCollisionCheckSteps(std::span<const LiftContext> cranes,
                                               const ClearanceSettings& settings,
                                               ClearanceCheck& check) {
    // The callbacks below keep references to this state and cache and a span over the contexts,
    // none of which they own. The check and the context array must therefore outlive the returned
    // steps.
    CollisionState& s = check.State;
    SiteSolidCache& cache = check.Cache;
    const int count = static_cast<int>(cranes.size());
    CollisionCheckSteps st;
    auto inputs = [cranes, settings, count](int crane) {
        const LiftContext& c = ContextAt(cranes, crane);
        MeasureInputs in = MeasureInputsOf(*c.Record, *c.Settings.View, settings.Collision, count,
                                           settings.Target);
        in.UsePrefilter = settings.UsePrefilter;
        return in;
    };
    // The site is compared with its solids once a crane, before its first
    // step.
    auto stale = std::make_shared<bool>(true);
    // The crane whose pass is under way.
    auto passing = std::make_shared<int>(0);
    // The flag is shared through a pointer because each callback holds its own copy of this
    // lambda. After BeginCrane(2) sets it, the first of crane 2's steps to come here prepares the
    // cache and clears it, and the others reuse the solids. It starts true, so a step run without
    // BeginCrane prepares them too.
    auto prepared = [inputs, cranes, &s, &cache, stale](int crane) {
        MeasureInputs in = inputs(crane);
        SolidFrame f{in.view.DrawingScale, in.view.ViewOriginX, in.view.ViewOriginY,
                     in.view.ViewOriginZ, in.CollisionObjectMargin};
        if (*stale) cache.Prepare(*ContextAt(cranes, crane).Site, f, s);
        *stale = false;
        return in;
    };
    st.BeginCrane = [cranes, stale, passing](int i) {
        *stale = true;
        *passing = i;
        const LiftContext& c = ContextAt(cranes, i);
        Crane& record = *c.Record;
        // Posed as its selection poses it, its hoist point recorded there;
        // then, as the lift view draws it, the hoist point turned with the
        // site and the load hung under it.
        {
            CraneLiftValues lift;
            (void)PoseCrane(record, PoseSourcesOf(c), lift);
        }
        {
            CraneLiftValues lift;
            CraneTypeContext t = CraneTypeContextOf(c, lift);
            SelectHoistPoint(t, false);
            // Copied before the second SelectHoistPoint call below, so that the record keeps the
            // hoist point as it is before the turn with the site.
            record.HoistPointX = record.Model.state.HoistLinePoint.x;
            record.HoistPointZ = record.Model.state.HoistLinePoint.z;
        }
        CraneLiftValues lift;
        CraneTypeContext t = CraneTypeContextOf(c, lift);
        SelectHoistPoint(t, true);
        HangLoad(record, *c.Settings.View);
    };
    // This step receives no crane number, so it relies on the one BeginCrane stored. Before any
    // BeginCrane that number is 0 and the step returns quietly, where the other steps would throw.
    st.SlewCentre = [cranes, passing, &s] {
        const auto k = static_cast<std::size_t>(*passing - 1);
        if (*passing < 1 || k >= cranes.size() || !cranes[k].Record || !cranes[k].Settings.View)
            return;
        ComputeSlewCentre(s, *cranes[k].Record, *cranes[k].Settings.View);
    };
    // Hands out the inputs alone, without preparing the cache or clearing the stale flag.
    st.Inputs = inputs;
    st.CraneParts = [cranes, prepared, settings, &s, &cache](int crane) {
        const MeasureInputs in = prepared(crane);
        const LiftContext& c = ContextAt(cranes, crane);
        const Crane& record = *c.Record;
        // The crane as its 3-D drawing holds it, so that every part drawn is
        // measured too; drawn in the room the state keeps for it.
        CraneLiftValues lift;
        CraneTypeContext t = CraneTypeContextOf(c, lift);
        ClearanceDrawing drawing(s);
        DrawCraneForClearanceCheck(t, drawing);
        return CheckCranePartsAsDrawn(
            s, in, PartLoadInputsOf(record, in.view), *c.Site, cache, record.Model.state,
            CranePartInputsOf(record, *c.Data, settings.LineWidthFactor), drawing);
    };
    st.HoistLines = [cranes, prepared, &s, &cache](int crane) {
        const MeasureInputs in = prepared(crane);
        const LiftContext& c = ContextAt(cranes, crane);
        CraneLiftValues lift;
        const CraneTypeContext t = CraneTypeContextOf(c, lift);
        return CheckHoistLineCollisions(s, in, *c.Site, cache, HookAndLinesPoints(t));
    };
    st.Load = [cranes, prepared, &s, &cache](int crane) {
        const MeasureInputs in = prepared(crane);
        const LiftContext& c = ContextAt(cranes, crane);
        const PartLoadInputs load = PartLoadInputsOf(*c.Record, in.view);
        // Done on crane 1's pass only, so once in a round over the cranes rather than once for
        // each.
        if (crane == 1) NameRiggedPartsWithoutCrane(s, *c.Site, std::max<int>(1, in.CraneCount));
        const CheckResult r = CheckLoadCollisions(s, in, load, *c.Site, cache);
        // The load is kept only after its own check has run, with the check's result held back for
        // the return.
        KeepLoadWithCrane(s, in, load, crane);
        return r;
    };
    return st;
}

ClearanceResults MeasureClearances(std::span<const LiftContext> cranes, int currentCrane,
                                   const ClearanceSettings& settings, ClearanceCheck& check) {
    CranesMeasured m;
    m.Count = std::max<int>(1, static_cast<int>(cranes.size()));
    m.Current = currentCrane;
    // Both lists are indexed by crane number, so entry 0 belongs to no crane: two cranes need
    // three entries, and the second context (k = 1) fills entry 2. A context without a record
    // leaves its entries true.
    m.Lines.assign(cranes.size() + 1, true);
    m.Texts.assign(cranes.size() + 1, true);
    for (std::size_t k = 0; k < cranes.size(); ++k) {
        if (!cranes[k].Record) continue;
        m.Lines[k + 1] = cranes[k].Record->ShowClearanceLines;
        m.Texts[k + 1] = cranes[k].Record->ShowClearanceText;
    }
    const CollisionCheckSteps steps = ContextCollisionCheckSteps(cranes, settings, check);
    return MeasureClearances(
        m, steps, settings.Collision, settings.Metric, check.State,
        ClearanceLinesStep(m, settings.Collision, settings.Metric, settings.LabelFont));
}

CollisionCheckSteps ProgramCollisionCheckSteps(DrawingTarget* liftView, ClearanceCheck& check,
                                               bool usePrefilter) {
    auto cranes = std::make_shared<const std::vector<LiftContext>>(
        CraneContextsOf(liftProject(), ProgramLiftSettings()));
    ClearanceSettings settings = ProgramClearanceSettings(liftView);
    settings.UsePrefilter = usePrefilter;
    CollisionCheckSteps st = ContextCollisionCheckSteps(*cranes, settings, check);
    st.PlaySound = PlayCollisionWarning;
    // The callbacks hold only a span into this vector, so the steps carry a share of its
    // ownership; copies of the steps keep the contexts alive as well.
    st.Holds = cranes;
    return st;
}

bool CheckCollisions(DrawingTarget* liftView, const CollisionCheckSteps& steps,
                     ClearanceCheck& check) {
    return CheckCollisions(liftView, steps, ProgramClearanceCheckValues(liftProject()), check);
}

bool CheckCollisions(DrawingTarget* liftView, ClearanceCheck& check) {
    return CheckCollisions(liftView, ProgramCollisionCheckSteps(liftView, check), check);
}

// Nothing is announced when CheckCollisions returns false.
bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView,
                            const CollisionCheckSteps& steps) {
    if (!CheckCollisions(liftView, steps, ProgramClearanceCheckValues(project), project.Clearances))
        return false;
    project.Changes.Announce(ProjectPart::Clearances);
    return true;
}

// Builds its contexts afresh on each call, so the cranes are measured as their records now stand.
// With collision checking off it returns before touching the stored check or telling the
// listeners.
bool CheckProjectClearances(LiftProject& project, DrawingTarget* liftView) {
    const ClearanceSettings settings = ProgramClearanceSettings(liftView);
    if (!settings.Collision.CollisionCheckOn) return false;
    const std::vector<LiftContext> cranes = CraneContextsOf(project, ProgramLiftSettings());
    ClearanceCheck& check = project.Clearances;
    // Taken out before measuring works on the same check, then handed back along with the new
    // results.
    std::vector<std::string> notes = TakeObjectNotes(check);
    ClearanceResults res = MeasureClearances(cranes, project.Cranes.CurrentCrane, settings, check);
    if (liftView) liftView->DrawWidth = 1;
    CollisionCheckSteps sound;
    sound.PlaySound = PlayCollisionWarning;
    KeepClearanceResults(std::move(res), std::move(notes), sound, warningSounds().WarningSoundsOn,
                         check);
    // Announced last, so that listeners reading project.Clearances find the results just kept.
    project.Changes.Announce(ProjectPart::Clearances);
    return true;
}

} // namespace veltrano
