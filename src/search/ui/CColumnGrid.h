#pragma once
// The column grid of the search results and the chart picker: eight
// columns (nine in the results while a ceiling is set) whose widths the user
// sets with a small scroll bar under the current column, remembered in the
// settings; description lines cut into cells.
#include "search/column_grid.h"

#include <QPointer>

#include <string>
#include <vector>

class QFrame;
class QGridLayout;
class QSpacerItem;
class QPushButton;
class QScrollBar;
class QTableView;
class QWidget;

namespace veltrano {

class GridTableModel;

class CColumnGrid {
public:
    // The grid, a table view over `Model`, which the rows fill.
    QPointer<QTableView> ColumnGrid;
    GridTableModel* Model = nullptr;
    QPointer<QWidget> ColumnForm;
    // The width tools of the owning window.
    QPointer<QScrollBar> scrColumn;
    QPointer<QPushButton> cmdColumn;
    QPointer<QFrame> picColumn;
    bool FromJobSpec = false;

    // A bar under the grid for the width tools (set before it is made), as
    // wide as the grid and at its left: ResizeButton lays them out in it.
    // Each window that shows the grid puts the bar in its layout.
    QWidget* MakeToolBar(QWidget* parent);

    // Column count, stored widths, columns 4 (and 7 for the results)
    // centred, the width tools under the grid at its first column.
    void InitializeGridAndControls();
    int Columns() const { return columns_; }
    // Fills row i from a description line; an excess of 0 or more fills the
    // last cell by LastCollumnIndex (0 excess, 1 capacity, 2 load %).
    void AddToGrid(int i, const std::string& FullLine, float excess, float boom, float jib,
                   float tip_height, int LastCollumnIndex = -1, float offset = -1,
                   float boomAngle = -1);
    void AddToGrid(int i, const std::string& FullLine) { AddToGrid(i, FullLine, -1, -1, -1, 0); }
    // Fills row i from the line and the row's own values; the load weight,
    // the units and the marker are the program's.
    void AddRow(int i, GridLineInput in);
    // The heading over each column, for the capacity mode in the last one.
    // `tower`: the rows are a tower crane's charts (see GridColumnTitles).
    void SetColumnTitles(int LastCollumnIndex, bool tower = false);
    // While the widths are still the first start's equal shares: each
    // column as wide as its heading and its widest cell, the whole grid
    // wide; cells that still do not fit wrap onto the row's second line.
    void FitUntouchedColumns();
    // Every column at least as wide as its heading's longest word, then the
    // headings' row tall enough for their lines.
    void KeepHeadingWords();
    // The headings' row tall enough for the lines its widest-broken heading
    // takes.
    void FitHeadingHeight();
    // Selects the clicked part of the row, moves the width tools to the
    // current column and gives the scroll bar the focus; GridHighlight
    // leaves the focus where it is.
    void GridClick();
    void GridHighlight();
    // Places the width tools under the current column.
    void ButtonClick();
    void ResizeButton();
    // The scroll bar rests at 10: above widens the current column, below
    // narrows it, by 50 twips a step.
    void ScrollChange();
    // The column widths in twips, for saving.
    std::vector<int> WidthsTwips() const;
    std::string Branch() const { return FromJobSpec ? "JobSpec" : "CraneSpec"; }

private:
    bool ResettingSpinner = false;
    QPointer<QWidget> bar_;
    QSpacerItem* lead_ = nullptr;       // from the bar's left to the scroll bar
    QGridLayout* buttonCell_ = nullptr; // the button and picture over the scroll bar
    bool untouchedWidths_ = false;
    int columns_ = 8;
};

} // namespace veltrano
