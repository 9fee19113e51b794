/*
 * Works out label contents from crane data and leaves the drawing to the lift view. The
 * restriction slot and the section view are computed from the arguments alone, with no state kept
 * between calls. The last function merely forwards a refresh request to the lift view's services.
 */
#include "liftview/tool_labels.h"

#include "cranedata/crane_data_state.h"
#include "cranedata/crane_types.h"
#include "geometry/angles.h"
#include "liftview/input_tool_state.h"
#include "text/ui_text.h"

#include <cmath>

namespace veltrano {

namespace {

constexpr int kOverFrontSlot = 963, kOverRearSlot = 964, kOverEndSlot = 1583;

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Text slots of each label's tool tip around its percent.
constexpr int kTipBefore[6] = {900, 902, 904, 906, 1020, 0};
constexpr int kTipAfter[6] = {901, 903, 905, 907, 907, 907};

} // namespace

std::optional<int> WorkingAreaRestrictionSlot(const std::string& area, std::int16_t type,
                                              float swing) {
    if (Has(area, "360 Deg")) return std::nullopt;
    if (IsCrawlerType(type) && !IsRoughTerrainModel(type)) {
        // A crawler is symmetric: over the rear is over the front swung round.
        const bool offAxis = std::fabs(std::sin(DegToRad(swing))) > 0.001;
        // Swing 0 and 180 both pass as on-axis. The tolerance, about 0.06 degrees, is needed
        // because the computed sine of 180 degrees is not exactly 0.
        if (!offAxis) return 0;
        if (Has(area, "Over Front")) return kOverFrontSlot;
        if (Has(area, "Over Rear")) return kOverRearSlot;
        if (Has(area, "Over End")) return kOverEndSlot;
        return 0;
    }
    // Here front and rear differ and the angles are compared exactly: at swing 180 an "Over Front"
    // area gives 963, while "Over Rear" gives 0.
    if (Has(area, "Over Front")) return swing != 0.0f ? kOverFrontSlot : 0;
    if (Has(area, "Over Rear")) return swing != 180.0f ? kOverRearSlot : 0;
    if (Has(area, "Over End")) return swing != 0.0f && swing != 180.0f ? kOverEndSlot : 0;
    return 0;
}

SectionLabelsView SectionLabels(const CraneData& d, bool capacityExceeded) {
    SectionLabelsView v;
    if (d.EqualTelescoping || capacityExceeded) {
        v.Captions.fill("--");
        return v;
    }
    for (int k = 0; k < 6; ++k) {
        const std::string percent = std::to_string(d.SectionPercents[static_cast<std::size_t>(k)]);
        v.Captions[static_cast<std::size_t>(k)] = percent;
        // A 0 in kTipBefore means no leading text, so the sixth tip starts with its percent.
        v.ToolTips[static_cast<std::size_t>(k)] =
            (kTipBefore[k] ? UIText(kTipBefore[k]) : std::string()) + percent +
            UIText(kTipAfter[k]);
    }
    const int varying = d.ComputedSection;
    // At 0 the sections flagged as moving share one colour: code 2 with flags on the first and
    // third turns both green. From 1 to 6 it is a one-based section number, so 3 turns index 2
    // yellow.
    if (varying == 0) {
        const int code = d.ConfigurationParameters.i;
        if (code >= 1) {
            const SectionColour c = code == 2   ? SectionColour::Green
                                    : code == 3 ? SectionColour::Red
                                    : code == 4 ? SectionColour::Yellow
                                                : SectionColour::ButtonFace;
            for (std::size_t k = 0; k < d.SectionMovingFlags.size() && k < 6; ++k)
                if (d.SectionMovingFlags[k] == 1) v.Colours[k] = c;
        }
    } else if (varying >= 1 && varying <= 6) {
        v.Colours[static_cast<std::size_t>(varying - 1)] = SectionColour::Yellow;
    }
    return v;
}

void ShowSectionLabels() {
    // Does nothing while the service is unset.
    if (liftViewServices().ShowSectionLabels) liftViewServices().ShowSectionLabels();
}

} // namespace veltrano
