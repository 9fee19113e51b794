/*
 * Turns a moved bar of the value-adjust tool into a new value in the crane's record and tells the
 * window, through a BarChangeOutcome, what is left for it to do. The two bar-change functions stop
 * when the bars are inactive, release the capacity check's hold and pass the change to the code
 * for its quantity. That code describes the bar, decodes the position, limits the value, writes it
 * and builds the label. Boom changes then go through RePoseTelescopicCrane and offset changes
 * through RunModelSetup. Both read the crane's record, so the new value has to be written before
 * they are called.
 */
#include "liftview/apply_change.h"

#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_lists.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_file_parts.h"
#include "cranedata/crane_types.h"
#include "cranedata/data_folder.h"
#include "cranedata/data_messages.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/crane_type_traits.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/lift_view_state.h"
#include "liftview/load_radius_search.h"
#include "liftview/tool_labels.h"
#include "platform/dialog_port.h"
#include "scene/crane_pose_inputs.h"
#include "scene/cranes_on_site.h"
#include "scene/current_crane_geometry.h"
#include "scene/hoist_rules.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "scene/selected_chart_column.h"
#include "settings/program_values.h"
#include "text/ui_text.h"

#include <cmath>
#include <limits>

namespace veltrano {

bool CapacityStripShown(const LiftViewState& view) {
    return view.CapacityWindowShown || capacityStripWindow().CapacityWindowOpen == 1;
}

namespace {

// The crane's configuration has a chart index (".lst") in the data folder.
bool HasListFile(const CraneFileSources& sources) {
    // Index 0 counts as no entry, and so does anything past the end, so list[k] is read only for k
    // from 1 to size - 1.
    const int k = sources.CraneListIndex;
    const auto& list = sources.Folder->CraneList;
    return k >= 1 && k < static_cast<int>(list.size()) && list[k].HasChartIndex;
}

// The bar position of a value, held within the bar's ends when asked.
std::optional<int> PositionOf(const QuantityBar& bar, float value, const BarChangeInput& in,
                              bool withinEnds) {
    std::optional<int> p = EncodeBar(bar, value);
    // Only an existing position is clamped. When EncodeBar has none to give, the empty result goes
    // into the outcome and no bar move is asked for.
    if (p && withinEnds) p = ClampToEnds(*p, in.vbMin, in.vbMax);
    return p;
}

void ApplySwing(Crane& crane, const CraneFileSources& sources, const BarChangeInput& in,
                BarChangeOutcome& out) {
    CranePose& p = crane;
    const QuantityBar bar = DescribeQuantity(crane, kQuantitySwing, in.carrierMode);
    if (in.snapTicked) {
        // The Carrier box: one degree per bar unit, no centre.
        p.CarrierAngle = static_cast<float>(in.position);
        out.label = QuantityLabel(bar, p.CarrierAngle);
        return;
    }
    p.SwingAngle = DecodeBar(bar, in.position);
    out.label = QuantityLabel(bar, p.SwingAngle);
    // The angle and its label are already written at this point, so a tool setting its own bars
    // gets both and skips just the message box and the restriction label.
    if (in.settingBarsItself) return;
    CraneData& d = crane.Data;
    if (d.WorkingArea.find("360 Deg") != std::string::npos || !HasListFile(sources)) return;
    if (d.ChartWarningPending) {
        MsgBox(UIText(932), mb::OKOnly + mb::Exclamation, UIText(931));
        // Cleared once shown, so that the further changes of one drag do not each bring the
        // message up again.
        d.ChartWarningPending = false;
    }
    out.showRestriction = true;
}

void ApplyBoomAngle(Crane& crane, const CraneFileSources& sources, const BarChangeInput& in,
                    BarChangeOutcome& out) {
    CranePose& p = crane;
    const QuantityBar bar = DescribeQuantity(crane, kQuantityBoomAngle);
    if (in.snapTicked) {
        // This reversed bar grows towards larger angles.
        const bool up = in.lastVerticalValue < in.position;
        // While snapping, the position gives a direction and not an angle: with 40 remembered, a
        // move to 41 passes -1 and a move to 39 passes 1. An unchanged position also passes 1. The
        // angle that results is encoded back, so that the bar comes to rest on it.
        p.BoomAngle = StepBoomAngle(FilePartsOf(crane), sources, crane, up ? -1 : 1);
        out.moveBar = PositionOf(bar, p.BoomAngle, in, true);
    } else {
        p.BoomAngle = DecodeBar(bar, in.position);
        if (ChartHasAngleList(FilePartsOf(crane), sources) && !in.boomAngleSnapOff) {
            const std::vector<float>& angles = crane.Data.ChartBoomAngles;
            // Index 0 holds no chart angle; the first is at index 1. The comparisons rely on the
            // angles rising: with 20 first and 75 last, a decoded 78 becomes 75 and 15 becomes 20,
            // while 50 stays and the bar is left where it is.
            const float first = angles[1], last = angles.back();
            bool held = true;
            if (p.BoomAngle > last)
                p.BoomAngle = last;
            else if (p.BoomAngle < first)
                p.BoomAngle = first;
            else
                held = false;
            if (held) out.moveBar = PositionOf(bar, p.BoomAngle, in, false);
        }
    }
    out.label = QuantityLabel(bar, p.BoomAngle);
    // Remembers where the bar ends up, not where it was dropped, because the next snapped change
    // takes its direction from this. With one degree per unit, a drop at 78 held to 75 is
    // remembered as 75; a move to 76 then counts as up, where a remembered 78 would make it count
    // as down.
    out.lastVerticalValue = out.moveBar ? *out.moveBar : in.position;
    if (in.capacityStripShown) out.chartMinimumRadius = ChartMinimumRadiusOf(crane);
    capacityStripWindow().DataColumnRecheckPending = true;
    RePoseTelescopicCrane(crane);
}

void ApplyBoomLength(Crane& crane, const CraneFileSources& sources, const BarChangeInput& in,
                     BarChangeOutcome& out) {
    CraneData& d = crane.Data;
    CraneChoice& choice = crane;
    const QuantityBar bar = DescribeQuantity(crane, kQuantityBoomLength);
    if (in.snapTicked) {
        const bool up = in.lastVerticalValue < in.position;
        choice.BoomLength = StepBoomLength(FilePartsOf(crane), sources, crane, up ? -1 : 1);
        out.moveBar = PositionOf(bar, choice.BoomLength, in, true);
    } else {
        choice.BoomLength = DecodeBar(bar, in.position);
        const std::vector<float>& lengths = d.ChartBoomLengths;
        // A list with nothing beyond index 0 has no chart lengths, so the decoded length then
        // stands as it is.
        if (lengths.size() > 1) {
            const float first = lengths[1], last = lengths.back();
            bool held = true;
            // With chart lengths from 40 to 120, a decoded 130 becomes 120. A decoded 30 becomes
            // 40, unless UseNextHigherBoomLength is set: then it stays 30 and the bar is not
            // moved.
            if (choice.BoomLength > last)
                choice.BoomLength = last;
            else if (choice.BoomLength < first && !d.UseNextHigherBoomLength)
                choice.BoomLength = first;
            else
                held = false;
            if (held) out.moveBar = PositionOf(bar, choice.BoomLength, in, false);
        }
    }
    out.label = QuantityLabel(bar, choice.BoomLength);
    out.lastVerticalValue = out.moveBar ? *out.moveBar : in.position;
    capacityStripWindow().DataColumnRecheckPending = true;
    RePoseTelescopicCrane(crane);
    // Worked out after the re-pose, so that it reads the chart file and crane data as the new
    // length leaves them. The boom angle change does this before its re-pose.
    if (in.capacityStripShown) out.chartMinimumRadius = ChartMinimumRadiusOf(crane);
}

void ApplyOffset(Crane& crane, const BarChangeInput& in, BarChangeOutcome& out) {
    CraneData& d = crane.Data;
    const QuantityBar bar = DescribeQuantity(crane, kQuantityOffset);
    crane.LuffingOffset = DecodeBar(bar, in.position);
    out.label = QuantityLabel(bar, crane.LuffingOffset);
    const ConfigurationValues& cfg = d.ConfigurationParameters;
    const CraneTypeTraits& traits = CraneTraitsOf(crane.CraneTypeCode);
    // In this case the fixed jib's offset has to be written before the set-up runs, since the
    // set-up works from the crane's record and is not given the new value.
    if (cfg.Q > 0 && cfg.L == 0) {
        crane.FixedJibOffset = crane.LuffingOffset;
        if (traits.SetUpByFixedJibOffset) RunModelSetup(crane);
    }
    if (traits.SetUpByLuffingOffset) RunModelSetup(crane);
}

void ApplyHookHeight(Crane& crane, const BarChangeInput& in, BarChangeOutcome& out) {
    CraneChoice& choice = crane;
    const QuantityBar bar = DescribeQuantity(crane, kQuantityHookHeight);
    choice.HookHeight = DecodeBar(bar, in.position);
    out.label = QuantityLabel(bar, choice.HookHeight);
    const float limit = HookHeightCap(crane);
    if (choice.HookHeight > limit) {
        // Cut down to a whole foot, so that a positive cap is not passed: with a cap of 87.6, a
        // decoded 90 becomes 87. With a step of 1 in feet, the replayed position 87 decodes to 87
        // again, which is under the cap, and no further replay is asked for.
        choice.HookHeight = std::trunc(limit);
        out.replayBar = PositionOf(bar, choice.HookHeight, in, true);
        out.label = QuantityLabel(bar, choice.HookHeight);
    }
}

} // namespace

float HookHeightCap(const Crane& crane) {
    const CraneModelState& m = crane.Model.state;
    // Without valid geometry there is no pose to take a ceiling from. Infinity makes every "above
    // the cap" comparison false, so the height is left as entered.
    if (!m.GeometryValid) return std::numeric_limits<float>::infinity();
    // The allowance the crane's own set-up wrote, so the tool's ceiling is the
    // one its kinematics keep the hook under.
    return HookHeightCap(crane.MaxHookHeight, m.HookAllowance, view().DrawingScale);
}

float ChartMinimumRadiusOf(const Crane& crane) {
    const CraneChoice& choice = crane;
    // The crane type decides which jib's length and offset go into the search; the two must come
    // from the same jib.
    const bool luffing = IsLuffingJibType(choice.CraneTypeCode);
    return LowestChartRadius(crane.Data, choice.CurrentChartFile, choice.BoomLength,
                             crane.BoomAngle,
                             luffing ? choice.LuffingJibLength : choice.FixedJibLength,
                             luffing ? choice.LuffingOffset : choice.FixedJibOffset);
}

void RunModelSetup(Crane& crane) {
    const CraneTypeProcedures* procs = FindCraneType(crane.CraneTypeCode);
    // A type that is not found, or has no set-up, leaves the record and the kept set-up untouched.
    if (!procs || !procs->Setup) return;
    CraneLiftValues lift;
    // Set up from the crane's own data, whichever crane is selected.
    CranePoseSources sources = CurrentPoseSources();
    sources.Data = &crane.Data;
    CraneTypeContext c = CraneTypeContextOf(crane, sources, lift);
    (void)procs->Setup(c);
    // The set-up ran outside the pose: a later pose runs it again.
    crane.Model.state.KeptSetUp.Valid = false;
    // Comes last, because the set-up is given `lift` through its context and the record should
    // receive the values as they stand afterwards.
    StoreLiftValues(lift, crane);
}

void RePoseTelescopicCrane(Crane& crane) {
    // Other types get no new model here, just the pending column check below. For the types that
    // enter, the order counts: data column first, then working boom length, then the set-up, which
    // has to find both in place.
    if (PosesByWorkingBoomLength(crane.CraneTypeCode)) {
        // For crane1.cfg the marker looked for is crane1.cap.
        const CraneFileParts parts = FilePartsOf(crane);
        // A configuration with a ".cap" marker chooses its data column again.
        if (DataFilePresent(TextBefore(crane.CurrentCraneFile, ".cfg") + ".cap"))
            (void)Told(ChooseDataColumnReported(parts));
        TellDataReport(SetWorkingBoomLengthReported(parts, crane.BoomLength));
        ShowSectionLabels();
        RunModelSetup(crane);
    }
    capacityStripWindow().DataColumnRecheckPending = true;
}

BarChangeOutcome ApplyVerticalBarChange(Crane& crane, const BarChangeInput& in,
                                        const CraneDataState& folder) {
    BarChangeOutcome out;
    if (!in.barsActive) return out;
    out.applied = true;
    // Releases the strip's hold, so that the next redraw rates the lift with the new value.
    crane.CapacityCheckHeld = 0;
    const CraneFileSources sources = CraneFileSourcesOf(folder, crane);
    switch (in.quantity) {
    case kQuantityZ: {
        const QuantityBar bar = DescribeQuantity(crane, kQuantityZ);
        crane.CranePositionZ = DecodeBar(bar, in.position);
        out.label = QuantityLabel(bar, crane.CranePositionZ);
        break;
    }
    case kQuantitySwing:
        ApplySwing(crane, sources, in, out);
        break;
    case kQuantityBoomAngle:
        ApplyBoomAngle(crane, sources, in, out);
        break;
    case kQuantityBoomLength:
        ApplyBoomLength(crane, sources, in, out);
        break;
    case kQuantityOffset:
        ApplyOffset(crane, in, out);
        break;
    case kQuantityHookHeight:
        ApplyHookHeight(crane, in, out);
        break;
    default:
        break;
    }
    return out;
}

BarChangeOutcome ApplyHorizontalBarChange(Crane& crane, const BarChangeInput& in,
                                          const SceneUpdate& update) {
    BarChangeOutcome out;
    if (!in.barsActive) return out;
    out.applied = true;
    crane.CapacityCheckHeld = 0;
    if (in.quantity == kQuantityX) {
        const QuantityBar bar = DescribeQuantity(crane, kQuantityX);
        crane.CranePositionX = DecodeBar(bar, in.position);
        out.label = QuantityLabel(bar, crane.CranePositionX);
    } else if (in.quantity == kQuantityTrolley) {
        const QuantityBar bar = DescribeQuantity(crane, kQuantityTrolley);
        (void)FindAngleForRadius(scene(), sceneServices(), update, DecodeBar(bar, in.position),
                                 nullptr);
        // The label is made from the radius the record holds after the search, not from the one
        // the bar asked for, so it need not match the bar's position.
        out.label = QuantityLabel(bar, crane.LoadRadius);
    }
    return out;
}

} // namespace veltrano
