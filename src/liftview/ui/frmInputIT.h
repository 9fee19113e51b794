#pragma once
// The value-adjust tool: a small floating window beside the lift view that
// poses the current crane one quantity at a time (position, swing or carrier
// heading, boom angle and length, offset, hook height, trolley). A label
// shows the value (a click asks for an exact one), one scroll bar stands for
// it, and two big arrows step the bar ten units at once and every 100 ms
// while held. Every change of the bar re-poses the crane and redraws the lift.
//
// The tool is opened on the lift project it adjusts and steps that project's
// current crane. Each step it applies is announced on the project's notice
// (ProjectPart::Pose); when another window announces the project's cranes,
// its current crane or its pose, the tool shows the values again if what it
// shows has changed.
#include "liftview/bar_encoding.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpacerItem;
class QTimer;
class QToolButton;

namespace veltrano {

struct Crane;
struct LiftProject;
struct BarChangeInput;
struct LiftViewState;
class ProjectSignals;
enum class ProjectPart;

class frmInputIT : public QDialog {
    Q_OBJECT
public:
    // Fits the tool to InputQuantity, the units and the current crane of
    // `project` and shows it beside the lift view, loading it first when it
    // is not loaded; a tool loaded on another project takes this one.
    static void ShowInterface(LiftProject& project);
    // The same for the project the loaded tool holds; nothing when the tool
    // is not loaded.
    static void ShowInterface();
    static bool IsLoaded();
    static frmInputIT* Current();
    // Closes (unloads) the tool when it is loaded.
    static void Unload();
    static void HideIfShown();
    // Installs the services through which the tool's core redraws the lift
    // view, beeps and closes the tool.
    static void InstallServices();
    ~frmInputIT() override;

    // The project the tool adjusts.
    LiftProject& Project() const { return *project_; }
    // How many times the tool has fitted its readouts to its crane.
    int SetUpCount() const { return setUps_; }

    void TranslateCaptions();
    void ShowWorkingAreaRestriction();
    void ShowSectionLabels();

    QLabel* lblInput = nullptr;
    QPushButton* cmdClose = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QToolButton* arrow_up_sm = nullptr;
    QToolButton* arrow_dn_sm = nullptr;
    QToolButton* arrow_lt_sm = nullptr;
    QToolButton* arrow_rt_sm = nullptr;
    // The four arrows by their step code: 1 down, 2 up, 3 left, 4 right.
    QButtonGroup* arrowButtons = nullptr;
    QCheckBox* chkSnap = nullptr;
    QLabel* lblRestriction = nullptr;
    std::array<QLabel*, 6> lblSection{};
    QWidget* fmSections = nullptr; // the row of the section labels
    QTimer* Timer1 = nullptr;

    bool SettingUp = false;
    int LastVerticalValue = 0;
    int RepeatDirection = 0;
    bool SkipNextChange = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // `tool`: the quantity and switches the lift view keeps for its tool.
    frmInputIT(QWidget* owner, LiftProject& project, LiftViewState& tool);
    void SetProject(LiftProject& project);
    void OnProjectChanged(ProjectPart part);
    // Redraws the lift through the lift view's service and announces the
    // step just applied to the tool's crane.
    void RedrawAfterStep();
    void Load();
    void SetUp();
    // SetUp without showing the tool: the readouts fitted to its crane.
    void FitReadouts();
    void RememberShown();
    void SetUpQuantity(int quantity);
    void SetInputBars(bool horizontal, int position, bool reversed);
    void KeepStepsWithTheArrows(QScrollBar* bar);
    void SetBarEnds(QScrollBar* bar, int vbMin, int vbMax);
    void LayOutSectionLabels();

    // The change of `bar` (its ends as set) with the tool's switches.
    BarChangeInput BarInput(const QScrollBar& bar, int barMin, int barMax) const;
    void VScroll1_Change();
    void HScroll1_Change();
    void Arrow_MouseDown(int code); // arrowButtons' idPressed
    void Arrow_MouseUp();           // arrowButtons' release
    void Timer1_Timer();
    void chkSnap_Click();
    void lblInput_Click();
    void cmdClose_Click();

    // The crane the tool steps: its project's current crane.
    Crane& Target();
    // Its trolley range taken again from its model (a tower posed last).
    void TakeTrolleyRange();
    // The bar of one of its quantities, the trolley's range taken first.
    QuantityBar Describe(int quantity);

    // Sizes the window to what it shows now, never narrower than its title.
    void Relayout();
    void SetLabel(const std::string& text);

    LiftViewState& lv_;
    // The bars' ends as set (Min is the top or the left; Min above Max on a
    // reversed bar).
    int vMin_ = 0, vMax_ = 0, hMin_ = -500, hMax_ = 500;
    QSpacerItem* titleRoom_ = nullptr;

    LiftProject* project_ = nullptr;
    ProjectSignals* signals_ = nullptr;
    // True while the tool sets its bars itself: the swing's working-area
    // checks are skipped.
    bool settingBarsItself_ = false;
    // True while the tool applies a step, redraws after it and announces it:
    // what is announced meanwhile is its own doing.
    bool stepping_ = false;
    // What the readouts were last fitted to: the crane and its bar.
    const Crane* shownCrane_ = nullptr;
    QuantityBar shownBar_;
    int setUps_ = 0;
};

} // namespace veltrano
