#pragma once
// Printing a text broken into lines at blanks, each line starting at `left`.
#include <cstdint>
#include <string>

class QPainter;

namespace veltrano {

// Positions are in twips. `currentY` is where the next line is printed and is
// moved down one line per printed line. width 0: the page width less twice left.
void PrintWrappedText(QPainter& printer, std::int32_t left, const std::string& text,
                      std::int32_t width, std::int32_t& currentY);

} // namespace veltrano
