#pragma once
// The attached jib of the lift: a jib carried on the main boom while the
// lift is rated on the main-boom chart less the attached-jib deduction. Its
// switch and values (length, offset, values A and T) are the selected
// crane's (attachedJib()); this is what the attached-jib window shows and
// stores.
// Lengths are held in feet and shown in the user's units.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

struct AttachedJibState;
struct CraneData;
struct CraneFileParts;
struct RiggingState;

// A value as the window shows it: one to three decimals, "12", "12.5", "0.305".
std::string FormatAttachedJibValue(float value);

// The texts and list entries of the window.
struct AttachedJibView {
    bool show = false; // "Yes" chosen
    std::string length, offset, adapter, transition;
    std::vector<std::string> lengths, offsets, adapters, transitions;
    bool fromFile = false; // the lists come from the attached-jib file
    std::string problem;   // a damaged file, to say once; empty when sound
};

// The stored values with the lists: from the configuration's attached-jib
// file when it has one (every row's length; the adapter and transition
// distances of the rows for the length shown), else from the configuration's
// jib lengths; the offsets always from the configuration. A list from the
// configuration with no entry holds "0". Entries are shown in the user's
// units, as the texts are. The stored values are the crane's `jib`, the
// configuration's lists those of its crane data `data`.
AttachedJibView AttachedJibViewFor(const AttachedJibState& jib, const CraneData& data,
                                   const std::string& configFile, bool metric);

// The adapter and transition distances of the rows for a typed length; both
// empty when the length is no number or no row has it (the lists then stay).
struct AttachedJibDistances {
    std::vector<std::string> adapters, transitions;
};
AttachedJibDistances AttachedJibDistancesFor(const std::string& configFile,
                                             std::string_view shownLength, bool metric);

// What the user chose.
struct AttachedJibChoice {
    bool show = false;
    std::string length, offset, adapter, transition;
};
// Stores the choice for the crane: the jib is on for "Yes" with a length
// above 0. A field
// that is not a number is refused by name and nothing is stored; so is
// "Yes" while the rigging weights carry no deduction above 0 (the jib would
// be rated as if it were not there) in the job's `rigging`. Empty when
// stored, else the refusal.
std::string StoreAttachedJib(const CraneFileParts& crane, const AttachedJibChoice& choice,
                             bool metric, const RiggingState& rigging);

// Switches the crane's attached jib on or off with its values (length, offset, A, T
// in feet and degrees). The configuration's fixed-jib length and offset and
// values A and T follow: taken from the jib while it is on, cleared when it
// goes off, so a lift never keeps an attached jib's length once it is off.
void SetAttachedJib(const CraneFileParts& crane, bool on, const std::array<float, 4>& values);

} // namespace veltrano
