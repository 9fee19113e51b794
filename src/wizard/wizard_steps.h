#pragma once
// The lift wizard's ten steps without their windows: the captions and
// pictures of each step, what it shows when it opens, and what each answer
// does to the job specification. Every answer goes through the job
// specification's own inputs (UpdateCalculations, with its checks and
// messages) or, for the values it keeps without an input, is checked as an
// input would check it and stored straight. Lengths typed into a step are in
// display units; the job keeps feet.
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"

#include <array>
#include <optional>
#include <string>

namespace veltrano {

struct Crane;

// Writes into the job specification as its inputs do: a text into one of
// its boxes, then that box applied. Keeps the boxes as they now read, the
// first error and whether anything changed; the window shows the outcome.
class JobSpecWriter {
public:
    JobSpecWriter(const JobSpecBoxes& boxes, JobSpecification& j, Crane& lifting,
                  JobSpecWindowState& w, RiggingState& rigging);

    // Box `index` := text, then applied.
    void Apply(int index, const std::string& text);
    // Box `index` applied as it reads.
    void Reapply(int index);
    // The boxes rewritten from the stored job (after a value stored straight).
    void Refresh();
    void Fail(const AppError& error);
    bool Failed() const { return out.error.has_value(); }
    const std::string& Box(int index) const {
        return out.boxes.text[static_cast<std::size_t>(index)];
    }

    JobSpecification& j;
    // The crane whose values the job shows: it keeps the load weight entered.
    Crane& lifting;
    JobSpecWindowState& w;
    RiggingState& rigging; // the job's
    InputOutcome out;
};

// ---- captions and pictures ---------------------------------------------------

// "Lift Wizard - Step 5".
std::string WizardStepTitle(int step);
// "1st", "2nd", "3rd", then the number and "th".
std::string WizardOrdinal(int n);
// "Lift Wizard - Step 3b (2 of 3)".
std::string Step3bTitle(int building, int buildings);
std::string Step3bHeightQuestion(int building);
std::string Step3bLengthQuestion(int building);
// Step 4 with one building, or the Double, Split and Custom titles.
std::string Step4Title(int buildings);
// "(ft)" or "(m)", "(lb)" or "(t)".
std::string WizardLengthUnit(bool metric);
std::string WizardWeightUnit(bool metric);

// The picture of a set drawn for one, two, three, and four or more buildings.
int BuildingPictureIndex(int buildings);
// Step 3b's elevation and plan pictures (0 to 8) by the building shown.
int Step3bPictureIndex(int buildings, int building);

// ---- step 1 ----------------------------------------------------------------------

// The answer to Custom's "Enter the number of obstructions:".
struct ObstructionCountAnswer {
    bool Empty = false;  // empty or cancelled: step 1 stays open, nothing changes
    int MessageSlot = 0; // 1404 not a number, 1405 not above zero; 0 accepted
    int Count = 0;       // the accepted count, rounded half to even, at most 10
};
ObstructionCountAnswer ReadObstructionCountAnswer(const std::optional<std::string>& answer);
// The number of obstructions chosen on step 1 (1, 2, 3 or Custom's count).
void ChooseEnvironment(JobSpecWriter& job, int count);

// ---- the load elevation ------------------------------------------------------------

// Notes the job's load elevation as the user's own.
void NoteTypedLoadElevation(const JobSpecification& j);
// True while no elevation of the user's stands over the job's buildings and
// boom clearance as they are now.
bool LoadElevationDefaultDue(const JobSpecification& j);
// The default elevation (highest building plus boom clearance) proposed when
// it is due; true when it was.
bool ProposeDefaultLoadElevation(JobSpecWriter& job);
// A building height changed: the default elevation replaces any other.
void ResetLoadElevationToDefault(JobSpecWriter& job);

// ---- steps 2 and 3 ---------------------------------------------------------------

struct Step2Shows {
    std::array<std::string, 3> Input; // first building's height, lift depth, load weight
    std::string HeightQuestion;
    bool QuickSearch = false;
    int Picture = 0;
};
Step2Shows PrepareStep2(JobSpecWriter& job);
void CommitStep2(JobSpecWriter& job, int input, const std::string& text);

struct Step3Shows {
    std::array<std::string, 2> Input; // first building's length, building widths
    std::string LengthQuestion, WidthQuestion;
    bool OneBuilding = true; // the optional-dimensions note shows
    int Picture = 0;
};
Step3Shows PrepareStep3(const JobSpecification& j);
// Building widths are kept for the printout only: nothing is redrawn.
void CommitStep3(JobSpecWriter& job, int input, const std::string& text);

struct Step3bShows {
    std::string Title, HeightQuestion, LengthQuestion;
    std::array<std::string, 2> Input; // the building's height and length
    bool QuickSearch = false;
    int Picture = 0;
};
Step3bShows PrepareStep3b(const JobSpecification& j, int building);
void CommitStep3b(JobSpecWriter& job, int building, int input, const std::string& text);

// ---- steps 4 and 4b ---------------------------------------------------------------

struct Step4Shows {
    std::string Title;
    std::array<std::string, 2> Input; // clearance (step 4) or elevation (4b), offset
    bool OffCenter = false;           // "Yes"
    int Picture = 0;
};
Step4Shows PrepareStep4(JobSpecWriter& job);
Step4Shows PrepareStep4b(JobSpecWriter& job);
// Returns whether the off-centre choice reads "Yes" afterwards, when the
// offset was committed.
std::optional<bool> CommitStep4(JobSpecWriter& job, int input, const std::string& text);
std::optional<bool> CommitStep4b(JobSpecWriter& job, int input, const std::string& text);
// "No": the lift offset goes back to 0.
void ChooseNoOffset(JobSpecWriter& job);

// ---- step 5 ---------------------------------------------------------------------

struct Step5Shows {
    int Option = 0; // 0 cylinder, 1 box, 2 rigged load
    std::array<std::string, 3> Input;
    bool RadiusCaption = false; // input 1 is a radius
    bool WidthShown = false;
    bool ImportShown = false;
    bool RotateShown = false;
    bool RotateTicked = false;
};
Step5Shows PrepareStep5(const JobSpecification& j, const RiggingState& rigging,
                        const JobSpecBoxes& boxes);
// The inputs after a load-type option was chosen and its menu action ran.
Step5Shows Step5AfterOption(const JobSpecification& j, const RiggingState& rigging, int option);
void CommitStep5(JobSpecWriter& job, int input, int option, const std::string& text);

// ---- step 6 ---------------------------------------------------------------------

struct Step6Shows {
    int Option = 0; // 0 search a range (minimum distance), 1 exact distance
    std::array<std::string, 2> Input;
};
Step6Shows PrepareStep6(const JobSpecification& j, const JobSpecBoxes& boxes);
struct Step6Result {
    bool Applied = false; // a zero entry changes nothing
    int Option = 0;
    std::string OtherInput; // "0" in the other input
    bool FocusNext = false;
};
Step6Result CommitStep6(JobSpecWriter& job, int input, const std::string& text);

// ---- step 7 ---------------------------------------------------------------------

struct Step7Shows {
    std::array<std::string, 2> Input; // boom clearance, matting thickness
    bool Matting = false;             // "Yes"
    int ClassOption = 0;              // 0 lattice, 1 telescopic
};
Step7Shows PrepareStep7(const JobSpecification& j);
// Returns the matting choice ("Yes") after a committed thickness.
std::optional<bool> CommitStep7(JobSpecWriter& job, int input, const std::string& text);
// The boom-clearance input after a class switch: the job's clearance now.
std::string Step7ClearanceText(const JobSpecification& j);

// ---- steps 8 and 9 ----------------------------------------------------------------

enum class ClearanceStep { Rear, Ceiling }; // step 8, step 9
struct ClearanceStepShows {
    bool Obstruction = false;         // "Yes"
    std::array<std::string, 2> Input; // distance or height, clearance
    int Picture = 0;
};
ClearanceStepShows PrepareClearanceStep(ClearanceStep step, const JobSpecification& j,
                                        const JobSpecBoxes& boxes);
// Returns the choice ("Yes") after a committed distance or height.
std::optional<bool> CommitClearanceStep(ClearanceStep step, JobSpecWriter& job, int input,
                                        const std::string& text);
// "No": the distance or height goes back to 0.
void ChooseNoObstruction(ClearanceStep step, JobSpecWriter& job);

// ---- step 10 --------------------------------------------------------------------

// The job specification's show-dimension tick behind each of step 10's
// eleven boxes.
inline constexpr std::array<int, 11> kStep10ShowDim{1, 2, 10, 11, 9, 3, 4, 5, 6, 7, 8};
// A box's caption from the job specification's row label: cut before its
// first "(", with " *" for the typical ones.
std::string Step10DimCaption(int box, const std::string& rowLabel);

} // namespace veltrano
