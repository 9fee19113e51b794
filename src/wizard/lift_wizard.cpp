/*
 * Steers the lift wizard from window to window and decides whether a typed number is accepted.
 * Navigation is table driven: the next move comes from the first row of the step graph that fits
 * the window, the button and the caller's context. The result is only a description of the move,
 * so the caller has to carry it out and keep the building number and back code for the next call.
 * The wizard's shared state lives in one object that can be reset, but neither the navigation nor
 * the entry check reads it.
 */
#include "wizard/lift_wizard.h"

#include "text/entry_messages.h"
#include "util/number_format.h"

namespace veltrano {

// The names are string literals, so the pointer stays valid for the whole run and needs no
// freeing.
const char* WizardWindowName(WizardWindow w) {
    switch (w) {
    case WizardWindow::None:
        return "";
    case WizardWindow::Step1:
        return "frmLiftWizard1";
    case WizardWindow::Step2:
        return "frmLiftWizard2";
    case WizardWindow::Step3:
        return "frmLiftWizard3";
    case WizardWindow::Step3b:
        return "frmLiftWizard3b";
    case WizardWindow::Step4:
        return "frmLiftWizard4";
    case WizardWindow::Step4b:
        return "frmLiftWizard4b";
    case WizardWindow::Step5:
        return "frmLiftWizard5";
    case WizardWindow::Step6:
        return "frmLiftWizard6";
    case WizardWindow::Step7:
        return "frmLiftWizard7";
    case WizardWindow::Step8:
        return "frmLiftWizard8";
    case WizardWindow::Step9:
        return "frmLiftWizard9";
    case WizardWindow::Step10:
        return "frmLiftWizard10";
    case WizardWindow::LwcOptions:
        return "frmLwcOptions";
    case WizardWindow::LwcResults:
        return "frmLwcResults";
    }
    // Reached only by a value outside the cases above, which gets the same empty name as None. The
    // switch has no default, so a compiler can warn when a new window is left out.
    return "";
}

// Built on the first call and then shared by every caller; the reference stays valid until the
// program ends.
LiftWizardState& liftWizardState() {
    static LiftWizardState state;
    return state;
}

// Assigns over the existing object instead of replacing it, so references already held stay valid
// and see the default values.
void ResetLiftWizardState() {
    liftWizardState() = LiftWizardState{};
}

namespace {

using W = WizardWindow;
using B = WizardButton;
using G = WizardGuard;
using R = BuildingRule;

} // namespace

// Rows sharing a window and button need guards that exclude each other, since the earliest match
// wins. Step10 can be entered from three windows, so each of those rows sets a back code (2 from
// Step2, 3 from Step3b, 0 from Step9) that the BackCode guards later use to return there. Step1
// likewise sets the opened-directly value to 1 or 0, which decides where Back leads from
// LwcOptions.
const std::vector<WizardGraphRow>& WizardStepGraph() {
    // from, button, guard, to, building, back code, quick-search defaults,
    // crane search, opened directly
    static const std::vector<WizardGraphRow> rows = {
        {W::Step1, B::Environment, G::Always, W::Step2, R::None, -1, false, false, 0},
        {W::Step1, B::Link, G::Always, W::LwcOptions, R::None, -1, false, false, 1},
        {W::Step1, B::Close, G::Always, W::None, R::None, -1, false, false, -1},

        {W::Step2, B::Next, G::Always, W::Step3, R::None, -1, false, false, -1},
        {W::Step2, B::Back, G::Always, W::Step1, R::None, -1, false, false, -1},
        {W::Step2, B::QuickSearch, G::QuickSearchShown, W::Step10, R::None, 2, true, false, -1},

        {W::Step3, B::Next, G::OneBuilding, W::Step4, R::None, -1, false, false, -1},
        {W::Step3, B::Next, G::SeveralBuildings, W::Step3b, R::Two, -1, false, false, -1},
        {W::Step3, B::Back, G::Always, W::Step2, R::None, -1, false, false, -1},

        {W::Step3b, B::Next, G::NotLastBuilding, W::Step3b, R::NextOne, -1, false, false, -1},
        {W::Step3b, B::Next, G::LastBuilding, W::Step4b, R::None, -1, false, false, -1},
        {W::Step3b, B::Back, G::SecondBuilding, W::Step3, R::None, -1, false, false, -1},
        {W::Step3b, B::Back, G::LaterBuilding, W::Step3b, R::PreviousOne, -1, false, false, -1},
        {W::Step3b, B::QuickSearch, G::QuickSearchShown, W::Step10, R::None, 3, true, false, -1},

        {W::Step4, B::Next, G::Always, W::Step5, R::None, -1, false, false, -1},
        {W::Step4, B::Back, G::OneBuilding, W::Step3, R::None, -1, false, false, -1},
        {W::Step4, B::Back, G::SeveralBuildings, W::Step3b, R::Last, -1, false, false, -1},

        {W::Step4b, B::Next, G::Always, W::Step5, R::None, -1, false, false, -1},
        {W::Step4b, B::Back, G::OneBuilding, W::Step3, R::None, -1, false, false, -1},
        {W::Step4b, B::Back, G::SeveralBuildings, W::Step3b, R::Last, -1, false, false, -1},

        {W::Step5, B::Next, G::Always, W::Step6, R::None, -1, false, false, -1},
        {W::Step5, B::Back, G::OneBuilding, W::Step4, R::None, -1, false, false, -1},
        {W::Step5, B::Back, G::SeveralBuildings, W::Step4b, R::None, -1, false, false, -1},

        {W::Step6, B::Next, G::Always, W::Step7, R::None, -1, false, false, -1},
        {W::Step6, B::Back, G::Always, W::Step5, R::None, -1, false, false, -1},
        {W::Step7, B::Next, G::Always, W::Step8, R::None, -1, false, false, -1},
        {W::Step7, B::Back, G::Always, W::Step6, R::None, -1, false, false, -1},
        {W::Step8, B::Next, G::Always, W::Step9, R::None, -1, false, false, -1},
        {W::Step8, B::Back, G::Always, W::Step7, R::None, -1, false, false, -1},
        {W::Step9, B::Next, G::Always, W::Step10, R::None, 0, false, false, -1},
        {W::Step9, B::Back, G::Always, W::Step8, R::None, -1, false, false, -1},

        {W::Step10, B::Next, G::OptimalChosen, W::LwcOptions, R::None, -1, false, false, -1},
        {W::Step10, B::Next, G::OptimalNotChosen, W::None, R::None, -1, false, true, -1},
        {W::Step10, B::Back, G::BackCode2, W::Step2, R::None, -1, false, false, -1},
        {W::Step10, B::Back, G::BackCode3, W::Step3b, R::Last, -1, false, false, -1},
        {W::Step10, B::Back, G::BackCodeOther, W::Step9, R::None, -1, false, false, -1},

        {W::LwcOptions, B::Next, G::Always, W::LwcResults, R::None, -1, false, false, -1},
        {W::LwcOptions, B::Back, G::OpenedDirectly, W::Step1, R::None, -1, false, false, -1},
        {W::LwcOptions, B::Back, G::NotOpenedDirectly, W::Step10, R::None, -1, false, false, -1},
        {W::LwcResults, B::Back, G::Always, W::LwcOptions, R::None, -1, false, false, -1},
    };
    return rows;
}

namespace {

// The building guards come in pairs that split every count: N of 0 counts as one building, and a
// number past the last still counts as the last.
bool GuardHolds(const WizardGraphRow& row, const WizardContext& c) {
    const int N = c.NumObstructions, n = c.Building;
    switch (row.Guard) {
    case G::Always:
        return true;
    case G::OneBuilding:
        return N <= 1;
    case G::SeveralBuildings:
        return N > 1;
    case G::NotLastBuilding:
        return n < N;
    case G::LastBuilding:
        return n >= N;
    case G::SecondBuilding:
        return n <= 2;
    case G::LaterBuilding:
        return n > 2;
    case G::QuickSearchShown:
        // Step2 offers the quick search for exactly one building, not for none; Step3b offers it
        // only on the last, so with N = 3 only at building 3.
        return row.From == W::Step2 ? N == 1 : n == N;
    case G::BackCode2:
        return c.BackButtonFormCode == 2;
    case G::BackCode3:
        return c.BackButtonFormCode == 3;
    case G::BackCodeOther:
        return c.BackButtonFormCode != 2 && c.BackButtonFormCode != 3;
    case G::OptimalChosen:
        return c.OptimalCranesChosen;
    case G::OptimalNotChosen:
        return !c.OptimalCranesChosen;
    case G::OpenedDirectly:
        return c.LwcOpenedDirectly;
    case G::NotOpenedDirectly:
        return !c.LwcOpenedDirectly;
    }
    return false;
}

} // namespace

// With three buildings, Next on Step3 gives Step3b with building 2, Next there gives building 3 (2
// < 3), and Next again gives Step4b (3 >= 3). Back from building 3 gives building 2, and from
// there Step3.
WizardMove NextWizardMove(WizardWindow from, WizardButton button, const WizardContext& c) {
    for (const WizardGraphRow& row : WizardStepGraph()) {
        if (row.From != from || row.Button != button || !GuardHolds(row, c)) continue;
        WizardMove m;
        m.To = row.To;
        switch (row.Building) {
        // Building keeps the default of WizardMove here, not the number in the context.
        case R::None:
            break;
        case R::Two:
            m.Building = 2;
            break;
        case R::NextOne:
            m.Building = c.Building + 1;
            break;
        case R::PreviousOne:
            m.Building = c.Building - 1;
            break;
        case R::Last:
            m.Building = c.NumObstructions;
            break;
        }
        m.SetBackCode = row.SetBackCode;
        m.QuickSearchDefaults = row.QuickSearchDefaults;
        m.StartCraneSearch = row.StartCraneSearch;
        m.SetOpenedDirectly = row.SetOpenedDirectly;
        // Closing follows from the target None, so the Step10 row that starts the crane search
        // closes the wizard too.
        m.CloseWizard = row.To == W::None;
        return m;
    }
    // A button with no matching row closes the wizard instead of leaving it where it is.
    WizardMove close;
    close.CloseWizard = true;
    return close;
}

// An accepted entry keeps the text just as typed; a refused one hands back restoreText.
WizardCommit CommitWizardEntry(const std::string& typed, const std::string& restoreText,
                               std::string_view field) {
    const auto number = ReadEntryNumber(typed);
    if (!number) {
        // An empty entry also restores the old text, but with no refusal message. Ambiguous
        // entries and those that are no number each get their own wording.
        WizardCommit refused{restoreText, true, false, {}};
        const NumberEntry entry = ReadNumberEntry(typed);
        if (entry.kind == NumberEntry::Kind::Ambiguous)
            refused.Refusal = NumberEntryRefusal(entry, field);
        else if (entry.kind != NumberEntry::Kind::Empty)
            refused.Refusal = NotANumberRefusal(entry.text, field);
        return refused;
    }
    const auto before = ReadEntryNumber(restoreText);
    // The numbers are compared, not the texts, so another spelling of the same number is no
    // change. When the old text was no number, any accepted entry counts as a change.
    return {typed, false, !before || *before != *number, {}};
}

} // namespace veltrano
