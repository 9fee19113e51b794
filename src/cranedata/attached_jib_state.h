#pragma once
// The attached jib of a crane: a jib carried on the main boom while the lift
// is rated on the main-boom chart less the attached-jib deduction. Each crane
// on the site holds its own in its record; attachedJib() is the selected
// crane's, read through the reader the scene installs with the open
// project's cranes (as pose() is).
#include <array>

namespace veltrano {

struct AttachedJibState {
    bool AttachedJibOn = false;
    // Its saved length, offset, value A and value T (feet).
    std::array<float, 4> AttachedJibValues{};
    bool operator==(const AttachedJibState&) const = default;
};

// The selected crane's attached jib.
AttachedJibState& attachedJib();

// Installs the reader attachedJib() reads the selected crane's through.
void SetSelectedCraneJibReader(AttachedJibState& (*reader)());

} // namespace veltrano
