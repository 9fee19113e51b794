#pragma once
// The column grid shared by the search results and the chart picker: how a
// display line is cut into the grid's cells, the capacity cell, and the
// stored column widths.
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct ChartFile;

// 9 columns for the results while a ceiling is set (column 0 the tip
// height), else 8; the chart picker always has 8.
int GridColumnCount(bool fromJobSpec, float ceilingHeight);

// The cells of one description line ("model - boom [+ jib], items"), step
// by step: with a tip height above 0 the cells are 9, cell 0 the tip height
// (metres when metric). Boom and jib above 0 replace the leading lengths of
// their cells in display units. Nothing when a separator a step needs is
// missing or too close.
std::optional<std::vector<std::string>> SplitGridLine(const std::string& line, float tipHeight,
                                                      float boom, float jib, bool metric);

// The last (capacity) cell: 0 the excess ("##0.0#"), 1 the capacity
// (pounds "###,##0", or tonnes "#####0.0#" when metric), 2 the load
// percentage ("##0.0" + "%"). Nothing for another index or a value that
// cannot be formed (an excess or load weight of 0 in mode 2).
std::optional<std::string> GridCapacityCell(float excess, int lastColumnIndex,
                                            float grossLoadWeight, bool metric);

// What AddToGrid writes into a row of `columns` cells. With the "v.310"
// marker: the whole line in cell 0 and, with an excess of 0 or more, the
// excess in cell 1. A line in the model form ("model - boom [+ jib],
// items", the part after the dash opening with the boom length) is cut by
// SplitGridLine; any other line is filed by HeadedGridCells. The capacity
// cell is filled either way.
struct GridLineInput {
    std::string FullLine;
    float Excess = -1, Boom = -1, Jib = -1, TipHeight = 0;
    // The jib offset (or luffing-jib angle) and the boom angle of the row,
    // degrees; below 0 when not known.
    float Offset = -1, BoomAngle = -1;
    // The upper ends when the row stands for a span of values (a chart's
    // boom lengths, ft; jib lengths, ft; offsets, deg); below 0 for one value.
    float BoomTo = -1, JibTo = -1, OffsetTo = -1;
    int LastColumnIndex = -1;
    float GrossLoadWeight = 0;
    bool Metric = false;
    bool WholeLine = false; // the "v.310" marker
    // A tower crane's row among other cranes' rows: its boom and jib cells
    // hold the tower's height and jib, and say so ("Tower 100'", "Jib 131'").
    bool TowerAmongOthers = false;
};
std::vector<std::string> GridRowCells(const GridLineInput& in, int columns);

// A grid row: its cells and, for each cell that shows a number, the number
// it sorts by, whatever the language writes it: the row's tip height,
// boom, jib and offset, and the capacity cell's excess, capacity (pounds)
// or load percentage as it shows it. Nothing for a cell of text.
struct GridRow {
    std::vector<std::string> Cells;
    std::vector<std::optional<double>> Values;
};
GridRow GridRowOf(const GridLineInput& in, int columns);

// The chart picker's row values of a chart: its rows' boom lengths, and
// their jib lengths and offsets when it has a jib, as one value or a span.
void TakeChartSpans(const ChartFile& chart, GridLineInput& in);

// True when the part of the line after its first dash opens with a length:
// the boom length of the model form.
bool IsModelFormLine(const std::string& line);

// Where a description item belongs among the grid's headings.
enum class GridItemKind { Boom, Jib, Offset, Rigging, WorkingArea, Support };
// By what the item says: a boom or jib length ("Fixed Jib 30 ft"), an
// offset ("5 deg offset"), the support ("outriggers fully out", "on tyres",
// "100% out"), the swing range ("360 Deg", "over the front"); anything else
// is the crane's rigging ("Main Boom", "45 ft tower", counterweight).
GridItemKind ClassifyGridItem(const std::string& item);

// The cells of a line that is not in the model form ("description -
// working area"), each under the heading that names it (tip height,)
// crane, boom, jib, offset, rigging, working area, support, capacity. Boom,
// jib and offset are the row's own values in display units, else what the
// description says of them; the working area and support are what the
// description says, else the header's swing range and support setting. The
// capacity cell (the last) stays empty.
std::vector<std::string> HeadedGridCells(const GridLineInput& in, int columns);

// The heading over each grid column: with 9 columns the tip height first;
// then crane, boom, jib, offset, rigging, working area, support; the last
// column's heading follows the capacity mode (lastColumnIndex 0 excess
// index, 1 capacity, 2 load percentage; any other the chart picker's
// notes). For a tower crane (the chart picker's) the boom column holds the
// tower's height and the jib column the tower's jib, and are headed so.
std::vector<std::string> GridColumnTitles(int columns, int lastColumnIndex, bool metric,
                                          bool tower = false);

// Column widths (twips) as stored under "Software\Veltrano\Columns\<branch>":
// each stored width × mainWindowWidth / "SaveSize"; a missing or zero value
// (or an absurd one) is the grid width / n and is written back, as is a
// missing "SaveSize". For the results (fitCheck), widths whose first n - 1
// add up to more than (n - 1) / n of the grid are all made equal.
std::vector<int> LoadColumnWidths(const std::string& branch, int columns, int gridWidthTwips,
                                  int mainWindowWidth, bool fitCheck);
// True when the branch holds a width for its first column (the user's or
// a window's earlier widths, not a first start).
bool StoredColumnWidths(const std::string& branch);
// Writes the widths (unless the "v.310" marker is present) and "SaveSize".
void SaveColumnWidths(const std::string& branch, const std::vector<int>& widths,
                      int mainWindowWidth);

// Lines per grid row from "Software\Veltrano\Rows" "Height": 2 when missing
// or 0 (written back); any other value than 1 counts as 2.
int LoadResultRowHeight();
// Writes the row height when it differs from the stored one.
void SaveResultRowHeight(int lines);

// Where the width spinner goes under the current column (twips): its left
// and width, never narrower than 480 and never past the grid's right edge,
// and whether the button over it shows.
struct SpinnerPlace {
    int Left = 0, Width = 0;
    bool ShowButton = false;
    int ButtonLeft = 0, ButtonWidth = 0;
};
SpinnerPlace PlaceSpinner(int gridLeft, int gridWidth, int gridLineWidthTwips,
                          const std::vector<int>& visibleWidthsBefore, int currentColumn,
                          int currentWidth);

} // namespace veltrano
