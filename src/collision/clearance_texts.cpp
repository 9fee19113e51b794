#include "collision/clearance_texts.h"

#include "collision/collision_state.h"
#include "liftview/lift_view_options.h"
#include "settings/length_format.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/warning_sounds.h"
#include "site/site_cranes.h"
#include "text/entry_messages.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/text_concat.h"

#include <cfloat>
#include <cmath>

namespace veltrano {

namespace {

constexpr double kMetresPerFoot = 0.3048;
// Largest clearance the entry takes, in feet: far beyond any lift.
constexpr double kLargestClearanceFeet = 5000.0;

} // namespace

double ClearanceUnitFactor(bool metric) {
    return metric ? kMetresPerFoot : 1.0;
}

std::string ClearanceUnitSuffix(bool metric) {
    return Concat({" ", LengthUnitName(metric)});
}

std::string FormatClearanceDown(float feet, bool metric) {
    if (std::isnan(feet) || feet <= 0) return FormatNumber(0.0, "##0.0");
    const double tenths = static_cast<double>(feet) * ClearanceUnitFactor(metric) * 10.0;
    // A float holds a measured value to about one part in 2^24: a value that
    // lies within that of the next step up is that step (0.7f is a hair below
    // 0.7), every other value goes down to the step below it.
    const double up = std::nearbyint(tenths);
    const double steps = std::fabs(tenths - up) <= std::fabs(up) * 2.4e-7 ? up : std::floor(tenths);
    return FormatNumber(steps / 10.0, "##0.0");
}

std::string ClearanceLabel(float feet, bool metric) {
    return FormatClearanceDown(feet, metric) + ClearanceUnitSuffix(metric);
}

std::string ClearanceBoxText(float clearanceFeet, bool metric) {
    const double v = static_cast<double>(clearanceFeet) * ClearanceUnitFactor(metric);
    const double thousandths = std::nearbyint(v * 1000.0);
    // Equal to its three-decimal form (within the float's rounding): the
    // shortest form of that value, else three decimals.
    if (std::fabs(v * 1000.0 - thousandths) <= std::max(1.0, std::fabs(v * 1000.0)) * 2.4e-7) {
        std::string t = FormatNumber(thousandths / 1000.0, "##0.###");
        const std::string point = GetDecimalSeparator();
        if (t.size() >= point.size() &&
            t.compare(t.size() - point.size(), point.size(), point) == 0)
            t.erase(t.size() - point.size());
        return t + ClearanceUnitSuffix(metric);
    }
    return FormatNumber(v, "##0.000") + ClearanceUnitSuffix(metric);
}

std::string ShortestClearanceText(double value) {
    std::string t = FormatNumber(value, "##0.###");
    const std::string point = GetDecimalSeparator();
    if (t.size() >= point.size() && t.compare(t.size() - point.size(), point.size(), point) == 0)
        t.erase(t.size() - point.size());
    return t;
}

ClearanceEntry ReadClearanceEntry(const std::string& typed, bool metric, float keptFeet) {
    ClearanceEntry e;
    const std::string unit = LengthUnitName(metric);
    const std::string kept =
        FillText(ProgramText(ProgramTextId::ClearanceStays), {ClearanceBoxText(keptFeet, metric)});
    // "2.5" typed where the locale writes "2,5" is still a number; "2,5"
    // where it writes "2.5" is refused with both its readings.
    const TypedNumber read = ReadTypedNumber(typed, UIText(1175));
    if (!read.refusal.empty()) {
        e.message = read.refusal;
        return e;
    }
    const std::optional<double> n = read.value;
    if (!n) {
        e.message =
            FillText(ProgramText(ProgramTextId::ClearanceEntryNotANumber), {typed, unit}) + kept;
        return e;
    }
    const double f = ClearanceUnitFactor(metric);
    if (!std::isfinite(*n) || std::fabs(*n) / f > kLargestClearanceFeet) {
        e.message = FillText(ProgramText(ProgramTextId::ClearanceEntryTooLarge), {typed}) + kept;
        return e;
    }
    if (*n < 0) {
        e.message =
            FillText(ProgramText(ProgramTextId::ClearanceEntryBelowZero), {typed, unit}) + kept;
        return e;
    }
    e.feet = static_cast<float>(*n / f);
    return e;
}

BoomOrJib ChooseBoomOrJib(float boom, float jib) {
    BoomOrJib r;
    const bool b = boom < 9999, j = jib < 9999;
    if (!b && !j) return r;
    r.found = true;
    r.jib = j && (!b || jib < boom);
    r.distance = r.jib ? jib : boom;
    return r;
}

namespace {

// The text of a figure: "-" when nothing was found, else rounded down.
std::string Figure(float feet, bool metric) {
    if (!(feet < 9998.5f)) return "-";
    return ClearanceLabel(feet, metric);
}

// A label that cannot show a figure for the answer, with the reason.
bool NoFigure(const CheckResult& r, std::string& text, std::string& why) {
    if (r.answer == CheckAnswer::Failed) {
        text = FailedText();
        why = r.reason.empty() ? ProgramText(ProgramTextId::ClearanceCheckFailedPlain) : r.reason;
        return true;
    }
    if (r.answer == CheckAnswer::NotChecked) {
        text = NotCheckedText();
        why = r.reason.empty() ? ProgramText(ProgramTextId::ClearanceNotCheckedPlain) : r.reason;
        return true;
    }
    return false;
}

} // namespace

const std::string& NotCheckedText() {
    return ProgramText(ProgramTextId::ClearanceNotTested);
}
const std::string& FailedText() {
    return ProgramText(ProgramTextId::ClearanceTestFailed);
}

ClearanceColumnTexts ColumnTexts(const CraneClearanceResult& r, bool checkingOn, bool metric) {
    ClearanceColumnTexts t;
    t.CraneToObject = t.LoadToObject = t.BoomToLoad = t.CraneToCrane = '-';
    if (!checkingOn) return t;
    // The crane: its parts and its hoist lines, a failure of either first.
    CheckResult crane = r.Parts;
    crane.Merge(r.HoistLines);
    if (!NoFigure(crane, t.CraneToObject, t.CraneToObjectWhy))
        t.CraneToObject = Figure(r.CraneToObject, metric);
    if (r.LoadShown && !NoFigure(r.Load, t.LoadToObject, t.LoadToObjectWhy))
        t.LoadToObject = Figure(r.LoadToObject, metric);
    if (r.LoadShown && r.Load.answer == CheckAnswer::Failed)
        NoFigure(r.Load, t.LoadToObject, t.LoadToObjectWhy);
    if (!NoFigure(r.Parts, t.BoomToLoad, t.BoomToLoadWhy)) {
        const BoomOrJib c = ChooseBoomOrJib(r.BoomToLoad, r.JibToLoad);
        t.BoomRowIsJib = c.found && c.jib;
        t.BoomToLoad = c.found ? ClearanceLabel(c.distance, metric) : "-";
    }
    if (!r.CraneToCraneKnown) {
        t.CraneToCrane = NotCheckedText();
        t.CraneToCraneWhy = ProgramText(ProgramTextId::NotEveryCraneMeasured);
    } else {
        t.CraneToCrane = Figure(r.CraneToCrane, metric);
    }
    return t;
}

ClearancePanelLayout LayoutClearancePanel(int craneCount) {
    ClearancePanelLayout l;
    const int n = std::max(1, craneCount);
    l.VisibleColumns = std::min(n, kMaxVisibleColumns);
    l.RowLabelWidth = 4410 - kColumnStepTwips * (l.VisibleColumns - 1);
    if (n == 1) {
        l.Height = 1755;
        l.FrameEntireTop = -255;
        l.FrameSingleTop = 0;
        return l;
    }
    l.Height = 2295;
    l.Letters = l.CraneToCraneRow = l.AllItems = true;
    l.FrameEntireTop = 15;
    l.FrameSingleTop = 270;
    if (n > kMaxVisibleColumns) {
        l.Scrolls = true;
        l.Height += kScrollBarTwips;
    }
    return l;
}

std::string CraneColumnName(int crane) {
    const std::string letter = CraneLetter(crane);
    return letter.empty() ? std::to_string(crane) : letter;
}

bool ReadPanelSwitch(const std::string& key, const std::string& value, bool current) {
    CRegAPI& reg = AppRegistry();
    const SettingValue v = reg.QueryValue(key, value);
    std::optional<std::int32_t> n;
    if (v.IsInteger()) {
        n = std::get<std::int32_t>(v.v);
    } else if (v.IsText()) {
        // A number stored as text is read as that number; any other text is
        // of the wrong type.
        auto r = v.ToInt32();
        if (r.ok()) n = r.value();
    }
    if (!n || *n == 0) {
        reg.SetKeyValue(key, value, std::int32_t{1}, 4);
        return false;
    }
    if (*n == 2) return true;
    if (*n == 1) return false;
    return current;
}

void WritePanelSwitch(const std::string& key, const std::string& value, bool on) {
    AppRegistry().SetKeyValue(key, value, std::int32_t{on ? 2 : 1}, 4);
}

} // namespace veltrano
