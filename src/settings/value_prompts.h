#pragma once
// Small questions the chart code and the job-file reader ask the user, in the
// units the user works in.
#include <string>

namespace veltrano {

// How a proposed height of 0 is shown: as "0.0", or as an empty box (where 0
// means that there is no base, as in the crane search).
enum class ZeroShown { AsNumber, AsBlank };

// Asks for a pedestal (kind false) or tower (kind true) height in display
// units, proposing `valueFeet`; returns feet. An empty answer (or cancel)
// gives 0 and changes nothing else; an answer that is no number gives
// `valueFeet` back. Sets MattingIsLattice to kind when the height is above 0.
float InputValueWithUnits(float valueFeet, bool kind, ZeroShown zero = ZeroShown::AsNumber);

// The picture a loaded project refers to: the path itself when the file
// exists, else the file the user picks, or the empty text.
std::string ChoosePictureFile(const std::string& path);

} // namespace veltrano
