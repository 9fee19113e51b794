#pragma once
// The search results window: one grid row per configuration that can make
// the lift, the picked row's values and description, the discarded-results
// report, and the ways on to the load chart, the lift view, the job
// specification and the main menu.
#include "search/result_list.h"
#include "search/results_layout.h"
#include "search/ui/CColumnGrid.h"
#include "util/ui/GridTableModel.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QTableView;
class QToolButton;

namespace veltrano {

struct LiftProject;
struct SearchState;

class frmResults : public QMainWindow {
    Q_OBJECT
public:
    // Shows the window over the last search's results on `project`'s job
    // (loading it when it is not loaded). False (after telling the user) when
    // it cannot be shown.
    static bool Show(LiftProject& project);
    static frmResults* Loaded();
    static void Unload();

    explicit frmResults(LiftProject& project);
    ~frmResults() override;

    QLabel* Label2 = nullptr;
    QLabel* lblIncomplete = nullptr;
    QLabel* lblTopDescr0 = nullptr;
    // The configurations, one a row; a heading's click sorts by its
    // column, Ctrl+C copies the selected rows with the headings.
    QTableView* Grid1 = nullptr;
    GridTableModel* Grid1Rows = nullptr;
    QPushButton* cmdColumn = nullptr;
    QFrame* picColumn = nullptr;
    QScrollBar* scrColumn = nullptr;
    QLabel* lblTipHeight = nullptr;
    std::array<QLabel*, 6> label3{};
    std::array<QLabel*, 6> Label4{};
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Command1 = nullptr; // Return
    QPushButton* Command2 = nullptr; // View Chart
    QPushButton* Command3 = nullptr; // View Crane
    QPushButton* Command4 = nullptr; // Advanced
    // The preview of the picked result's crane and its pan, zoom and view.
    QLabel* Picture1 = nullptr;
    QToolButton *arrow_up_sm = nullptr, *arrow_dn_sm = nullptr, *arrow_lt_sm = nullptr,
                *arrow_rt_sm = nullptr;
    QPushButton *cmdScreenMinus = nullptr, *cmdScreenPlus = nullptr;
    QLabel *lblCurView1 = nullptr, *lblCurView2 = nullptr;
    QMenu *RmnuFile = nullptr, *RmnuOptions = nullptr, *RmnuRowHeight = nullptr,
          *RmnuCapCol = nullptr, *RmnuGoto = nullptr, *RmnuHelp = nullptr;
    QAction *RmnuExit = nullptr, *RmnuSortExcess = nullptr, *RmnuRowHeight_1 = nullptr,
            *RmnuRowHeight_2 = nullptr, *RmnuExcessIndex = nullptr, *RmnuCapacity = nullptr,
            *RmnuLoadPct = nullptr, *RmnuNoJibs = nullptr, *RmnuLoadChart = nullptr,
            *RmnuDisplayCrane = nullptr, *RmnuJobSpec = nullptr, *RmnuMain = nullptr,
            *RmnuHelpContents = nullptr, *RmnuHelpOnLine = nullptr;
    // Ctrl+C anywhere in the window (a click on a row leaves the focus on
    // the width tools): the selected rows.
    QAction* actCopyRows = nullptr;

    // The project whose search the window shows, and that search.
    LiftProject& Project() const { return project_; }
    SearchState& Search() const;

    std::int32_t SelectedResultRow = -1;
    std::string SelectedChartFile, SelectedConfigFile;
    const ShownList& Shown() const { return shown_; }

    void sort_and_show_results();
    void SetResultsCaptions();
    void SetCapacityColumnHeader();
    void Grid1_Click();
    // `row` is the grid's row as it shows (sorted or not).
    void PickRow(int row);
    // The selected rows, headings first, as tab-separated lines on the
    // clipboard.
    void CopySelectedRows();
    void SaveResultsGridSettings();
    void Command1_Click(); // Return
    void Command2_Click(); // View Chart
    void LiftDisplay();    // View Crane, Lift Display
    void Command4_Click(); // the discarded-results report
    void GotoMainMenu();
    void RowHeight(int lines);
    void CapacityMode(int mode);
    void ToggleHideJibs();
    // Makes the picked result current and poses it; draws it in the preview,
    // or hands it to the lift view.
    void view_crane(bool preview);
    // Redraws the preview as the view state stands (the view shifts call it).
    void DrawPreview();
    void ZoomIn();     // cmdScreenPlus
    void ZoomOut();    // cmdScreenMinus
    void ToggleView(); // lblCurView2
    // What the preview shows instead of a crane, and why (empty: nothing).
    QString PreviewNote() const { return previewNote_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void ArrangeControls();
    void EnablePicked(bool on);
    void ShowPickedRowLabels(const SearchResultRow& r);
    void Leave();
    LiftProject& project_;
    CColumnGrid ResultsColumnGrid;
    ShownList shown_;
    bool closingByCode_ = false;
    bool filling_ = false; // the grid is being filled: no row is picked
    void ClearPreview(const QString& why);
    bool HasPickedRow() const;
    bool OnlyTowerRows() const;
    QString previewNote_;
    bool wideLayout_ = true;
    QTimer previewTimer_;                         // redraws the preview after a resize
    double label7Height_ = kLabel7DesignedHeight; // halved and doubled without loss
    int Label7Height() const;
};

} // namespace veltrano
