#pragma once
// Lengths written as feet and inches, the way the rigging program exports
// them and the job files keep a rigged load's sizes: whole feet, an
// apostrophe, the inches and an inch mark (a double quote or two
// apostrophes), as in 10' 6''.
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// The text as a number of inches; nothing when it is no feet-inch text (no
// apostrophe, feet or inches that are not numbers). Blanks around the text
// and its parts are allowed; a leading "-" makes the whole length negative
// (-1' 6'' is -18, -0' 6'' is -6). The feet are taken as whole feet (halves
// to even). Inches need their mark: 12' 6 reads as 12 feet.
std::optional<double> ParseFeetInches(std::string_view text);

// A length in feet as a feet-inch text that ParseFeetInches reads back: the
// inches rounded to whole inches (halves to even), 12 inches carried into
// the feet, the sign kept: 10.5 gives 10' 6'', -0.5 gives -0' 6'', 5.99
// gives 6' 0''. A length that is no number gives 0' 0''.
std::string FormatFeetInches(double feet);

// The text between the first `start` marker and the first `end` marker
// after it; `rest` receives what follows the end marker. An empty start
// marker starts at the beginning. Either marker missing gives an empty
// result and an empty rest. Letter case counts.
std::string ExtractBetween(std::string_view text, std::string_view start, std::string_view end,
                           std::string& rest);

} // namespace veltrano
