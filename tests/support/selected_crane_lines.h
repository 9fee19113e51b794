#pragma once
// The lines a truss drawer takes from the open project's selected crane: its
// type, the scaled dimensions of its model, the program's line-width factor,
// view mode and drawing scale. For tests that draw a part as the selected
// crane would.
#include "cranedata/crane_choice.h"
#include "geometry/crane_model_state.h"
#include "geometry/view_state.h"
#include "scene/drawing_state.h"
#include "scene/lacing.h"
#include "scene/load_beam.h"
#include "scene/upright_boxes.h"

namespace veltrano::test {

inline LacingCrane SelectedLacingCrane() {
    const ViewState& v = view();
    return LacingCrane{craneChoice().CraneTypeCode, &craneModel().ScaledDimensions,
                       drawing().LineWidthFactor, v.ViewMode, v.DrawingScale};
}

inline BoxLineValues SelectedBoxLineValues() {
    const std::vector<float>& S = craneModel().ScaledDimensions;
    auto entry = [&](std::size_t n) { return n < S.size() ? S[n] : 0.0f; };
    return BoxLineValues{craneChoice().CraneTypeCode, entry(36), entry(35),
                         drawing().LineWidthFactor, view().DrawingScale};
}

inline BeamLines SelectedBeamLines() {
    return BeamLines{SelectedBoxLineValues(), SelectedLacingCrane()};
}

} // namespace veltrano::test
