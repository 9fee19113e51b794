#pragma once
// The settings the lift view's Options menu changes and the questions its
// items ask: warning sounds and their files, crane and ground colours, the
// lattice lines, the crane base, the value-adjust tool's steps, the tip
// dimensions and hook size of the current crane, and what the menu shows when
// it opens. The questions go through the dialog port; nothing here draws.
#include <cstdint>
#include <string>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct CranePoseValues;
struct LiftViewState;
struct LoadValues;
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

// ---- sounds (kept in warningSounds())
// Reads the sounds key: "SoundsEnabled" 2 on, anything else off (a missing
// value is written as 1); a missing or empty file becomes the program
// folder's default file, written back.
void LoadSoundSettings();
// Turns the sounds on or off and stores the new state at once.
void ToggleWarningSounds();
enum class WarningSound { Collision, Capacity, LoadRadius };
// The open-file dialog for one sound's file, starting at the present file; a
// chosen file is kept and stored at once, Cancel changes nothing.
void ChooseSoundFile(WarningSound which);
const std::string& SoundFile(const WarningSoundState& sounds, WarningSound which);

// ---- drawing options
// Shows or hides the lattice lacing and stores "DontShowLatticeLines" at once.
void ToggleLatticeLines();
// The colour dialog for the current crane's colour (lattice or telescopic by
// its type), stored at once and kept in its site record; false on Cancel.
bool ChooseCraneColour();
// Every ground object of the site takes the default ground colour.
void ApplyDefaultGroundColour(SiteObjectsState& site, const LoadValues& defaults);
// The default ground colour dialog; the colour is stored unless cancelled.
// False on Cancel.
bool ChooseDefaultGroundColour();

// ---- the crane base
// The two captions of the base items for the base kind and units.
struct BaseCaptions {
    std::string height;  // "&Matting Thickness: 0.5 ft"
    std::string visible; // "Matting Visibl&e"
};
BaseCaptions BaseMenuCaptions(const LiftViewState& lv, bool metric);
// Asks for the base height in display units; a number of 0 or more is taken
// (a negative one is refused with a message). The job specification's matting
// distance or pedestal height follows in any case.
void AskBaseHeight();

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
// Asks for one step until it is blank, valid, or refused as no number; false
// when the entry was refused (ErrorReported set).
bool AskInputResolution(ResolutionItem item);
float& ResolutionStep(CranePoseValues& steps, ResolutionItem item);

// ---- tip dimensions of the current crane
// The dimension entry the item edits for the crane, 0 for a type code of
// neither family.
int TipOffsetEntry(const CraneChoice& crane, const CraneData& data);
int SheaveRadiusEntry(const CraneChoice& crane, const CraneData& data);
// Asks for the tip offset or the sheave radius and writes it back; false when
// the entry was refused.
bool AskTipOffset();
bool AskSheaveRadius();
// Asks for the hook radius; an entry above 0.25 ft (0.0762 m) sets the hook
// radius entry and its override. True when taken.
bool AskHookSize();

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
