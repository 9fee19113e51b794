#pragma once
// What a crane model's set-up was last run with, so that a pose that changes
// only the angles keeps the model the set-up wrote instead of writing it
// again. The models area fills and reads it (models/kept_setup.h).
#include <cstdint>
#include <vector>

namespace veltrano {

struct KeptSetUpRecord {
    // False until a set-up has run through the keeper, and whenever the model
    // may hold anything else (a failed set-up, another type posed).
    bool Valid = false;
    std::int16_t CraneTypeCode = 0; // the type whose set-up wrote the model
    // How often the set-up has run through the keeper on this model state.
    std::uint64_t SetUpRuns = 0;
    // The bits of every input the set-up read, as the set-up left them (it
    // writes its overrides into the dimension vector and the lift values).
    std::vector<std::uint32_t> Inputs;
    // The scaled dimensions the set-up wrote: another crane's set-up run on
    // this model state rescales them, so a change means the record is stale.
    std::vector<float> ScaledDimensions;
    // What the pose dispatcher clears before every pose and the set-up writes
    // again, as the set-up left them.
    bool HasCarrier = false;
    bool HookBlockBoxShown = false;
    bool MastUpright = false;
    std::int32_t JibKindCode = 0;
    std::uint8_t SidePanelsWritten = 0;
};

} // namespace veltrano
