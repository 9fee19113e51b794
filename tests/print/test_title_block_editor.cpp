// The title block editor's model: the default order and its repair, the list
// with its "TABLE: " prefixes, moves, editing, Load and Save Defaults, the
// closing rule; and the printer choice of unattended printing.
#include "print/logo_picture.h"
#include "print/title_block_editor.h"
#include "print/unattended_print.h"
#include "scene/scene_state.h"

#include "settings/preference_keys.h"
#include "settings/reg_api.h"
#include "support/test_env.h"
#include "text/ui_text.h"

#include <gtest/gtest.h>

namespace veltrano {
namespace {

// Gives each test a fresh environment and a known item table. Items are numbered from 1, list
// entries from 0 and positions from 1, and the tests below move between the three.
class TitleBlockEditorTest : public ::testing::Test {
protected:
    // Declared before the reference below because members are initialised in this order: the
    // environment must be up before prefs() is asked for its table.
    test::TestEnv env;
    // A reference, not a copy: functions that receive prefs() and those that receive items work on
    // the same table.
    TitleBlockItemTable& items = prefs().TitleBlockItems;

    // Items start unticked, with a recognisable text and no position. A test that needs stored
    // positions has to apply the default order or set its own.
    void SetUp() override {
        SetLabelsToEnglish();
        for (int n = 1; n <= kTitleBlockItemCount; ++n)
            items[n] = {"0", "item " + std::to_string(n), ""};
    }
    // Reduces the list to its item numbers in display order.
    std::vector<int> ListedItems() {
        std::vector<int> out;
        for (const InfoboxListEntry& e : InfoboxListEntries(items, false))
            out.push_back(e.item);
        return out;
    }
    // Reads straight from the registry, bypassing prefs(), to show what was really stored. A value
    // that was never written comes back as an empty text.
    std::string Stored(const std::string& name) {
        return AppRegistry().QueryValue(kDefaultsKey, name).ToText();
    }
};

TEST_F(TitleBlockEditorTest, DefaultListOrder) {
    // No positions are set here, so the built-in order applies. It differs from the numbering just
    // in the first 13 places: item 5 comes before 4, and item 3 moves back to place 13.
    const std::vector<int> want = {1,  2,  5,  4,  6,  7,  8,  9,  12, 13, 10, 11, 3,  14, 15,
                                   16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    EXPECT_EQ(ListedItems(), want);
}

TEST_F(TitleBlockEditorTest, OrderRepairKeepsValidPositions) {
    struct Case {
        const char* name;
        int storedUpTo;                                  // items above this have no position
        std::vector<std::pair<int, std::string>> stored; // item, position
        std::vector<int> firstItems;                     // the list's first entries
    };
    // In the duplicate case items 1 and 2 both claim position 2. Item 1 keeps it, item 2 gets the
    // free position 1 and item 3, whose zero is invalid, gets 3; the list therefore starts 2, 1,
    // 3. In the last case "31" and "x" are both invalid and the items take the free positions 2
    // and 3.
    const Case cases[] = {
        {"22 to 30 missing", 21, {}, {1, 2, 3, 4}},
        {"duplicate and zero", 30, {{1, "2"}, {2, "2"}, {3, "0"}}, {2, 1, 3, 4}},
        {"above 30 and text", 30, {{2, "31"}, {3, "x"}}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes a clean numbering first, so that nothing carries over from the previous case, and
        // then lays the case's bad positions over it.
        for (int n = 1; n <= kTitleBlockItemCount; ++n)
            items[n].order = n <= c.storedUpTo ? std::to_string(n) : "";
        for (const auto& [n, p] : c.stored)
            items[n].order = p;
        RepairTitleBlockOrder(items);
        // Thirty positions, each within 1 to 30 and none used twice, make a complete ordering.
        // Slot 0 stays unused.
        std::vector<bool> seen(kTitleBlockItemCount + 1, false);
        for (int n = 1; n <= kTitleBlockItemCount; ++n) {
            const int p = std::stoi(items[n].order);
            // ASSERT rather than EXPECT: a position out of range must end the test before it is
            // used as an index into seen.
            ASSERT_TRUE(p >= 1 && p <= kTitleBlockItemCount);
            EXPECT_FALSE(seen[p]) << "position " << p << " twice";
            seen[p] = true;
        }
        const std::vector<int> listed = ListedItems();
        for (std::size_t k = 0; k < c.firstItems.size(); ++k)
            EXPECT_EQ(listed[k], c.firstItems[k]) << "entry " << k;
        // The bad positions concern items 1 to 3, so the repair must not disturb the tail. Where
        // 22 to 30 were missing, they get their own numbers.
        for (int n = 22; n <= kTitleBlockItemCount; ++n)
            EXPECT_EQ(items[n].order, std::to_string(n));
    }
}

TEST_F(TitleBlockEditorTest, TablePrefixUnlessAList) {
    const auto table = InfoboxListEntries(items, false);
    const auto list = InfoboxListEntries(items, true);
    // Both lists come from the same table in the same order, so entry k is the same item in each
    // and one loop can check them side by side.
    for (std::size_t k = 0; k < table.size(); ++k) {
        const bool inTable = IsTableItem(table[k].item);
        EXPECT_EQ(table[k].text.rfind("TABLE: ", 0) == 0, inTable) << table[k].item;
        EXPECT_NE(list[k].text.rfind("TABLE: ", 0), 0u);
    }
    items[25].text.clear();
    EXPECT_EQ(InfoboxEntryText(items, 25, false), " "); // an empty user line stays selectable
}

TEST_F(TitleBlockEditorTest, MovesSwapPositionsAndFollowTheItem) {
    ApplyDefaultTitleBlockOrder(items);
    items[29].shown = "1";
    // From place 14 on, the default order matches the numbering, so entry 28 is position 29 and
    // holds item 29.
    int entry = 28; // item 29
    // The last argument is the direction: false moves down, true up. On success entry is changed
    // to the new place, so the selection can stay on the moved item.
    EXPECT_TRUE(MoveInfoboxEntry(items, entry, false));
    EXPECT_EQ(entry, 29);
    EXPECT_EQ(ItemAtEntry(items, 29), 29);
    EXPECT_EQ(ItemAtEntry(items, 28), 30);
    // The tick was set on item 29 at entry 28 and must now show at entry 29: a move exchanges
    // positions, not the items' contents.
    EXPECT_TRUE(InfoboxListEntries(items, false)[29].ticked);
    EXPECT_FALSE(MoveInfoboxEntry(items, entry, false)); // the last entry
    entry = 0;
    // A move past either end is refused and leaves entry alone.
    EXPECT_FALSE(MoveInfoboxEntry(items, entry, true));
    EXPECT_EQ(entry, 0);
}

TEST_F(TitleBlockEditorTest, EditableItemsAndEdits) {
    ApplyDefaultTitleBlockOrder(items);
    EXPECT_TRUE(EntryEditable(items, 0));  // owner banner
    EXPECT_FALSE(EntryEditable(items, 1)); // date
    EXPECT_TRUE(EntryEditable(items, 20)); // item 21
    // Item 1 writes the owner name and "Owner Banner" at once.
    env.dialogs().answerText("Acme \"North\"");
    EXPECT_TRUE(EditInfoboxEntry(prefs(), items, 0));
    // Double quotes in the answer are turned into pairs of single quotes, in the preference as
    // well as in the stored value.
    EXPECT_EQ(prefs().OwnerName, "Acme ''North''");
    EXPECT_EQ(Stored("Owner Banner"), "Acme ''North''");
    env.dialogs().answerText("   ");
    // An answer of blanks is refused for the owner name, and the earlier name stays.
    EXPECT_FALSE(EditInfoboxEntry(prefs(), items, 0));
    EXPECT_EQ(prefs().OwnerName, "Acme ''North''");
    // A user line takes blanks, not an empty answer.
    env.dialogs().answerText("  ");
    EXPECT_TRUE(EditInfoboxEntry(prefs(), items, 20));
    EXPECT_EQ(items[21].text, "  ");
    env.dialogs().answerText("");
    EXPECT_FALSE(EditInfoboxEntry(prefs(), items, 20));
    // The date cannot be edited, so the call returns false; no answer is prepared for it.
    EXPECT_FALSE(EditInfoboxEntry(prefs(), items, 1));
}

TEST_F(TitleBlockEditorTest, SaveThenLoadRoundTrip) {
    ApplyDefaultTitleBlockOrder(items);
    items[7].shown = "1";
    items[24].text = "Rigger: J. Doe";
    // Entry 4 is item 6 in the default order; moving it up exchanges it with item 4. The round
    // trip thus carries an order that a fallback to the default could not reproduce.
    int entry = 4;
    MoveInfoboxEntry(items, entry, true);
    prefs().PrintLogo = true;
    prefs().ShowInfoBoxAsList = true;
    prefs().PrintDescription = false;
    prefs().ShowInfoBox = false;
    // A real copy, unlike the items reference, so it survives the clearing below.
    const TitleBlockItemTable saved = items;
    SaveTitleBlockDefaults(prefs(), scene());
    for (auto& it : items)
        it = {};
    // Sets the four switches to the opposite of what was saved. Without this, a load that skipped
    // one of them would go unnoticed.
    prefs().PrintLogo = prefs().ShowInfoBoxAsList = false;
    prefs().PrintDescription = prefs().ShowInfoBox = true;
    LoadTitleBlockDefaults(prefs(), scene());
    for (int n = 1; n <= kTitleBlockItemCount; ++n) {
        EXPECT_EQ(items[n].shown, saved[n].shown) << n;
        EXPECT_EQ(items[n].text, saved[n].text) << n;
        EXPECT_EQ(items[n].order, saved[n].order) << n;
    }
    EXPECT_TRUE(prefs().PrintLogo);
    EXPECT_TRUE(prefs().ShowInfoBoxAsList);
    EXPECT_FALSE(prefs().PrintDescription);
    EXPECT_FALSE(prefs().ShowInfoBox);
    // The registry keeps this switch inverted: ShowInfoBox = false is stored as HideInfoBox =
    // "TRUE".
    EXPECT_EQ(Stored("HideInfoBox"), "TRUE");
    EXPECT_EQ(Stored("TitleMode"), ""); // written only by the menu
}

TEST_F(TitleBlockEditorTest, LoadWithNothingStored) {
    // Both start as false, so the true values expected below can only come from the load itself.
    prefs().ShowInfoBox = false;
    prefs().PrintDescription = false;
    LoadTitleBlockDefaults(prefs(), scene());
    EXPECT_TRUE(prefs().ShowInfoBox); // missing means shown, as at start-up
    EXPECT_TRUE(prefs().PrintDescription);
    EXPECT_FALSE(prefs().PrintLogo);
    EXPECT_EQ(items[3].order, "13"); // the default order
}

TEST_F(TitleBlockEditorTest, TitleModeMenuAndClosingRule) {
    SetTitleModeFromMenu(prefs(), 1);
    EXPECT_EQ(prefs().TitleMode, 1);
    // The menu stores the mode at once, without Save Defaults. value() would throw if the entry
    // were missing or not a number.
    EXPECT_EQ(AppRegistry().QueryValue(kDefaultsKey, "TitleMode").ToInt32().value(), 1);
    struct Case {
        const char* item21;
        bool textOnly;
        int mode;
    };
    // "Hide" in item 21, in any case, gives -2 for text only and -1 otherwise. It must be the
    // whole text: "hide me" counts as ordinary and gives 1 for text only, as the empty text gives
    // 0 without it.
    for (const Case c : {Case{"Hide", true, -2}, Case{"HIDE", false, -1}, Case{"hide me", true, 1},
                         Case{"", false, 0}}) {
        SCOPED_TRACE(c.item21);
        EXPECT_EQ(ClosingTitleMode(c.item21, c.textOnly), c.mode);
    }
}

TEST_F(TitleBlockEditorTest, ChosenLogoIsStoredAtOnce) {
    prefs().PrintLogo = false;
    prefs().LogoFilename.clear();
    env.dialogs().answerText(std::nullopt); // cancelled: nothing changes
    // The dialog's answer has to be prepared before the call, since the function asks for it while
    // running.
    ChooseLogoPicture();
    EXPECT_EQ(Stored("LogoFilename"), "");
    EXPECT_FALSE(prefs().PrintLogo);
    env.dialogs().answerText("/srv/logos/acme.png");
    ChooseLogoPicture();
    EXPECT_EQ(prefs().LogoFilename, "/srv/logos/acme.png");
    // Choosing a picture also turns logo printing on, in the preferences and in the registry; the
    // test had switched it off before.
    EXPECT_TRUE(prefs().PrintLogo);
    EXPECT_EQ(Stored("LogoFilename"), "/srv/logos/acme.png");
    EXPECT_EQ(Stored("PrintLogo"), "TRUE");
}

TEST(UnattendedPrinterChoice, QueuesByName) {
    const std::vector<std::string> queues = {"Office_Laser", "Main_Plotter", "Site_Plotter_2"};
    // A typed printer name or path with the target expected from it. Notes are checked by number,
    // not by wording.
    struct Case {
        const char* part;
        UnattendedTarget::Kind kind;
        const char* queue;
        std::size_t notes;
    };
    using K = UnattendedTarget::Kind;
    // The PDF rows still expect the default queue's name in the result, so kind has to be looked
    // at before queue is used.
    const Case cases[] = {
        {"main_plot", K::Queue, "Main_Plotter", 0},    // a part of a name, any case
        {"plot", K::Queue, "Site_Plotter_2", 1},       // two match: the later, noted
        {"", K::Queue, "Office_Laser", 0},             // empty: the default queue
        {"main_plotter", K::Queue, "Main_Plotter", 0}, // exact
        {"nowhere", K::Queue, "Office_Laser", 1},      // none: the default, noted
        {"out/plan.pdf", K::Pdf, "Office_Laser", 0},   // a path
        {"PLAN.PDF", K::Pdf, "Office_Laser", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const UnattendedTarget t = ChooseUnattendedTarget(c.part, queues, "Office_Laser");
        EXPECT_EQ(t.kind, c.kind);
        EXPECT_EQ(t.queue, c.queue);
        EXPECT_EQ(t.notes.size(), c.notes);
    }
    // A part of a device name, any case, as a user types it.
    EXPECT_EQ(
        ChooseUnattendedTarget("plot", {"Office Laser", "Main Plotter"}, "Office Laser").queue,
        "Main Plotter");
    // An exact name wins over a part of a later one.
    EXPECT_EQ(ChooseUnattendedTarget("plotter", {"Plotter", "Big_Plotter"}, "x").queue, "Plotter");
    // No printer at all: a queue name cannot print, a PDF path still can.
    EXPECT_EQ(ChooseUnattendedTarget("laser", {}, "").kind, UnattendedTarget::Kind::None);
    // A PDF path is recognised without consulting the queues, so an empty list does not matter to
    // it.
    EXPECT_EQ(ChooseUnattendedTarget("a.pdf", {}, "").kind, UnattendedTarget::Kind::Pdf);
}

} // namespace
} // namespace veltrano
