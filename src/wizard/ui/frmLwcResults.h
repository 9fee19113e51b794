#pragma once
// The optimal-crane results: the optimal cranes and the other possible ones,
// each with a tick box, and the selected crane's capacity graph (Qt Charts).
// The ticked cranes go to the crane search, which checks every choice against
// its load charts. Modeless, owned by the job specification window.
#include "wizard/finder/capacity_graph.h"
#include "wizard/finder/optimal_evaluation.h"

#include <QDialog>

#include <array>
#include <functional>

class QChart;
class QChartView;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScatterSeries;
class QValueAxis;

namespace veltrano {

class frmLwcResults : public QDialog {
    Q_OBJECT
public:
    // Shows the lists of the run the criteria window evaluated.
    frmLwcResults(QWidget* owner, FinderRun run);

    std::array<QLabel*, 4> lblCaption{};
    std::array<QRadioButton*, 3> optSelect{};
    std::array<QPushButton*, 2> cmdClear{};
    QListWidget* lstOptimal = nullptr;
    QListWidget* lstNonOptimal = nullptr;
    QLabel* lblCraneDescription = nullptr;
    QLabel* lblConfirmNote = nullptr;
    QChartView* MSChart1 = nullptr;
    QCheckBox* chkSmoothGraph = nullptr;
    QGroupBox* fmCraneType = nullptr;
    std::array<QRadioButton*, 2> optCraneType{};
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdCraneSpec = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* cmdNext = nullptr;

    bool IgnoreControlEvents = false;
    bool GraphFromNonOptimal = false;

    // The run shown; the class switch evaluates its summaries again.
    const FinderRun& Run() const { return run_; }
    // The graph shown (empty until a crane is drawn).
    const CapacityGraph& Graph() const { return graph_; }
    QLineSeries* AverageSeries() const { return average_; }
    QLineSeries* MaximumSeries() const { return maximum_; }
    QLineSeries* LoadSeries() const { return load_; }
    QScatterSeries* LoadMarkers() const { return loadMarkers_; }

    // The crane search and the crane specification of the job specification;
    // tests replace them.
    std::function<void()> RunCraneSearch;
    std::function<void()> SpecifyCrane;

    void PrepareToShow();
    void FillLwcLists();
    void DrawGraph(bool fromNonOptimal);
    // optSelect_0 and _1: every optimal crane ticked, the others not; or every crane.
    void TickOptimalCranes();
    void TickAllCranes();
    // Clears the ticks of one list (cmdClear_0 the optimal cranes', 1 the others').
    void ClearTicks(QListWidget& list);
    void chkSmoothGraph_Click();
    // The two crane classes searched.
    void ChooseLattice();
    void ChooseTelescopic();
    void cmdNext_Click();
    void cmdCraneSpec_Click();
    void cmdBack_Click();
    // The message of a click on a graph point (series 1 to 3, row index).
    void PointSelected(int series, int row);
    void UpdateLwcSelectOption();
    // The configuration files handed on, as StoreOptimalCraneSelection
    // stores them.
    std::vector<std::string> TickedConfigFiles() const;

private:
    void BuildLists(const QFont& base);
    void BuildGraph();
    void BuildButtons();
    void LayOutControls();
    void SetLwcResultsCaptions();
    // The search state's finder selection: emptied, or the ticked cranes.
    // Emptying reads nothing of the window, so it may run once the window is
    // gone (after Next's search has run its filter).
    static void ClearOptimalCraneSelection();
    void StoreOptimalCraneSelection();
    void SetTicks(QListWidget* list, bool ticked);
    void SearchCraneClass(bool telescopic);
    void TickLists(bool nonOptimalToo);
    void ClearGraph();
    QChart* chart_ = nullptr;
    QLineSeries* average_ = nullptr;
    QLineSeries* maximum_ = nullptr;
    QLineSeries* load_ = nullptr;
    QScatterSeries* loadMarkers_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    CapacityGraph graph_;
    FinderRun run_;
};

} // namespace veltrano
