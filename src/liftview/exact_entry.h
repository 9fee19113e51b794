#pragma once
// Typing an exact value on the value-adjust tool: the question asked for the
// chosen quantity, the answer read by the user's number rules and held to the
// quantity's limits (a hook height first to the pose's hook cap), and the
// exact value stored in the pose with the follow-up a boom or jib change
// needs. The window moves the bar to the nearest step in between, which
// applies the stepped value as a bar change first.
#include "util/app_error.h"

#include <optional>
#include <string>

namespace veltrano {

struct Crane;

struct ExactEntryQuestion {
    std::string prompt, title, defaultText;
};

// The input box for InputQuantity of `crane`; nothing for a quantity outside
// 0..7. The swing's is the carrier's when `carrierMode` (the tool's Carrier
// box), here and below.
std::optional<ExactEntryQuestion> ExactEntryQuestionFor(const Crane& crane, int quantity,
                                                        bool carrierMode);

// The answer as a Single: error 13 for a text that is no number, 6 for one
// too large. The error's description is the message to show: the invalid
// entry text of its number, or for an entry whose separators let it be read
// two ways ("4,5" where "." is the decimal separator) the refusal that names
// `field` (the question's title) and both readings.
Result<float> ReadExactEntry(const std::string& answer, const std::string& field = {});

// The value in display units held to the limits of the crane's quantity; a
// trolley radius is left to the load-radius search, which holds the trolley.
float HoldExactEntry(const Crane& crane, int quantity, float value, bool carrierMode);

// The value in display units in feet or degrees.
float ExactEntryInFeet(const Crane& crane, int quantity, float value);

// "Your entry is invalid; Error # " with the number and the hint for it.
std::string ExactEntryErrorText(int errorNumber);

// Writes the exact value (feet or degrees) into the crane's record over the
// stepped one, with the follow-up of its quantity, and gives the value
// label's text. A boom change works out again the smallest chart radius of
// the capacity strip the lift view `view` has open (none without a view).
struct LiftViewState;
std::string StoreExactValue(Crane& crane, int quantity, float valueFeet, bool carrierMode,
                            LiftViewState* view = nullptr);

} // namespace veltrano
