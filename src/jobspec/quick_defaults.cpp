#include "jobspec/quick_defaults.h"

#include "scene/scene_state.h"

#include "jobspec/load_geometry.h"
#include "loads/rigging_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "util/number_format.h"
#include "util/number_text.h"

#include <algorithm>

namespace veltrano {

namespace {

// Applies one text to one box, keeping the first error and whether anything changed.
struct BoxWriter {
    JobSpecification& j;
    JobSpecWindowState& w;
    RiggingState& rigging;
    InputOutcome out;
    // These defaults never enter the load weight, which stays with its crane.
    Crane noLoad{};

    void apply(int index, const std::string& text) {
        out.boxes.text[static_cast<std::size_t>(index)] = text;
        InputOutcome step = UpdateCalculations(index, out.boxes, j, noLoad, w, rigging);
        out.boxes = step.boxes;
        out.changed = out.changed || step.changed;
        if (step.error && !out.error) out.error = step.error;
    }
};

// A number in all its digits with the user's decimal separator.
std::string plainNumberText(double value) {
    std::string text = FormatShortest(value);
    auto dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, numberLocale().decimal);
    return text;
}

void defaultLoadElevation(BoxWriter& b) {
    const float h = std::max(0.0f, GreatestObstructionHeight(b.j));
    b.apply(jobinput::LoadElevation,
            plainNumberText((static_cast<double>(b.j.BoomClearance) + h) * prefs().LengthFactor));
}

} // namespace

InputOutcome SetDefaultLoadElevation(const JobSpecBoxes& boxes, JobSpecification& j,
                                     JobSpecWindowState& w, RiggingState& rigging) {
    BoxWriter b{j, w, rigging, InputOutcome{boxes, std::nullopt, false}};
    defaultLoadElevation(b);
    return b.out;
}

InputOutcome SetQuickSearchDefaults(const JobSpecBoxes& boxes, JobSpecification& j,
                                    JobSpecWindowState& w, RiggingState& rigging) {
    BoxWriter b{j, w, rigging, InputOutcome{boxes, std::nullopt, false}};
    if (j.NumObstructions == 1) {
        b.apply(jobinput::ObstructionDepth, FormatScaledValue(100.0f));
        j.BuildingWidths = 100.0f;
    }
    defaultLoadElevation(b);
    b.apply(jobinput::LiftOffset, "0");
    b.apply(jobinput::LoadHeight, FormatScaledValue(5.0f));
    auto& box7 = b.out.boxes.text[jobinput::LoadDimension];
    switch (j.LoadType) {
    case loadtype::Cylinder:
        b.apply(jobinput::LoadDimension, FormatScaledValue(5.0f));
        break;
    case loadtype::Box:
        j.BoxLoadLength = 10.0f;
        j.BoxLoadWidth = 10.0f;
        j.LoadCylinderRadius = j.BoxLoadLength / 2.0f;
        box7 = SetBoxLoadDimensionCaption(j).text;
        b.apply(jobinput::LoadDimension, box7);
        break;
    default:
        SetRiggedLoadLength(rigging, 10.0f, false);
        SetRiggedLoadWidth(rigging, 10.0f, false);
        j.LoadCylinderRadius = GetRiggedLoadLength(rigging, false) / 2.0f;
        box7 = SetComplexLoadDimensionCaption(rigging).text;
        b.apply(jobinput::LoadDimension, box7);
        break;
    }
    j.ExactSetupDistance = false;
    b.apply(jobinput::SetupDistance, FormatScaledValue(15.0f));
    j.BoomClearance = 5.0f;
    // The box shows the clearance now in force, so that leaving it unchanged
    // keeps it; the stored default for the next job stays as the user left it.
    b.out.boxes.text[jobinput::BoomClearance] = LengthBoxText(j.BoomClearance);
    j.MattingDistance = 0.0f;
    b.apply(jobinput::RearObstructionDistance, "0");
    b.apply(jobinput::CeilingHeight, "0");
    b.out.changed = true;
    return b.out;
}

} // namespace veltrano
