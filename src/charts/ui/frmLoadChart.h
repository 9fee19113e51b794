#pragma once
// The load-chart viewer: one load chart of the crane data folder as a table
// under a title band, the chart's title and two rows of column headings, with
// the row the current lift uses highlighted; opened from the outrigger-load
// window it shows the outrigger-load table of the current configuration
// instead. Rows dragged over with the mouse are the ones Print Partial
// prints. The rows keep the chart's order until a heading is clicked, which
// sorts them by its column (a second click the other way, a third back to
// the chart's order); Ctrl+C copies the selected rows with the headings.
// Return goes back to the window named in CallerForm.
#include "charts/chart_print.h"
#include "charts/chart_table.h"
#include "util/app_error.h"

#include <QMainWindow>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QTableView;

namespace veltrano {

class GridTableModel;

class frmLoadChart : public QMainWindow {
    Q_OBJECT
public:
    // Loads and shows the viewer anew on `chartToShow` (a chart file of the
    // crane data folder) for the opener named in CallerForm.
    static frmLoadChart& Show(const std::string& chartToShow);
    static frmLoadChart* Current();

    std::string ChartToShow;
    // Reading the outrigger-load table (opened from the outrigger-load window).
    bool OutriggerMode() const { return outriggerMode_; }
    // Highlights one row (0-based) and scrolls it into view; -1 none.
    void SelectChartRow(int row);
    // The top visible row the last highlight asked for.
    int TopRow() const { return topRow_; }
    // The 0-based first and last selected chart rows (in the chart's order,
    // whatever the sort); nothing when none is selected.
    std::optional<std::pair<int, int>> SelectedRows() const;
    // Back to the opener, which the viewer's unloading follows.
    void Return();

    void PrintEntire();
    void PrintPartial();
    void PrintScreen();
    // Prints the rows of the last print chosen (PrintRows()) of the table
    // shown.
    Status PrintTo(QPrinter& printer);
    // The table rows the last print took.
    const PrintRunState& PrintRows() const { return printRows_; }

    int RowCount() const;
    // Sorts the rows by table column `column` as a click on its heading
    // does; -1 back to the chart's order.
    void SortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder);
    // The selected rows (else the current one) on the clipboard as
    // tab-separated text under the headings.
    void CopySelectedRows();

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QLabel*, 14> Label5{};
    QTableView* Grid1 = nullptr;
    // The table's rows in the chart's order, as Grid1 shows them.
    GridTableModel* Grid1Rows = nullptr;
    QAction* actCopyRows = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    frmLoadChart();
    void BuildControls();
    void BuildMenus();
    void Load();
    void SetChartViewerCaptions();
    void LayOut();
    void FillGridFromChartFile();
    void FillGridFromOutriggerFile();
    void AddRow(const TableCells& cells, const TableValues& values);
    void FinalWidths();
    void HeadingClicked(int column);
    void PrintSelection(int first, int last);
    QAction* AddItem(QMenu* menu, const std::string& name, int slot);
    QMenu* AddMenu(QMenu* parent, const std::string& name, int slot);

    // Every menu and item with the text slot that captions it.
    std::vector<std::pair<QAction*, int>> captioned_;
    bool outriggerMode_ = false;
    bool doubleHeight_ = false;
    bool returning_ = false;
    int w_ = 90, w6_ = 60;
    // Taken off table column 6 when the grid scrolls, so the scroll bar
    // sits under the last heading.
    int column6Trim_ = 0;
    ChartTableValues values_;
    std::string orlName_;
    int topRow_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    PrintRunState printRows_;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
