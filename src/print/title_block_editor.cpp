/*
 * Works on a table of thirty items whose display position is kept as text in the order field, so a
 * list entry is found by searching for the item that holds position entry + 1.
 * RepairTitleBlockOrder turns those texts into a permutation, and moving, ticking and editing by
 * entry rely on that having been done. The load and save functions carry the same table and four
 * print options between the preferences, the open job and the settings store. The title mode is
 * stored apart from them, as a number, when the menu sets it.
 */
#include "print/title_block_editor.h"

#include "platform/dialog_port.h"
#include "scene/scene_state.h"
#include "settings/preference_keys.h"
#include "settings/reg_api.h"
#include "text/ui_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <array>
#include <cstdio>

namespace veltrano {

namespace {

constexpr int kCount = kTitleBlockItemCount;
constexpr std::int32_t kTextValue = 1;
constexpr std::int32_t kDwordValue = 4;

// A stored position 1..30, nothing otherwise.
std::optional<int> PositionOf(const TitleBlockItem& item) {
    // The length and digit checks come before std::stoi, which would throw on an empty or
    // non-numeric text. With at most two digits the number is 99 or less. " 7 " and "07" give 7;
    // "31", "0", "-1" and "007" give nothing.
    const std::string t = TrimBlanks(item.order);
    if (t.empty() || t.size() > 2) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    const int p = std::stoi(t);
    if (p < 1 || p > kCount) return std::nullopt;
    return p;
}

std::string TrueFalse(bool v) {
    return v ? "TRUE" : "FALSE";
}

} // namespace

int DefaultTitleBlockPosition(int item) {
    // Indexed by item number; slot 0 is a filler. Items 6 to 9 go to positions 5 to 8 and items 12
    // and 13 to 9 and 10, so the table items stand together, while item 3 moves down to 13.
    static const std::array<int, kCount + 1> position = {0,  1,  2,  13, 4,  3,  5,  6,  7,  8,  11,
                                                         12, 9,  10, 14, 15, 16, 17, 18, 19, 20, 21,
                                                         22, 23, 24, 25, 26, 27, 28, 29, 30};
    return item >= 1 && item <= kCount ? position[static_cast<std::size_t>(item)] : 0;
}

void ApplyDefaultTitleBlockOrder(TitleBlockItemTable& items) {
    for (int n = 1; n <= kCount; ++n)
        items[n].order = std::to_string(DefaultTitleBlockPosition(n));
}

bool RepairTitleBlockOrder(TitleBlockItemTable& items) {
    // A blank position on item 1 is taken to mean that no order is stored, and all the other
    // positions are overwritten too. Unreadable text such as "x" does not count as blank: item 1
    // then gets a free position below.
    if (TrimBlanks(items[1].order).empty()) {
        ApplyDefaultTitleBlockOrder(items);
        return true;
    }
    std::array<bool, kCount + 1> taken{};
    std::array<bool, kCount + 1> valid{};
    // Claims the valid positions before any are given out, so a later item's good position is not
    // handed to an earlier item without one. Of two items with the same position the lower item
    // number keeps it.
    for (int n = 1; n <= kCount; ++n) {
        const std::optional<int> p = PositionOf(items[n]);
        if (p && !taken[*p]) {
            taken[*p] = true;
            valid[n] = true;
        }
    }
    bool changed = false;
    // Moves forward only, as taken positions are not released. There are as many free positions as
    // items without one, so it stays within 1..30. If items 1 and 2 both hold "1" and the rest
    // hold 3 to 30, item 1 keeps 1 and item 2 gets 2.
    int free = 1;
    for (int n = 1; n <= kCount; ++n) {
        if (valid[n]) {
            // Keep the stored text exactly as a number ("07" reads as 7).
            const std::string canonical = std::to_string(*PositionOf(items[n]));
            if (items[n].order != canonical) items[n].order = canonical, changed = true;
            continue;
        }
        while (free <= kCount && taken[free])
            ++free;
        items[n].order = std::to_string(free);
        taken[free] = true;
        changed = true;
    }
    return changed;
}

bool IsTableItem(int item) {
    return (item >= 6 && item <= 9) || item == 12 || item == 13;
}

std::string InfoboxEntryText(const TitleBlockItemTable& items, int item, bool asList) {
    if (item < 1 || item > kCount) return " ";
    const std::string& text = items[item].text;
    std::string shown = text.empty() ? std::string(" ") : text;
    if (IsTableItem(item) && !asList) shown = UIText(1119) + shown;
    return shown;
}

// The repair changes the caller's table. A caller that passes a copy must repair its own table as
// well, or its entries may not match the rows returned here.
std::vector<InfoboxListEntry> InfoboxListEntries(TitleBlockItemTable& items, bool asList) {
    RepairTitleBlockOrder(items);
    std::vector<InfoboxListEntry> list;
    for (int k = 0; k < kCount; ++k) {
        InfoboxListEntry e;
        e.item = ItemAtEntry(items, k);
        e.text = InfoboxEntryText(items, e.item, asList);
        e.ticked = e.item > 0 && items[e.item].shown == "1";
        list.push_back(std::move(e));
    }
    return list;
}

int ItemAtEntry(const TitleBlockItemTable& items, int entry) {
    if (entry < 0 || entry >= kCount) return 0;
    // Compares parsed positions, so "07" is found as 7. In an unrepaired table with duplicates the
    // lowest item number is returned.
    for (int n = 1; n <= kCount; ++n)
        if (PositionOf(items[n]) == entry + 1) return n;
    return 0;
}

bool MoveInfoboxEntry(TitleBlockItemTable& items, int& entry, bool up) {
    // Entry -1, a list without a selection, is refused in both directions.
    if (up ? entry < 1 : (entry < 0 || entry > kCount - 2)) return false;
    const int neighbour = up ? entry - 1 : entry + 1;
    const int a = ItemAtEntry(items, entry);
    const int b = ItemAtEntry(items, neighbour);
    if (a == 0 || b == 0) return false;
    // Both items were looked up before this write, because the two share a position until the next
    // line. Moving entry 4 up gives its item position 4 and the neighbour position 5, and entry
    // becomes 3.
    items[a].order = std::to_string(neighbour + 1);
    items[b].order = std::to_string(entry + 1);
    entry = neighbour;
    return true;
}

void SetEntryShown(TitleBlockItemTable& items, int entry, bool shown) {
    if (const int n = ItemAtEntry(items, entry)) items[n].shown.assign(1, shown ? '1' : '0');
}

bool EntryEditable(const TitleBlockItemTable& items, int entry) {
    const int n = ItemAtEntry(items, entry);
    return n == 0 || n == 1 || n >= 21;
}

bool EditInfoboxEntry(PreferencesState& preferences, TitleBlockItemTable& items, int entry) {
    const int n = ItemAtEntry(items, entry);
    if (n == 1) {
        auto answer = dialogs().InputBox(UIText(998), UIText(999), preferences.OwnerName);
        if (!answer) return false;
        const std::string text = EscapeQuotes(*answer);
        // A name of blanks is refused here, whereas a user line below accepts blanks and refuses
        // just the empty answer.
        if (TrimBlanks(text).empty()) return false;
        // The owner name is held in the preferences, the settings store and item 1's text; all
        // three are set together so that they agree.
        preferences.OwnerName = text;
        AppRegistry().SetKeyValue(kDefaultsKey, "Owner Banner", text, kTextValue);
        items[1].text = text;
        return true;
    }
    if (n >= 21 && n <= kCount) {
        auto answer = dialogs().InputBox(UIText(1106), "", items[n].text);
        if (!answer || answer->empty()) return false;
        items[n].text = EscapeQuotes(*answer);
        return true;
    }
    return false;
}

// Column 1 is the shown flag, 2 the text and 3 the position. Load and save both build their names
// here, so a changed format would no longer find the values already stored.
std::string TitleBlockValueName(int item, int column) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "TitleBlock_%02d_%d", item, column);
    return buf;
}

void LoadTitleBlockDefaults(PreferencesState& p, SceneState& cranes) {
    CRegAPI& reg = AppRegistry();
    for (int n = 1; n <= kCount; ++n) {
        TitleBlockItem& item = p.TitleBlockItems[n];
        item.shown = reg.QueryValue(kDefaultsKey, TitleBlockValueName(n, 1)).ToText();
        item.text = reg.QueryValue(kDefaultsKey, TitleBlockValueName(n, 2)).ToText();
        item.order = reg.QueryValue(kDefaultsKey, TitleBlockValueName(n, 3)).ToText();
    }
    // Repaired before the copy to the job, so both tables start with the same permutation.
    RepairTitleBlockOrder(p.TitleBlockItems);
    if (auto& own = cranes.TitleBlock) own->Items = p.TitleBlockItems;
    auto text = [&](const char* name) { return reg.QueryValue(kDefaultsKey, name).ToText(); };
    // The comparison is exact and case-sensitive. An empty value leaves the logo and the list form
    // off, but turns the description on further down.
    p.PrintLogo = text("PrintLogo") == "TRUE";
    p.ShowInfoBoxAsList = text("ShowInfoBoxAsList") == "TRUE";
    // Missing means shown, as the start-up reads it.
    const std::string hide = text("HideInfoBox");
    p.ShowInfoBox = hide == "FALSE" || hide.empty();
    const std::string describe = text("PrintDescription");
    p.PrintDescription = describe == "TRUE" || describe.empty();
}

void SaveTitleBlockDefaults(PreferencesState& p, const SceneState& cranes) {
    // Must come before the loop, which writes from the preferences' table.
    if (const auto& own = cranes.TitleBlock) p.TitleBlockItems = own->Items;
    CRegAPI& reg = AppRegistry();
    for (int n = 1; n <= kCount; ++n) {
        const TitleBlockItem& item = p.TitleBlockItems[n];
        reg.SetKeyValue(kDefaultsKey, TitleBlockValueName(n, 1), item.shown, kTextValue);
        reg.SetKeyValue(kDefaultsKey, TitleBlockValueName(n, 2), item.text, kTextValue);
        reg.SetKeyValue(kDefaultsKey, TitleBlockValueName(n, 3), item.order, kTextValue);
    }
    reg.SetKeyValue(kDefaultsKey, "PrintLogo", TrueFalse(p.PrintLogo), kTextValue);
    reg.SetKeyValue(kDefaultsKey, "ShowInfoBoxAsList", TrueFalse(p.ShowInfoBoxAsList), kTextValue);
    reg.SetKeyValue(kDefaultsKey, "PrintDescription", TrueFalse(p.PrintDescription), kTextValue);
    // Stored inverted: a shown block is written as "FALSE", which is what loading compares with.
    reg.SetKeyValue(kDefaultsKey, "HideInfoBox", TrueFalse(!p.ShowInfoBox), kTextValue);
}

void SetTitleModeFromMenu(PreferencesState& preferences, int mode) {
    // Any mode but 1 becomes 0, so the menu cannot set the negative modes that ClosingTitleMode
    // returns.
    preferences.TitleMode = mode == 1 ? 1 : 0;
    AppRegistry().SetKeyValue(kDefaultsKey, "TitleMode", preferences.TitleMode, kDwordValue);
}

int ClosingTitleMode(const std::string& item21Text, bool textOnlyTicked) {
    // The text is not trimmed here. "HIDE" with text only ticked gives -2.
    if (ToLowerAscii(item21Text) == "hide") return textOnlyTicked ? -2 : -1;
    return textOnlyTicked ? 1 : 0;
}

bool TitleBlockHiddenByItem21(const TitleBlockItemTable& items) {
    return ToLowerAscii(items[21].text) == "hide";
}

} // namespace veltrano
