/*
 * Carries out the lift view's option commands: most put a box or dialog and write the answer into
 * the state passed in, and the sound and drawing choices go to the registry as well. Typed numbers
 * pass through ReadEntry, so a caller must test blank and error before it uses the value. Lengths
 * are held in feet and converted only for display and on entry. The tip offset and sheave radius
 * share AskTipDimension, which keeps the pose value and the crane's dimension entry in step.
 */
#include "liftview/lift_view_options.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "jobspec/job_spec.h"
#include "liftview/lift_view_state.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "scene/crane_type_registry.h"
#include "scene/cranes_on_site.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preference_keys.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "settings/warning_sounds.h"
#include "site/site_objects.h"
#include "text/entry_messages.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <cfloat>
#include <cmath>

namespace veltrano {

namespace {

constexpr float kMetresPerFoot = 0.3048f;

// Only the value 1 means metric; any other setting is treated as feet.
bool Metric(const PreferencesState& p) {
    return p.MetricUnits == 1;
}

// Multiply feet by this to show them, divide a typed value by it to store it: 3.048 typed in
// metres becomes 10 feet.
float UnitFactor(bool metric) {
    return metric ? kMetresPerFoot : 1.0f;
}

std::string DefaultSoundPath(const char* file) {
    return (ProgramFolder() / file).string();
}

// Ties a sound to its registry value, its default file and, through a member pointer, the state
// field holding its path, so loading, choosing and reading need no branch for each sound.
struct SoundSlot {
    const char* valueName;
    const char* defaultFile;
    std::string WarningSoundState::*member;
};

const SoundSlot& Slot(WarningSound which) {
    // The rows are picked by the enumerator's number, so their order must match the order of
    // WarningSound.
    static const SoundSlot kSlots[] = {
        {"Sound_Collision", "snd_collision.wav", &WarningSoundState::CollisionSoundFile},
        {"Sound_Capacity", "snd_capacity.wav", &WarningSoundState::CapacitySoundFile},
        {"Sound_LoadRadius", "snd_radius.wav", &WarningSoundState::LoadRadiusSoundFile},
    };
    return kSlots[static_cast<int>(which)];
}

// A typed value read in the user's number format: the number, or the error
// the classic conversion raised (13 no number, 6 too large for a Single).
struct Entry {
    // Starts as true, so a cancelled box, an empty text and a refused entry all come back as blank
    // with no error.
    bool blank = true;
    int error = 0;
    double value = 0;
};

// An entry whose separators let it be read two ways is refused with a
// message that names `field` and both readings, and then counts as blank:
// nothing changes.
Entry ReadEntry(const std::optional<std::string>& answer, const std::string& field) {
    Entry e;
    if (!answer || TrimBlanks(*answer).empty()) return e;
    const TypedNumber typed = ReadTypedNumber(*answer, field);
    if (!typed.refusal.empty()) {
        MsgBox(typed.refusal, mb::Exclamation);
        return e;
    }
    // From here on the user did answer, so a text that is no number becomes an error and not a
    // blank.
    e.blank = false;
    const std::optional<double> n = typed.value;
    if (!n) {
        e.error = 13;
    } else if (!std::isfinite(*n) || std::fabs(*n) > FLT_MAX) {
        // Tested while the value is still a double, because callers narrow it to float: 1e39 fits
        // a double but ends here.
        e.error = 6;
    } else {
        e.value = *n;
    }
    return e;
}

// Is `entry` one of the crane's dimension entries (1-based)?
bool HasEntry(const std::vector<float>& dimensions, int entry) {
    // Entry 0 stands for no entry. Index 0 is never used, so a vector of 76 floats reaches up to
    // entry 75.
    return entry > 0 && static_cast<std::size_t>(entry) < dimensions.size();
}

bool TelescopicFamily(std::int16_t code) {
    return CraneTraitsOf(code).Telescopic;
}

bool LatticeFamily(std::int16_t code) {
    return CraneTraitsOf(code).Lattice;
}

bool OffMainBoomEntry(const CraneChoice& crane, const CraneData& data) {
    // Luffing-jib configurations keep a second set of tip entries for the
    // jib head; the main-boom set applies while the load hangs off the boom.
    return IsLuffingJibType(crane.CraneTypeCode) && data.ConfigurationParameters.X != 1;
}

std::string FeetOrMetresText(float feet, bool metric) {
    // Shows one decimal at least and two at most, so 10 feet appear as 3.05 in metres.
    return FormatNumber(double(feet) * UnitFactor(metric), "##0.0#");
}

} // namespace

LiftViewOptionsState& liftViewOptions() {
    static LiftViewOptionsState s;
    return s;
}

void ResetLiftViewOptionsState() {
    // Assigns into the existing object, so references taken earlier from liftViewOptions() stay
    // valid and see the defaults.
    liftViewOptions() = LiftViewOptionsState{};
}

// ---- sounds

void LoadSoundSettings(WarningSoundState& o) {
    CRegAPI& reg = AppRegistry();
    const SettingValue enabled = reg.QueryValue(kSoundsKey, "SoundsEnabled");
    if (enabled.IsNothing()) {
        // A missing setting means sounds off, and the 1 written here lets the next start find a
        // value.
        o.WarningSoundsOn = false;
        reg.SetKeyValue(kSoundsKey, "SoundsEnabled", std::int32_t{1}, 4);
    } else {
        auto n = enabled.ToInt32();
        // The registry holds 2 for on and 1 for off; a value that does not convert to a number
        // also counts as off.
        o.WarningSoundsOn = n.ok() && n.value() == 2;
    }
    for (WarningSound w :
         {WarningSound::Collision, WarningSound::Capacity, WarningSound::LoadRadius}) {
        const SoundSlot& s = Slot(w);
        std::string file = reg.QueryValue(kSoundsKey, s.valueName).ToText();
        // An empty path is replaced by the default in the program folder and written back, so the
        // state and the registry agree.
        if (file.empty()) {
            file = DefaultSoundPath(s.defaultFile);
            reg.SetKeyValue(kSoundsKey, s.valueName, file, 1);
        }
        o.*s.member = file;
    }
}

void ToggleWarningSounds(WarningSoundState& o) {
    o.WarningSoundsOn = !o.WarningSoundsOn;
    AppRegistry().SetKeyValue(kSoundsKey, "SoundsEnabled", std::int32_t{o.WarningSoundsOn ? 2 : 1},
                              4);
}

void ChooseSoundFile(WarningSoundState& sounds, WarningSound which) {
    const SoundSlot& s = Slot(which);
    FileDialogRequest request;
    request.filter = "WAV Files|*.wav";
    request.initialName = sounds.*s.member;
    auto chosen = dialogs().OpenFileName(request);
    // Cancelling or an empty name leaves both the state and the registry untouched.
    if (!chosen || chosen->empty()) return;
    sounds.*s.member = *chosen;
    AppRegistry().SetKeyValue(kSoundsKey, s.valueName, *chosen, 1);
}

const std::string& SoundFile(const WarningSoundState& sounds, WarningSound which) {
    // The reference points into `sounds`, so it must not outlive that object.
    return sounds.*Slot(which).member;
}

// ---- drawing options

void ToggleLatticeLines(PreferencesState& p) {
    p.HideLatticeLines = !p.HideLatticeLines;
    // The stored value has the same negative sense as the field: 1 hides the lines, 0 shows them.
    AppRegistry().SetKeyValue(kDefaultsKey, "DontShowLatticeLines",
                              std::int32_t{p.HideLatticeLines ? 1 : 0}, 4);
}

bool ChooseCraneColour(PreferencesState& p, SceneState& cranes) {
    const bool lattice = IsLatticeType(SelectedRecordOf(cranes).CraneTypeCode);
    // A reference to the preference of the selected crane's family, so the assignment below
    // changes that one colour and leaves the other alone.
    std::int32_t& colour = lattice ? p.LatticeCraneColor : p.TelescopicCraneColor;
    // A negative stored colour is offered to the dialog as 0, which is black.
    auto chosen = dialogs().PickColor(StripAmpersand(UIText(132)), colour < 0 ? 0 : colour);
    if (!chosen) return false;
    // Keeps the 24 bits of red, green and blue and drops anything above them.
    colour = *chosen & 0xFFFFFF;
    AppRegistry().SetKeyValue(kDefaultsKey, lattice ? "Lattice Color" : "Telescopic Color", colour,
                              4);
    StoreCraneState(cranes.CurrentCrane);
    return true;
}

bool ChooseDefaultGroundColour(const LoadValues& l) {
    auto chosen = dialogs().PickColor(MenuCaptionAsTitle(UIText(1303)),
                                      RGB(l.GroundColorR, l.GroundColorG, l.GroundColorB));
    if (!chosen) return false;
    StoreDefaultGroundColor(*chosen);
    return true;
}

void ApplyDefaultGroundColour(SiteObjectsState& s, const LoadValues& l) {
    // Objects run from 1 to NextSiteObject - 1, held to the vector's size as well. With
    // NextSiteObject 4 and a vector of 3, the last index is 2; with NextSiteObject 1 the loop does
    // not run.
    const std::int32_t last =
        std::min<std::int32_t>(s.NextSiteObject - 1, std::int32_t(s.SiteObjects.size()) - 1);
    for (std::int32_t i = 1; i <= last; ++i) {
        SiteObject& o = s.SiteObjects[static_cast<std::size_t>(i)];
        if (o.Role != kGroundObject) continue;
        o.Red = static_cast<std::int16_t>(l.GroundColorR);
        o.Green = static_cast<std::int16_t>(l.GroundColorG);
        o.Blue = static_cast<std::int16_t>(l.GroundColorB);
    }
}

// ---- the crane base

BaseCaptions BaseMenuCaptions(const LiftViewValues& lv, const LiftViewPoseValues& base,
                              bool metric) {
    const std::int16_t kind = lv.BaseKind;
    // Kinds 1 and 2 have texts of their own; every other kind shares the third set.
    const int heightSlot = kind == 1 ? 1332 : kind == 2 ? 1669 : 1224;
    const int visibleSlot = kind == 1 ? 1334 : kind == 2 ? 1670 : 1333;
    const float h = base.MattingThickness * UnitFactor(metric);
    return {UIText(heightSlot) + ": " + FormatShortest(h) + " " + UIText(metric ? 1013 : 1012),
            UIText(visibleSlot)};
}

void AskBaseHeight(const LiftViewValues& lv, LiftViewPoseValues& base, JobSpecification& job,
                   const PreferencesState& preferences) {
    const bool metric = Metric(preferences);
    const std::int16_t kind = lv.BaseKind;
    // Kinds above 2 get no question, yet the copy into the job specification at the end still runs
    // for them.
    if (kind <= 2) {
        const int titleSlot = kind == 1 ? 1332 : kind == 2 ? 1669 : 1224;
        const int promptSlot = kind == 1 ? 1335 : kind == 2 ? 1671 : 1093;
        const std::string unit = UIText(metric ? 167 : 166);
        auto answer =
            InputBox(UIText(promptSlot) + " " + unit + ":", StripAmpersand(UIText(titleSlot)),
                     EntryNumberText(base.MattingThickness * UnitFactor(metric)));
        const Entry e = ReadEntry(answer, UIText(titleSlot));
        // A blank or invalid entry keeps the height. Zero is accepted, since only values below it
        // are turned down.
        if (!e.blank && e.error == 0) {
            if (e.value < 0) {
                // A base below the ground would lower the whole crane and
                // every height read from it; the base keeps its height.
                MsgBox(
                    FillText(ProgramText(ProgramTextId::EntryBelowZero),
                             {StripAmpersand(UIText(titleSlot)), TrimBlanks(*answer) + " " + unit}),
                    mb::Exclamation);
            } else {
                base.MattingThickness = static_cast<float>(e.value / UnitFactor(metric));
            }
        }
    }
    // Runs whether or not the height changed, so the specification follows the base even after
    // Cancel. Kind 0 or lower fills MattingDistance, a higher kind PedestalHeight.
    if (kind <= 0)
        job.MattingDistance = base.MattingThickness;
    else
        job.PedestalHeight = base.MattingThickness;
}

// ---- steps of the value-adjust tool

namespace {

// `length` marks a step that is converted between feet and metres. Angles are not, so they carry
// the same prompt number twice.
struct ResolutionMember {
    bool length;
    int promptFeet, promptMetres, title;
};

ResolutionMember Member(ResolutionItem item) {
    switch (item) {
    case ResolutionItem::XPosition:
        return {true, 346, 347, 348};
    case ResolutionItem::ZPosition:
        return {true, 349, 350, 351};
    case ResolutionItem::HookHeight:
        return {true, 356, 357, 358};
    case ResolutionItem::BoomLength:
        return {true, 944, 945, 375};
    case ResolutionItem::SwingAngle:
        return {false, 359, 359, 360};
    case ResolutionItem::BoomAngle:
        return {false, 352, 352, 353};
    case ResolutionItem::LuffingOffset:
        return {false, 354, 354, 355};
    }
    return {false, 0, 0, 0};
}

} // namespace

float& ResolutionStep(CranePoseValues& p, ResolutionItem item) {
    switch (item) {
    case ResolutionItem::XPosition:
        return p.XStep;
    case ResolutionItem::ZPosition:
        return p.ZStep;
    case ResolutionItem::HookHeight:
        return p.HookHeightStep;
    case ResolutionItem::BoomLength:
        return p.BoomLengthStep;
    case ResolutionItem::SwingAngle:
        return p.SwingStep;
    case ResolutionItem::BoomAngle:
        return p.BoomAngleStep;
    case ResolutionItem::LuffingOffset:
        return p.LuffingOffsetStep;
    }
    // Reached only by a value outside the enumerators; the function returns a reference and so
    // must name some field.
    return p.XStep;
}

void ReportInvalidEntry(int errorNumber) {
    // Error 13 has its own hint text; any other number gets the second one.
    MsgBox(UIText(418) + std::to_string(errorNumber) + UIText(errorNumber == 13 ? 419 : 420));
}

bool AskInputResolution(ResolutionItem item, CranePoseValues& steps, AppState& a,
                        const PreferencesState& preferences) {
    const ResolutionMember m = Member(item);
    const bool metres = m.length && Metric(preferences);
    const float f = metres ? kMetresPerFoot : 1.0f;
    // The limit is in the unit shown, so the two are not equal: 0.05 metres is about 0.164 feet.
    // Angles use 0.1 as feet do.
    const double lowest = metres ? 0.05 : 0.1;
    const std::string lowestText = metres ? "0.05" : "0.1";
    const std::string unit = UIText(!m.length ? 170 : metres ? 167 : 166);
    float& step = ResolutionStep(steps, item);
    // Only a value under the limit, zero and negatives included, asks again; every other answer
    // returns.
    for (;;) {
        a.ErrorReported = false;
        auto answer = InputBox(UIText(metres ? m.promptMetres : m.promptFeet), UIText(m.title),
                               FormatNumber(double(step) * f, "##0.0#"));
        const Entry e = ReadEntry(answer, UIText(m.title));
        // Cancel counts as success with the step unchanged; false is kept for an entry that is no
        // usable number.
        if (e.blank) return true;
        if (e.error != 0) {
            ReportInvalidEntry(e.error);
            a.ErrorReported = true;
            return false;
        }
        if (e.value < lowest) {
            // A step under the lowest would make the tool's bars useless (or
            // divide by zero); the step stays and the user is asked again.
            MsgBox(UIText(1544) + lowestText + unit + ".");
            continue;
        }
        // Back to feet for a length in metres: 0.1 metres is stored as about 0.328 feet. For feet
        // and degrees f is 1.
        step = static_cast<float>(e.value / f);
        return true;
    }
}

// ---- tip dimensions

int TipOffsetEntry(const CraneChoice& crane, const CraneData& data) {
    const std::int16_t code = crane.CraneTypeCode;
    // Telescopic is tested before lattice, so a type with both traits uses the telescopic entries.
    // The final 0 means no entry, which HasEntry turns down.
    if (TelescopicFamily(code)) return OffMainBoomEntry(crane, data) ? 177 : 133;
    if (LatticeFamily(code)) return OffMainBoomEntry(crane, data) ? 99 : 75;
    return 0;
}

int SheaveRadiusEntry(const CraneChoice& crane, const CraneData& data) {
    const std::int16_t code = crane.CraneTypeCode;
    // Tests the families in the same order as TipOffsetEntry, so both dimensions of a crane come
    // from the same set of entries.
    if (TelescopicFamily(code)) return OffMainBoomEntry(crane, data) ? 175 : 132;
    if (LatticeFamily(code)) return OffMainBoomEntry(crane, data) ? 95 : 71;
    return 0;
}

namespace {

// Asks for v, shown from the crane's dimension entry when it has one; the
// answer goes back into that entry as well.
bool AskTipDimension(AppState& a, bool metric, std::vector<float>& dimensions, float& v, int entry,
                     bool negated, int promptFeet, int promptMetres, int title) {
    a.ErrorReported = false;
    const bool inFile = HasEntry(dimensions, entry);
    // The crane's entry takes precedence over the value passed in, so v can change even when the
    // user then cancels.
    if (inFile) {
        const float stored = dimensions[static_cast<std::size_t>(entry)];
        // A negated entry is kept with the opposite sign: -2.5 is shown as 2.5, and an answer of 3
        // feet goes back as -3.
        v = negated ? -stored : stored;
    }
    auto answer = InputBox(UIText(metric ? promptMetres : promptFeet), UIText(title),
                           FeetOrMetresText(v, metric));
    const Entry e = ReadEntry(answer, UIText(title));
    bool ok = true;
    if (!e.blank) {
        if (e.error != 0) {
            ReportInvalidEntry(e.error);
            a.ErrorReported = true;
            ok = false;
        } else {
            v = static_cast<float>(e.value / UnitFactor(metric));
            // A negative answer is raised to 0 without a message.
            if (v < 0) v = 0;
        }
    }
    // Also runs after Cancel or an error, when v still holds what was read from the entry and the
    // write changes nothing.
    if (inFile) dimensions[static_cast<std::size_t>(entry)] = negated ? -v : v;
    return ok;
}

} // namespace

bool AskTipOffset(Crane& crane, CranePoseValues& pose, AppState& app,
                  const PreferencesState& preferences) {
    CraneData& data = crane.Data;
    // Uses the same precedence as TipOffsetEntry, so the sign is turned only when a lattice entry
    // was chosen.
    const bool lattice =
        !TelescopicFamily(crane.CraneTypeCode) && LatticeFamily(crane.CraneTypeCode);
    return AskTipDimension(app, Metric(preferences), data.DimensionVector, pose.TipOffset,
                           TipOffsetEntry(crane, data), lattice, 361, 362, 363);
}

bool AskSheaveRadius(Crane& crane, CranePoseValues& pose, AppState& app,
                     const PreferencesState& preferences) {
    CraneData& data = crane.Data;
    // The sheave radius is stored with its own sign for both families, so it is never negated.
    return AskTipDimension(app, Metric(preferences), data.DimensionVector, pose.SheaveRadius,
                           SheaveRadiusEntry(crane, data), false, 364, 365, 366);
}

bool AskHookSize(Crane& crane, const PreferencesState& preferences) {
    const bool metric = Metric(preferences);
    std::vector<float>& dimensions = crane.Data.DimensionVector;
    // The hook radius sits in entry 1 for lattice types and in entry 160 for all others. A crane
    // without that entry opens the box at 0.
    const int entry = IsLatticeType(crane.CraneTypeCode) ? 1 : 160;
    const float radius =
        HasEntry(dimensions, entry) ? dimensions[static_cast<std::size_t>(entry)] : 0.0f;
    const std::string initial = metric ? FormatNumber(double(radius) * kMetresPerFoot, "0.0#")
                                       : FormatNumber(radius, "0.0");
    auto answer = InputBox(UIText(metric ? 988 : 987), UIText(989), initial);
    const Entry e = ReadEntry(answer, UIText(989));
    if (e.blank || e.error != 0) return false;
    // Both limits are the same length, 0.25 feet being 0.0762 metres. The size must be larger than
    // the limit; an entry equal to it changes nothing.
    const double smallest = metric ? 0.0762 : 0.25;
    if (!(e.value > smallest)) return false;
    const float feet = static_cast<float>(e.value / UnitFactor(metric));
    if (HasEntry(dimensions, entry)) dimensions[static_cast<std::size_t>(entry)] = feet;
    // Set even when the crane has no such dimension entry, so the answer takes effect there too.
    crane.HookRadiusOverride = feet;
    return true;
}

// ---- crane specification message

std::string CurrentCraneSpecsMessage(const CraneChoice& choice, const CraneData& d,
                                     const std::string& description, bool metric) {
    const std::int16_t code = choice.CraneTypeCode;
    const std::string cr = "\r";
    // Picks the text for the unit in use and adds the length converted to that unit, closing the
    // line.
    auto len = [&](int feetSlot, int metreSlot, float feet) {
        return UIText(metric ? metreSlot : feetSlot) + FeetOrMetresText(feet, metric) + cr;
    };
    const std::string offset = UIText(336) + FormatNumber(choice.FixedJibOffset, "##0.0#") + cr;
    // This is the body for a plain boom with a fixed jib. Each test below replaces it whole, so if
    // a type met more than one, the last match would stand.
    std::string body =
        len(332, 334, choice.BoomLength) + len(333, 335, choice.FixedJibLength) + offset;
    if (IsLuffingJibType(code))
        body = len(332, 334, choice.BoomLength) + len(337, 338, choice.LuffingJibLength) +
               len(333, 335, choice.FixedJibLength) + offset;
    if (HasExtraConfigList(code))
        body = len(339, 340, d.TowerHeight) + len(341, 342, choice.BoomLength) +
               len(333, 335, choice.FixedJibLength) + offset;
    if (HasTowerLengthList(code))
        body = len(343, 344, d.MastLength) + len(341, 342, choice.BoomLength) +
               len(333, 335, choice.FixedJibLength) + offset;
    return description + cr + cr + body;
}

// ---- window sizes

WindowSizeItems WindowSizeItemsEnabled(std::int32_t mainWindowWidthTwips,
                                       std::int32_t twipsPerPixelX, std::int32_t screenWidthTwips) {
    // A pixel size of zero or less is taken as 15 twips. A window of 12000 twips is then 800
    // pixels wide, and size800 alone of the three sizes is disabled.
    const double w =
        double(mainWindowWidthTwips) / double(twipsPerPixelX > 0 ? twipsPerPixelX : 15);
    WindowSizeItems items;
    items.size640 = w != 640.0;
    items.size800 = w != 800.0;
    items.size1024 = w != 1024.0;
    // Compared in twips directly, so this item does not depend on the pixel size.
    items.fullScreen = mainWindowWidthTwips != screenWidthTwips;
    return items;
}

} // namespace veltrano
