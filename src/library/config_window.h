#pragma once
// What the crane configuration window decides without its widgets: the
// layout kind of the crane, where the shown lists stand, when the crane's
// valid configurations are read again, the headings and check-box captions
// of each kind, and Next, which completes the configuration's lettered
// parameters and fills the chart picker's list.
#include "util/app_error.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct CraneDataState;
struct CraneFileParts;
struct PreferencesState;

// The layout kind 1..7 of a crane type with `jibCount` entries in its jib
// length list; 0 when none applies (a luffing-jib type without jib lengths).
int ConfigKindOf(std::int16_t typeCode, int jibCount);
// ConfigKindOf for a crane's choice and its data (the jib length list).
int ConfigKindOfCrane(const CraneChoice& choice, const CraneData& data);

// The control indexes of the lists a kind shows, left to right; kind 0 shows
// all four where the design placed them and gives an empty list here.
std::vector<int> ListsShownByKind(int kind);

// Column offset d and the top of the two buttons (in a 9600 x 6600 scale)
// for a design screen width in pixels.
struct ConfigColumnPlacing {
    int offset = 350;
    int buttonTop = 5610;
};
ConfigColumnPlacing ColumnPlacingFor(int designScreenWidth);
// Left edges of n lists in the 9600-wide scale: i x 9600 / (n + 1) - d.
std::vector<int> ColumnLefts(int shownCount, int offset);

// The values the labels of the shown lists start with (by control index;
// none where the kind shows nothing or the crane's boom length is 0):
// lengths in display units (`lengthFactor` per foot), the jib offset angle
// as it is.
std::array<std::optional<double>, 4> PresetLabelValues(int kind, const CraneChoice& choice,
                                                       const CraneData& data, double lengthFactor);

// Step of the window's opening that makes the crane's records current:
// resets the lift values of a freshly chosen crane, then builds the records
// again unless the same crane's records are still good (same configuration,
// units not switched, no ".ccg" companion). A crane with a ".ccg" companion
// and no chart list gets its records from its length lists; otherwise its
// index is read (and rebuilt from the charts when missing or stale).
// How the configuration window was reached: a crane chosen anew starts with
// no boom, jib or tower lengths, unless an old project is being converted or
// the window was opened from the lift view.
struct ConfigWindowOpening {
    bool NewCraneChosen = false;
    bool ConvertingOldProject = false;
    bool FromLiftView = false;
};
// The crane is `crane` (the selected one: its configuration is loaded as the
// selected crane's), with the user's units `units` (which note a change of
// units), the data folder's lists `folder`, and `developerDump` leaving a
// text copy beside an index that is written.
void PrepareConfigurationRecords(const ConfigWindowOpening& opening, const CraneFileParts& crane,
                                 PreferencesState& units, const CraneDataState& folder,
                                 bool developerDump);

// Headings (Label4 index -> text) and check-box captions (chkSelected index ->
// text) of a kind, in the order the captioning sets them; empty for kind 0.
// Length headings name metres when `metric`, else feet.
struct ConfigCaption {
    int index;
    std::string text;
};
std::vector<ConfigCaption> ListHeadings(int kind, bool metric);
std::vector<ConfigCaption> CheckBoxCaptions(int kind);
// Widths of chkSelected(1) and chkSelected(2) in pixels for the language.
std::array<int, 2> CheckBoxWidths(std::int32_t uiLanguage, int kind);

// Next, step 1: for a configuration with a ".ccg" companion, the lettered
// parameters (data's ConfigurationParameters) its crane type takes from the
// dimensions of `data`, and the ".jib" values of the jib `choice` names. A ".jib" file that cannot
// be read, or that ends inside a row or holds something that is no number, fails with the file's
// name; the values set before it stay.
Status CompleteConfigurationParameters(CraneData& data, const CraneChoice& choice);
// The rest of Next: duplicate charts dropped for luffing-jib types, the
// picker's mode set and its list filled (the matching charts with
// configuration validation on, else every chart of the crane), for the
// selected crane, whose choice `choice` is, into the data folder's lists
// `folder`.
void PrepareChartPicker(CraneChoice& choice, CraneDataState& folder, bool configurationValidation);

} // namespace veltrano
