#pragma once
// The swing-arc window of the current crane: makes, edits and removes the
// arcs drawn around it in plan. A tool window of the lift view. It shows the
// lift project it was opened with, and follows that project to another
// current crane.
#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace veltrano {

struct LiftArc;
struct LiftProject;
struct SceneState;
class ProjectSignals;

class frmLiftArc : public QDialog {
    Q_OBJECT
public:
    // Opens (or raises) the window over `owner` on the current crane of
    // `project`; true when shown.
    static bool Show(QWidget* owner, LiftProject& project);
    // Closes the window when it is shown.
    static void Unload();
    static frmLiftArc* Shown();

    // The project whose current crane's arcs the window shows.
    LiftProject& Project() const { return *project_; }
    void UpdateDisplay(bool refill);
    // How many times the window has filled itself again from the arcs
    // (UpdateDisplay with refill) since it was made.
    int RefillCount() const { return refills_; }
    // The scene update drew crane `crane` of `cranes`: with the automatic box
    // ticked the selected arc follows it when it is the current crane of
    // this window's project.
    void FollowCrane(SceneState& cranes, std::int16_t crane);
    // The arc selected in the list at the last refresh (-1 none).
    int SelectedArc() const { return selectedArc_; }
    void cmdAction_Click();
    void cmdRemoveArc_Click();
    void cmdSetAsCwtRadius_Click();
    void cmdSetAsMaxRadius_Click();
    void picColor_Click();
    // A value label clicked: 0 start angle, 1 end angle, 2 radius, 3 text,
    // 4 second text, 5 and 6 text positions, 7 line width.
    void EditValue(int which);

    QComboBox* Combo1 = nullptr;
    QLabel* lblAng1 = nullptr;
    QLabel* lblAng2 = nullptr;
    QLabel* lblRadius = nullptr;
    QLabel* lblText = nullptr;
    QLabel* lblText2 = nullptr;
    QLabel* lblTextPos1 = nullptr;
    QLabel* lblTextPos2 = nullptr;
    QLabel* lblLineWidth = nullptr;
    QLabel* picColor = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdAction = nullptr;
    QPushButton* cmdRemoveArc = nullptr;
    QPushButton* cmdSetAsMaxRadius = nullptr;
    QPushButton* cmdSetAsCwtRadius = nullptr;
    QPushButton* cmdDone = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent*) override;

private:
    frmLiftArc(QWidget* owner, LiftProject& project);
    // Shows `project` from now on: listens to its changes instead.
    void SetProject(LiftProject& project);
    LiftArc* Chosen();
    void Redraw();
    LiftProject* project_ = nullptr;
    ProjectSignals* signals_ = nullptr;
    int refills_ = 0;
    int selectedArc_ = -1;
    bool guard_ = false;
    std::array<QLabel*, 8> values_{};
};

} // namespace veltrano
