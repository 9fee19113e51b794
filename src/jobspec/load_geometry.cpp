#include "jobspec/load_geometry.h"

#include "loads/rigging_state.h"
#include "settings/length_format.h"
#include "settings/preferences_state.h"
#include "text/ui_text.h"
#include "util/number_format.h"

namespace veltrano {

namespace {
std::string lengthUnit() {
    return UIText(prefs().MetricUnits != 0 ? 167 : 166);
}
std::string cylinderLabel() {
    return UIText(prefs().MetricUnits != 0 ? 621 : 620);
}
std::string sizeLabel() {
    return UIText(1086) + " " + lengthUnit();
}
std::string sizeToolTip() {
    return UIText(1078) + " " + lengthUnit();
}
} // namespace

std::string BoxLoadDimensionCaption(const JobSpecification& j) {
    return FormatScaledValue(j.BoxLoadWidth) + " x " + FormatScaledValue(j.BoxLoadLength);
}

LoadDimensionTexts SetBoxLoadDimensionCaption(const JobSpecification& j) {
    return {sizeLabel(), sizeToolTip(), BoxLoadDimensionCaption(j)};
}

LoadDimensionTexts SetComplexLoadDimensionCaption() {
    if (riggingState().RiggedLoadRound)
        return {cylinderLabel(), {}, FormatScaledValue(GetRiggedLoadLength(riggingState(), false))};
    return {sizeLabel(), sizeToolTip(),
            FormatScaledValue(GetRiggedLoadWidth(riggingState(), false)) + " x " +
                FormatScaledValue(GetRiggedLoadLength(riggingState(), false))};
}

LoadDimensionTexts LoadDimensionTextsFor(const JobSpecification& j) {
    switch (j.LoadType) {
    case loadtype::Box:
        return SetBoxLoadDimensionCaption(j);
    case loadtype::Custom:
        return SetComplexLoadDimensionCaption();
    default:
        return {cylinderLabel(),
                {},
                FormatNumber(j.LoadCylinderRadius * prefs().LengthFactor, "##0.0#")};
    }
}

LoadDimensionTexts SwitchLoadToCylinder(JobSpecification& j) {
    j.LoadType = loadtype::Cylinder;
    // A box dimension of 0 would give a load without size: keep the radius then.
    if (j.BoxLoadLength > 0.0f) j.LoadCylinderRadius = j.BoxLoadLength / 2.0f;
    riggingState().RiggedLoadOn = false;
    return LoadDimensionTextsFor(j);
}

LoadDimensionTexts SwitchLoadToBox(JobSpecification& j) {
    j.LoadType = loadtype::Box;
    if (j.BoxLoadLength == 0.0f) j.BoxLoadLength = 2.0f * j.LoadCylinderRadius;
    if (j.BoxLoadWidth == 0.0f) j.BoxLoadWidth = 2.0f * j.LoadCylinderRadius;
    riggingState().RiggedLoadOn = false;
    return LoadDimensionTextsFor(j);
}

LoadDimensionTexts SwitchLoadToCustom(JobSpecification& j) {
    j.LoadType = loadtype::Custom;
    // Taken before anything else changes.
    j.LoadCylinderRadius = GetRiggedLoadLength(riggingState(), false) / 2.0f;
    riggingState().RiggedLoadOn = true;
    return LoadDimensionTextsFor(j);
}

LoadDimensionTexts RotateRiggedLoad90(bool rotated) {
    riggingState().LoadRotated90 = rotated;
    return SetComplexLoadDimensionCaption();
}

} // namespace veltrano
