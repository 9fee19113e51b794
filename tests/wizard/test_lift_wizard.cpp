// The lift wizard's step graph, row by row, and the commit rule.
#include "util/number_format.h"
#include "wizard/lift_wizard.h"

#include <gtest/gtest.h>

#include <set>

namespace veltrano {
namespace {

using W = WizardWindow;
using B = WizardButton;

// Builds the state a move is decided from. The defaults are building 2 (the first one step 3b
// handles), back code 0, the criteria window not opened directly and optimal cranes chosen, so a
// case spells out only what its row depends on. The arguments are positional: a back code needs
// the building number before it.
WizardContext Ctx(int N, int n = 2, int backCode = 0, bool direct = false, bool optimal = true) {
    WizardContext c;
    c.NumObstructions = N;
    c.Building = n;
    c.BackButtonFormCode = backCode;
    c.LwcOpenedDirectly = direct;
    c.OptimalCranesChosen = optimal;
    return c;
}

// What a move must carry besides its target window. The defaults are expectations too: a case that
// gives only the window still checks that the move names no building, starts nothing and leaves
// the back code and the opened-directly flag alone. For those two, -1 means no change, because 0
// is a real value: Next on step 9 sets the back code to 0.
struct Expect {
    W to;
    int building = 0;
    int backCode = -1;
    bool quick = false;
    bool search = false;
    int direct = -1;
};

// Each case asks for one move and compares all its fields. With three buildings, step 3 takes the
// first, so its Next opens 3b for building 2, then 3b for building 3, then step 4b; Back walks the
// same way down and leaves 3b for step 3 at building 2. With one building, 3b and 4b are passed
// over.
TEST(LiftWizardGraph, EveryRowOfTheGraph) {
    struct Case {
        W from;
        B button;
        WizardContext ctx;
        Expect e;
    } cases[] = {
        {W::Step1, B::Environment, Ctx(1), {W::Step2, 0, -1, false, false, 0}},
        {W::Step1, B::Link, Ctx(1), {W::LwcOptions, 0, -1, false, false, 1}},
        {W::Step1, B::Close, Ctx(1), {W::None}},
        {W::Step2, B::Next, Ctx(3), {W::Step3}},
        {W::Step2, B::Back, Ctx(3), {W::Step1}},
        {W::Step2, B::QuickSearch, Ctx(1), {W::Step10, 0, 2, true}},
        {W::Step2, B::QuickSearch, Ctx(2), {W::None}}, // not shown with two buildings
        {W::Step3, B::Next, Ctx(1), {W::Step4}},
        {W::Step3, B::Next, Ctx(3), {W::Step3b, 2}},
        {W::Step3, B::Back, Ctx(3), {W::Step2}},
        // The 3b loop with three buildings.
        {W::Step3b, B::Next, Ctx(3, 2), {W::Step3b, 3}},
        {W::Step3b, B::Next, Ctx(3, 3), {W::Step4b}},
        {W::Step3b, B::Back, Ctx(3, 3), {W::Step3b, 2}},
        {W::Step3b, B::Back, Ctx(3, 2), {W::Step3}},
        {W::Step3b, B::QuickSearch, Ctx(3, 3), {W::Step10, 0, 3, true}},
        {W::Step3b, B::QuickSearch, Ctx(3, 2), {W::None}}, // only for the last building
        {W::Step4, B::Next, Ctx(1), {W::Step5}},
        {W::Step4, B::Back, Ctx(1), {W::Step3}},
        {W::Step4, B::Back, Ctx(3), {W::Step3b, 3}},
        {W::Step4b, B::Next, Ctx(3), {W::Step5}},
        {W::Step4b, B::Back, Ctx(3), {W::Step3b, 3}},
        {W::Step4b, B::Back, Ctx(1), {W::Step3}},
        {W::Step5, B::Next, Ctx(1), {W::Step6}},
        {W::Step5, B::Back, Ctx(1), {W::Step4}},
        {W::Step5, B::Back, Ctx(3), {W::Step4b}},
        {W::Step6, B::Next, Ctx(1), {W::Step7}},
        {W::Step6, B::Back, Ctx(1), {W::Step5}},
        {W::Step7, B::Next, Ctx(1), {W::Step8}},
        {W::Step7, B::Back, Ctx(1), {W::Step6}},
        {W::Step8, B::Next, Ctx(1), {W::Step9}},
        {W::Step8, B::Back, Ctx(1), {W::Step7}},
        {W::Step9, B::Next, Ctx(1), {W::Step10, 0, 0}},
        {W::Step9, B::Back, Ctx(1), {W::Step8}},
        {W::Step10, B::Next, Ctx(1, 2, 0, false, true), {W::LwcOptions}},
        {W::Step10, B::Next, Ctx(1, 2, 0, false, false), {W::None, 0, -1, false, true}},
        {W::Step10, B::Back, Ctx(3, 2, 2), {W::Step2}},
        {W::Step10, B::Back, Ctx(3, 2, 3), {W::Step3b, 3}},
        {W::Step10, B::Back, Ctx(3, 2, 0), {W::Step9}},
        {W::Step10, B::Back, Ctx(3, 2, 7), {W::Step9}},
        // The criteria window's Back: step 1 when opened directly, else step 10.
        {W::LwcOptions, B::Back, Ctx(1, 2, 2, true), {W::Step1}},
        {W::LwcOptions, B::Back, Ctx(1, 2, 2, false), {W::Step10}},
        {W::LwcOptions, B::Next, Ctx(1), {W::LwcResults}},
        {W::LwcResults, B::Back, Ctx(1), {W::LwcOptions}},
    };
    // Collects the indexes of the graph rows the cases have reached. A row counts when its window,
    // button and target match the move returned, so a case that no row answers adds nothing, and
    // several cases on one row count once.
    std::set<std::size_t> rowsSeen;
    for (const auto& c : cases) {
        const WizardMove m = NextWizardMove(c.from, c.button, c.ctx);
        const std::string what = std::string(WizardWindowName(c.from)) + " button " +
                                 std::to_string(static_cast<int>(c.button));
        EXPECT_EQ(m.To, c.e.to) << what;
        EXPECT_EQ(m.Building, c.e.building) << what;
        EXPECT_EQ(m.SetBackCode, c.e.backCode) << what;
        EXPECT_EQ(m.QuickSearchDefaults, c.e.quick) << what;
        EXPECT_EQ(m.StartCraneSearch, c.e.search) << what;
        EXPECT_EQ(m.SetOpenedDirectly, c.e.direct) << what;
        // The wizard must close exactly when there is no next window. That includes step 10's Next
        // without optimal cranes, which closes it and starts the crane search in the same move.
        EXPECT_EQ(m.CloseWizard, c.e.to == W::None) << what;
        const auto& graph = WizardStepGraph();
        for (std::size_t k = 0; k < graph.size(); ++k)
            if (graph[k].From == c.from && graph[k].Button == c.button && graph[k].To == m.To)
                rowsSeen.insert(k);
    }
    // A row added to the graph fails here until a case reaches it, so the table above has to grow
    // with the graph.
    EXPECT_EQ(rowsSeen.size(), WizardStepGraph().size()) << "a row of the graph is not tested";
}

TEST(LiftWizardGraph, QuickSearchThenBackReturnsWhereItCameFrom) {
    // Quick Search on step 2 sets the code; step 10's Back goes to step 2;
    // a later Next from step 9 sets it back to 0, so Back goes to step 9.
    WizardMove q = NextWizardMove(W::Step2, B::QuickSearch, Ctx(1));
    // The move only reports the new back code; keeping it is the caller's part, played here by
    // putting it into the next context. Quick Search on step 2 gives 2, which step 10 reads as
    // step 2.
    EXPECT_EQ(NextWizardMove(W::Step10, B::Back, Ctx(1, 2, q.SetBackCode)).To, W::Step2);
    WizardMove n = NextWizardMove(W::Step9, B::Next, Ctx(1));
    EXPECT_EQ(NextWizardMove(W::Step10, B::Back, Ctx(1, 2, n.SetBackCode)).To, W::Step9);
}

TEST(LiftWizardGraph, WindowNames) {
    EXPECT_STREQ(WizardWindowName(W::Step3b), "frmLiftWizard3b");
    EXPECT_STREQ(WizardWindowName(W::LwcResults), "frmLwcResults");
}

// The restore text is what the input held before. Whether to apply is decided by value, not by
// spelling: "10.00" over "10" keeps the typed text but applies nothing. A restore text that is no
// number, such as "" or "x", cannot equal the entry, so any number typed over it is applied.
TEST(LiftWizardCommit, NumbersStayTextsRestoreWithABeep) {
    // Only a number other than the one the input held is applied.
    struct Case {
        const char* typed;
        const char* restore;
        const char* text;
        bool beep;
        bool apply;
    } cases[] = {
        {"25", "10", "25", false, true},       {"12.5", "10", "12.5", false, true},
        {"abc", "10", "10", true, false},      {"", "10", "10", true, false},
        {"1,250", "10", "1,250", false, true}, {" 7 ", "1", " 7 ", false, true},
        {"3e2", "1", "3e2", false, true},      {"12..5", "4", "4", true, false},
        {"10", "10", "10", false, false},      {"10.00", "10", "10.00", false, false},
        {"5", "", "5", false, true},           {"0", "x", "0", false, true},
    };
    for (const auto& c : cases) {
        const WizardCommit r = CommitWizardEntry(c.typed, c.restore);
        EXPECT_EQ(r.Text, c.text) << c.typed;
        EXPECT_EQ(r.Beep, c.beep) << c.typed;
        EXPECT_EQ(r.Apply, c.apply) << c.typed;
    }
    // A comma locale reads "12,5" as a number.
    SetNumberLocale({",", "."});
    // With the comma as decimal separator this is twelve and a half; the trailing x in the next
    // entry still makes it text.
    EXPECT_FALSE(CommitWizardEntry("12,5", "1").Beep);
    EXPECT_TRUE(CommitWizardEntry("12,5x", "1").Beep);
    // The number locale is shared by the whole process. Left on the comma, it would make "2,5" a
    // valid number in the next test.
    ResetNumberLocale();
}

TEST(LiftWizardCommit, AnEntryThatIsNoNumberIsRefusedAsTheJobSpecificationRefusesIt) {
    const std::string field = "How high is the building";
    struct Case {
        const char* typed;
        const char* says; // nothing: no message
    } cases[] = {
        {"J9Z", "How high is the building: \"J9Z\" is not a number. Type the number with the "
                "digits 0-9 and, where it has decimals, the decimal separator \".\". Nothing was "
                "changed."},
        {" 4x5 ", "How high is the building: \"4x5\" is not a number."},
        // Read two ways: the job specification's message with its readings.
        {"2,5", "How high is the building: \"2,5\" is not a number as this computer writes one"},
        // An emptied input only gets its text back; a number is no refusal.
        {"", nullptr},
        {"25", nullptr},
    };
    for (const auto& c : cases) {
        // The field's caption is passed in because the refusal message begins with it.
        const WizardCommit r = CommitWizardEntry(c.typed, "30", field);
        // These entries are checked only for the missing message: "25" is accepted and keeps its
        // own text, so the restore checks below would not hold for it.
        if (!c.says) {
            EXPECT_TRUE(r.Refusal.empty()) << c.typed << ": " << r.Refusal;
            continue;
        }
        // A search from position 0 that must match there is a test of the beginning, so a case may
        // give just the start of a longer message. The second case also shows that the blanks
        // around an entry are left out of the message.
        EXPECT_EQ(r.Refusal.rfind(c.says, 0), 0u) << r.Refusal;
        EXPECT_EQ(r.Text, "30");
        EXPECT_FALSE(r.Apply);
    }
}

} // namespace
} // namespace veltrano
