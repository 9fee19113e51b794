#pragma once
// The swing-arc window of the current crane: makes, edits and removes the
// arcs drawn around it in plan. A tool window of the lift view.
#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace veltrano {

struct LiftArc;

class frmLiftArc : public QDialog {
    Q_OBJECT
public:
    // Opens (or raises) the window over `owner`; true when shown.
    static bool Show(QWidget* owner);
    // Closes the window when it is shown.
    static void Unload();
    static frmLiftArc* Shown();

    void UpdateDisplay(bool refill);
    // The scene update drew crane `crane`: with the automatic box ticked the
    // selected arc follows it when it is the current crane.
    void FollowCrane(std::int16_t crane);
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
    explicit frmLiftArc(QWidget* owner);
    LiftArc* Chosen();
    void Redraw();
    int selectedArc_ = -1;
    bool guard_ = false;
    std::array<QLabel*, 8> values_{};
};

} // namespace veltrano
