#pragma once
// Choosing one valid configuration of a crane from its four value
// lists (boom length, jib length, jib offset, tower length), as the
// configuration window offers them: which values are marked as combinable,
// which lists are fixed, which values the window chooses by itself, which
// picks it refuses, which charts a complete selection names and when Next is
// enabled. The window shows this model and forwards its events to it.
//
// A check box changed in code runs its change handling at once, as a user's
// change does; the matcher's own `suppressControlEvents_` marks the changes
// that must not count as the user's.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct CraneChoice;
struct CraneData;
struct PreferencesState;
struct SearchValues;

// The state icon of a list item.
enum ConfigItemIcon : int { kIconUnmarked = 1, kIconMarked = 2 };

struct ConfigValueItem {
    float Value = 0;  // display units; degrees for jib-offset angles
    std::string Text; // the value in general number form ("120", "12.5")
    int SmallIcon = kIconUnmarked;
};

// One list with its check box (`chkSelected`) and value label (`lblSelected`).
struct ConfigValueList {
    std::vector<ConfigValueItem> Items; // ascending by value
    bool Checked = false;               // the list's value is fixed
    std::string Label;                  // "##0.0#"; empty when none
    float LabelValue = 0;               // the number the label's text reads as
    // The value of the item last picked in this list (the remembered pick).
    std::optional<float> PickedValue;
    std::string ToolTip;
    bool Visible = true; // the window shows the list and its check box
    int ScrolledTo = -1; // the item last scrolled into view
};

// Control indexes of the lists; the list number is the control index + 1.
namespace configlist {
constexpr int Boom = 0, Jib = 1, JibOffset = 2, Tower = 3;
} // namespace configlist

class ConfigurationMatcher {
public:
    static constexpr int kNone = -1;

    // The crane the matcher works on from now: its choice (the records, and
    // the lengths and offsets a pick stores), its data (the tower height and
    // mast length a pick stores), the units the lists show (LengthFactor,
    // read at each use) and whether picks are checked against the records
    // (the search settings' ConfigValidation, read at each use). The window
    // names them as it opens, before the lists are built.
    void WorkOn(CraneChoice& choice, CraneData& data, const PreferencesState& units,
                const SearchValues& search) {
        choice_ = &choice;
        data_ = &data;
        units_ = &units;
        search_ = &search;
    }

    std::array<ConfigValueList, 4> Lists;
    // By list number 1..4 (element 0 unused): the marked item of largest
    // value seen since the last reset, or kNone.
    std::array<int, 5> ListMaxValidItem{kNone, kNone, kNone, kNone, kNone};
    // The distinct values of each list in order of first appearance in the
    // records (BoomLengthValues, JibLengthValues, JibOffsetValues,
    // TowerLengthValues); element 0 carries nothing.
    std::array<std::vector<float>, 4> DistinctValues{
        std::vector<float>{0.0f}, std::vector<float>{0.0f}, std::vector<float>{0.0f},
        std::vector<float>{0.0f}};
    bool NextEnabled = false; // `Command1` and `config_next_menu`
    bool WaitCursor = false;  // the hourglass pointer is shown

    // Lets the window process its pending events in the middle of an
    // evaluation; nothing when unset.
    std::function<void()> ProcessPendingEvents;
    // Scrolls a list (control index) so that the item is visible.
    std::function<void(int controlIndex, int item)> ScrollItemIntoView;

    // True when the records carry the list's column.
    bool ListPresent(int controlIndex) const;
    int DistinctCount(int controlIndex) const {
        return static_cast<int>(DistinctValues[controlIndex].size()) - 1;
    }

    // Fills the four lists from WizardRecords, items with icon 1, and unticks
    // the boxes; labels and remembered picks stay.
    void BuildLists();
    // Evaluates the current selection: `selectedItem` is the item just picked
    // in list `controlIndex`, or kNone.
    void FindMatches(int selectedItem, int controlIndex, bool automaticSelection);
    // Marks one item of a list (list number 1..4).
    void ShowValidItem(int item, int listNumber);

    // A click on an item of a list (`lvwBoomLength_ItemClick` and the others).
    void ItemClick(int controlIndex, int item);
    // The user clicks a check box: its value flips and its handling runs.
    void chkSelected_UserClick(int index);
    // A check box's value set in code; its handling runs when the value changes.
    void SetCheckValue(int index, bool ticked);
    // The change handling of a check box (`ToggleSelected`).
    void ToggleSelected(int index);

    // The label shows the value formatted "##0.0#".
    void SetLabel(int controlIndex, double value);
    void ClearLabel(int controlIndex);

    // Ticks and marks the boom item equal to the current boom length at
    // display precision, when there is one.
    void PreselectBoomLength();
    // What the window's opening does once the records are in place: fill the
    // lists, preselect the current boom length, evaluate.
    void OpenLists();

    // Items of a list with icon 2, by index.
    std::vector<int> MarkedItems(int controlIndex) const;
    // The index of the item of that value, or kNone.
    int ItemOfValue(int controlIndex, float value) const;

private:
    enum class Path { Pick, Forced, Automatic };
    void StoreValue(int controlIndex, float value, Path path);
    void TickSuppressed(int index);
    void UntickHandled(int index);
    void SetIcons(int controlIndex, int icon);
    void ScrollLists();

    // A length in display units as the feet the configuration values hold.
    float ToFeet(float value) const;

    CraneChoice* choice_ = nullptr;
    CraneData* data_ = nullptr;
    const PreferencesState* units_ = nullptr;
    const SearchValues* search_ = nullptr;
    // Set around a change the matcher makes to one of its own check boxes,
    // so that the box's change handling does not take it for the user's.
    bool suppressControlEvents_ = false;
};

// The general number form of a list item: up to seven significant digits,
// no trailing zeros.
std::string GeneralNumberText(float value);

} // namespace veltrano
