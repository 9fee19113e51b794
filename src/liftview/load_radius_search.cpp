#include "liftview/load_radius_search.h"

#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "geometry/crane_model_state.h"
#include "geometry/crane_pose.h"
#include "liftview/bar_encoding.h"
#include "liftview/input_tool_state.h"
#include "liftview/lift_view_state.h"
#include "platform/dialog_port.h"
#include "scene/crane_type_registry.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "text/entry_messages.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace veltrano {

namespace {

constexpr int kHourglassPointer = 11;
constexpr int kDefaultPointer = 0;
constexpr float kMissTolerance = 0.1f;

// The crane the search poses: the selected one, which each trial poses and
// draws. It is looked up again at each use, as a draw leaves the current
// crane selected.
Crane& Searched(SceneState& cranes) {
    return SelectedRecordOf(cranes);
}

float& VariedValue(Crane& crane, RadiusSearchValue v) {
    switch (v) {
    case RadiusSearchValue::TrolleyPosition:
        return crane.TrolleyDistance;
    case RadiusSearchValue::LuffingOffset:
        return crane.LuffingOffset;
    case RadiusSearchValue::BoomAngle:
    default:
        return crane.BoomAngle;
    }
}

void SetPointer(const SceneServices& services, int pointer) {
    if (services.SetMousePointer) services.SetMousePointer(pointer);
}

class SearchRun {
public:
    SearchRun(SceneState& cranes, const SceneUpdate& update, float wanted, RadiusSearchOutcome& out)
        : cranes_(cranes), update_(update), wanted_(wanted), out_(out) {
        const Crane& crane = Searched(cranes_);
        const ConfigurationValues& cfg = crane.Data.ConfigurationParameters;
        tower_ = CraneTraitsOf(crane.CraneTypeCode).Tower;
        luffing_ = cfg.L == 1 && cfg.X != 1;
        checkLuffing_ = luffing_ && cfg.U != 0;
        out_.varied = Varied();
    }

    void Run() {
        bool restart = true;
        while (restart) {
            restart = false;
            for (int pass = 1; pass <= 3 && !restart; ++pass)
                restart = RunPass(pass);
        }
    }

    bool haveBest() const { return haveBest_; }
    float best() const { return best_; }
    RadiusSearchValue Varied() const {
        if (tower_) return RadiusSearchValue::TrolleyPosition;
        return luffing_ ? RadiusSearchValue::LuffingOffset : RadiusSearchValue::BoomAngle;
    }

private:
    // What the crane can take of the value varied: the tower's trolley range
    // along the jib, the luffing jib's angles, the boom's angles. A trial
    // outside it would pose the crane where it cannot go (a luffing jib below
    // its lowest angle, a trolley past the jib's tip), so every trial is held
    // to it; a range the crane data leaves unset holds nothing.
    struct HeldRange {
        bool held = false;
        float lo = 0, hi = 0;
        float Hold(float v) const {
            if (!held) return v;
            return v < lo ? lo : v > hi ? hi : v;
        }
    };
    static HeldRange RangeOf(float lo, float hi) {
        const bool set = lo <= hi && !(lo == 0 && hi == 0);
        return {set, lo, hi};
    }
    HeldRange Range() {
        Crane& crane = Searched(cranes_);
        switch (Varied()) {
        case RadiusSearchValue::TrolleyPosition: {
            TakeTrolleyRangeFromModel(crane);
            const TowerModel& t = crane.Model.state.Tower;
            return {t.TrolleyDistanceMin <= t.TrolleyDistanceMax, t.TrolleyDistanceMin,
                    t.TrolleyDistanceMax};
        }
        case RadiusSearchValue::LuffingOffset:
            return RangeOf(crane.LuffingOffsetMin, crane.LuffingOffsetMax);
        case RadiusSearchValue::BoomAngle:
        default:
            return RangeOf(crane.BoomAngleMin, crane.BoomAngleMax);
        }
    }

    // True when luffing mode was left and the search starts again.
    bool RunPass(int pass) {
        const HeldRange range = Range();
        float from = 0, to = 0, inc = 1;
        if (pass == 1) {
            if (tower_) {
                from = range.lo;
                to = range.hi;
            } else {
                // The first pass covers the crane's own range where it lies
                // beyond the usual one (a telescopic boom lowered to 0 deg).
                from = luffing_ ? 1 : 10;
                to = 89;
                if (range.held) {
                    from = std::min(from, range.lo);
                    to = std::max(to, range.hi);
                }
            }
        } else if (!haveBest_) {
            return false; // nothing to narrow
        } else if (pass == 2) {
            from = best_ - 1;
            to = best_ + 1;
            inc = 0.1f;
        } else {
            from = best_ - 0.1f;
            to = best_ + 0.1f;
            inc = 0.001f;
        }
        // The values tried, made as the passes have always stepped them and
        // held to the range; a value the hold repeats is tried once.
        std::vector<float> values;
        for (float v = from; v <= to; v += inc) {
            const float held = range.Hold(v);
            if (values.empty() || held != values.back()) values.push_back(held);
        }
        if (pass == 3 && !checkLuffing_) {
            if (const int direction = NarrowPassDirection(); direction != 0) {
                BracketLastPass(values, direction);
                return false;
            }
        }
        if (pass == 2) {
            pass2Radii_.clear();
            pass2BestAt_ = -1;
        }
        float bestDistance = 9999;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (checkLuffing_ && LeaveLuffingMode()) return true;
            const float radius = Trial(values[i]);
            if (pass == 2) pass2Radii_.push_back(radius);
            const float d = std::fabs(radius - wanted_);
            if (d < bestDistance && (pass < 3 || radius < wanted_)) {
                bestDistance = d;
                best_ = values[i];
                haveBest_ = true;
                if (pass == 2) pass2BestAt_ = static_cast<int>(i);
            }
        }
        return false;
    }

    float Trial(float v) {
        VariedValue(Searched(cranes_), Varied()) = v;
        update_.Pose();
        ++out_.trials;
        return Searched(cranes_).LoadRadius;
    }

    // +1 when the radius rose and -1 when it fell at every step of the second
    // pass, the best value of that pass lying inside it; else 0. The last
    // pass looks within a tenth of that value, between two of its steps.
    int NarrowPassDirection() const {
        const int n = static_cast<int>(pass2Radii_.size());
        if (n < 3 || pass2BestAt_ <= 0 || pass2BestAt_ + 1 >= n) return 0;
        int direction = 0;
        for (int i = 0; i + 1 < n; ++i) {
            const float a = pass2Radii_[i], b = pass2Radii_[i + 1];
            const int step = b > a ? 1 : b < a ? -1 : 0;
            if (step == 0 || (direction != 0 && step != direction)) return 0;
            direction = step;
        }
        return direction;
    }

    // The last pass over a radius that only rises (or only falls) with the
    // value: the value the full pass would keep (the nearest radius below the
    // wanted one, the first of equals) found by halving instead of trying
    // every step.
    void BracketLastPass(const std::vector<float>& values, int direction) {
        const int n = static_cast<int>(values.size());
        std::vector<float> radii(values.size(), std::numeric_limits<float>::quiet_NaN());
        std::vector<bool> tried(values.size(), false);
        auto radiusAt = [&](int i) {
            if (!tried[i]) {
                radii[i] = Trial(values[i]);
                tried[i] = true;
            }
            return radii[i];
        };
        // The first index in [lo, hi) where `holds` becomes true, `holds`
        // being false then true along the steps; hi when it never holds.
        auto firstHolding = [&](int lo, int hi, auto holds) {
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (holds(mid))
                    hi = mid;
                else
                    lo = mid + 1;
            }
            return lo;
        };
        int chosen = -1;
        if (direction < 0) {
            chosen = firstHolding(0, n, [&](int i) { return radiusAt(i) < wanted_; });
            if (chosen == n) chosen = -1;
        } else {
            const int last =
                firstHolding(0, n, [&](int i) { return !(radiusAt(i) < wanted_); }) - 1;
            if (last >= 0) {
                const float r = radiusAt(last);
                chosen = firstHolding(0, last + 1, [&](int i) { return radiusAt(i) >= r; });
            }
        }
        if (chosen < 0 || !(std::fabs(radiusAt(chosen) - wanted_) < 9999)) return;
        best_ = values[chosen];
        haveBest_ = true;
    }

    // The luffing jib standing at the end of its range that cannot bring the
    // radius nearer: the boom angle is searched instead.
    bool LeaveLuffingMode() {
        const Crane& crane = Searched(cranes_);
        const ConfigurationValues& cfg = crane.Data.ConfigurationParameters;
        const float d0 = crane.LoadRadius - wanted_;
        const float offset = crane.LuffingOffset;
        if ((d0 >= 0 && offset == cfg.P) || (d0 < 0 && offset == cfg.Q)) {
            luffing_ = false;
            checkLuffing_ = false;
            haveBest_ = false;
            out_.leftLuffingMode = true;
            out_.varied = Varied();
            return true;
        }
        return false;
    }

    SceneState& cranes_;
    const SceneUpdate& update_;
    float wanted_;
    RadiusSearchOutcome& out_;
    bool tower_ = false, luffing_ = false, checkLuffing_ = false;
    bool haveBest_ = false;
    float best_ = 0;
    // The second pass: its radii in order and where its best value lies.
    std::vector<float> pass2Radii_;
    int pass2BestAt_ = -1;
};

} // namespace

RadiusSearchOutcome FindAngleForRadius(SceneState& cranes, const SceneServices& services,
                                       const SceneUpdate& update, float wantedRadius,
                                       const LiftViewState* closingToolOf) {
    RadiusSearchOutcome out;
    SetPointer(services, kHourglassPointer);
    const float savedHookHeight = Searched(cranes).HookHeight;
    SearchRun run(cranes, update, wantedRadius, out);
    run.Run();
    out.varied = run.Varied();
    {
        Crane& crane = Searched(cranes);
        float& varied = VariedValue(crane, out.varied);
        if (run.haveBest()) varied = run.best();
        out.bestValue = varied;
        crane.HookHeight = savedHookHeight;
        crane.CapacityCheckHeld = 0;
    }
    // The final pose is drawn; without a lift canvas it is only posed.
    if (liftViewServices().RedrawLiftCanvas)
        liftViewServices().RedrawLiftCanvas();
    else
        update.Pose();
    out.reachedRadius = Searched(cranes).LoadRadius;
    out.missed = std::fabs(wantedRadius - out.reachedRadius) > kMissTolerance;
    if (out.missed && liftViewServices().Beep) liftViewServices().Beep();
    SetPointer(services, kDefaultPointer);

    if (closingToolOf && closingToolOf->InputToolShown) {
        const LiftViewState& lv = *closingToolOf;
        const bool tower = out.varied == RadiusSearchValue::TrolleyPosition;
        const bool shows =
            tower ? lv.InputQuantity == kQuantityTrolley
                  : lv.InputQuantity == kQuantityBoomAngle || lv.InputQuantity == kQuantityOffset;
        if (shows && liftViewServices().CloseInputTool) liftViewServices().CloseInputTool();
    }
    return out;
}

void SetLoadRadiusFromDialog(SceneState& cranes, const SceneServices& services,
                             const SceneUpdate& update, const PreferencesState& units,
                             const LiftViewState& tools) {
    const bool metric = units.MetricUnits == 1;
    const double factor = metric ? 0.3048 : 1.0;
    const std::string unit = UIText(metric ? 167 : 166);
    const std::optional<std::string> answer =
        InputBox(UIText(1374) + " " + unit, UIText(1395),
                 FormatNumber(Searched(cranes).LoadRadius * factor, "##0.0#"));
    if (!answer) return;
    const TypedNumber typed = ReadTypedNumber(*answer, UIText(1395));
    if (!typed.refusal.empty()) {
        MsgBox(typed.refusal, mb::Exclamation);
        return;
    }
    const std::optional<double> value = typed.value;
    // Not a number, not above 0, or beyond a Single: nothing happens.
    if (!value || !(*value > 0) || *value > FLT_MAX || static_cast<float>(*value) <= 0) return;
    (void)FindAngleForRadius(cranes, services, update, static_cast<float>(*value / factor), &tools);
}

} // namespace veltrano
