#pragma once
// What the title block editor does to the program's title block items and
// print options, without its window: the display order and its repair, the
// list as the window shows it, moves, ticks, the editable items, Load and
// Save Defaults with the settings store, the title mode menu and the rule
// that sets the title mode when the editor closes.
#include "print/report_fields.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano {

// The position of item n (1..30) in the default order.
int DefaultTitleBlockPosition(int item);
void ApplyDefaultTitleBlockOrder(TitleBlockItemTable& items);

// Makes the stored positions a permutation of 1..30: no position for item 1
// gives the default order; otherwise every valid position (1..30, the first
// item holding it) stays and the other items take the free positions in
// item order. True when anything changed.
bool RepairTitleBlockOrder(TitleBlockItemTable& items);

// The items 6 to 9, 12 and 13 shown behind "TABLE: " unless the block is a list.
bool IsTableItem(int item);

struct InfoboxListEntry {
    int item = 0; // 0: no item holds this position
    std::string text;
    bool ticked = false;
};
// The list in display order (entry k shows position k + 1), after the order
// is repaired.
std::vector<InfoboxListEntry> InfoboxListEntries(TitleBlockItemTable& items, bool asList);
// The text an entry shows for an item.
std::string InfoboxEntryText(const TitleBlockItemTable& items, int item, bool asList);

// The item at list entry k (0-based); 0 when none.
int ItemAtEntry(const TitleBlockItemTable& items, int entry);

// Moves the item at `entry` one place up or down by swapping positions with
// its neighbour; `entry` follows it. False when nothing moved.
bool MoveInfoboxEntry(TitleBlockItemTable& items, int& entry, bool up);

// Sets the shown flag of the item at the entry.
void SetEntryShown(TitleBlockItemTable& items, int entry, bool shown);

// Item 1, items 21..30, or an entry without an item may be edited.
bool EntryEditable(const TitleBlockItemTable& items, int entry);

// Edit text caption: asks through the dialog port. Item 1 changes the owner
// name of `preferences` and stores "Owner Banner" at once; a user line takes any non-empty
// answer. True when a text changed.
bool EditInfoboxEntry(PreferencesState& preferences, TitleBlockItemTable& items, int entry);

// Load Defaults and Save as Default over the settings store: the thirty items
// ("TitleBlock_NN_1/2/3"), "PrintLogo", "ShowInfoBoxAsList", "HideInfoBox"
// and "PrintDescription". A missing "HideInfoBox" means shown, as at start-up.
// The defaults read become the user's default title block (of `preferences`)
// and the job's own one (of its `cranes`), when it has one; the one saved is
// the title block the job shows, which becomes the user's default one.
void LoadTitleBlockDefaults(PreferencesState& preferences, SceneState& cranes);
void SaveTitleBlockDefaults(PreferencesState& preferences, const SceneState& cranes);
// The value name of one item column ("TitleBlock_07_2").
std::string TitleBlockValueName(int item, int column);

// The title mode menu: 1 text only, 0 with background and border; stored at
// once and set in `preferences`.
void SetTitleModeFromMenu(PreferencesState& preferences, int mode);
// The title mode when the editor closes: item 21 reading "hide" (any case)
// leaves the block off the page (-2 text only, -1 otherwise), else 1 or 0.
int ClosingTitleMode(const std::string& item21Text, bool textOnlyTicked);
// True while item 21 hides the block.
bool TitleBlockHiddenByItem21(const TitleBlockItemTable& items);

} // namespace veltrano
