#include "liftview/apply_change.h"

#include "cranedata/capacity_state.h"
#include "cranedata/capacity_strip_window.h"
#include "cranedata/chart_lists.h"
#include "cranedata/chart_lookups.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/working_boom_length.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "liftview/bar_encoding.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "liftview/load_radius_search.h"
#include "liftview/tool_labels.h"
#include "platform/dialog_port.h"
#include "scene/current_crane_geometry.h"
#include "scene/hoist_rules.h"
#include "settings/program_values.h"
#include "text/ui_text.h"

#include <cmath>
#include <limits>

namespace veltrano {

namespace {

bool CapacityWindowShown() {
    return liftView().CapacityWindowShown || capacityStripWindow().CapacityWindowOpen == 1;
}

bool IsRePosedTelescopicType(std::int16_t t) {
    return t == 221 || t == 223 || t == 224 || t == 225 || t == 226 || t == 229;
}

bool CurrentCraneHasListFile() {
    const CraneDataState& d = craneData();
    const int k = d.CurrentCraneListIndex;
    return k >= 1 && k < static_cast<int>(d.CraneList.size()) && d.CraneList[k].HasChartIndex;
}

// The bar position of a value, held within the bar's ends when asked.
std::optional<int> PositionOf(const QuantityBar& bar, float value, const BarChangeInput& in,
                              bool withinEnds) {
    std::optional<int> p = EncodeBar(bar, value);
    if (p && withinEnds) p = ClampToEnds(*p, in.vbMin, in.vbMax);
    return p;
}

void ApplySwing(const BarChangeInput& in, BarChangeOutcome& out) {
    CranePose& p = pose();
    const QuantityBar bar = DescribeQuantity(kQuantitySwing);
    if (in.snapTicked) {
        // The Carrier box: one degree per bar unit, no centre.
        p.CarrierAngle = static_cast<float>(in.position);
        out.label = QuantityLabel(bar, p.CarrierAngle);
        return;
    }
    p.SwingAngle = DecodeBar(bar, in.position);
    out.label = QuantityLabel(bar, p.SwingAngle);
    if (inputTool().SuppressControlEvents) return;
    CraneDataState& d = craneData();
    if (d.WorkingArea.find("360 Deg") != std::string::npos || !CurrentCraneHasListFile()) return;
    if (d.ChartWarningPending) {
        MsgBox(UIText(932), mb::OKOnly + mb::Exclamation, UIText(931));
        d.ChartWarningPending = false;
    }
    out.showRestriction = true;
}

void ApplyBoomAngle(const BarChangeInput& in, BarChangeOutcome& out) {
    CranePose& p = pose();
    const QuantityBar bar = DescribeQuantity(kQuantityBoomAngle);
    if (in.snapTicked) {
        // This reversed bar grows towards larger angles.
        const bool up = in.lastVerticalValue < in.position;
        p.BoomAngle = StepBoomAngle(up ? -1 : 1);
        out.moveBar = PositionOf(bar, p.BoomAngle, in, true);
    } else {
        p.BoomAngle = DecodeBar(bar, in.position);
        if (ChartHasAngleList() && !liftView().BoomAngleSnapOff) {
            const std::vector<float>& angles = craneData().ChartBoomAngles;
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
    out.lastVerticalValue = out.moveBar ? *out.moveBar : in.position;
    if (CapacityWindowShown()) UpdateChartMinimumRadius();
    capacityStripWindow().DataColumnRecheckPending = true;
    RePoseTelescopicCrane();
}

void ApplyBoomLength(const BarChangeInput& in, BarChangeOutcome& out) {
    CraneDataState& d = craneData();
    CraneChoice& choice = craneChoice();
    const QuantityBar bar = DescribeQuantity(kQuantityBoomLength);
    if (in.snapTicked) {
        const bool up = in.lastVerticalValue < in.position;
        choice.BoomLength = StepBoomLength(up ? -1 : 1);
        out.moveBar = PositionOf(bar, choice.BoomLength, in, true);
    } else {
        choice.BoomLength = DecodeBar(bar, in.position);
        const std::vector<float>& lengths = d.ChartBoomLengths;
        if (lengths.size() > 1) {
            const float first = lengths[1], last = lengths.back();
            bool held = true;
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
    RePoseTelescopicCrane();
    if (CapacityWindowShown()) UpdateChartMinimumRadius();
}

void ApplyOffset(const BarChangeInput& in, BarChangeOutcome& out) {
    CraneDataState& d = craneData();
    const QuantityBar bar = DescribeQuantity(kQuantityOffset);
    craneChoice().LuffingOffset = DecodeBar(bar, in.position);
    out.label = QuantityLabel(bar, craneChoice().LuffingOffset);
    const ConfigurationValues& cfg = d.ConfigurationParameters;
    const std::int16_t t = craneChoice().CraneTypeCode;
    if (cfg.Q > 0 && cfg.L == 0) {
        craneChoice().FixedJibOffset = craneChoice().LuffingOffset;
        if (t == 221 || t == 224) RunCurrentModelSetup();
    }
    if (t == 223 || t == 225 || t == 129 || t == 130 || t == 131 || t == 139)
        RunCurrentModelSetup();
}

void ApplyHookHeight(const BarChangeInput& in, BarChangeOutcome& out) {
    CraneChoice& choice = craneChoice();
    const QuantityBar bar = DescribeQuantity(kQuantityHookHeight);
    choice.HookHeight = DecodeBar(bar, in.position);
    out.label = QuantityLabel(bar, choice.HookHeight);
    const float limit = HookHeightCap();
    if (choice.HookHeight > limit) {
        choice.HookHeight = std::trunc(limit);
        out.replayBar = PositionOf(bar, choice.HookHeight, in, true);
        out.label = QuantityLabel(bar, choice.HookHeight);
    }
}

} // namespace

float HookHeightCap() {
    const CraneModelState& m = craneModel();
    if (!m.GeometryValid) return std::numeric_limits<float>::infinity();
    // The allowance the crane's own set-up wrote, so the tool's ceiling is the
    // one its kinematics keep the hook under.
    return HookHeightCap(pose().MaxHookHeight, m.HookAllowance, view().DrawingScale);
}

void UpdateChartMinimumRadius() {
    const CraneChoice& choice = craneChoice();
    const bool luffing = IsLuffingJibType(choice.CraneTypeCode);
    liftView().ChartMinimumRadius =
        LowestChartRadius(choice.CurrentChartFile, choice.BoomLength, pose().BoomAngle,
                          luffing ? choice.LuffingJibLength : choice.FixedJibLength,
                          luffing ? choice.LuffingOffset : choice.FixedJibOffset);
}

void RunCurrentModelSetup() {
    const CraneTypeProcedures* procs = FindCraneType(craneChoice().CraneTypeCode);
    if (!procs || !procs->Setup) return;
    CraneLiftValues lift;
    CraneTypeContext c = CurrentCraneTypeContext(lift);
    (void)procs->Setup(c);
    StoreLiftValues(lift);
}

void RePoseTelescopicCrane() {
    CraneChoice& choice = craneChoice();
    if (IsRePosedTelescopicType(choice.CraneTypeCode)) {
        ChooseDataColumnIfCapFile(true);
        SetWorkingBoomLength(choice.BoomLength);
        ShowSectionLabels();
        RunCurrentModelSetup();
    }
    capacityStripWindow().DataColumnRecheckPending = true;
}

BarChangeOutcome ApplyVerticalBarChange(const BarChangeInput& in) {
    BarChangeOutcome out;
    const LiftViewState& lv = liftView();
    if (lv.InputBarsActive != 1) return out;
    out.applied = true;
    capacityState().CapacityCheckHeld = 0;
    switch (lv.InputQuantity) {
    case kQuantityZ: {
        const QuantityBar bar = DescribeQuantity(kQuantityZ);
        pose().CranePositionZ = DecodeBar(bar, in.position);
        out.label = QuantityLabel(bar, pose().CranePositionZ);
        break;
    }
    case kQuantitySwing:
        ApplySwing(in, out);
        break;
    case kQuantityBoomAngle:
        ApplyBoomAngle(in, out);
        break;
    case kQuantityBoomLength:
        ApplyBoomLength(in, out);
        break;
    case kQuantityOffset:
        ApplyOffset(in, out);
        break;
    case kQuantityHookHeight:
        ApplyHookHeight(in, out);
        break;
    default:
        break;
    }
    return out;
}

BarChangeOutcome ApplyHorizontalBarChange(const BarChangeInput& in) {
    BarChangeOutcome out;
    const LiftViewState& lv = liftView();
    if (lv.InputBarsActive != 1) return out;
    out.applied = true;
    capacityState().CapacityCheckHeld = 0;
    if (lv.InputQuantity == kQuantityX) {
        const QuantityBar bar = DescribeQuantity(kQuantityX);
        pose().CranePositionX = DecodeBar(bar, in.position);
        out.label = QuantityLabel(bar, pose().CranePositionX);
    } else if (lv.InputQuantity == kQuantityTrolley) {
        const QuantityBar bar = DescribeQuantity(kQuantityTrolley);
        (void)FindAngleForRadius(DecodeBar(bar, in.position), true);
        out.label = QuantityLabel(bar, pose().LoadRadius);
    }
    return out;
}

} // namespace veltrano
