#pragma once
// The rules of the search filter window: which cranes it lists, which it
// ticks when it opens, the Ignore boxes, Continue's crane list and where the
// window goes. The window calls these and only shows their results.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrano {

struct FilterCrane {
    std::string Description; // normalised, as the row shows it
    std::string ConfigFile;
};

struct FilterListing {
    std::vector<FilterCrane> Cranes; // in the order of the crane list
    // The crane list could not be found or read: slot 205 is shown and the
    // cranes read before the fault stay listed.
    bool ListFailed = false;
};

// Whether a configuration belongs to the crane class (1 telescopic, 2
// lattice): lattice codes (with the tower code) are of class 2, telescopic
// codes of class 1, any other code (a missing file reads 0) of none.
bool IsCorrectCraneType(std::int16_t typeCode, int craneClass);
bool IsCorrectCraneType(const std::string& configFile, int craneClass);

// The cranes of the class from the crane list of the interface language
// ("config.cfg" when that language has none), in the data folder. A crane
// with a ".ccg" companion is listed only with its ".lst" chart index.
FilterListing ListFilterCranes(int uiLanguage, int craneClass);

// The ticks of the rows when the window opens, and whether the Select
// button then reads "Select None". A finder selection (case ignored) wins
// over the previous search's list (case counts, blank entries never match).
// Both lists are 1-based (element 0 unused). With no row ticked the button
// reads "Select All" whatever the lists hold.
struct PreTicks {
    std::vector<bool> Ticked;
    bool SelectNone = false;
};
PreTicks PreTickCranes(const std::vector<FilterCrane>& cranes,
                       const std::vector<std::string>& optimalSelection,
                       const std::vector<std::string>& previousSearch);

// The nine Ignore boxes after box `index` was clicked into `ticked`: 0/1 and
// 7/8 exclude each other; boxes 2 to 6 may not all be ticked (the fifth is
// refused and unticks again). The flags follow the boxes.
std::array<bool, 9> ClickIgnoreBox(std::array<bool, 9> boxes, int index, bool ticked);

// How many chart kinds the Ignore boxes leave out, for the compact form.
int IgnoredKindCount(const std::array<bool, 9>& flags);

// Continue's crane list: 1-based, the ticked cranes in row order; one empty
// entry when nothing is ticked.
std::vector<std::string> ContinueCraneList(const std::vector<FilterCrane>& cranes,
                                           const std::vector<bool>& ticked);
// The Select button's caption after the user changed a tick: "Select All"
// once nothing is ticked, "Select None" once everything is, else as it was.
bool SelectNoneAfterTick(const std::vector<bool>& ticked, bool selectNone);
// Continue refuses a list with nothing ticked (it says so and stays open).
bool AnyTicked(const std::vector<bool>& ticked);
// Continue asks before searching every crane of more than ten.
bool AsksBeforeSearchingAll(const std::vector<bool>& ticked);

// Whether the search stops without a message after the filter closed: the
// list holds one empty entry.
bool NothingToSearch(const std::vector<std::string>& searchCraneList);

// The filter's top (twips) from the job specification's top and height.
int FilterTop(int jobSpecTop, int jobSpecHeight, int filterHeight, bool advanced,
              int designScreenWidth);
int FilterLeft(int jobSpecLeft);

inline constexpr int kFilterCompactHeight = 3485;
inline constexpr int kFilterAdvancedHeight = 6695;
inline constexpr int kFilterMinWidth = 5130;
inline constexpr int kFilterDesignWidth = 5010;

} // namespace veltrano
