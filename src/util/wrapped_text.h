#pragma once
// Breaking a text into printed lines no wider than a given width.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

// The lines, in order. A line is broken after the last blank that fits; each
// line but the last ends with the blank it was broken at. A word wider than
// the whole width is broken inside the word (at least one character a line),
// so every line makes progress and the text always comes to an end.
// `measure` gives the printed width of a piece of text in the caller's units.
std::vector<std::string> WrapTextLines(std::string_view text, double width,
                                       const std::function<double(std::string_view)>& measure);

} // namespace veltrano
