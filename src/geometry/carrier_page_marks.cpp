/*
 * Adjusts an already built carrier: it pulls the outrigger beams in and derives the page heights
 * and outline from the crane centre. RetractOutriggerBeams rebuilds the page points from the model
 * points, so it has to run before SetCarrierPageMarks, whose lift of the beam starts it would
 * otherwise undo.
 */
#include "geometry/carrier_page_marks.h"

#include "geometry/carrier_model.h"
#include "geometry/scaled_dimensions.h"

#include <cctype>
#include <string>

namespace veltrano {

bool CarrierOnTyres(std::string_view area) {
    auto holds = [&](std::string_view word) {
        if (area.size() < word.size()) return false;
        for (std::size_t i = 0; i + word.size() <= area.size(); ++i) {
            bool same = true;
            // Only the area's letters are lowered, so the words searched for must be given in
            // lower case. A match may lie inside a longer word.
            for (std::size_t j = 0; j < word.size() && same; ++j)
                same = std::tolower(static_cast<unsigned char>(area[i + j])) == word[j];
            if (same) return true;
        }
        return false;
    };
    return holds("tires") || holds("pick");
}

void RetractOutriggerBeams(CraneModelState& m, double DS, const PageOrigin& o) {
    const float step = static_cast<float>(0.2 / DS);
    const WideFrame carrier(m.Matrices.CarrierMatrix());
    for (OutriggerRecord& r : m.OutriggerRecords) {
        const float root = r.BeamStartModel.z;
        float& tip = r.BeamEndModel.z;
        // The side of the root on which the tip lies decides the direction. At scale 0.5 the step
        // is 0.4, so root 4 and tip 10 give 4.4, and root -4 and tip -10 give -4.4. A tip already
        // nearer than the step stays put.
        if (tip > root && tip > root + step) tip = root + step;
        if (tip <= root && tip < root - step) tip = root - step;
        r.BeamStartPage = carrier.ToPage(r.BeamStartModel, o);
        r.BeamEndPage = carrier.ToPage(r.BeamEndModel, o);
    }
}

Status SetCarrierPageMarks(const ModelInputs& in, const Point4& C, CraneModelState& m) {
    const int b = CarrierBlockOffset(in.CraneTypeCode);
    const std::vector<float>& sv = m.ScaledDimensions;
    // All entries are checked first because S below indexes the vector without a bounds test.
    for (int k : {4, 31, 33, 34})
        if (static_cast<std::size_t>(b + k) >= sv.size())
            return AppError{errnum::SubscriptOutOfRange,
                            "The carrier's marks need dimension entry " + std::to_string(b + k) +
                                ", which the crane's dimension list does not hold."};
    auto S = [&](int k) { return sv[static_cast<std::size_t>(b + k)]; };
    m.CarrierLevelHeight = C.y + S(4);
    const float band[4] = {S(33), S(34), S(31), S(31)};
    for (std::size_t k = 0; k < 4; ++k)
        m.CarrierFrameOutlinePoints[k] = Point4{C.x - band[k], m.CarrierLevelHeight, C.z, 1.0f};
    if (m.OutriggersRetracted) {
        const float rise = static_cast<float>(2.0 / in.DrawingScale);
        for (OutriggerRecord& r : m.OutriggerRecords) {
            // A reference into the record, so the lift starts from the current height and a
            // repeated call without fresh page points can lift again.
            float& F = r.BeamStartPage.y;
            const float raised = F + rise;
            const float beam = r.BeamEndPage.y;
            // With the level at 5, a rise of 2 and the beam's end at 4, a start at 1 goes to 3. A
            // start at 4 would reach 6, so it is set a quarter of the beam width below the level
            // instead.
            if (raised < m.CarrierLevelHeight)
                F = raised;
            else if (raised < beam - rise)
                F = beam - rise;
            else
                F = m.CarrierLevelHeight - r.BeamWidth / 4.0f;
        }
    }
    return Status{};
}

} // namespace veltrano
