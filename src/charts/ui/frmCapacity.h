#pragma once
// The capacity strip: a small tool window over the top right corner of the
// lift view that shows the capacity check of the current lift — the chart's
// title, the crane's values against the governing chart row's, the rated
// capacity and data column, a message line and the percentage of chart
// capacity. It paints what check_capacity returns; every redraw of the lift
// view runs the check while the strip is open.
#include "charts/capacity_check.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace veltrano {

class ProjectSignals;
struct LiftViewState;

class frmCapacity : public QMainWindow {
    Q_OBJECT
public:
    // View > Current Capacity of the lift view: the strip opens (or comes
    // back) over `liftView`; `redrawLift` redraws the lift view, which runs
    // the check. Opening sets CapacityWindowOpen and releases the hold.
    static frmCapacity& Open(QWidget* liftView, LiftViewState& viewState,
                             std::function<void()> redrawLift);
    static frmCapacity* Current();
    // The lift view hides and shows the strip with itself.
    static void HideIfShown();
    static void ShowIfShown();
    // Closes the strip as File > Close does.
    static void CloseIfShown();

    // The scene update's capacity check: rates the lift, paints the strip
    // when it is loaded and plays the warning sound of a new message.
    static void RunCheck();
    // Rates the lift again when the rating the strip shows was made for
    // another lift than the one the lift view now shows (another pose, boom,
    // jib, chart or load); the lift view calls it after each redraw and as
    // it comes back, so the strip never shows a rating of an earlier lift.
    static void KeepUpWithTheLift();
    // The strip shows a rating of the lift as it stands now.
    bool ShowsTheLift() const;

    // Ticks View > Rigging Adjustments and View > Percentage Of Chart as the
    // values stand.
    void SetRiggingCheckMenu();
    void SetCapacityCaptions();
    // Paints the strip from a check's result.
    void Paint(const CapacityStripView& v);

    // A click on the strip's load radius (Label2(3)): the lift view's Set
    // Load Radius; on its data column (Label2(10)): the column asked for.
    // The other cells take no entry.
    void EditLoadRadius();
    void EditDataColumn();
    void Label3_Click();
    void lblPercentage_Click();
    void chkLock_Click();
    void chkConfirm_Click();
    // Sets the lock tick in code; a change runs its click handling.
    void SetLockTick(bool on);

    // The menus and items, named as the strip's menu tree names them.
    QAction *CDmnuCapacityFile = nullptr, *CDmnuCapacityExit = nullptr;
    QAction *CDmnuCapacityView = nullptr, *CDmnuCapacityLoadchart = nullptr;
    QAction *CDmnuShowRiggingAdjustments = nullptr, *CDmnuShowPercentage = nullptr;
    QAction *CDmnuCapacityHelp = nullptr, *CDmnuCapacityHelpOnLine = nullptr;
    QAction* CDmnuCapacityHelpContents = nullptr;
    bool Narrow() const { return narrow_; }
    bool Tall() const;

    // The chart's title as the check gave it; the strip shows it cut to its
    // width with "…" where it is longer, and whole in its tool tip and on a
    // click.
    const std::string& Title() const { return title_; }

    QLabel* Label3 = nullptr;
    QLabel* lblPercentage = nullptr;
    std::array<QLabel*, 6> Label1{};
    std::array<QLabel*, kStripCells> Label2{};
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* lblError = nullptr;
    QCheckBox* chkLock = nullptr;
    QCheckBox* chkConfirm = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // A strip that grows for longer headings (another language, a tower
    // crane's columns) keeps its right edge on the lift view's.
    void resizeEvent(QResizeEvent* e) override;

private slots:
    // The menu items.
    void onExit();                   // CDmnuCapacityExit
    void onLoadChart();              // CDmnuCapacityLoadchart
    void onShowRiggingAdjustments(); // CDmnuShowRiggingAdjustments
    void onShowPercentage();         // CDmnuShowPercentage
    void onHelpOnLine();             // CDmnuCapacityHelpOnLine
    void onHelpContents();           // CDmnuCapacityHelpContents

private:
    frmCapacity(QWidget* liftView, LiftViewState& viewState, std::function<void()> redrawLift);
    void BuildControls();
    void BuildMenus();
    void Load();
    void Place();
    void SetHeight(bool tall);
    void RedrawLift();
    void AfterColumnEntry();
    QAction* AddItem(QMenu* menu, const std::string& name);

    QWidget* liftView_ = nullptr;
    // The state of the lift view the strip opened over: its shown flag.
    LiftViewState& viewState_;
    std::function<void()> redrawLift_;
    ProjectSignals* signals_ = nullptr;
    QWidget* client_ = nullptr;
    bool narrow_ = false;
    std::string title_;
    // The lift the rating shown was made for.
    CapacityRatingInputs shownFor_;
    void ShowTitle();

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
