/*
 * Drives four linked value lists (boom, jib, jib offset, tower) in which choosing one value
 * narrows what the others offer. BuildLists fills them from WizardRecords; a click or an untick
 * changes a list's state and runs FindMatches, which compares the chosen values with the records,
 * marks those still possible and collects chart names once every present list has a value. Icons
 * double as state: the marked item of a ticked list is its chosen value. Lists hold display units,
 * while StoreValue writes lengths to the crane in feet. Code that ticks a box must set
 * suppressControlEvents_ first, or ToggleSelected takes the tick back.
 */
#include "library/config_matching.h"

#include "cranedata/crane_choice.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "cranedata/wizard_records.h"
#include "library/config_index_file.h"
#include "scene/crane_type_registry.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "util/number_format.h"
#include "util/sort_singles.h"

#include <charconv>

namespace veltrano {

namespace {

float FieldOf(const WizardRecord& r, int controlIndex) {
    switch (controlIndex) {
    case configlist::Boom:
        return r.BoomLength;
    case configlist::Jib:
        return r.JibLength;
    case configlist::JibOffset:
        return r.JibOffset;
    default:
        return r.TowerLength;
    }
}

} // namespace

// LengthFactor is display units per foot, so with 0.3048 a shown 30.48 becomes 100 feet.
float ConfigurationMatcher::ToFeet(float value) const {
    return static_cast<float>(value / units_->LengthFactor);
}

// Seven significant digits without trailing zeros, independent of the locale: 30.5 gives "30.5"
// and 100 gives "100". Negative zero would print as "-0" and is shown as "0".
std::string GeneralNumberText(float value) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string s(buf, ptr);
    return s == "-0" ? "0" : s;
}

bool ConfigurationMatcher::ListPresent(int controlIndex) const {
    const auto& w = choice_->Configurations;
    switch (controlIndex) {
    case configlist::JibOffset:
        return w.WizardHasJibOffsetColumn;
    case configlist::Tower:
        return w.WizardHasTowerColumn;
    default:
        return true;
    }
}

void ConfigurationMatcher::SetIcons(int controlIndex, int icon) {
    for (auto& item : Lists[controlIndex].Items)
        item.SmallIcon = icon;
}

// LabelValue holds the rounded value, not the one passed in: 12.346 gives 12.35 in both text and
// number. FindMatches may compare it with record fields by exact equality, so the records need
// values rounded the same way.
void ConfigurationMatcher::SetLabel(int controlIndex, double value) {
    Lists[controlIndex].Label = FormatNumber(value, "##0.0#");
    Lists[controlIndex].LabelValue = RoundAsShown(value);
}

// The empty text is what tells FindMatches that no value is chosen; a LabelValue of 0 alone does
// not, since 0 can be a real choice.
void ConfigurationMatcher::ClearLabel(int controlIndex) {
    Lists[controlIndex].Label.clear();
    Lists[controlIndex].LabelValue = 0;
}

std::vector<int> ConfigurationMatcher::MarkedItems(int controlIndex) const {
    std::vector<int> out;
    const auto& items = Lists[controlIndex].Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].SmallIcon == kIconMarked) out.push_back(i);
    return out;
}

int ConfigurationMatcher::ItemOfValue(int controlIndex, float value) const {
    const auto& items = Lists[controlIndex].Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].Value == value) return i;
    return kNone;
}

void ConfigurationMatcher::BuildLists() {
    for (auto& list : Lists)
        list.Items.clear();
    const auto& w = choice_->Configurations;
    // Without suppression each untick would run FindMatches on lists that have just been emptied.
    suppressControlEvents_ = true;
    for (int k = 0; k < 4; ++k)
        SetCheckValue(k, false);
    suppressControlEvents_ = false;
    // Element 0 is a placeholder, so the distinct values count from 1, as the records do.
    for (auto& values : DistinctValues)
        values.assign(1, 0.0f);

    const auto& recs = w.WizardRecords;
    for (std::size_t i = 1; i < recs.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            if (!ListPresent(k)) continue;
            const float v = FieldOf(recs[i], k);
            auto& values = DistinctValues[k];
            bool seen = false;
            // Starts at 1 so that a real 0 is not taken as already seen because of the
            // placeholder.
            for (std::size_t j = 1; j < values.size() && !seen; ++j)
                seen = values[j] == v;
            if (!seen) values.push_back(v);
        }

    for (int k = 0; k < 4; ++k) {
        Lists[k].Visible = ListPresent(k);
        if (!ListPresent(k)) continue;
        // Only a copy is sorted; DistinctValues keeps record order. Records with 40, 20, 40 leave
        // 40, 20 there and give the items 20, 40, which count from 0.
        std::vector<float> sorted = DistinctValues[k];
        const int n = DistinctCount(k);
        if (n > 1) QuickSortSingles(sorted, 1, static_cast<std::int16_t>(n));
        for (int j = 1; j <= n; ++j)
            Lists[k].Items.push_back({sorted[j], GeneralNumberText(sorted[j]), kIconUnmarked});
    }
}

// listNumber counts from 1, as ListMaxValidItem does, while Lists counts from 0, so callers
// holding a list index pass it plus one. An item outside the list is ignored, which lets callers
// mark item 0 of an empty list.
void ConfigurationMatcher::ShowValidItem(int item, int listNumber) {
    auto& items = Lists[listNumber - 1].Items;
    if (item < 0 || item >= static_cast<int>(items.size())) return;
    items[item].SmallIcon = kIconMarked;
    int& max = ListMaxValidItem[listNumber];
    // Remembers the marked item with the largest value, the one ScrollLists brings into view.
    if (max == kNone || items[max].Value < items[item].Value) max = item;
}

// The path tells how the value came about: picked by the user, forced because the list leaves no
// choice, or adopted as the only match. It matters only for luffing-jib cranes, where it decides
// whether the fixed jib length is reset and which offset is stored.
void ConfigurationMatcher::StoreValue(int controlIndex, float v, Path path) {
    CraneData& cd = *data_;
    CraneChoice& choice = *choice_;
    const bool luffing = IsLuffingJibType(choice.CraneTypeCode);
    const bool tower300 = CraneTraitsOf(choice.CraneTypeCode).Tower;
    switch (controlIndex) {
    case configlist::Boom:
        choice.BoomLength = ToFeet(v);
        break;
    case configlist::Jib:
        if (!luffing) {
            choice.FixedJibLength = ToFeet(v);
            break;
        }
        // The fixed jib of a luffing-jib crane is chosen in the jib-offset
        // list when the crane has one; choosing the luffing jib keeps it.
        if (!ListPresent(configlist::JibOffset) && !(path == Path::Forced && tower300))
            choice.FixedJibLength = 0;
        choice.LuffingJibLength = ToFeet(v);
        break;
    case configlist::JibOffset:
        // For a luffing-jib crane this list holds fixed jib lengths, not angles. The offset
        // becomes 90 degrees only for a user's pick on a crane with the Tower trait, otherwise 0.
        if (luffing) {
            choice.FixedJibOffset = (path == Path::Pick && tower300) ? 90.0f : 0.0f;
            choice.FixedJibLength = ToFeet(v);
        } else {
            choice.FixedJibOffset = v; // an angle, stored as shown
        }
        break;
    default:
        // The two tests are independent, so the value goes to whichever of the fields the crane
        // type calls for.
        if (HasExtraConfigList(choice.CraneTypeCode)) cd.TowerHeight = ToFeet(v);
        if (HasTowerLengthList(choice.CraneTypeCode)) cd.MastLength = ToFeet(v);
        break;
    }
}

// Does nothing when the box already has that state, so ToggleSelected runs once per real change
// and a repeated tick leaves the icons alone.
void ConfigurationMatcher::SetCheckValue(int index, bool ticked) {
    if (Lists[index].Checked == ticked) return;
    Lists[index].Checked = ticked;
    ToggleSelected(index);
}

void ConfigurationMatcher::chkSelected_UserClick(int index) {
    Lists[index].Checked = !Lists[index].Checked;
    ToggleSelected(index);
}

void ConfigurationMatcher::ToggleSelected(int index) {
    const bool suppressed = suppressControlEvents_;
    // Only the window fixes a list; a tick by hand is taken back, which
    // deselects the list.
    if (Lists[index].Checked && !suppressed) {
        // This calls ToggleSelected again with the box clear, and that inner run does the
        // deselecting and the new search; hence the return.
        SetCheckValue(index, false);
        return;
    }
    // The icons are cleared even when events are suppressed, so code that ticks a list must mark
    // its item afterwards.
    SetIcons(index, kIconUnmarked);
    if (suppressed) return;
    Lists[index].PickedValue.reset();
    FindMatches(kNone, index, true);
}

// Leaves the flag false whatever it was before, so do not call this inside a stretch where
// suppression has to last.
void ConfigurationMatcher::TickSuppressed(int index) {
    suppressControlEvents_ = true;
    SetCheckValue(index, true);
    suppressControlEvents_ = false;
}

// Lowers the flag first so that the untick takes full effect: icons cleared, pick forgotten and a
// new search run. A list that is not ticked is left as it is.
void ConfigurationMatcher::UntickHandled(int index) {
    suppressControlEvents_ = false;
    SetCheckValue(index, false);
}

void ConfigurationMatcher::ItemClick(int controlIndex, int item) {
    ConfigValueList& list = Lists[controlIndex];
    if (item < 0 || item >= static_cast<int>(list.Items.size())) return;
    const float v = list.Items[item].Value;
    if (list.PickedValue && *list.PickedValue == v) return; // the picked value again
    list.PickedValue = v;
    list.ToolTip.clear();
    TickSuppressed(controlIndex);
    // Needed when the box was ticked already: the tick above then changes nothing and the earlier
    // pick would stay marked.
    SetIcons(controlIndex, kIconUnmarked);
    list.Items[item].SmallIcon = kIconMarked;
    SetLabel(controlIndex, v);
    // Must come before the search, which reads FixedJibLength to decide on the jib offset.
    StoreValue(controlIndex, v, Path::Pick);
    FindMatches(item, controlIndex, true);
}

void ConfigurationMatcher::ScrollLists() {
    for (int n = 1; n <= 4; ++n) {
        if (ListMaxValidItem[n] == kNone) continue;
        Lists[n - 1].ScrolledTo = ListMaxValidItem[n];
        if (ScrollItemIntoView) ScrollItemIntoView(n - 1, ListMaxValidItem[n]);
    }
}

// Fixes the lists without a choice, gathers one value per present list, compares these with the
// records, and in an automatic run adopts values that are left alone. It may then call itself once
// with automaticSelection false; labels count as choices in that run, and it starts no further
// one.
void ConfigurationMatcher::FindMatches(int selectedItem, int controlIndex,
                                       bool automaticSelection) {
    CraneChoice& choice = *choice_;
    auto& w = choice.Configurations;
    const bool luffing = IsLuffingJibType(choice.CraneTypeCode);
    const bool validation = search_->ConfigValidation;

    WaitCursor = true;
    NextEnabled = false;
    // The second run keeps the maxima of the first and adds to them.
    if (automaticSelection) ListMaxValidItem.fill(kNone);

    // Lists that offer a single value are fixed at it.
    if (DistinctCount(configlist::Boom) == 1) {
        TickSuppressed(configlist::Boom);
        const float v = DistinctValues[configlist::Boom][1];
        SetLabel(configlist::Boom, v);
        choice.BoomLength = ToFeet(v);
        ShowValidItem(0, 1);
    }
    // Without a jib length chosen, a boom length is taken with the crane's
    // shortest jib, which is released again once the lists are evaluated.
    bool defaultJibApplied = false;
    ConfigValueList& jib = Lists[configlist::Jib];
    if (DistinctCount(configlist::Jib) == 1 ||
        (jib.Label.empty() && Lists[configlist::Boom].Checked && !luffing)) {
        // Has to be tested before SetLabel below fills the label.
        if (jib.Label.empty() && Lists[configlist::Boom].Checked) defaultJibApplied = true;
        TickSuppressed(configlist::Jib);
        if (!jib.Items.empty()) {
            SetLabel(configlist::Jib, jib.Items[0].Value);
            StoreValue(configlist::Jib, jib.LabelValue, Path::Forced);
            ShowValidItem(0, 2);
        }
    }
    ConfigValueList& offset = Lists[configlist::JibOffset];
    // FixedJibLength may have been stored just above, so this test must stay after the jib block.
    if (choice.FixedJibLength == 0 && jib.Checked && !luffing) {
        // No fixed jib: its offset is the first, and no offset pick stands.
        if (!offset.Items.empty()) SetLabel(configlist::JibOffset, offset.Items[0].Value);
        choice.FixedJibOffset = 0;
        offset.PickedValue.reset();
        SetIcons(configlist::JibOffset, kIconUnmarked);
        ShowValidItem(0, 3);
    }
    for (int k : {configlist::JibOffset, configlist::Tower}) {
        if (DistinctCount(k) != 1) continue;
        TickSuppressed(k);
        if (Lists[k].Items.empty()) continue;
        SetLabel(k, Lists[k].Items[0].Value);
        StoreValue(k, Lists[k].LabelValue, Path::Forced);
        ShowValidItem(0, k + 1);
    }

    // The value each present list contributes to the match.
    std::array<std::optional<float>, 4> selected;
    // A ticked list contributes its marked item. An unticked one contributes its label, but only
    // in the second run; the first ignores it so that the list is evaluated anew. A ticked list
    // without a marked item counts as open.
    for (int k = 0; k < 4; ++k) {
        if (!ListPresent(k)) continue;
        const ConfigValueList& list = Lists[k];
        if (list.Checked) {
            for (const auto& item : list.Items)
                if (item.SmallIcon == kIconMarked) {
                    selected[k] = item.Value;
                    break;
                }
        } else if (!automaticSelection && !list.Label.empty()) {
            selected[k] = list.LabelValue;
        }
    }
    // With validation the open lists start unmarked and the records mark what fits; without it
    // everything is offered.
    for (int k = 0; k < 4; ++k)
        if (ListPresent(k) && !selected[k]) SetIcons(k, validation ? kIconUnmarked : kIconMarked);

    // Without validation no record is compared, so there is no chart to name and ticks in all
    // visible lists are enough to go on.
    if (!validation) {
        WaitCursor = false;
        ScrollLists();
        bool allTicked = true;
        for (const auto& list : Lists)
            if (list.Visible && !list.Checked) allTicked = false;
        if (allTicked) {
            choice.CurrentChartFile.clear();
            NextEnabled = true;
        }
        return;
    }

    // S takes the lists that have a value, U those still open.
    std::vector<int> S, U;
    for (int k = 0; k < 4; ++k)
        if (ListPresent(k)) (selected[k] ? S : U).push_back(k);
    if (S.empty()) {
        WaitCursor = false;
        return;
    }

    bool found = false;
    bool collecting = false;
    const auto& recs = w.WizardRecords;
    for (std::size_t i = 1; i < recs.size(); ++i) {
        const WizardRecord& r = recs[i];
        bool match = true;
        for (int k : S)
            if (!(*selected[k] == FieldOf(r, k))) {
                match = false;
                break;
            }
        if (!match) continue;
        found = true;
        if (!U.empty()) {
            // Marks in each open list what this record allows. With boom and jib pairs 30/0, 30/10
            // and 40/10 and boom 30 chosen, jibs 0 and 10 end up marked.
            for (int k : U) {
                const float field = FieldOf(r, k);
                const auto& items = Lists[k].Items;
                for (int j = 0; j < static_cast<int>(items.size()); ++j)
                    if (items[j].Value == field) ShowValidItem(j, k + 1);
            }
        } else {
            // A complete selection: its charts, in record order.
            if (!collecting) {
                // The names count from 1 behind an empty first element. The list is restarted only
                // at the first match, so a search without one leaves the earlier names in place
                // while NextEnabled stays false.
                w.ChartFileList.assign(1, std::string());
                collecting = true;
            }
            w.ChartFileList.push_back(r.ChartFile);
            NextEnabled = true;
        }
    }

    // A pick that combines with nothing else chosen is refused.
    if (selectedItem != kNone && !found) {
        auto& items = Lists[controlIndex].Items;
        if (selectedItem < static_cast<int>(items.size()))
            items[selectedItem].SmallIcon = kIconUnmarked;
        // Runs a complete search without the refused pick, nested in this one; the rest of this
        // run then works on the lists as that search left them.
        UntickHandled(controlIndex);
    }
    if (ProcessPendingEvents) ProcessPendingEvents();
    ScrollLists();

    if (automaticSelection) {
        bool evaluateAgain = false;
        for (int k = 0; k < 4; ++k) {
            // The list just acted on is skipped, or an untick could be undone at once when a
            // single value fits. Lists with one value were fixed above.
            if (k == controlIndex || DistinctCount(k) <= 1) continue;
            ConfigValueList& list = Lists[k];
            int marked = 0, last = kNone;
            for (int j = 0; j < static_cast<int>(list.Items.size()); ++j) {
                if (list.Items[j].SmallIcon != kIconMarked) continue;
                ++marked;
                last = j;
                // The value shown earlier is still possible, so a second run should count it as
                // chosen.
                if (!list.Label.empty() && list.LabelValue == list.Items[j].Value)
                    evaluateAgain = true;
            }
            // The only value left is chosen, the box left unticked.
            if (!list.Checked && marked == 1) {
                const float v = list.Items[last].Value;
                SetLabel(k, v);
                StoreValue(k, v, Path::Automatic);
                ShowValidItem(last, k + 1);
                evaluateAgain = true;
            }
        }
        // If a picked boom leaves only jib 20, the first run labels it and this one matches both,
        // which can complete the selection and collect its charts.
        if (evaluateAgain) FindMatches(kNone, 0, false);
        // The untick starts another automatic search. The label set above is kept, so that search
        // does not apply the default jib again and the recursion ends.
        if (defaultJibApplied) UntickHandled(configlist::Jib);
    }
    WaitCursor = false;
}

void ConfigurationMatcher::PreselectBoomLength() {
    const CraneChoice& choice = *choice_;
    if (choice.BoomLength == 0) return;
    const float shown = static_cast<float>(choice.BoomLength * units_->LengthFactor);
    const auto& items = Lists[configlist::Boom].Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        // The length went through feet and back, so it may differ from the item in its last bits;
        // an exact comparison could miss it.
        if (!EqualAtDisplayPrecision(items[i].Value, shown)) continue;
        ShowValidItem(i, 1);
        TickSuppressed(configlist::Boom);
        // Ticking a clear box has just wiped the icons, and without a marked item FindMatches
        // would see no chosen boom length.
        ShowValidItem(i, 1);
        return;
    }
}

// The order matters: preselection searches the built items, and the search needs the preselected
// boom. List 0, the boom, is passed as the one acted on, so no boom length is adopted
// automatically in this run.
void ConfigurationMatcher::OpenLists() {
    BuildLists();
    PreselectBoomLength();
    FindMatches(kNone, 0, true);
}

} // namespace veltrano
