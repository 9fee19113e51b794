/*
 * Turns the lift wizard's answers into changes to the job and builds what each step displays.
 * Prepare functions read the job, its boxes and the rigging into plain structs; Commit functions
 * push an answer through JobSpecWriter, which runs the job's calculations and gathers boxes, a
 * changed flag and the first error. Values whose box does not show them directly are stored
 * straight into the job, in most cases followed by Reapply so the calculations catch up. The typed
 * load elevation in liftWizardState links the steps: it holds off the default until the buildings
 * or the boom clearance change.
 */
#include "wizard/wizard_steps.h"

#include "jobspec/job_crane_values.h"
#include "jobspec/load_geometry.h"
#include "jobspec/quick_defaults.h"
#include "loads/rigging_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_edit.h"
#include "wizard/lift_wizard.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

constexpr int kMaxObstructions = 10; // the job specification keeps at most ten

// Infinity and NaN count as no number, so the comparisons and casts in the callers work on finite
// values only.
std::optional<double> NumberOf(const std::string& text) {
    auto n = ReadEntryNumber(text);
    if (n && !std::isfinite(*n)) return std::nullopt;
    return n;
}

// A job with no buildings recorded is treated as having one, so the steps always have a first
// building to ask about.
int Buildings(const JobSpecification& j) {
    return std::max<int>(1, j.NumObstructions);
}

// Building n's height and length, 0 for a building the lists do not hold.
float HeightOf(const JobSpecification& j, int n) {
    // Building n sits at index n and index 0 is not used, so a list of size 3 holds buildings 1
    // and 2.
    return n >= 1 && n < static_cast<int>(j.ObstructionY.size()) ? j.ObstructionY[n] : 0.0f;
}
float LengthOf(const JobSpecification& j, int n) {
    return n >= 1 && n < static_cast<int>(j.ObstructionX.size()) ? j.ObstructionX[n] : 0.0f;
}

// Stores a checked length straight into the job; false when refused or empty.
bool StoreLength(JobSpecWriter& job, const LengthEntry& entry, float& field) {
    // On refusal the error goes to the writer and the field keeps its old value.
    if (entry.error) {
        job.Fail(*entry.error);
        return false;
    }
    // An empty entry returns false without an error, so callers skip their recalculation and the
    // old value stays.
    if (!entry.feet) return false;
    // Entering the same value again does not mark the job changed, but it still returns true, so
    // the caller's follow-up steps run.
    if (field != *entry.feet) job.out.changed = true;
    field = *entry.feet;
    return true;
}

// A UI caption without its ampersand, used as the field name handed to ReadLengthEntry where no
// box index is passed.
std::string NameOf(int slot) {
    return StripAmpersand(UIText(slot));
}

} // namespace

// ---- the writer ----------------------------------------------------------------

JobSpecWriter::JobSpecWriter(const JobSpecBoxes& boxes, JobSpecification& job, Crane& shown,
                             JobSpecWindowState& window, RiggingState& jobRigging)
    : j(job), lifting(shown), w(window), rigging(jobRigging), out{boxes, std::nullopt, false} {}

// The text goes into the box first because Reapply calculates from the boxes. An index out of
// range is ignored without an error.
void JobSpecWriter::Apply(int index, const std::string& text) {
    if (index < 0 || index >= kJobSpecInputCount) return;
    out.boxes.text[static_cast<std::size_t>(index)] = text;
    Reapply(index);
}

// Runs the calculations for a box as it stands. Call it after writing a job field directly, so
// that values depending on the field are worked out again. Results accumulate over several calls:
// the boxes are replaced, the changed flag stays set once set, and the first error is kept.
void JobSpecWriter::Reapply(int index) {
    InputOutcome step = UpdateCalculations(index, out.boxes, j, lifting, w, rigging);
    out.boxes = std::move(step.boxes);
    out.changed = out.changed || step.changed;
    if (step.error && !out.error) out.error = std::move(step.error);
}

// Rebuilds the boxes from the job, the crane and the rigging. The tooltip is carried over from the
// old boxes, since the fresh set would otherwise replace it.
void JobSpecWriter::Refresh() {
    JobSpecBoxes fresh = JobSpecBoxesFromRecord(j, lifting, w, rigging);
    fresh.toolTip = out.boxes.toolTip;
    out.boxes = std::move(fresh);
}

// Later errors are dropped, so the user sees the one that came first.
void JobSpecWriter::Fail(const AppError& error) {
    if (!out.error) out.error = error;
}

// ---- captions and pictures ---------------------------------------------------

std::string WizardStepTitle(int step) {
    return UIText(1412) + std::to_string(step);
}

// Numbers 1 to 3 have their own words in the UI text; from 4 on the digits are followed by one
// shared suffix.
std::string WizardOrdinal(int n) {
    switch (n) {
    case 1:
        return TrimBlanks(UIText(1429));
    case 2:
        return TrimBlanks(UIText(1430));
    case 3:
        return TrimBlanks(UIText(1431));
    default:
        return std::to_string(n) + TrimBlanks(UIText(1432));
    }
}

std::string Step3bTitle(int building, int buildings) {
    return UIText(1427) + std::to_string(building) + UIText(1428) + std::to_string(buildings) + ")";
}

std::string Step3bHeightQuestion(int building) {
    return UIText(1433) + WizardOrdinal(building) + UIText(1434);
}

std::string Step3bLengthQuestion(int building) {
    return UIText(1435) + WizardOrdinal(building) + UIText(1436);
}

// The count is spelled into the title only from four buildings on; below that each count has a
// complete text. Zero or less is titled as one building.
std::string Step4Title(int buildings) {
    switch (std::max(1, buildings)) {
    case 1:
        return UIText(1437);
    case 2:
        return UIText(1441);
    case 3:
        return UIText(1442);
    default:
        return UIText(1443) + std::to_string(buildings) + UIText(1444);
    }
}

std::string WizardLengthUnit(bool metric) {
    return UIText(metric ? 167 : 166);
}

std::string WizardWeightUnit(bool metric) {
    return UIText(metric ? 169 : 168);
}

// Index 0 to 3, the last one standing for four or more: 7 buildings give 3.
int BuildingPictureIndex(int buildings) {
    return std::clamp(buildings, 1, 4) - 1;
}

// Nine pictures in a row: 0 for a single building, 1 and 2 for a pair, 3 to 5 for three, 6 to 8
// for more. With many buildings only first, middle and last are told apart, so of 6 buildings the
// first gives 6, the third 7 and the sixth 8.
int Step3bPictureIndex(int buildings, int building) {
    switch (std::max(1, buildings)) {
    case 1:
        return 0;
    case 2:
        return building <= 1 ? 1 : 2;
    case 3:
        return 3 + std::clamp(building, 1, 3) - 1;
    default:
        if (building <= 1) return 6;
        return building >= buildings ? 8 : 7;
    }
}

// ---- step 1 ----------------------------------------------------------------------

ObstructionCountAnswer ReadObstructionCountAnswer(const std::optional<std::string>& answer) {
    ObstructionCountAnswer a;
    // No answer and a blank answer are reported alike as Empty, with no message to show.
    if (!answer || TrimBlanks(*answer).empty()) {
        a.Empty = true;
        return a;
    }
    const auto n = NumberOf(*answer);
    if (!n) {
        a.MessageSlot = 1404;
        return a;
    }
    // Rounding comes before the range test: 0.5 rounds to 0 and is refused, while 1.5 and 2.5 both
    // give 2. The limit is then compared as a double, because casting a huge value to int would be
    // undefined.
    const double whole = RoundHalfEven(*n);
    if (!(whole > 0.0)) {
        a.MessageSlot = 1405;
        return a;
    }
    // Any count past what the job keeps, however large, is the most it keeps.
    a.Count = whole > kMaxObstructions ? kMaxObstructions : static_cast<int>(whole);
    return a;
}

// The count goes through the job's own box, so the calculations run for it; it is held between 1
// and the job's maximum first.
void ChooseEnvironment(JobSpecWriter& job, int count) {
    liftWizardState().LwcOpenedDirectly = false;
    job.Apply(jobinput::NumObstructions, CountBoxText(std::clamp(count, 1, kMaxObstructions)));
}

// ---- the load elevation ------------------------------------------------------------

void NoteTypedLoadElevation(const JobSpecification& j) {
    // Records the elevation together with the two values LoadElevationDefaultDue compares later.
    // Call it after the elevation has been applied, because it copies what the job holds at that
    // moment.
    auto& t = liftWizardState().TypedLoadElevation;
    t.Set = true;
    t.Elevation = j.LoadElevation;
    t.GreatestHeight = GreatestObstructionHeight(j);
    t.BoomClearance = j.BoomClearance;
}

// A typed elevation stands only while the greatest height and the boom clearance are those it was
// typed under. Typed at a greatest height of 50, it survives a lower building going from 20 to 30,
// but raising any building to 60 makes the default due again.
bool LoadElevationDefaultDue(const JobSpecification& j) {
    const auto& t = liftWizardState().TypedLoadElevation;
    if (!t.Set) return true;
    return t.GreatestHeight != GreatestObstructionHeight(j) || t.BoomClearance != j.BoomClearance;
}

// Drops the typed elevation without asking whether it is still valid; ProposeDefaultLoadElevation
// is the variant that checks. Clearing Set means the default is worked out again at each later
// proposal until the user types a new elevation.
void ResetLoadElevationToDefault(JobSpecWriter& job) {
    InputOutcome step = SetDefaultLoadElevation(job.out.boxes, job.j, job.w, job.rigging);
    job.out.boxes = std::move(step.boxes);
    job.out.changed = job.out.changed || step.changed;
    if (step.error) job.Fail(*step.error);
    liftWizardState().TypedLoadElevation.Set = false;
}

bool ProposeDefaultLoadElevation(JobSpecWriter& job) {
    if (!LoadElevationDefaultDue(job.j)) return false;
    ResetLoadElevationToDefault(job);
    return true;
}

// ---- steps 2 and 3 ---------------------------------------------------------------

Step2Shows PrepareStep2(JobSpecWriter& job) {
    // Must come before the boxes are read, since it may rewrite them.
    ProposeDefaultLoadElevation(job);
    const JobSpecification& j = job.j;
    Step2Shows s;
    // The height is taken from the first building in the list, because with several buildings the
    // job's height box shows the highest one.
    s.Input = {FormatScaledValue(HeightOf(j, 1)), job.Box(jobinput::LiftDepth),
               job.Box(jobinput::LoadWeight)};
    // With several buildings this stays off here, and PrepareStep3b sets it on the last building.
    s.QuickSearch = Buildings(j) == 1;
    s.HeightQuestion = UIText(s.QuickSearch ? 1416 : 1417);
    s.Picture = BuildingPictureIndex(Buildings(j));
    return s;
}

void CommitStep2(JobSpecWriter& job, int input, const std::string& text) {
    JobSpecification& j = job.j;
    switch (input) {
    case 0:
        if (Buildings(j) == 1) {
            job.Apply(jobinput::ObstructionHeight, text);
            // A refused height must leave the load elevation, and a typed one in particular,
            // untouched.
            if (job.Failed()) return;
        } else {
            // With several buildings the job's box shows the highest; the
            // first one's height is stored straight, checked as the box would.
            if (j.ObstructionY.size() < 2) return;
            if (!StoreLength(job, ReadLengthEntry(jobinput::ObstructionHeight, text),
                             j.ObstructionY[1]))
                return;
            // The height was written past the boxes, so the calculations are run through the depth
            // box to take it in.
            job.Reapply(jobinput::ObstructionDepth);
        }
        // Any accepted height, even an unchanged one, replaces a typed load elevation with the
        // default for the buildings as they now are.
        ResetLoadElevationToDefault(job);
        return;
    case 1:
        job.Apply(jobinput::LiftDepth, text);
        return;
    case 2:
        // The job specification's own load-weight entry: the box shows the
        // gross weight, so a changed entry asks about rigging weights first.
        ConfirmLoadWeightEntry(text, job.lifting, job.w, job.rigging);
        job.Apply(jobinput::LoadWeight, text);
        return;
    default:
        return;
    }
}

Step3Shows PrepareStep3(const JobSpecification& j) {
    Step3Shows s;
    s.OneBuilding = Buildings(j) == 1;
    // The length is the first building's own, while the width is a single value in the job rather
    // than a list entry.
    s.Input = {FormatScaledValue(LengthOf(j, 1)), FormatScaledValue(j.BuildingWidths)};
    s.LengthQuestion = UIText(s.OneBuilding ? 1421 : 1423);
    s.WidthQuestion = UIText(s.OneBuilding ? 1422 : 1424);
    s.Picture = BuildingPictureIndex(Buildings(j));
    return s;
}

void CommitStep3(JobSpecWriter& job, int input, const std::string& text) {
    JobSpecification& j = job.j;
    if (input == 0) {
        if (Buildings(j) == 1) {
            job.Apply(jobinput::ObstructionDepth, text);
        } else if (j.ObstructionX.size() >= 2 &&
                   StoreLength(job, ReadLengthEntry(jobinput::ObstructionDepth, text),
                               j.ObstructionX[1])) {
            // Runs only after an accepted length; a blank or refused one leaves both the list and
            // the calculations as they were.
            job.Reapply(jobinput::ObstructionDepth);
        }
    } else if (input == 1) {
        // The width is only stored; no box is applied for it.
        StoreLength(job, ReadLengthEntry(NameOf(1225), text), j.BuildingWidths);
    }
}

Step3bShows PrepareStep3b(const JobSpecification& j, int building) {
    Step3bShows s;
    const int N = Buildings(j);
    s.Title = Step3bTitle(building, N);
    s.HeightQuestion = Step3bHeightQuestion(building);
    s.LengthQuestion = Step3bLengthQuestion(building);
    s.Input = {FormatScaledValue(HeightOf(j, building)), FormatScaledValue(LengthOf(j, building))};
    // Set on the last building only, when the heights and lengths of all the others have had their
    // turn.
    s.QuickSearch = building == N;
    s.Picture = Step3bPictureIndex(N, building);
    return s;
}

void CommitStep3b(JobSpecWriter& job, int building, int input, const std::string& text) {
    JobSpecification& j = job.j;
    // Both lists must hold the building, since either may be indexed below. Lists of size 4 accept
    // buildings 1 to 3; anything else is ignored without an error.
    if (building < 1 || building >= static_cast<int>(j.ObstructionY.size()) ||
        building >= static_cast<int>(j.ObstructionX.size()))
        return;
    if (input == 0) {
        if (!StoreLength(job, ReadLengthEntry(jobinput::ObstructionHeight, text),
                         j.ObstructionY[building]))
            return;
        // The calculations take in the new height first, then the default elevation is set from
        // the updated job and boxes.
        job.Reapply(jobinput::ObstructionDepth);
        ResetLoadElevationToDefault(job);
    } else if (input == 1) {
        if (StoreLength(job, ReadLengthEntry(jobinput::ObstructionDepth, text),
                        j.ObstructionX[building]))
            job.Reapply(jobinput::ObstructionDepth);
    }
}

// ---- steps 4 and 4b ---------------------------------------------------------------

namespace {

// A blank or unreadable offset counts as centred, as does zero.
bool OffCenterShown(const std::string& offsetBox) {
    const auto n = NumberOf(offsetBox);
    return n && *n != 0.0;
}

// The answer is read back from the job after the entry was applied, not from the text, so it
// describes the offset the job actually holds.
std::optional<bool> CommitOffset(JobSpecWriter& job, const std::string& text) {
    job.Apply(jobinput::LiftOffset, text);
    return job.j.LiftOffset != 0.0f;
}

} // namespace

Step4Shows PrepareStep4(JobSpecWriter& job) {
    // Has to run before the typed flag is read below: it clears the flag when the buildings or the
    // boom clearance have changed since the elevation was typed.
    ProposeDefaultLoadElevation(job);
    const JobSpecification& j = job.j;
    Step4Shows s;
    s.Title = Step4Title(1);
    // The clearance in force: the boom clearance under the default
    // elevation, else what the user's elevation leaves over the building.
    const auto& typed = liftWizardState().TypedLoadElevation;
    // A typed elevation of 65 over a building of 50 shows 15; without a typed one the job's boom
    // clearance is shown.
    s.Input[0] = FormatScaledValue(typed.Set ? j.LoadElevation - HeightOf(j, 1) : j.BoomClearance);
    s.Input[1] = job.Box(jobinput::LiftOffset);
    s.OffCenter = OffCenterShown(s.Input[1]);
    s.Picture = 0;
    return s;
}

// The variant that asks for the load elevation itself instead of a clearance over one building, so
// it shows the job's box unchanged.
Step4Shows PrepareStep4b(JobSpecWriter& job) {
    ProposeDefaultLoadElevation(job);
    Step4Shows s;
    s.Title = Step4Title(Buildings(job.j));
    s.Input = {job.Box(jobinput::LoadElevation), job.Box(jobinput::LiftOffset)};
    s.OffCenter = OffCenterShown(s.Input[1]);
    s.Picture = BuildingPictureIndex(Buildings(job.j));
    return s;
}

// Only the offset input returns a value, telling whether the load is off centre; the clearance
// input returns nothing in every case.
std::optional<bool> CommitStep4(JobSpecWriter& job, int input, const std::string& text) {
    if (input == 1) return CommitOffset(job, text);
    if (input != 0) return std::nullopt;
    const auto clearance = NumberOf(text);
    // A blank or unreadable clearance is ignored without an error, and the elevation stays as it
    // was.
    if (!clearance) return std::nullopt;
    // The load's bottom goes the clearance over the building as its box shows it.
    const double height = NumberOf(job.Box(jobinput::ObstructionHeight)).value_or(0.0);
    // Both numbers are in the units of the boxes, so they can be added as they are: a height box
    // of 50 and a clearance of 12.5 apply an elevation of 62.5. Going through the box gives the
    // sum the usual checks.
    job.Apply(jobinput::LoadElevation, EntryNumberText(height + *clearance));
    // Only an accepted elevation is noted as typed; after a failure the earlier note stays in
    // force.
    if (!job.Failed()) NoteTypedLoadElevation(job.j);
    return std::nullopt;
}

std::optional<bool> CommitStep4b(JobSpecWriter& job, int input, const std::string& text) {
    if (input == 1) return CommitOffset(job, text);
    if (input != 0) return std::nullopt;
    // Unlike in CommitStep4, the text goes to the box as typed, blank or not, and the box's own
    // handling decides.
    job.Apply(jobinput::LoadElevation, text);
    if (!job.Failed()) NoteTypedLoadElevation(job.j);
    return std::nullopt;
}

void ChooseNoOffset(JobSpecWriter& job) {
    job.Apply(jobinput::LiftOffset, "0");
}

// ---- step 5 ---------------------------------------------------------------------

namespace {

// Shared by both ways of showing step 5. A round load has a radius in place of length and width,
// so its width and the quarter turn are hidden.
void FillRiggedLoad(Step5Shows& s, const RiggingState& r) {
    s.Option = 2;
    s.Input = {FormatScaledValue(GetRiggedLoadHeight(r)),
               FormatScaledValue(GetRiggedLoadLength(r, false)),
               FormatScaledValue(GetRiggedLoadWidth(r, false))};
    s.RadiusCaption = r.RiggedLoadRound;
    s.WidthShown = !r.RiggedLoadRound;
    s.ImportShown = true;
    s.RotateShown = !r.RiggedLoadRound;
    s.RotateTicked = r.LoadRotated90;
}

} // namespace

// Chooses the fields by the load type recorded in the job; any type other than cylinder or box is
// shown as a rigged load.
Step5Shows PrepareStep5(const JobSpecification& j, const RiggingState& rigging,
                        const JobSpecBoxes& boxes) {
    Step5Shows s;
    switch (j.LoadType) {
    case loadtype::Cylinder:
        s.Option = 0;
        s.Input = {boxes.text[jobinput::LoadHeight], boxes.text[jobinput::LoadDimension], ""};
        s.RadiusCaption = true;
        break;
    case loadtype::Box:
        s.Option = 1;
        // For a box load the dimension box holds a caption written by CommitStep5, not a plain
        // number, so length and width come from the job.
        s.Input = {boxes.text[jobinput::LoadHeight], FormatScaledValue(j.BoxLoadLength),
                   FormatScaledValue(j.BoxLoadWidth)};
        s.WidthShown = true;
        break;
    default:
        FillRiggedLoad(s, rigging);
        break;
    }
    return s;
}

// Follows the option just picked instead of the job's load type, and changes nothing in the job.
// Its values come from job fields because the boxes may still belong to the previous shape.
Step5Shows Step5AfterOption(const JobSpecification& j, const RiggingState& rigging, int option) {
    Step5Shows s;
    s.Option = option;
    if (option == 0) {
        s.Input = {FormatScaledValue(j.LoadHeight), FormatScaledValue(j.LoadCylinderRadius), ""};
        s.RadiusCaption = true;
    } else if (option == 1) {
        s.Input = {FormatScaledValue(j.LoadHeight), FormatScaledValue(j.BoxLoadLength),
                   FormatScaledValue(j.BoxLoadWidth)};
        s.WidthShown = true;
    } else {
        FillRiggedLoad(s, rigging);
    }
    return s;
}

void CommitStep5(JobSpecWriter& job, int input, int option, const std::string& text) {
    JobSpecification& j = job.j;
    if (input == 0) {
        job.Apply(jobinput::LoadHeight, text);
        return;
    }
    // Only a cylinder's radius goes straight through the dimension box; the other shapes need two
    // values behind that one box.
    if (input == 1 && option == 0) {
        job.Apply(jobinput::LoadDimension, text);
        return;
    }
    if (input != 1 && input != 2) return;
    const bool length = input == 1;
    if (option == 1) {
        float& field = length ? j.BoxLoadLength : j.BoxLoadWidth;
        if (!StoreLength(job, ReadLengthEntry(jobinput::LoadDimension, text), field)) return;
        // The radius follows half the length, whichever of the two sides was entered: a box 12
        // long and 8 wide gets 6.
        j.LoadCylinderRadius = j.BoxLoadLength / 2.0f;
        // The caption must be in the box before Reapply, which calculates from the box's text.
        job.out.boxes.text[jobinput::LoadDimension] = SetBoxLoadDimensionCaption(j).text;
        job.Reapply(jobinput::LoadDimension);
        return;
    }
    // A rigged load: a blank entry is not applied; the caption is rewritten all the same.
    if (!TrimBlanks(text).empty()) {
        const LengthEntry e = ReadLengthEntry(jobinput::LoadDimension, text);
        if (e.error) {
            job.Fail(*e.error);
        } else if (e.feet) {
            // The rigging may refuse the value itself, so its status is checked separately from
            // the reading of the entry.
            const Status s = length ? SetRiggedLoadLength(job.rigging, *e.feet, false)
                                    : SetRiggedLoadWidth(job.rigging, *e.feet, false);
            if (!s)
                job.Fail(s.error());
            else
                job.out.changed = true;
            // Takes the length back from the rigging rather than from the entry, so editing the
            // width gives the right radius too: a length of 20 gives 10.
            j.LoadCylinderRadius = GetRiggedLoadLength(job.rigging, false) / 2.0f;
        }
    }
    job.out.boxes.text[jobinput::LoadDimension] = SetComplexLoadDimensionCaption(job.rigging).text;
}

// ---- step 6 ---------------------------------------------------------------------

Step6Shows PrepareStep6(const JobSpecification& j, const JobSpecBoxes& boxes) {
    // Both kinds of distance share one box in the job. The input that does not apply shows 0,
    // which CommitStep6 ignores.
    const std::string& distance = boxes.text[jobinput::SetupDistance];
    if (j.ExactSetupDistance) return {1, {"0", distance}};
    return {0, {distance, "0"}};
}

Step6Result CommitStep6(JobSpecWriter& job, int input, const std::string& text) {
    Step6Result r;
    const auto n = NumberOf(text);
    // Zero must be passed over along with blank and unreadable text: the unused input shows 0, and
    // committing that would switch the kind of distance and wipe the real one.
    if (!n || *n == 0.0 || (input != 0 && input != 1)) return r;
    JobSpecification& j = job.j;
    const bool exactBefore = j.ExactSetupDistance;
    // Set before the distance is applied, so the calculations see the job with its new kind of
    // distance.
    j.ExactSetupDistance = input == 1;
    job.Apply(jobinput::SetupDistance, text);
    if (job.Failed()) {
        // A refused distance keeps the job as it was, its kind of distance too.
        j.ExactSetupDistance = exactBefore;
        return r;
    }
    // Switching the kind counts as a change even when the distance itself stays the same.
    if (exactBefore != j.ExactSetupDistance) job.out.changed = true;
    r.Applied = true;
    r.Option = input;
    // The other input goes back to 0, so that just one of the two shows a distance.
    r.OtherInput = '0';
    r.FocusNext = input == 0;
    return r;
}

// ---- step 7 ---------------------------------------------------------------------

Step7Shows PrepareStep7(const JobSpecification& j) {
    Step7Shows s;
    s.Input = {FormatScaledValue(j.BoomClearance), FormatScaledValue(j.MattingDistance)};
    s.Matting = j.MattingDistance != 0.0f;
    // Every class other than telescopic selects option 0.
    s.ClassOption = j.CraneClass == craneclass::Telescopic ? 1 : 0;
    return s;
}

std::optional<bool> CommitStep7(JobSpecWriter& job, int input, const std::string& text) {
    if (input == 0) {
        // The box takes the number as plain text: "12.50" arrives as "12.5".
        if (const auto n = NumberOf(text)) job.Apply(jobinput::BoomClearance, EntryNumberText(*n));
        return std::nullopt;
    }
    if (input != 1) return std::nullopt;
    // The result is not needed: a blank or refused entry keeps the old distance, and the return
    // value below describes whatever the job then holds.
    StoreLength(job, ReadLengthEntry(NameOf(1224), text), job.j.MattingDistance);
    return job.j.MattingDistance != 0.0f;
}

std::string Step7ClearanceText(const JobSpecification& j) {
    return FormatScaledValue(j.BoomClearance);
}

// ---- steps 8 and 9 ----------------------------------------------------------------

namespace {

// This helper and the three after it map a step to its job fields, so steps 8 and 9 share one set
// of functions. The distance has a job box; the clearance is written directly.
int BoxOf(ClearanceStep step) {
    return step == ClearanceStep::Rear ? jobinput::RearObstructionDistance
                                       : jobinput::CeilingHeight;
}
float& ClearanceOf(ClearanceStep step, JobSpecification& j) {
    return step == ClearanceStep::Rear ? j.RearClearance : j.CeilingClearance;
}
float ClearanceValue(ClearanceStep step, const JobSpecification& j) {
    return step == ClearanceStep::Rear ? j.RearClearance : j.CeilingClearance;
}
float StoredDistance(ClearanceStep step, const JobSpecification& j) {
    return step == ClearanceStep::Rear ? j.RearObstructionDistance : j.CeilingHeight;
}

} // namespace

ClearanceStepShows PrepareClearanceStep(ClearanceStep step, const JobSpecification& j,
                                        const JobSpecBoxes& boxes) {
    ClearanceStepShows s;
    s.Input[0] = boxes.text[static_cast<std::size_t>(BoxOf(step))];
    const auto n = NumberOf(s.Input[0]);
    // Only a readable zero means no obstruction. A blank or unreadable box counts as one, the
    // opposite of how OffCenterShown treats an offset.
    s.Obstruction = !(n && *n == 0.0);
    s.Input[1] = FormatScaledValue(ClearanceValue(step, j));
    s.Picture = BuildingPictureIndex(Buildings(j));
    return s;
}

std::optional<bool> CommitClearanceStep(ClearanceStep step, JobSpecWriter& job, int input,
                                        const std::string& text) {
    if (input == 0) {
        job.Apply(BoxOf(step), text);
        // Read back from the job, so the answer reflects the distance in force after the
        // calculations.
        return StoredDistance(step, job.j) != 0.0f;
    }
    if (input == 1)
        StoreLength(job, ReadLengthEntry(NameOf(step == ClearanceStep::Rear ? 1222 : 1221), text),
                    ClearanceOf(step, job.j));
    return std::nullopt;
}

void ChooseNoObstruction(ClearanceStep step, JobSpecWriter& job) {
    // Zero is how the job records that there is no obstruction, and it goes through the box so the
    // calculations follow.
    job.Apply(BoxOf(step), "0");
}

// ---- step 10 --------------------------------------------------------------------

std::string Step10DimCaption(int box, const std::string& rowLabel) {
    std::string caption = TrimBlanks(TextBeforeParen(rowLabel));
    // Three of the boxes carry a star: box 4 gets " *" after its caption, box 3 does not.
    if (box == 0 || box == 4 || box == 5) caption += " *";
    return caption;
}

} // namespace veltrano
