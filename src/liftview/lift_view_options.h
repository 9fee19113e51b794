#pragma once
// The settings the lift view's Options menu changes and the questions its
// items ask: warning sounds and their files, crane and ground colours, the
// lattice lines, the crane base, the value-adjust tool's steps, the tip
// dimensions and hook size of the current crane, and what the menu shows when
// it opens. The questions go through the dialog port; nothing here draws.
#include <cstdint>
#include <string>

namespace veltrano {

struct AppState;
struct Crane;
struct CraneChoice;
struct CraneData;
struct CranePoseValues;
struct JobSpecification;
struct LiftViewPoseValues;
struct LiftViewValues;
struct LoadValues;
struct PreferencesState;
struct SceneState;
struct SiteObjectsState;
struct WarningSoundState;

inline constexpr const char* kSoundsKey = "Software\\Veltrano\\Sounds";

struct LiftViewOptionsState {
    // -1: the crane takes its place in the draw order by its boom tip.
    std::int16_t CraneAtBoomTip = 0;
    // Name of the job-site file the lift view works on; "clear.job" after a clear.
    std::string JobSiteFileName;
};

LiftViewOptionsState& liftViewOptions();
void ResetLiftViewOptionsState();

// ---- sounds (kept in the program's warning-sound state, handed in)
// Reads the sounds key into `sounds`: "SoundsEnabled" 2 on, anything else
// off (a missing value is written as 1); a missing or empty file becomes the
// program folder's default file, written back.
void LoadSoundSettings(WarningSoundState& sounds);
// Turns the sounds on or off and stores the new state at once.
void ToggleWarningSounds(WarningSoundState& sounds);
enum class WarningSound { Collision, Capacity, LoadRadius };
// The open-file dialog for one sound's file, starting at the present file; a
// chosen file is kept and stored at once, Cancel changes nothing.
void ChooseSoundFile(WarningSoundState& sounds, WarningSound which);
const std::string& SoundFile(const WarningSoundState& sounds, WarningSound which);

// ---- drawing options
// Shows or hides the lattice lacing and stores "DontShowLatticeLines" at once.
void ToggleLatticeLines(PreferencesState& preferences);
// The colour dialog for the preferences' colour of the selected crane of
// `cranes` (lattice or telescopic by its type), stored at once and kept in
// the current crane's site record; false on Cancel.
bool ChooseCraneColour(PreferencesState& preferences, SceneState& cranes);
// Every ground object of the site takes the default ground colour.
void ApplyDefaultGroundColour(SiteObjectsState& site, const LoadValues& defaults);
// The default ground colour dialog, starting at the colour of `defaults`;
// the colour is stored unless cancelled. False on Cancel.
bool ChooseDefaultGroundColour(const LoadValues& defaults);

// ---- the crane base
// The two captions of the base items for the base kind and units.
struct BaseCaptions {
    std::string height;  // "&Matting Thickness: 0.5 ft"
    std::string visible; // "Matting Visibl&e"
};
// `base` is the base height the cranes are posed with (SceneState::LiftView).
BaseCaptions BaseMenuCaptions(const LiftViewValues& lv, const LiftViewPoseValues& base,
                              bool metric);
// Asks for the height of the base kind of `lv` in the units of
// `preferences` and keeps it in `base`; a number of 0 or more is taken (a
// negative one is refused with a message). The job's matting distance or
// pedestal height follows in any case.
void AskBaseHeight(const LiftViewValues& lv, LiftViewPoseValues& base, JobSpecification& job,
                   const PreferencesState& preferences);

// ---- steps of the value-adjust tool
enum class ResolutionItem {
    XPosition,
    ZPosition,
    SwingAngle,
    BoomAngle,
    LuffingOffset,
    HookHeight,
    BoomLength
};
// Asks for one step of `steps`, a length in the units of `preferences`,
// until it is blank, valid, or refused as no number; false when the entry
// was refused (the app's ErrorReported set).
bool AskInputResolution(ResolutionItem item, CranePoseValues& steps, AppState& app,
                        const PreferencesState& preferences);
float& ResolutionStep(CranePoseValues& steps, ResolutionItem item);

// ---- tip dimensions of the current crane
// The dimension entry the item edits for the crane, 0 for a type code of
// neither family.
int TipOffsetEntry(const CraneChoice& crane, const CraneData& data);
int SheaveRadiusEntry(const CraneChoice& crane, const CraneData& data);
// Asks for the tip offset or the sheave radius of `crane` (the selected
// crane's record) in the units of `preferences`, kept in `pose` and written
// back into the crane's dimension entry; false when the entry was refused
// (the app's ErrorReported set).
bool AskTipOffset(Crane& crane, CranePoseValues& pose, AppState& app,
                  const PreferencesState& preferences);
bool AskSheaveRadius(Crane& crane, CranePoseValues& pose, AppState& app,
                     const PreferencesState& preferences);
// Asks for the hook radius of `crane`; an entry above 0.25 ft (0.0762 m)
// sets the hook radius entry and its override. True when taken.
bool AskHookSize(Crane& crane, const PreferencesState& preferences);

// ---- the current crane's specification message
// The crane's description over its lengths, in metres when `metric`.
std::string CurrentCraneSpecsMessage(const CraneChoice& crane, const CraneData& data,
                                     const std::string& description, bool metric);

// ---- window sizes: which Window Size items are offered when the menu opens
struct WindowSizeItems {
    bool size640 = true, size800 = true, size1024 = true, fullScreen = true;
};
WindowSizeItems WindowSizeItemsEnabled(std::int32_t mainWindowWidthTwips,
                                       std::int32_t twipsPerPixelX, std::int32_t screenWidthTwips);

// The invalid-entry message of the value questions: slot 418, the error
// number and the hint for it (13: not a number, else slot 420).
void ReportInvalidEntry(int errorNumber);

} // namespace veltrano
