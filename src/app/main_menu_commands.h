#pragma once
// The decisions of the main menu's commands that need no window.
#include <cstdint>
#include <optional>
#include <string>

namespace veltrano {

// The crane type the job specification starts with: the first line of
// "crane_type_default.txt", the user's copy for the data folder before one the
// data folder holds ("telescopic" exactly, anything else lattice). Without
// either, "telescopic" is written to the user's copy and taken.
std::string CraneTypeDefault();

// The company name the user typed: double quotes made two apostrophes; an
// answer that is blank after trimming changes nothing. True when the owner
// name was changed (and stored as "Owner Banner").
bool ChangeOwnerName(const std::optional<std::string>& answer);

} // namespace veltrano
