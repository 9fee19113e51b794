#pragma once
// The swing-arc window of the current crane: makes, edits and removes the
// arcs drawn around it in plan. A tool window of the lift view. It shows the
// lift project it was opened with, and follows that project to another
// current crane.
#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
    // A value label clicked: its value asked for and stored in the chosen arc.
    void lblAng1_Click();
    void lblAng2_Click();
    void lblRadius_Click();
    void lblText_Click();
    void lblText2_Click();
    void lblTextPos1_Click();
    void lblTextPos2_Click();
    void lblLineWidth_Click();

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
    // What a value label asks for and where the answer goes.
    struct ValueEntry {
        const QLabel* label;
        std::string prompt, title;
        // The label ends in a degree or unit sign, left out of the text
        // offered.
        bool endsInSign;
        // Stores a non-empty answer (and the number read from it, if any).
        std::function<void(LiftArc&, const std::string&, std::optional<double>)> store;
    };
    // Asks for the value of `entry` with the label's text offered, stores it
    // in the chosen arc and shows the arc again.
    void EditValue(const ValueEntry& entry);
    LiftProject* project_ = nullptr;
    ProjectSignals* signals_ = nullptr;
    int refills_ = 0;
    int selectedArc_ = -1;
    bool guard_ = false;
    std::array<QLabel*, 8> values_{};
};

} // namespace veltrano
