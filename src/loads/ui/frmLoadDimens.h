#pragma once
// The load properties window: the load on the current crane's hook, its
// kind (box, cylinder or the rigged "Custom" load), sizes, net weight, turn
// angle and colour, with the options to keep it turned, draw it as a
// lattice section, add the rigging weights and keep a rigged load's lower
// slings straight. There is no Cancel: each change is stored at once and
// the lift view is redrawn behind the window; the capacity strip is
// rechecked while it is open.
//
// The window edits the lift project it was opened on: its rigging, the job's
// load weight and the load of its current crane, and opens the rigging window
// on the same project; switching the rigging off ends that crane's attached
// jib, and the shape offers the rigged load while that project's site holds
// one. The capacity strip it rechecks is left as it is: the strip shows only
// the check of the open project's selected crane with that project's rigging,
// so the recheck repaints the open project's lift whatever project the
// window edits.
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace veltrano {

struct Crane;
struct HookLoadState;
struct LiftProject;

class frmLoadDimens : public QDialog {
    Q_OBJECT
public:
    explicit frmLoadDimens(LiftProject& project, QWidget* parent = nullptr);
    // Shown modally over the lift view on `project`; afterChange runs after
    // each change (the lift view's redraw).
    static void ShowModal(LiftProject& project, QWidget* parent = nullptr,
                          std::function<void()> afterChange = {});

    // The project the window edits.
    LiftProject& Project() const { return *project_; }

    // Captions, the shape and size rows, the angle and the button texts.
    void SetLoadDimensTexts();
    // A click on a value label (Label2, by row): the next shape, a size, the
    // weight or the angle asked, the colour picked; each one command.
    void ChangeLoadShape();
    void EditFirstSize();
    void EditSecondSize();
    void EditThirdSize();
    void EditLoadWeight();
    void EditLoadAngle();
    void PickLoadColour();
    // The load turned one step back ("-") or on ("+").
    void cmdLoadAngleMinus_Click();
    void cmdLoadAnglePlus_Click();
    void chkRotateLoad_Click();
    void chkLatticeLoad_Click();
    void chkUseRiggingWeights_Click();
    void chkKeepLowerSlingsStraight_Click();
    void cmdRigging_Click();

    QLabel* Label0 = nullptr;
    std::array<QLabel*, 7> Label1{}; // captions by row
    std::array<QLabel*, 7> Label2{}; // values by row
    QPushButton* cmdLoadAngleMinus = nullptr;
    QPushButton* cmdLoadAnglePlus = nullptr;
    QCheckBox* chkRotateLoad = nullptr;
    QCheckBox* chkLatticeLoad = nullptr;
    QCheckBox* chkUseRiggingWeights = nullptr;
    QCheckBox* chkKeepLowerSlingsStraight = nullptr;
    QPushButton* cmdRigging = nullptr;
    QPushButton* Command1 = nullptr; // Done
    std::function<void()> afterChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TurnLoadAngle(int direction); // -1 back, +1 on
    // The crane whose load the window shows and edits: the project's current
    // crane (the selected one when the index names none).
    Crane& EditedCrane() const;
    HookLoadState& EditedLoad() const;
    void ShowWeight();
    void ShowSizeRows();
    void ShowColour();
    void Changed();      // the redraw behind the window
    void RecheckStrip(); // the capacity strip, when open (the open project's)
    void AsCommand(const std::function<void()>& edit);
    void ChangeShape();
    void EditValue(int row);
    void EditAngle();
    void PickColour();
    bool SetupGuard = false;
    LiftProject* project_;

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace veltrano
