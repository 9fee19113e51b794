/*
 * Calls the commands behind the capacity strip directly and reads back the shared state they
 * change. Most of the tests work on the state from capacityState(): an answer or a lock request
 * goes in, and LockedDataColumn comes out as "-" for no lock, the column letter, or "z" when
 * column codes are in use. ConfigurationParameters.i of the selected crane decides whether a lock
 * needs a code first. CapacityCheckHeld is a hold that both unlocking and switching on the next
 * higher boom length release. The last test covers the warning sounds, which go through a
 * replaceable port.
 */
#include "../cranedata/crane_data_fixture.h"
#include "charts/capacity_strip.h"
#include "cranedata/capacity_state.h"
#include "cranedata/crane_choice.h"
#include "platform/sound_port.h"
#include "settings/warning_sounds.h"

using namespace veltrano;
using veltrano::test::CraneDataTest;

// Modes 0 and 1 both lead to 2, and 2 leads to 1, so after the first step the cell alternates
// between 1 and 2 and never returns to 0. Values outside that cycle, here 3 and -1, come back
// unchanged.
TEST(CapacityStripCommands, PercentageCellCyclesBetweenCellOnlyAndLine) {
    struct Case {
        std::int16_t from, to;
    };
    const Case cases[] = {{0, 2}, {1, 2}, {2, 1}, {3, 3}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(NextPercentageMode(c.from), c.to);
    }
}

class StripColumnTest : public CraneDataTest {};

// An accepted letter is stored and locks the column in the same step. A rejected answer shows one
// dialog, a cancelled one shows none, and both leave the letter and the lock as they were.
TEST_F(StripColumnTest, ColumnLetterOnlyLowerCaseAToM) {
    struct Case {
        const char* answer;
        ColumnEntry result;
        const char* letter;
    };
    const Case cases[] = {{"h", ColumnEntry::Accepted, "h"}, {"m", ColumnEntry::Accepted, "m"},
                          {"A", ColumnEntry::Rejected, "a"}, {"ab", ColumnEntry::Rejected, "a"},
                          {"n", ColumnEntry::Rejected, "a"}, {"", ColumnEntry::Cancelled, "a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Reset for each case, because an accepted answer before it would leave its own letter and
        // lock behind.
        capacityState().DataColumnLetter = 'a';
        capacityState().LockedDataColumn = '-';
        // The list of shown dialogs grows over the whole loop, so only the difference from this
        // count belongs to the current answer.
        const auto shown = env.dialogs().shown.size();
        EXPECT_EQ(EnterColumnLetter(capacityState(), std::string(c.answer)), c.result);
        EXPECT_EQ(capacityState().DataColumnLetter, c.letter);
        EXPECT_EQ(capacityState().LockedDataColumn,
                  c.result == ColumnEntry::Accepted ? std::string(c.letter) : std::string("-"));
        EXPECT_EQ(env.dialogs().shown.size() - shown, c.result == ColumnEntry::Rejected ? 1u : 0u);
    }
    EXPECT_EQ(EnterColumnLetter(capacityState(), std::nullopt), ColumnEntry::Cancelled);
}

// Blanks around the number are ignored, and 1e20 is refused because it is a number but does not
// fit 32 bits. Whatever the code is, the lock reads "z", which lies outside the letters a to m;
// the code itself is kept in DataColumnValue.
TEST_F(StripColumnTest, ColumnCodeMustBeAWholeNumberThatFits) {
    struct Case {
        const char* answer;
        ColumnEntry result;
        std::int32_t value;
    };
    const Case cases[] = {{"12", ColumnEntry::Accepted, 12},  {" 7 ", ColumnEntry::Accepted, 7},
                          {"2.5", ColumnEntry::Accepted, 2}, // halves to even
                          {"abc", ColumnEntry::Rejected, -1}, {"1e20", ColumnEntry::Rejected, -1},
                          {"", ColumnEntry::Cancelled, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        capacityState().DataColumnValue = -1;
        capacityState().LockedDataColumn = '-';
        EXPECT_EQ(EnterColumnCode(capacityState(), std::string(c.answer)), c.result);
        EXPECT_EQ(capacityState().DataColumnValue, c.value);
        EXPECT_EQ(capacityState().LockedDataColumn,
                  std::string(c.result == ColumnEntry::Accepted ? "z" : "-"));
    }
}

// LockDataColumn returns true when it could not lock, so EXPECT_FALSE marks the successful calls.
// The steps build on each other and have to stay in this order.
TEST_F(StripColumnTest, LockAndUnlock) {
    auto& cap = capacityState();
    cap.DataColumnLetter = 'c';
    EXPECT_FALSE(LockDataColumn(cap, selectedCraneData()));
    EXPECT_EQ(cap.LockedDataColumn, "c");
    cap.CapacityCheckHeld = 1;
    UnlockDataColumn(cap, selectedCraneData());
    EXPECT_EQ(cap.LockedDataColumn, "-");
    EXPECT_EQ(cap.CapacityCheckHeld, 0);
    // With column codes a lock needs a code first.
    selectedCraneData().ConfigurationParameters.i = 1;
    // -1 means that no code has been entered.
    cap.DataColumnValue = -1;
    EXPECT_TRUE(LockDataColumn(cap, selectedCraneData()));
    EXPECT_EQ(cap.LockedDataColumn, "-");
    cap.DataColumnValue = 40;
    EXPECT_FALSE(LockDataColumn(cap, selectedCraneData()));
    EXPECT_EQ(cap.LockedDataColumn, "z");
    UnlockDataColumn(cap, selectedCraneData());
    // Unlocking also drops the code, so with column codes the next lock needs a new entry.
    EXPECT_EQ(cap.DataColumnValue, -1);
}

TEST_F(StripColumnTest, ColumnCellWithCodesOrCapFile) {
    craneChoice().CurrentCraneFile = "LC150.CFG";
    EXPECT_FALSE(StripShowsColumnCell(selectedCraneData(), craneChoice()));
    // The file is found by the crane file's name with the extension exchanged, without regard to
    // case: LC150.CFG matches lc150.cap, while Other.cfg has no partner.
    Write("lc150.cap", "");
    EXPECT_TRUE(StripShowsColumnCell(selectedCraneData(), craneChoice()));
    craneChoice().CurrentCraneFile = "Other.cfg";
    EXPECT_FALSE(StripShowsColumnCell(selectedCraneData(), craneChoice()));
    selectedCraneData().ConfigurationParameters.i = 2;
    EXPECT_TRUE(StripShowsColumnCell(selectedCraneData(), craneChoice()));
}

TEST_F(StripColumnTest, NextHigherTickReleasesTheHoldOnlyWhenSet) {
    capacityState().CapacityCheckHeld = 1;
    SetUseNextHigherBoom(selectedCraneData(), capacityState(), false);
    EXPECT_EQ(capacityState().CapacityCheckHeld, 1);
    SetUseNextHigherBoom(selectedCraneData(), capacityState(), true);
    EXPECT_TRUE(selectedCraneData().UseNextHigherBoomLength);
    EXPECT_EQ(capacityState().CapacityCheckHeld, 0);
}

TEST_F(StripColumnTest, WarningSoundOnlyWhenSwitchedOnAndNamed) {
    auto port = std::make_unique<RecordingSoundPort>();
    // Moving the port away leaves the unique_ptr null, so the raw pointer is taken first. It is
    // good only while the port is installed, which is why the played list is checked before
    // setSoundPort(nullptr).
    RecordingSoundPort* p = port.get();
    setSoundPort(std::move(port));
    PlayWarningSound("/s/a.wav");
    warningSounds().WarningSoundsOn = true;
    PlayWarningSound("");
    PlayWarningSound("/s/b.wav");
    // a.wav is absent because it was requested before the sounds were switched on.
    EXPECT_EQ(p->played, std::vector<std::string>{"/s/b.wav"});
    setSoundPort(nullptr);
    PlayWarningSound("/s/c.wav"); // no port: nothing, no crash
}
