#pragma once
// The user's preferences as the program holds them while it runs: what the
// registry preferences load, plus the owner, folders and units. The areas that
// use a value read it from here; the preferences and the main menu's commands
// write it. Values other areas hold are loaded into them: the crane data
// folder craneData().DataDir, the interface language texts().UILanguage, the
// fonts printFonts(), the drawing scale and view origin view().
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

// One title-block row: shown flag ("1" or "0"), printed text, display order.
struct TitleBlockItem {
    std::string shown;
    std::string text;
    std::string order;
    bool operator==(const TitleBlockItem&) const = default;
};

constexpr int kTitleBlockItemCount = 30;

// The paper the page is laid out on while no printer is installed (print
// area, fit to page, printer scale): Letter, or A4 where the system's locale
// measures in metric units, unless chosen.
enum class PaperSize : std::int8_t { ByLocale, Letter, A4 };
constexpr double kDefaultDrawingScale = 0.05769230769231 * 5 / 15;

struct PreferencesState {
    // Drawing and job-site editor.
    bool ShowCraneLetter = true;
    bool HideLatticeLines = false;
    double DrawIncrement = 1; // the editor's snap step in display units; 0 no snapping
    std::int32_t DimensionDigits = -1;

    // Language.
    std::string CustomLanguageName;
    bool UseCustomLanguage = false;

    // Printing and the title block.
    std::int32_t TitleMode = 1;
    std::string LogoFilename;
    bool PrintLogo = false;
    bool ShowInfoBoxAsList = false;
    bool ShowInfoBox = true;
    bool PrintDescription = true;
    float PrinterScale = 10.0f; // feet of the lift per inch of paper
    PaperSize DefaultPaperSize = PaperSize::ByLocale;
    std::int32_t NumTitleblockItems = 5;
    std::array<TitleBlockItem, kTitleBlockItemCount + 1> TitleBlockItems; // 1-based

    // Owner, folders, units.
    std::string OwnerName = "VELTRANO";
    std::string ProjectDir;
    std::string ProjectFolderName = "My Projects"; // the project sub-folder name
    std::int16_t MetricUnits = 0;                  // 0 feet and pounds, 1 metres and tonnes
    double LengthFactor = 1.0;
    double WeightFactor = 1.0;
    bool UnitsChanged = false;
    std::int32_t LatticeCraneColor = 0x0000FF;    // RGB(255, 0, 0); -1 from "user.inf"
    std::int32_t TelescopicCraneColor = 0x00FFFF; // RGB(255, 255, 0); -1 from "user.inf"
    // Crane configuration files named by the settings of
    // settings/configuration_lists.h: boom guying arms drawn without the
    // strut between them (names compared whole, letter case included), a
    // type-223 pendant held within its capped reach (any letter case), a
    // type-224 or 225 heavy-duty jib (letter case included). Empty unless the
    // settings name files.
    std::vector<std::string> StrutlessGuyingConfigurations;
    std::vector<std::string> CappedPendantConfigurations;
    std::vector<std::string> HeavyDutyJibConfigurations;

    // Lift view.
    bool ShowPrintArea = true;
    std::int32_t AutoFitToPage = 1;        // 1 fits by itself, 2 does not
    std::int32_t AutoSetLoadRadius = 1;    // 1 sets it by itself, 2 does not
    std::int32_t CapacityQuickButton = 55; // 55 capacity strip shown, 56 hidden

    // Search results.
    std::int32_t HideJibResults = 0;
    std::int32_t SortResultsByExcess = 1;
    float MinExcessCapacity = 1.0f;
    float MaxExcessCapacity = 100.0f;
    std::int32_t CapacityColumnMode = 2; // 1 excess index, 2 capacity, 3 load percentage
};

PreferencesState& prefs();
void ResetPreferencesState();

// An RGB colour as the program stores it: red in the low byte.
constexpr std::int32_t RGB(int r, int g, int b) {
    return static_cast<std::int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

} // namespace veltrano
