#pragma once
// What the job-site editor's menus do to the site and the program state,
// without the window: the Edit enabling rule, extrusion of lines into walls,
// grouping, the empty site the clears start from, the preset scales, the
// snap increment and the composed captions. Its File commands are
// files/editor_file_commands.h.
#include "site/editor/editor_model.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

// ---- Edit

struct EditMenuEnabling {
    bool copy = false;
    bool saveObject = false;
    bool extrude = false;
    bool group = false;
    bool ungroup = false;
};
EditMenuEnabling EditEnabling(const SiteObjectsState& site, std::int32_t selectedObject);

// A typed length: a number read by the locale's rules ("." is a decimal
// point too), 0 or more and at most `maximum`; nothing otherwise, also for
// an entry its separators let be read two ways.
std::optional<double> ParseLengthEntry(const std::string& text, double maximum);
// "Your entry is invalid; ..."
std::string InvalidEntryMessage();
inline constexpr double kMaxExtrusionHeight = 10000; // display units
inline constexpr double kMaxDrawIncrement = 1000;    // display units

// Every selected line becomes a vertical wall `heightFeet` high standing on
// the line's lower end. Returns how many lines were extruded.
int ExtrudeSelectedLines(SiteObjectsState& site, double heightFeet);
// Asks the height and extrudes the model's site; a change marks the site
// modified, writes the backup, turns Undo off and is told to the model's
// siteChanged. True when something changed.
bool ExtrudeObjects(EditorModel& model);

// Every selected object gets one new group number; true when any did.
bool GroupSelectedObjects(SiteObjectsState& site);
bool UngroupSelectedObjects(SiteObjectsState& site);
// The same on the model's site with the change recorded: modified, backup,
// Undo off, told to the model's siteChanged.
bool GroupObjects(EditorModel& model, bool group);

// ---- File

// An empty site, and nothing left of the old one in the editor: no
// selection, no current, highlighted or copied-from-undo object, Undo off.
void NewEmptyJobsite();

// ---- View and Options

// Feet per drawing unit of Options > Scale item 0..3.
double PresetScaleValue(int index, bool metric);
std::string PresetScaleText(int index, bool metric);

// Options > Object Snap Increment: the answer typed (nothing for Cancel).
// A valid answer becomes the increment of `preferences` and is stored;
// anything else is told and changes nothing. True when the increment changed.
bool SetDrawIncrementFromAnswer(const std::optional<std::string>& answer,
                                PreferencesState& preferences);
// Stores the increment as typed, -1 for none.
void SaveDrawIncrement(const PreferencesState& preferences);
// "Object Snap &Increment: 2.5 ft".
std::string DrawIncrementItemText(const PreferencesState& preferences);
// The increment as a plain number, at most seven significant digits.
std::string PlainNumberText(double value);

// ---- Captions

// The editor's title in the interface language: its own name and the view
// (elevation or plan), then the owner's name.
std::string EditorTitle(bool elevation, const std::string& ownerName);

// The text of every captioned control by name, in the current language, for
// the units of `preferences` and the view's plan or elevation.
std::vector<std::pair<std::string, std::string>> EditorCaptions(const PreferencesState& preferences,
                                                                const ViewState& view);
// The three Dimensions items with their unit mark.
std::string DimensionItemText(int digits, const PreferencesState& preferences);
// The font of the two blue headings in the current language.
std::string EditorHeadingFont();

} // namespace veltrano
