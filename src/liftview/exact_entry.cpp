#include "liftview/exact_entry.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_pose.h"
#include "liftview/apply_change.h"
#include "liftview/bar_encoding.h"
#include "liftview/lift_view_state.h"
#include "scene/scene_state.h"
#include "text/entry_messages.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <cfloat>
#include <cmath>

namespace veltrano {

namespace {

constexpr float kMetresPerFoot = 0.3048f;

struct Texts {
    int feetPrompt, metrePrompt, title;
};

// The question's texts for quantity q of a crane of configuration `cfg`.
Texts TextsFor(const ConfigurationValues& cfg, int q) {
    switch (q) {
    case kQuantityX:
        return {572, 573, 574};
    case kQuantityZ:
        return {575, 576, 577};
    case kQuantitySwing:
        return {578, 578, 579};
    case kQuantityBoomAngle:
        return {580, 580, 581};
    case kQuantityBoomLength:
        return {582, 583, 584};
    case kQuantityOffset:
        if (cfg.Q > 0 && cfg.L == 0) return {336, 336, 336};
        return {585, 585, 586};
    case kQuantityHookHeight:
        return {587, 588, 589};
    default:
        return {1589, 1590, 1591};
    }
}

} // namespace

std::optional<ExactEntryQuestion> ExactEntryQuestionFor(const Crane& crane, int q,
                                                        bool carrierMode) {
    const QuantityBar bar = DescribeQuantity(crane, q, carrierMode);
    if (!bar.valid) return std::nullopt;
    const Texts t = TextsFor(crane.Data.ConfigurationParameters, q);
    return ExactEntryQuestion{UIText(bar.metric ? t.metrePrompt : t.feetPrompt), UIText(t.title),
                              QuantityLabel(bar, bar.value)};
}

Result<float> ReadExactEntry(const std::string& answer, const std::string& field) {
    const NumberEntry entry = ReadNumberEntry(answer);
    if (entry.kind == NumberEntry::Kind::Ambiguous)
        return AppError{errnum::TypeMismatch, NumberEntryRefusal(entry, FieldNameOf(field))};
    if (entry.kind != NumberEntry::Kind::Number || !std::isfinite(entry.value))
        return AppError{errnum::TypeMismatch, ExactEntryErrorText(errnum::TypeMismatch)};
    if (std::fabs(entry.value) > FLT_MAX)
        return AppError{errnum::Overflow, ExactEntryErrorText(errnum::Overflow)};
    return static_cast<float>(entry.value);
}

float HoldExactEntry(const Crane& crane, int q, float v, bool carrierMode) {
    const QuantityBar bar = DescribeQuantity(crane, q, carrierMode);
    if (!bar.valid) return v;
    // A trolley radius goes to the load-radius search as typed: the search
    // holds the trolley to its range and beeps when it cannot reach the
    // radius, as it does for Set Load Radius, so that both give one answer.
    if (q == kQuantityTrolley) return v;
    const float k = bar.metric ? kMetresPerFoot : 1.0f;
    if (q == kQuantityHookHeight) {
        const float cap = HookHeightCap(crane) * k;
        if (v > cap) v = std::trunc(cap);
    }
    // The upper limit first, so that a lower limit above the upper one wins.
    if (v > bar.hi * k) v = bar.hi * k;
    if (v < bar.lo * k) v = bar.lo * k;
    return v;
}

float ExactEntryInFeet(const Crane& crane, int q, float v) {
    const QuantityBar bar = DescribeQuantity(crane, q);
    return bar.metric ? v / kMetresPerFoot : v;
}

std::string ExactEntryErrorText(int number) {
    return UIText(418) + std::to_string(number) +
           UIText(number == errnum::TypeMismatch ? 419 : 420);
}

std::string StoreExactValue(Crane& crane, int q, float v, bool carrierMode, LiftViewState* view) {
    const auto followStrip = [&] {
        if (view && CapacityStripShown(*view))
            view->ChartMinimumRadius = ChartMinimumRadiusOf(crane);
    };
    CranePose& p = crane;
    const CraneData& d = crane.Data;
    CraneChoice& choice = crane;
    // What a change of the bar does besides writing its value, done again for
    // the exact value whether the bar moved or not: the strip's hold is
    // released, so that the next redraw rates the lift as typed.
    crane.CapacityCheckHeld = 0;
    switch (q) {
    case kQuantityX:
        p.CranePositionX = v;
        break;
    case kQuantityZ:
        p.CranePositionZ = v;
        break;
    case kQuantitySwing:
        (carrierMode ? p.CarrierAngle : p.SwingAngle) = v;
        break;
    case kQuantityBoomAngle:
        p.BoomAngle = v;
        followStrip();
        RePoseTelescopicCrane(crane);
        break;
    case kQuantityBoomLength:
        choice.BoomLength = v;
        RePoseTelescopicCrane(crane);
        followStrip();
        break;
    case kQuantityOffset:
        choice.LuffingOffset = v;
        if (d.ConfigurationParameters.Q > 0 && d.ConfigurationParameters.L == 0)
            choice.FixedJibOffset = v;
        break;
    case kQuantityHookHeight:
        choice.HookHeight = v;
        break;
    default:
        break;
    }
    const QuantityBar bar = DescribeQuantity(crane, q, carrierMode);
    return QuantityLabel(bar, v);
}

} // namespace veltrano
