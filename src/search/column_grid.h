#pragma once
// The column grid shared by the search results and the chart picker: how a
// display line is cut into the grid's eight cells, and the saved column
// widths.
#include <array>
#include <string>

namespace veltrano {

constexpr int kGridColumns = 8;
using GridCells = std::array<std::string, kGridColumns>;

// The cells of one display line: the model before the first "-", the boom
// length, the jib length (after a "+"), then the line's comma-separated items,
// the last cell holding the rest of the line. With the "v.310" marker file in
// the data folder the whole line stands in cell 0.
GridCells SplitGridLine(const std::string& line, bool wholeLine);

// Column widths in twips as saved under "Software\Veltrano\Columns\<branch>":
// each saved width scaled by the main window width over "SaveSize"; a
// missing or zero value is one eighth of the grid width, and is written back
// (as is a missing "SaveSize").
std::array<int, kGridColumns> LoadColumnWidths(const std::string& branch, int gridWidthTwips);
// Writes the widths (unless the "v.310" marker is present), "SaveSize" and the
// row height under "Software\Veltrano\Rows".
void SaveColumnWidths(const std::string& branch, const std::array<int, kGridColumns>& widths,
                      int rowHeight);

// Lines per grid row from "Software\Veltrano\Rows" "Height": 2 when missing
// or 0 (written back); any other value than 1 counts as 2.
int LoadResultRowHeight();

} // namespace veltrano
