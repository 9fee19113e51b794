/*
 * Turns what is typed into the job window's boxes into stored feet and pounds, and stored values
 * back into box texts. An entry passes through readEntry, toInternal, a comparison with what the
 * box shows, and checkSense; what gets through is stored, and the box is then filled from the
 * record, so a refused entry gives way to the stored value. Applier carries one such run and
 * gathers boxes, first error and changed flag. For a load weight, ConfirmLoadWeightEntry has to
 * come before UpdateCalculations, because loadWeight consumes the KeepRiggingWeights flag it
 * leaves.
 */
#include "jobspec/job_inputs.h"

#include "jobspec/job_crane_values.h"
#include "jobspec/load_geometry.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "settings/app_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/entry_messages.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrano {

namespace {

// Entries are divided by these factors on the way in and weights multiplied by theirs on the way
// out, so both directions must use the same numbers.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kTonnesPerPound = 0.0004536;
constexpr int kMaxObstructions = 10;

bool metric() {
    return prefs().MetricUnits != 0;
}

// What an input box shows, grouped by thousands as the program writes
// numbers elsewhere ("1,234.5", "1.234,5"): an entry comes back as it was
// typed.
constexpr const char* kLengthBoxPattern = "#,##0.0#";
// Tonnes need the decimals: 500 pounds are 0.2268 t and show as 0.23. Pounds are shown whole. The
// same pattern formats the entry when it is compared with the box, so both sides round alike.
const char* WeightBoxPattern() {
    return metric() ? "#,##0.0#" : "###,##0";
}

// ---- reading an entry -----------------------------------------------------

enum class EntryKind { Empty, NotNumber, Number };

struct Entry {
    EntryKind kind = EntryKind::Empty;
    double value = 0.0;  // as typed, in display units
    std::string text;    // trimmed
    std::string refusal; // NotNumber: an entry its separators let be read two ways
};

// Only a finite number comes out as Number. An infinite one leaves the switch with no refusal text
// and becomes NotNumber, for which notNumberError falls back on the general type mismatch message.
// `field` only serves to name the input in a refusal.
Entry readEntry(const std::string& raw, const std::string& field = {}) {
    Entry e;
    const NumberEntry n = ReadNumberEntry(raw);
    e.text = n.text;
    switch (n.kind) {
    case NumberEntry::Kind::Empty:
        return e;
    case NumberEntry::Kind::Number:
        if (std::isfinite(n.value)) {
            e.kind = EntryKind::Number;
            e.value = n.value;
            return e;
        }
        break;
    case NumberEntry::Kind::Ambiguous:
        e.refusal = NumberEntryRefusal(n, field);
        break;
    case NumberEntry::Kind::NotNumber:
        // Named for the input it was typed into; digits and the decimal
        // separator make a number.
        if (!field.empty()) e.refusal = NotANumberRefusal(n.text, field);
        break;
    }
    e.kind = EntryKind::NotNumber;
    return e;
}

AppError conversionError(int number) {
    return AppError{number, EntryErrorMessage(number)};
}

// The error of an entry that is no number: the two readings when it has them.
AppError notNumberError(const Entry& e) {
    if (!e.refusal.empty()) return AppError{errnum::TypeMismatch, e.refusal};
    return conversionError(errnum::TypeMismatch);
}

// Tested before a cast to float, because converting a double beyond the float range is undefined
// behaviour. NaN fails the comparison too and so counts as not fitting.
bool fitsFloat(double v) {
    return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

// ---- what each input may hold ---------------------------------------------

enum class Least { AnySign, Zero, AboveZero };

struct InputRule {
    int nameSlot; // the UI text naming the input
    Least least;
    bool weight;
};

// The default serves the obstruction count, which takes only its name from here:
// numberOfObstructions does its own range handling and never calls checkSense.
InputRule ruleOf(int index) {
    switch (index) {
    case jobinput::ObstructionHeight:
        return {443, Least::Zero, false};
    case jobinput::ObstructionDepth:
        return {445, Least::Zero, false};
    case jobinput::LiftDepth:
        return {428, Least::Zero, false};
    case jobinput::LiftOffset: // either side of the line of the lift
        return {431, Least::AnySign, false};
    case jobinput::LoadElevation:
        return {434, Least::Zero, false};
    case jobinput::LoadHeight:
        return {624, Least::AboveZero, false};
    case jobinput::LoadDimension:
        return {627, Least::AboveZero, false};
    case jobinput::LoadWeight:
        return {437, Least::AboveZero, true};
    case jobinput::SetupDistance:
        return {1083, Least::Zero, false};
    case jobinput::CeilingHeight:
        return {1088, Least::Zero, false};
    case jobinput::RearObstructionDistance:
        return {1089, Least::Zero, false};
    case jobinput::BoomClearance:
        return {1169, Least::Zero, false};
    default:
        return {425, Least::AnySign, false};
    }
}

// The input's name without a unit in brackets.
std::string inputName(const InputRule& rule) {
    std::string name = UIText(rule.nameSlot);
    // A text such as "Height (ft)" is cut to "Height", since checkSense puts the unit behind the
    // entry itself and the bracketed one might not match the unit system in use.
    auto cut = name.find(" (");
    if (cut != std::string::npos) name.resize(cut);
    return name;
}

std::string unitOf(const InputRule& rule) {
    if (rule.weight) return UIText(metric() ? 169 : 168);
    return UIText(metric() ? 167 : 166);
}

// A refused entry: the message names the input, the entry and what it may be.
std::optional<AppError> checkSense(const InputRule& rule, const Entry& e, double internal) {
    const std::string name = inputName(rule);
    const std::string entry = e.text + " " + unitOf(rule);
    // The sign is tested on the converted value, but the message quotes the entry as it was typed,
    // in display units. Inputs with AnySign pass here and meet only the size limit below.
    if (rule.least != Least::AnySign && internal < 0.0)
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::EntryBelowZero), {name, entry})};
    // The value has been narrowed to float, so an entry too small for a float, such as 1e-60,
    // arrives as 0 and is refused here as well.
    if (rule.least == Least::AboveZero && internal == 0.0)
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::EntryMustBeAboveZero), {name})};
    const double largest = rule.weight ? kLargestWeightPounds : kLargestLengthFeet;
    // The limit is held in feet or pounds and applies to both signs, so a lift offset far to
    // either side is refused too. For the message it is turned back into metres or tonnes, so that
    // it can be compared with the entry.
    if (std::fabs(internal) > largest) {
        const double shown = largest * (rule.weight ? (metric() ? kTonnesPerPound : 1.0)
                                                    : (metric() ? kMetresPerFoot : 1.0));
        const std::string most = FormatNumber(shown, "###,###,##0") + " " + unitOf(rule);
        return AppError{errnum::InvalidCall,
                        FillText(ProgramText(ProgramTextId::EntryTooLarge), {name, entry, most})};
    }
    return std::nullopt;
}

// The entry in feet or pounds, or the error that stops it.
struct Converted {
    float value = 0.0f;
    std::optional<AppError> error;
};

// In metric, 3 m become 3 / 0.3048 = 9.84 feet and 10 t become 10 / 0.0004536 = about 22,046
// pounds. The range is tested again after the division because both factors are below 1 and
// enlarge the value: 2e38 m fits a float, but the 6.6e38 feet it makes do not.
Converted toInternal(const Entry& e, bool weight) {
    if (!fitsFloat(e.value)) return {0.0f, conversionError(errnum::Overflow)};
    double v = e.value;
    if (metric()) v = weight ? v / kTonnesPerPound : v / kMetresPerFoot;
    if (!fitsFloat(v)) return {0.0f, conversionError(errnum::Overflow)};
    return {static_cast<float>(v), std::nullopt};
}

// An entry that reads as the box already shows the stored value changes
// nothing: tabbing through a box must never rewrite what it holds.
bool sameAsShownLength(const Entry& e, float storedFeet) {
    // Compares the rounded texts, not the numbers. With a length factor of 1, a stored 12.3456
    // shows as 12.35; leaving the box with 12.35 in it matches, and the stored 12.3456 keeps its
    // further digits.
    return FormatNumber(e.value, kLengthBoxPattern) == LengthBoxText(storedFeet);
}

// ---- the steps of each input ---------------------------------------------

struct Applier {
    // The references must outlive the run; steps write straight into these objects, while `out`
    // starts with a copy of the caller's boxes and is handed back.
    JobSpecification& j;
    Crane& lifting; // the crane whose load the job shows
    JobSpecWindowState& w;
    RiggingState& rig; // the job's
    InputOutcome out;

    void fail(AppError e) {
        // The first error wins, so a later step cannot hide the cause that was met first.
        if (!out.error) out.error = std::move(e);
    }

    // Reads and checks a length or weight entry. Returns the internal value
    // when it is to be stored; nothing when the entry is refused, empty or
    // the same as shown.
    std::optional<float> acceptValue(int index, const std::string& text, float shownInternal,
                                     bool force = false) {
        const InputRule rule = ruleOf(index);
        Entry e = readEntry(text, inputName(rule));
        if (e.kind == EntryKind::Empty) return std::nullopt;
        if (e.kind == EntryKind::NotNumber) {
            fail(notNumberError(e));
            return std::nullopt;
        }
        Converted c = toInternal(e, rule.weight);
        if (c.error) {
            fail(*c.error);
            return std::nullopt;
        }
        // This comes before checkSense, so a stored value that breaks the rule, such as a load
        // height of 0, raises no error when the user merely passes through its box.
        if (!force) {
            const bool same = rule.weight ? FormatNumber(e.value, WeightBoxPattern()) ==
                                                WeightBoxText(shownInternal)
                                          : sameAsShownLength(e, shownInternal);
            if (same) return std::nullopt;
        }
        if (auto err = checkSense(rule, e, c.value)) {
            fail(*err);
            return std::nullopt;
        }
        return c.value;
    }

    void store(float& field, float value) {
        // The flag is only ever raised, so an earlier change in the same run stays reported when a
        // later store leaves its field as it was.
        if (field != value) out.changed = true;
        field = value;
    }

    void obstructionToolTips() {
        if (j.NumObstructions > 1) {
            out.boxes.toolTip[jobinput::ObstructionHeight] = UIText(441);
            out.boxes.toolTip[jobinput::ObstructionDepth] = UIText(442);
        } else {
            out.boxes.toolTip[jobinput::ObstructionHeight] = UIText(metric() ? 444 : 443);
            out.boxes.toolTip[jobinput::ObstructionDepth] = UIText(metric() ? 446 : 445);
        }
    }

    void resizeObstructions(int n) {
        // The lists are indexed from 1, hence one element more than the count. Lowering the count
        // drops the sizes at the end; raising it again brings zeros, which applyObstructionCount
        // takes for new obstructions.
        j.ObstructionX.resize(static_cast<std::size_t>(n) + 1, 0.0f);
        j.ObstructionY.resize(static_cast<std::size_t>(n) + 1, 0.0f);
    }

    void numberOfObstructions(const std::string& text) {
        Entry e = readEntry(text, inputName(ruleOf(jobinput::NumObstructions)));
        if (e.kind == EntryKind::NotNumber) fail(notNumberError(e));
        if (e.kind == EntryKind::Number) {
            auto n = ToInt16(e.value);
            if (!n) {
                fail(conversionError(errnum::Overflow));
            } else {
                // Without obstructions NumObstructions is still 1 while the box shows 0. Comparing
                // with the shown count lets a typed 1 end that mode, and a typed 0 change nothing.
                const int shown = w.NoObstructionMode ? 0 : j.NumObstructions;
                if (*n != shown) applyObstructionCount(*n);
            }
        }
        // The boxes always show what is stored.
        auto& b = out.boxes;
        obstructionToolTips();
        if (w.NoObstructionMode) {
            b.text[0] = '0';
            b.text[1] = LengthBoxText(j.ObstructionY[1]);
            b.text[2] = LengthBoxText(j.ObstructionX[1]);
            b.text[3] = LengthBoxText(j.LiftDepth);
        } else {
            b.text[0] = CountBoxText(j.NumObstructions);
            b.text[2] = LengthBoxText(j.ObstructionX[1]);
            if (GreatestObstructionHeight(j) > 0.0f || j.ObstructionX[1] > 0.0f)
                b.text[1] = LengthBoxText(GreatestObstructionHeight(j));
        }
        b.text[5] = LengthBoxText(j.LoadElevation);
    }

    // Typing 3 in a job without obstructions, in feet, gives three obstructions 50 deep with
    // heights 50, 60 and 70, and a load elevation of 50. Obstructions that already have a depth
    // keep their sizes, so going from 2 to 3 only fills in the third.
    void applyObstructionCount(int n) {
        out.changed = true;
        if (n == 0) {
            // Zero is kept as one obstruction of zero size plus the mode flag, so that element 1
            // exists for the code that reads it.
            n = 1;
            j.ObstructionX.assign(2, 0.0f);
            j.ObstructionY.assign(2, 0.0f);
            w.NoObstructionMode = true;
        } else {
            w.NoObstructionMode = false;
        }
        // Counts beyond the limits are brought into range without an error: 12 becomes 10 and -3
        // becomes 1. Zero was turned into 1 above, with its flag set.
        n = std::clamp(n, 1, kMaxObstructions);
        j.NumObstructions = static_cast<std::int16_t>(n);
        resizeObstructions(n);
        const float defaultSize =
            metric() ? static_cast<float>(15.0 / kMetresPerFoot) : 50.0f; // 15 m or 50 ft
        for (int i = 1; i <= n; ++i) {
            if (j.ObstructionX[i] != 0.0f) continue; // only a new obstruction
            if (!w.NoObstructionMode) j.ObstructionX[i] = defaultSize;
            // Takes the height of the obstruction before it, which the ascending loop has already
            // settled.
            if (i > 1) j.ObstructionY[i] = j.ObstructionY[i - 1] + 10.0f;
            if (i == 1 && !w.NoObstructionMode) {
                j.ObstructionY[1] = defaultSize;
                j.LoadElevation = j.ObstructionY[1];
            }
        }
        // With nothing to reach across, a lift depth left from earlier obstructions is dropped.
        if (w.NoObstructionMode) j.LiftDepth = 0.0f;
    }

    // Inputs 1 and 2: the size of the one obstruction; with several the list
    // editor edits them and nothing is stored here.
    void obstructionSize(int index, const std::string& text) {
        const bool height = index == jobinput::ObstructionHeight;
        auto& b = out.boxes;
        // The test is on the count, which is 1 in a job without obstructions as well, so typing a
        // size there is accepted and starts a real obstruction.
        if (j.NumObstructions <= 1) {
            float& field = height ? j.ObstructionY[1] : j.ObstructionX[1];
            if (auto v = acceptValue(index, text, field)) {
                // A size of 0 leaves the mode as it is. Both lists are cleared first, so the other
                // size starts from 0 and not from an old value.
                if (w.NoObstructionMode && *v > 0.0f) {
                    // A real obstruction ends the job without obstructions.
                    j.ObstructionX.assign(2, 0.0f);
                    j.ObstructionY.assign(2, 0.0f);
                    j.NumObstructions = 1;
                    w.NoObstructionMode = false;
                    b.text[0] = CountBoxText(1);
                }
                // Taken anew, because `assign` above invalidates references into the lists, and
                // `field` is one of them.
                float& target = height ? j.ObstructionY[1] : j.ObstructionX[1];
                store(target, *v);
                if (height) {
                    // The load goes over the obstruction by the boom clearance,
                    // to two decimals as the box shows it.
                    double elevation = static_cast<double>(j.ObstructionY[1]) + j.BoomClearance;
                    // Format and parse share a fixed locale, so the result does not depend on the
                    // user's separators. A height of 50.333 with a clearance of 10 gives 60.33. If
                    // the text cannot be parsed, the unrounded sum is used.
                    auto back =
                        ParseNumber(FormatNumber(elevation, "##0.0#", NumberLocale{".", ","}));
                    j.LoadElevation = static_cast<float>(back.value_or(elevation));
                }
            }
            b.text[1] = LengthBoxText(j.ObstructionY[1]);
            b.text[2] = LengthBoxText(j.ObstructionX[1]);
            b.text[5] = LengthBoxText(j.LoadElevation);
        } else {
            b.text[1] = LengthBoxText(GreatestObstructionHeight(j));
            b.text[2] = LengthBoxText(j.ObstructionX[1]);
        }
    }

    // The box is written from the field whether or not the entry was stored, so a refused or empty
    // entry is replaced by the value still held.
    void plainLength(int index, const std::string& text, float& field) {
        if (auto v = acceptValue(index, text, field)) store(field, *v);
        out.boxes.text[index] = LengthBoxText(field);
    }

    void loadHeight(const std::string& text) {
        if (j.LoadType == loadtype::Custom) {
            // A custom load's height comes from the rigging, not from j.LoadHeight. The setter may
            // fail, so `changed` is judged by reading the height again and not by the entry.
            const float before = GetRiggedLoadHeight(rig);
            if (auto v = acceptValue(jobinput::LoadHeight, text, before)) {
                if (Status s = SetRiggedLoadHeight(rig, *v); !s) fail(s.error());
                out.changed = out.changed || GetRiggedLoadHeight(rig) != before;
            }
            out.boxes.text[6] = LengthBoxText(GetRiggedLoadHeight(rig));
        } else {
            plainLength(jobinput::LoadHeight, text, j.LoadHeight);
        }
    }

    void loadDimension(const std::string& text) {
        if (j.LoadType == loadtype::Cylinder) {
            plainLength(jobinput::LoadDimension, text, j.LoadCylinderRadius);
        } else {
            // Box and rigged loads are sized in the list editor.
            out.boxes.text[7] = LoadDimensionTextsFor(j, rig).text;
        }
    }

    void loadWeight(const std::string& text) {
        // Set when the user chose to keep the rigging weights. The entry is then skipped and the
        // box returns to the gross weight; the flag is cleared, so it holds for this one entry
        // only.
        if (w.KeepRiggingWeights) {
            w.KeepRiggingWeights = false;
            if (auto gross = GrossLoadWeightOf(lifting.LoadWeight, rig); !gross)
                fail(gross.error());
        } else if (auto v = acceptValue(jobinput::LoadWeight, text,
                                        GrossLoadWeightLiftedBy(lifting, rig))) {
            const float before = lifting.LoadWeight;
            // Tried before the weight is stored: a net weight whose gross cannot be worked out
            // leaves the crane's record unchanged.
            if (!GrossLoadWeightOf(*v, rig)) {
                fail(conversionError(errnum::Overflow));
            } else {
                lifting.LoadWeight = *v;
                out.changed = out.changed || before != *v;
            }
        }
        out.boxes.text[8] = WeightBoxText(GrossLoadWeightLiftedBy(lifting, rig));
    }

    void setupDistance(const std::string& text) {
        if (auto v = acceptValue(jobinput::SetupDistance, text, j.SetupDistance))
            store(j.SetupDistance, *v);
        out.boxes.text[9] = ShowSetupDistanceText(j);
    }

    void boomClearance(const std::string& text) {
        // Runs first, so the default saved below is the job's clearance after the entry was
        // judged. A refused entry saves the former clearance again, not the refused text.
        plainLength(jobinput::BoomClearance, text, j.BoomClearance);
        // The last clearance entered is the default for the next job.
        AppRegistry().SetKeyValue("Software\\Veltrano\\Defaults", "Clearance",
                                  FormatShortest(j.BoomClearance), 1);
    }

    void apply(int index, const std::string& text) {
        // Keep the lists as long as the count says, whatever wrote them.
        if (j.NumObstructions < 1) j.NumObstructions = 1;
        // This makes element 1 valid for the steps below, which read it without testing the size.
        resizeObstructions(j.NumObstructions);
        switch (index) {
        case jobinput::NumObstructions:
            numberOfObstructions(text);
            break;
        case jobinput::ObstructionHeight:
        case jobinput::ObstructionDepth:
            obstructionSize(index, text);
            break;
        case jobinput::LiftDepth:
            plainLength(index, text, j.LiftDepth);
            break;
        case jobinput::LiftOffset:
            plainLength(index, text, j.LiftOffset);
            break;
        case jobinput::LoadElevation:
            plainLength(index, text, j.LoadElevation);
            break;
        case jobinput::LoadHeight:
            loadHeight(text);
            break;
        case jobinput::LoadDimension:
            loadDimension(text);
            break;
        case jobinput::LoadWeight:
            loadWeight(text);
            break;
        case jobinput::SetupDistance:
            setupDistance(text);
            break;
        case jobinput::CeilingHeight:
            plainLength(index, text, j.CeilingHeight);
            break;
        case jobinput::RearObstructionDistance:
            plainLength(index, text, j.RearObstructionDistance);
            break;
        case jobinput::BoomClearance:
            boomClearance(text);
            break;
        default:
            break;
        }
    }
};

} // namespace

std::string LengthBoxText(float feet) {
    // The product is formed in double, so the stored float is widened before scaling and only the
    // final text is rounded.
    return FormatNumber(static_cast<double>(feet) * prefs().LengthFactor, kLengthBoxPattern);
}

std::string WeightBoxText(float pounds) {
    if (metric())
        return FormatNumber(static_cast<double>(pounds) * kTonnesPerPound, WeightBoxPattern());
    return FormatNumber(pounds, WeightBoxPattern());
}

std::string CountBoxText(int count) {
    return FormatNumber(count, "#0");
}

std::string ShowSetupDistanceText(const JobSpecification& j) {
    return FormatScaledValue(j.SetupDistance);
}

JobSpecBoxes JobSpecBoxesFromRecord(const JobSpecification& j, const Crane& lifting,
                                    const JobSpecWindowState& w, const RiggingState& rigging) {
    JobSpecBoxes b;
    // Here the lists are read as they come, without the resizing that Applier does, so element 1
    // may not exist; a missing size shows as 0.
    const float y1 = j.ObstructionY.size() > 1 ? j.ObstructionY[1] : 0.0f;
    const float x1 = j.ObstructionX.size() > 1 ? j.ObstructionX[1] : 0.0f;
    if (w.NoObstructionMode || HoldsNoObstruction(j)) {
        b.text[0] = '0';
        b.text[1] = LengthBoxText(y1);
    } else {
        b.text[0] = CountBoxText(j.NumObstructions);
        b.text[1] = LengthBoxText(GreatestObstructionHeight(j));
    }
    b.text[2] = LengthBoxText(x1);
    b.text[3] = LengthBoxText(j.LiftDepth);
    b.text[4] = LengthBoxText(j.LiftOffset);
    b.text[5] = LengthBoxText(j.LoadElevation);
    b.text[6] =
        LengthBoxText(j.LoadType == loadtype::Custom ? GetRiggedLoadHeight(rigging) : j.LoadHeight);
    b.text[7] = LoadDimensionTextsFor(j, rigging).text;
    b.text[8] = WeightBoxText(GrossLoadWeightLiftedBy(lifting, rigging));
    b.text[9] = ShowSetupDistanceText(j);
    b.text[10] = LengthBoxText(j.CeilingHeight);
    b.text[11] = LengthBoxText(j.RearObstructionDistance);
    b.text[12] = LengthBoxText(j.BoomClearance);
    return b;
}

std::string EntryErrorMessage(int errorNumber) {
    return UIText(418) + std::to_string(errorNumber) +
           UIText(errorNumber == errnum::TypeMismatch ? 419 : 420);
}

// An empty entry or one that is no number counts as no change, so no question is asked about it;
// loadWeight reports such an entry when it is applied. The comparison is with the gross weight, as
// that is what the box shows.
bool LoadWeightEntryChanges(const std::string& text, const Crane& lifting,
                            const RiggingState& rigging) {
    Entry e = readEntry(text);
    if (e.kind != EntryKind::Number) return false;
    return FormatNumber(e.value, WeightBoxPattern()) !=
           WeightBoxText(GrossLoadWeightLiftedBy(lifting, rigging));
}

// Returns true when the question was put, whichever way it was answered; the answer lies in `r`
// and in w.KeepRiggingWeights. False means the entry changes nothing or no rigging weights are in
// use.
bool ConfirmLoadWeightEntry(const std::string& text, const Crane& lifting, JobSpecWindowState& w,
                            RiggingState& r) {
    if (!LoadWeightEntryChanges(text, lifting, r)) return false;
    if (!r.UseRiggingWeights) {
        r.gcRigLegend1.clear();
        return false;
    }
    const double factor = metric() ? kTonnesPerPound : 1.0;
    const std::string unit = UIText(metric() ? 169 : 168);
    std::string weights;
    const int textSlots[4] = {1342, 1343, 1344, 1345};
    for (int k = 0; k < 4; ++k)
        weights += UIText(textSlots[k]) + ": " + FormatWeight(r.RiggingWeights[k] * factor) + " " +
                   unit + "\r\n";
    const bool ok = MsgBox(FillText(ProgramText(ProgramTextId::RiggingWeightsDropped), {weights}),
                           mb::OKCancel | mb::Question,
                           ProgramText(ProgramTextId::RiggingWeightsDroppedTitle)) == mb::OK;
    // With the rigging weights gone, net and gross are the same, so the weight typed as gross can
    // be stored by loadWeight as the crane's net weight.
    if (ok) {
        r.UseRiggingWeights = false;
        for (int k = 0; k < 4; ++k)
            r.RiggingWeights[k] = 0.0f;
        r.gcRigLegend1.clear();
    }
    // Written on both answers, so a Cancel given earlier cannot make loadWeight skip an entry that
    // was confirmed now.
    w.KeepRiggingWeights = !ok;
    return true;
}

namespace {

// Reads a length without storing it or comparing it with a box. An empty entry returns neither a
// length nor an error, so the caller has to tell that case apart.
LengthEntry readLength(const InputRule& rule, const std::string& name, const std::string& text) {
    LengthEntry out;
    Entry e = readEntry(text, name.empty() ? inputName(rule) : name);
    if (e.kind == EntryKind::Empty) return out;
    if (e.kind == EntryKind::NotNumber) {
        out.error = notNumberError(e);
        return out;
    }
    Converted c = toInternal(e, false);
    if (c.error) {
        out.error = c.error;
        return out;
    }
    InputRule r = rule;
    // Lengths read this way are never negative: the lift offset, which may have either sign in its
    // own box, is held to zero or more here.
    if (r.least == Least::AnySign) r.least = Least::Zero;
    r.weight = false;
    // checkSense names the input by its slot; a value named outright is
    // checked the same way and its name put in front.
    if (auto err = checkSense(r, e, c.value)) {
        if (!name.empty()) {
            // Only a name at the very start of the message is replaced; if the text begins
            // otherwise, the message stays as it is. Refusals from readEntry already carry the
            // given name.
            const std::string slotName = inputName(r);
            if (err->description.rfind(slotName, 0) == 0)
                err->description = name + err->description.substr(slotName.size());
        }
        out.error = err;
        return out;
    }
    out.feet = c.value;
    return out;
}

} // namespace

LengthEntry ReadLengthEntry(int index, const std::string& text) {
    return readLength(ruleOf(index), {}, text);
}

LengthEntry ReadLengthEntry(const std::string& name, const std::string& text) {
    // The boom clearance lends its rule, zero or more and a length; its name gives way to `name`
    // in the messages.
    return readLength(ruleOf(jobinput::BoomClearance), name, text);
}

InputOutcome UpdateCalculations(int index, const JobSpecBoxes& boxes, JobSpecification& j,
                                Crane& lifting, JobSpecWindowState& w, RiggingState& rigging) {
    Applier a{j, lifting, w, rigging, InputOutcome{boxes, std::nullopt, false}};
    // An index outside the inputs gives the boxes back as they came, without error or change, and
    // keeps the array access below in bounds.
    if (index < 0 || index >= kJobSpecInputCount) return a.out;
    a.apply(index, boxes.text[static_cast<std::size_t>(index)]);
    return a.out;
}

InputOutcome UpdateCalculations(int index, const JobSpecBoxes& boxes, JobSpecWindowState& w,
                                RiggingState& rigging) {
    InputOutcome out =
        UpdateCalculations(index, boxes, jobSpec(), SelectedCraneRecord(), w, rigging);
    // Set on each call, so an entry without an error also clears the flag an earlier one left.
    app().ErrorReported = out.error.has_value();
    return out;
}

} // namespace veltrano
