/*
 * Keeps the job's crane class, the window's class values and the stored defaults in step.
 * SelectCraneClassOption switches the class and pushes the setup distance clear of the boom foot,
 * and SetCraneDefault can run that switch before it writes the default file. Both depend on
 * FormSettingUp, which holds the switch back while it is set.
 */
#include "jobspec/crane_class.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/data_folder.h"
#include "platform/text_file.h"
#include "settings/reg_api.h"
#include "text/program_texts.h"
#include "text/ui_text.h"
#include "util/number_text.h"

#include <filesystem>

namespace veltrano {

namespace {
constexpr const char* kDefaultsKey = "Software\\Veltrano\\Defaults";
constexpr const char* kClearanceKey = "Software\\Veltrano\\Clearance";
constexpr const char* kFileName = "crane_type_default.txt";
} // namespace

CraneClassValues CraneClassValuesOf(std::int16_t craneClass) {
    if (craneClass == craneclass::Telescopic) return CraneClassValues{"telescop.cfg", 10.0f, -5.0f};
    return CraneClassValues{"lattice.cfg", 8.0f, 5.0f};
}

CraneClassOutcome SelectCraneClassOption(int index, JobSpecification& j, JobSpecWindowState& w) {
    CraneClassOutcome out;
    // Stored before the setting-up test, so the clearance is written under the class name even
    // when the class itself stays as it is.
    AppRegistry().SetKeyValue(kClearanceKey, index == 0 ? "Telescopic" : "Lattice",
                              FormatShortest(j.BoomClearance), 1);
    if (w.FormSettingUp) return out;

    j.CraneClass = index == 0 ? craneclass::Telescopic : craneclass::Lattice;
    w.ClassValues = CraneClassValuesOf(j.CraneClass);
    out.switched = true;
    // The job keeps the boom clearance the user gave it: the stored default
    // is only the last one entered, and a missing one would mean no clearance.
    const auto& c = w.ClassValues;
    // With lattice (offset 5) and a clearance of 10 the foot reaches 15: a setup distance of 12 or
    // exactly 15 becomes 16, while 15.5 stays. Telescopic (offset -5) reaches only 5 with the same
    // clearance.
    if (static_cast<float>(j.BoomClearance + c.BoomFootOffset) >= j.SetupDistance) {
        j.SetupDistance = c.BoomFootOffset + j.BoomClearance + 1.0f;
        out.setupDistanceMoved = true;
        out.setupDistanceText = ShowSetupDistanceText(j);
        out.message = UIText(1099) + " " + UIText(1083) + ": " + out.setupDistanceText;
    }
    return out;
}

void SaveBoomClearanceDefault(const JobSpecification& j) {
    AppRegistry().SetKeyValue(kDefaultsKey, "Clearance", FormatShortest(j.BoomClearance), 1);
}

void ApplyCraneClassOnOpening(JobSpecification& j, JobSpecWindowState& w) {
    // Guards against a class number that is neither constant, so the job and the window's values
    // agree from here on.
    if (j.CraneClass != craneclass::Telescopic && j.CraneClass != craneclass::Lattice)
        j.CraneClass = craneclass::Lattice;
    w.ClassValues = CraneClassValuesOf(j.CraneClass);
}

std::string CraneTypeDefaultPath() {
    auto target = MadeFileTarget(MadeFileKind::Kept, kFileName);
    return target ? target->string() : std::string();
}

CraneDefaultOutcome SetCraneDefault(const std::string& cranetype, bool changeOption,
                                    JobSpecification& j, JobSpecWindowState& w,
                                    const std::string& dataFolder) {
    CraneDefaultOutcome out;
    // Cleared first, or SelectCraneClassOption would return before it switches anything.
    w.FormSettingUp = false;
    const bool telescopic = cranetype == "telescopic";
    if (changeOption) out.option = SelectCraneClassOption(telescopic ? 0 : 1, j, w);
    // Needed when changeOption is false, as the switch has not set the class then.
    j.CraneClass = telescopic ? craneclass::Telescopic : craneclass::Lattice;
    out.telescopicTicked = telescopic;
    out.latticeTicked = !telescopic;
    // By now the class and ticks have changed; a failure here is only reported in `saved` and
    // undoes nothing.
    if (dataFolder.empty())
        out.saved =
            AppError{errnum::PathNotFound, ProgramText(ProgramTextId::DefaultCraneTypeNotSaved)};
    else
        out.saved = WriteMadeFile(MadeFileKind::Kept, kFileName, cranetype + "\r\n");
    w.FormSettingUp = true;
    return out;
}

} // namespace veltrano
