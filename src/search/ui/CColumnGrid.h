#pragma once
// The column grid of the search results and the chart picker: eight columns
// whose widths the user sets with a small scroll bar under the current
// column, remembered in the settings; display lines cut into cells.
#include "search/column_grid.h"

#include <QPointer>

#include <string>

class QFrame;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QWidget;

namespace veltrano {

class CColumnGrid {
public:
    QPointer<QTableWidget> ColumnGrid;
    QPointer<QWidget> ColumnForm;
    // The width tools of the owning window.
    QPointer<QScrollBar> scrColumn;
    QPointer<QPushButton> cmdColumn;
    QPointer<QFrame> picColumn;
    bool FromJobSpec = false;

    // Column count, saved widths, column 4 centred, the width tools under the
    // grid at its first column.
    void InitializeGridAndControls();
    // Fills one row from a display line.
    void AddToGrid(int row, const std::string& line);
    // Selects the clicked part of the row, moves the width tools to the
    // current column and gives the scroll bar the focus; GridHighlight
    // leaves the focus where it is.
    void GridClick();
    void GridHighlight();
    // Places the width tools under the current column.
    void ButtonClick();
    // The scroll bar rests at 10: above widens the current column, below
    // narrows it, by 50 twips a step.
    void ScrollChange();
    // The column widths in twips, for saving.
    std::array<int, kGridColumns> WidthsTwips() const;
    std::string Branch() const { return FromJobSpec ? "JobSpec" : "CraneSpec"; }

private:
    bool resetting_ = false;
};

} // namespace veltrano
