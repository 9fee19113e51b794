/*
 * Maps a crane's values to scroll-bar positions and back. DescribeQuantity gathers limits, step,
 * units and present value into a QuantityBar, and encoding, decoding and labels work from that
 * record without touching the crane. EncodeBar and DecodeBar share the centre given by BarCentre,
 * so a position has a meaning only with the bar it was made for: other limits, steps or units
 * shift it. BarEndsOf encodes the limits themselves to get the scroll range, which ClampToEnds and
 * ArrowTick then keep positions within.
 */
#include "liftview/bar_encoding.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "liftview/lift_view_state.h"
#include "scene/scene_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

constexpr float kMetresPerFoot = 0.3048f;
// Two full turns at one degree per unit. QuantityLabel shows 270 as -90 and the upper end, 540, as
// 180.
constexpr float kCarrierMin = -180, kCarrierMax = 540;
// The trolley's step, feet per bar unit.
constexpr float kTrolleyStep = 1;

// Infinity and NaN are refused before the conversion, as they have no integer to convert to.
std::optional<int> ToBarInt(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const std::optional<std::int16_t> i = ToInt16(v);
    if (!i) return std::nullopt;
    return *i;
}

// The offset the tool steps is the fixed jib's, not a luffing jib's.
bool FixedJibOffsetQuantity(const Crane& crane) {
    // ApplyOffset and StoreExactValue use this same test to decide whether FixedJibOffset is
    // written too. The three have to change together, or the caption would name a different jib
    // from the one adjusted.
    const ConfigurationValues& cfg = crane.Data.ConfigurationParameters;
    return cfg.Q > 0 && cfg.L == 0;
}

} // namespace

QuantityBar DescribeQuantity(const Crane& crane, int q, bool carrierMode) {
    QuantityBar b;
    b.quantity = q;
    const CranePose& p = crane;
    const CraneChoice& choice = crane;
    // The crane's own limits.
    const AdjustToolLimits& limits = crane.AdjustLimits;
    const CranePoseValues& steps = programValues().pose;
    const bool metricUnits = prefs().MetricUnits == 1;
    b.valid = true;
    // The cases fill the record by position, in the order QuantityBar declares its members, so a
    // member added or moved there must be matched in each of them.
    switch (q) {
    case kQuantityX:
        b = {true,
             q,
             false,
             true,
             metricUnits,
             limits.XPositionMin,
             limits.XPositionMax,
             steps.XStep,
             p.CranePositionX,
             BarDirection::Horizontal,
             metricUnits ? 562 : 561};
        break;
    case kQuantityZ:
        b = {true,
             q,
             false,
             true,
             metricUnits,
             limits.ZPositionMin,
             limits.ZPositionMax,
             steps.ZStep,
             p.CranePositionZ,
             BarDirection::Normal,
             metricUnits ? 564 : 563};
        break;
    case kQuantitySwing:
        if (carrierMode)
            b = {true,        q,           true, false,          false,
                 kCarrierMin, kCarrierMax, 1.0f, p.CarrierAngle, BarDirection::Normal,
                 1162};
        else
            b = {true,
                 q,
                 false,
                 false,
                 false,
                 limits.SwingAngleMin,
                 limits.SwingAngleMax,
                 steps.SwingStep,
                 p.SwingAngle,
                 BarDirection::Normal,
                 565};
        break;
    case kQuantityBoomAngle:
        b = {true,
             q,
             false,
             false,
             false,
             choice.BoomAngleMin,
             choice.BoomAngleMax,
             steps.BoomAngleStep,
             p.BoomAngle,
             BarDirection::Reversed,
             566};
        break;
    case kQuantityBoomLength:
        b = {true,
             q,
             false,
             true,
             metricUnits,
             limits.InputBoomLengthMin,
             limits.InputBoomLengthMax,
             steps.BoomLengthStep,
             choice.BoomLength,
             BarDirection::Reversed,
             metricUnits ? 568 : 567};
        break;
    case kQuantityOffset:
        // The present value is LuffingOffset even when the caption is the fixed jib's, which is
        // why ApplyOffset writes that field in both cases.
        b = {true,
             q,
             false,
             false,
             false,
             choice.LuffingOffsetMin,
             choice.LuffingOffsetMax,
             steps.LuffingOffsetStep,
             choice.LuffingOffset,
             BarDirection::Normal,
             FixedJibOffsetQuantity(crane) ? 336 : 569};
        break;
    case kQuantityHookHeight:
        b = {true,
             q,
             false,
             true,
             metricUnits,
             limits.HookHeightMin,
             limits.HookHeightMax,
             steps.HookHeightStep,
             choice.HookHeight,
             BarDirection::Reversed,
             metricUnits ? 571 : 570};
        break;
    case kQuantityTrolley:
        b = {true,
             q,
             false,
             true,
             metricUnits,
             limits.TrolleyRadiusMin,
             limits.TrolleyRadiusMax,
             kTrolleyStep,
             p.LoadRadius,
             BarDirection::Horizontal,
             metricUnits ? 1588 : 1587};
        break;
    default:
        // The reset leaves `valid` false, which the exact entry tests before it uses the limits.
        b = QuantityBar{};
        b.quantity = q;
        break;
    }
    return b;
}

int BarCentre(float lo, float hi) {
    // Limits 0 and 75 give 37.5 and so 38; 0 and 85 give 42.5 and so 42. Adding as double avoids
    // overflow for large float limits.
    const double c = RoundHalfEven((static_cast<double>(hi) + lo) / 2.0);
    // Held within int's range first, because converting a larger double to int is undefined.
    return static_cast<int>(std::clamp(c, -2.0e9, 2.0e9));
}

std::optional<int> EncodeBar(const QuantityBar& bar, float value) {
    if (bar.carrier) return ToBarInt(RoundHalfEven(value));
    const float c = static_cast<float>(BarCentre(bar.lo, bar.hi));
    if (bar.step == 0) return std::nullopt;
    if (bar.metric) {
        // The metre factors cancel except on the centre, so one unit is still one step in feet.
        // With limits 0 to 100 and step 1, the centre is 50 and 60 feet gives 10 + 15.24, position
        // 25; DecodeBar turns 25 back into 59.76 feet.
        const float s = bar.step * kMetresPerFoot;
        return ToBarInt(RoundHalfEven(((value - c) / s + c) * kMetresPerFoot));
    }
    // With limits 0 to 80 and step 0.5, the value 45 lies 10 steps above the centre 40 and gets
    // position 50.
    return ToBarInt(RoundHalfEven((value - c) / bar.step + c));
}

float DecodeBar(const QuantityBar& bar, int position) {
    if (bar.carrier) return static_cast<float>(position);
    const float c = static_cast<float>(BarCentre(bar.lo, bar.hi));
    const float b = static_cast<float>(position);
    if (bar.metric) return (b - c * kMetresPerFoot) * bar.step + c;
    return (b - c) * bar.step + c;
}

BarEnds BarEndsOf(const QuantityBar& bar) {
    const std::optional<int> lo = EncodeBar(bar, bar.lo);
    const std::optional<int> hi = EncodeBar(bar, bar.hi);
    // Limits 0 to 80 with step 0.5 encode to -40 and 120, so a reversed bar gets Min 120 and Max
    // -40. Either end is empty when its limit cannot be encoded.
    if (bar.direction == BarDirection::Reversed) return {hi, lo};
    return {lo, hi};
}

int ClampToEnds(int position, int a, int b) {
    // std::clamp needs its bounds in rising order, and a reversed bar has Min above Max.
    return std::clamp(position, std::min(a, b), std::max(a, b));
}

std::string QuantityLabel(const QuantityBar& bar, float value) {
    float shown = value;
    if (bar.quantity == kQuantitySwing && shown > 180) shown -= 360;
    if (bar.metric) shown *= kMetresPerFoot;
    return FormatNumber(shown, "##0.0#");
}

std::optional<int> ArrowTick(int code, int position, int vbMin, int vbMax) {
    // Down always heads for Max, so on a reversed bar the number falls. With Min 80 and Max 0, a
    // tick down from 15 gives 5, and from 5 it gives nothing instead of a shortened step to 0.
    const bool reversed = vbMax < vbMin;
    switch (code) {
    case 1:
        if (reversed) {
            if (position - 10 >= vbMax) return position - 10;
        } else if (position + 10 <= vbMax) {
            return position + 10;
        }
        return std::nullopt;
    case 2:
        if (reversed) {
            if (position + 10 <= vbMin) return position + 10;
        } else if (position - 10 >= vbMin) {
            return position - 10;
        }
        return std::nullopt;
    case 3:
        if (position - 10 >= vbMin) return position - 10;
        return std::nullopt;
    case 4:
        if (position + 10 <= vbMax) return position + 10;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace veltrano
