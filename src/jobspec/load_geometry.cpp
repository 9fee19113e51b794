/*
 * Builds the label, tool tip and text of the load-dimension input and moves the job between its
 * three load shapes. A shape switch first sets the load type, carries a size over from the
 * previous shape, sets the rigged-load flag to match, and then asks LoadDimensionTextsFor for the
 * texts, which depend on the type just set. Units come from the shared preferences.
 */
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

LoadDimensionTexts SetComplexLoadDimensionCaption(const RiggingState& r) {
    if (r.RiggedLoadRound)
        return {cylinderLabel(), {}, FormatScaledValue(GetRiggedLoadLength(r, false))};
    return {sizeLabel(), sizeToolTip(),
            FormatScaledValue(GetRiggedLoadWidth(r, false)) + " x " +
                FormatScaledValue(GetRiggedLoadLength(r, false))};
}

// Box and custom loads delegate to their own captions; any other type is shown as a cylinder, with
// its radius scaled from the stored unit to the display unit.
LoadDimensionTexts LoadDimensionTextsFor(const JobSpecification& j, const RiggingState& rigging) {
    switch (j.LoadType) {
    case loadtype::Box:
        return SetBoxLoadDimensionCaption(j);
    case loadtype::Custom:
        return SetComplexLoadDimensionCaption(rigging);
    default:
        return {cylinderLabel(),
                {},
                FormatNumber(j.LoadCylinderRadius * prefs().LengthFactor, "##0.0#")};
    }
}

// Only the box length sets the radius, so a box 10 wide and 20 long becomes a cylinder of radius
// 10. The box fields keep their values, ready for a switch back.
LoadDimensionTexts SwitchLoadToCylinder(JobSpecification& j, RiggingState& rigging) {
    j.LoadType = loadtype::Cylinder;
    // A box dimension of 0 would give a load without size: keep the radius then.
    if (j.BoxLoadLength > 0.0f) j.LoadCylinderRadius = j.BoxLoadLength / 2.0f;
    rigging.RiggedLoadOn = false;
    return LoadDimensionTextsFor(j, rigging);
}

// Only a dimension that is still 0 is filled, with the cylinder's diameter: radius 5 gives 10 x
// 10. A box size entered earlier survives.
LoadDimensionTexts SwitchLoadToBox(JobSpecification& j, RiggingState& rigging) {
    j.LoadType = loadtype::Box;
    if (j.BoxLoadLength == 0.0f) j.BoxLoadLength = 2.0f * j.LoadCylinderRadius;
    if (j.BoxLoadWidth == 0.0f) j.BoxLoadWidth = 2.0f * j.LoadCylinderRadius;
    rigging.RiggedLoadOn = false;
    return LoadDimensionTextsFor(j, rigging);
}

LoadDimensionTexts SwitchLoadToCustom(JobSpecification& j, RiggingState& rigging) {
    j.LoadType = loadtype::Custom;
    // Taken before anything else changes.
    j.LoadCylinderRadius = GetRiggedLoadLength(rigging, false) / 2.0f;
    rigging.RiggedLoadOn = true;
    return LoadDimensionTextsFor(j, rigging);
}

// Only the flag changes here; the caption is then rebuilt from the rigging, whatever the job's
// load type.
LoadDimensionTexts RotateRiggedLoad90(RiggingState& rigging, bool rotated) {
    rigging.LoadRotated90 = rotated;
    return SetComplexLoadDimensionCaption(rigging);
}

} // namespace veltrano
