#pragma once
// The text operations of a printed page: measuring a text in page units,
// printing a text centred on a point, and printing a text left-aligned in a
// word-wrapped cell. Page units are those of the target's coordinate window
// (y up on a page: the top edge is the larger y).
#include "scene/drawing_target.h"

#include <string>
#include <vector>

namespace veltrano {

struct PageTextSize {
    int width = 0;  // page units, never negative
    int height = 0; // page units, never negative
};

// The size of the text in the target's current font, in page units, each
// taken to the nearest whole unit (halves to even). `correction` scales the
// result (the printer's text multiplier over its nominal factor; 1 when none).
PageTextSize MeasureTextOnPage(const DrawingTarget& target, const std::string& text,
                               double correction = 1.0);

// Prints the text so that its box is centred on (x, y).
void PrintTextAt(DrawingTarget& target, double x, double y, const std::string& text,
                 double correction = 1.0);

// How a cell is printed.
struct TextCellStyle {
    // Each printed line first blanks its strip in white, from the left page
    // frame (x = 30) to 20 units right of the cell (text-with-border mode).
    bool blankLines = false;
    double correction = 1.0;
};

// Prints the text (trimmed of blanks) left-aligned at x, from `top` in steps
// of `step` (negative: downwards), broken into lines no wider than `width`:
// at the last blank or hyphen that fits (the break character is printed on
// neither line), or, when a word alone is wider than the cell, inside the
// word before the first character that does not fit, so nothing is lost.
// An empty text prints one empty line. Returns the number of lines printed;
// every line moves the position by one step and is counted.
int PrintTextCell(DrawingTarget& target, const std::string& text, double x, double top,
                  double width, double step, const TextCellStyle& style = {});

// The lines PrintTextCell prints, without printing them.
// With breakAtHyphens false only blanks break a line.
std::vector<std::string> BreakTextCell(const DrawingTarget& target, const std::string& text,
                                       double width, double correction = 1.0,
                                       bool breakAtHyphens = true);

} // namespace veltrano
