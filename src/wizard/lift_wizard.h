#pragma once
// The lift wizard's frame: which window is current, the floating edit's
// state, the whole step graph as one table, and the commit rule of a typed
// value. The step windows and the optimal-crane windows follow the table.
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

enum class WizardWindow {
    None,
    Step1,
    Step2,
    Step3,
    Step3b,
    Step4,
    Step4b,
    Step5,
    Step6,
    Step7,
    Step8,
    Step9,
    Step10,
    LwcOptions, // the optimal-crane criteria window
    LwcResults, // the optimal-crane results window
};

// The object name of each window ("frmLiftWizard3b", "frmLwcOptions").
const char* WizardWindowName(WizardWindow w);

struct LiftWizardState {
    WizardWindow CurrentWizardForm = WizardWindow::None; // never cleared
    int EditedInputIndex = 0;
    bool ValueEntryIdle = true;
    bool LwcOpenedDirectly = false;
    // Where step 10's Back leads: 2 step 2, 3 step 3b for the last building,
    // anything else step 9. Lives as long as the program runs.
    int back_button_form_code = 0;
    // A load elevation the user gave (typed on steps 4 and 4b, or in the job
    // specification), with the highest building and the boom clearance it
    // was given over: the steps propose the default elevation again only
    // once one of those changes.
    struct {
        bool Set = false;
        float Elevation = 0.0f;
        float GreatestHeight = 0.0f;
        float BoomClearance = 0.0f;
    } TypedLoadElevation;
};
LiftWizardState& liftWizardState();
void ResetLiftWizardState();

enum class WizardButton {
    Next,        // cmdNav 0 (Finish on step 10)
    Back,        // cmdNav 1
    QuickSearch, // cmdNav 2 on steps 2 and 3b
    Close,       // cmdNav 0 on step 1
    Environment, // cmdBuilding 0-3 on step 1
    Link,        // Label1 on step 1: the job specification's Optimal Cranes
};

// What a button's navigation depends on.
struct WizardContext {
    int NumObstructions = 1;    // N
    int Building = 2;           // n, the building step 3b shows
    int BackButtonFormCode = 0; // step 10's
    bool LwcOpenedDirectly = false;
    bool OptimalCranesChosen = true; // step 10: "Yes, show me which cranes are good choices"
};

// Where a button leads. To None with CloseWizard: the window closes and no
// step follows.
struct WizardMove {
    WizardWindow To = WizardWindow::None;
    int Building = 0;                 // for step 3b
    int SetBackCode = -1;             // step 10's back_button_form_code to set, -1 none
    bool QuickSearchDefaults = false; // the job specification's quick-search defaults first
    bool CloseWizard = false;
    bool StartCraneSearch = false; // the job specification's crane search after closing
    int SetOpenedDirectly = -1;    // LwcOpenedDirectly to set (0, 1), -1 none
    bool operator==(const WizardMove&) const = default;
};

// One row of the step graph.
enum class WizardGuard {
    Always,
    OneBuilding,      // N <= 1
    SeveralBuildings, // N > 1
    NotLastBuilding,  // n < N
    LastBuilding,     // n >= N
    SecondBuilding,   // n = 2
    LaterBuilding,    // n > 2
    QuickSearchShown, // step 2: N = 1; step 3b: n = N
    BackCode2,
    BackCode3,
    BackCodeOther,
    OptimalChosen,
    OptimalNotChosen,
    OpenedDirectly,
    NotOpenedDirectly,
};
enum class BuildingRule { None, Two, NextOne, PreviousOne, Last };

struct WizardGraphRow {
    WizardWindow From;
    WizardButton Button;
    WizardGuard Guard;
    WizardWindow To;
    BuildingRule Building;
    int SetBackCode;
    bool QuickSearchDefaults;
    bool StartCraneSearch;
    int SetOpenedDirectly;
};
const std::vector<WizardGraphRow>& WizardStepGraph();

// The move of a button in a window, by the first row of the graph that fits;
// a button without a row closes the window.
WizardMove NextWizardMove(WizardWindow from, WizardButton button, const WizardContext& context);

// The commit of a floating edit: a text that is not a number (by the user's
// locale) is replaced by the text the input held when its edit began, with
// the system beep. Only a number other than the one the input held is
// applied: putting the old text back, or leaving it as it was, applies
// nothing (re-applying an old text could rewrite a value worked out from it).
// A typed text that is no number (or one its separators let be read two
// ways) is refused as the job specification refuses it: `Refusal` names
// `field` (the question the input answers), the entry and what makes a
// number; an emptied input only gets its text back.
struct WizardCommit {
    std::string Text;
    bool Beep = false;
    bool Apply = false;
    std::string Refusal;
};
WizardCommit CommitWizardEntry(const std::string& typed, const std::string& restoreText,
                               std::string_view field = {});

} // namespace veltrano
