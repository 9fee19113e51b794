#pragma once
// The outrigger-load window: a small tool window at the lift view's right
// edge that shows the outrigger-load lookup of the current lift — the empty-
// hook and the reference-load rows of the table, the lift's values between
// them and the four pad loads, as table columns or on a sketch of the
// carrier with the swing — with a warning line for a radius without rows or
// a load above the reference load. It also switches the plan overlay of the
// pad loads and opens the chart viewer on the table. It shows the lift
// project it was opened with: the loads of that project's current crane,
// shown again when the project announces another pose of it (the scene
// update's outrigger step, which works the loads out, does), another current
// crane or a change of its cranes.
#include "charts/outrigger_loads.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace veltrano {

struct LiftProject;
class OutriggerSketch;
class ProjectSignals;

class frmOutrigger : public QMainWindow {
    Q_OBJECT
public:
    // Loads and shows the window over `liftView` on `project` and works its
    // current crane's loads out; `redrawLift` redraws the lift view.
    static frmOutrigger& Open(QWidget* liftView, LiftProject& project,
                              std::function<void()> redrawLift);
    static frmOutrigger* Current();
    static void HideIfShown();
    static void ShowIfShown();
    static void CloseIfShown();

    // The scene update's outrigger step: works out the pad loads of the
    // program's current crane, as posed, into its record, and announces the
    // pose to the windows that show it.
    static void RunUpdate();
    // The same for the current crane of `project`.
    static void WorkOutPadLoads(LiftProject& project);

    // The project whose current crane's loads the window shows.
    LiftProject& Project() const { return *project_; }
    // How many times the window has filled itself from its project since it
    // was made.
    int FillCount() const { return fills_; }

    // Fills the table, the pad labels and the sketch from a computation for
    // the lift of `lift` with that gross load weight.
    void Fill(const OutriggerLoadsView& v, const CranePose& lift, float grossLoadWeight);
    void ShowWarning(const std::string& message, bool show, int cell, int colourFlag);
    void SetOutriggerCaptions();
    // Options > Show Graphical Display.
    void ToggleGraphicalDisplay();
    bool SketchShown() const;
    bool WarningShown() const { return c_showing_warning; }

    // The menu items the window and its callers work with.
    QAction* MnuViewOutrigger = nullptr;
    QAction* MnuGraphicalDisplay = nullptr;
    QAction* MnuViewLoadsPlan = nullptr;

    QLabel* lblHeader = nullptr;
    std::array<QLabel*, 15> lblCaption{}; // 0..6 columns, 11..14 pad names
    std::array<QLabel*, 14> lblLine{};    // 0..6 empty-hook row, 7..13 loaded row
    std::array<QLabel*, 7> lblValues{};
    QLabel* lblOutriggers = nullptr;
    QLabel* lblWarning = nullptr;
    QFrame* fmGraphics = nullptr;
    OutriggerSketch* picGraphics = nullptr;
    std::array<QLabel*, 4> lblOutrigger{};

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Grown or shrunk, it keeps its right edge; the windows under it make room.
    void resizeEvent(QResizeEvent* e) override;

private:
    frmOutrigger(QWidget* liftView, LiftProject& project, std::function<void()> redrawLift);
    // Shows `project` from now on: listens to its changes instead.
    void SetProject(LiftProject& project);
    // Fills the window from its project's current crane, as it is now.
    void ShowProjectLoads();
    // Fills it once the events waiting have been handled, unless a fill
    // comes first.
    void ShowProjectLoadsSoon();
    void BuildControls();
    void BuildMenus();
    void Load();
    void Place();
    void Relayout();
    QAction* AddItem(QMenu* menu, const std::string& name, int slot);
    QMenu* AddMenu(const std::string& name, int slot);

    QWidget* liftView_ = nullptr;
    LiftProject* project_ = nullptr;
    ProjectSignals* signals_ = nullptr;
    int fills_ = 0;
    bool fillPending_ = false;
    // The loads the scene update's step has just worked out for this
    // window's project, while it announces them.
    std::optional<OutriggerLoadsView> justWorkedOut_;
    std::function<void()> redrawLift_;
    QWidget* client_ = nullptr;
    // Every menu and item with the text slot that captions it.
    std::vector<std::pair<QAction*, int>> captioned_;
    bool c_showing_warning = false;
    bool sketchShown_ = false;

protected:
    void changeEvent(QEvent* event) override;
};

// The carrier sketch: the four pads, the swing sector of the loaded row, the
// boom towards the current swing and the tabulated swing as a red line.
class OutriggerSketch : public QWidget {
    Q_OBJECT
public:
    explicit OutriggerSketch(QWidget* parent);
    void Show(const OutriggerLoadsView& v, float swingAngle);
    void Clear();
    bool HasLift() const { return has_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool has_ = false;
    int tabulatedSwing_ = 0;
    bool otherSide_ = false;
    float swing_ = 0;
};

} // namespace veltrano
