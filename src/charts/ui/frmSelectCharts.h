#pragma once
// The chart picker: the load charts of the configured crane in a grid; one
// highlighted chart can be viewed or taken on into the lift view. Opened by
// the configuration window, the lift view and the tower configuration window,
// each writing the picker's list first and saying what the pick is for.
#include "charts/chart_picker.h"
#include "search/ui/CColumnGrid.h"
#include "util/ui/GridTableModel.h"

#include <QMainWindow>
#include <QPointer>

#include <string>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTableView;
class QVBoxLayout;

namespace veltrano {

class frmSelectCharts : public QMainWindow {
    Q_OBJECT
public:
    // `opener` is shown again by Cancel of a pick for a configuration.
    frmSelectCharts(QWidget* opener, ChartPickFor pickFor);
    ~frmSelectCharts() override;
    static frmSelectCharts* Loaded();

    void Grid1_Click();
    // The selected rows, headings first, as tab-separated lines on the
    // clipboard.
    void CopySelectedRows();
    void Continue();  // Command2
    void ViewChart(); // Command3
    void Cancel();    // Command1
    void Label3_Click();
    void RowHeight(int lines);
    void SetChartPickerCaptions();
    void FillChartGrid();
    // The activation test: a configuration without charts passes straight on
    // to the lift view. True when it did.
    bool Form_Activate();

    QLabel* Label1 = nullptr;
    // The charts, one a row; a heading's click sorts by its column, Ctrl+C
    // copies the selected rows with the headings.
    QTableView* Grid1 = nullptr;
    GridTableModel* Grid1Rows = nullptr;
    QAction* actCopyRows = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* cmdColumn = nullptr;
    QFrame* picColumn = nullptr;
    QScrollBar* scrColumn = nullptr;
    QMenu* RmnuOptions = nullptr;
    QMenu* RmnuRowHeight = nullptr;
    QAction* RmnuRowHeight_1 = nullptr;
    QAction* RmnuRowHeight_2 = nullptr;

    const ChartPickFor PickFor;
    std::string SelectedChartFile;
    int SelectedGridRow = 0; // 1-based highlighted row; 0 none
    int ResultRowHeight = 2; // text lines per grid row, 1 or 2
    bool ProgramHighlight = false;
    bool c_do_not_expand_scrollbar = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ArrangeControls();
    void SizeToDesign(QSize design);
    void FitSelectionBox();
    // `row` is the grid's row as it shows (sorted or not).
    void HighlightRow(int row);
    // Makes the cell current without changing the selection.
    void SetCurrentCell(int row, int column);
    void RowKey(int key);
    // A key on the grid: a move chooses the row it lands on, Return, Enter
    // and Space the current row. True when the key is taken.
    bool GridKey(QKeyEvent* event);
    void SaveChartGridSizes();
    void Unload();

    CColumnGrid grid_;
    QPointer<QWidget> opener_;
    QVBoxLayout* page_ = nullptr;
    int designHeight_ = 6600 / 15; // the central area's design height in pixels
    bool closingByCode_ = false;
    bool activated_ = false;

protected:
    void changeEvent(QEvent* event) override;
};

// A configuration window goes on to the chart picker: the picker opens as the
// current window and the configuration window hides behind it.
void GoOnToChartPicker(QWidget* configuration, ChartPickFor pickFor);

} // namespace veltrano
