#pragma once
// The value-adjust tool: a small floating window beside the lift view that
// poses the current crane one quantity at a time (position, swing or carrier
// heading, boom angle and length, offset, hook height, trolley). A label
// shows the value (a click asks for an exact one), one scroll bar stands for
// it, and two big arrows step the bar ten units at once and every 100 ms
// while held. Every change of the bar re-poses the crane and redraws the lift.
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
class QToolButton;

namespace veltrano {

struct Crane;
struct QuantityBar;

class frmInputIT : public QDialog {
    Q_OBJECT
public:
    // Fits the tool to InputQuantity, the units and the current crane and
    // shows it beside the lift view, loading it first when it is not loaded.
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
    QCheckBox* chkSnap = nullptr;
    QLabel* lblRestriction = nullptr;
    std::array<QLabel*, 6> lblSection{};
    QTimer* Timer1 = nullptr;
    QPushButton* cmdLanguage = nullptr;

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
    explicit frmInputIT(QWidget* owner);
    void Load();
    void SetUp();
    void SetUpQuantity(int quantity);
    void SetInputBars(bool horizontal, int position, bool reversed);
    void KeepStepsWithTheArrows(QScrollBar* bar);
    void SetBarEnds(QScrollBar* bar, int vbMin, int vbMax);
    void LayOutSectionLabels();

    void VScroll1_Change();
    void HScroll1_Change();
    void Arrow_MouseDown(int code);
    void Arrow_MouseUp(int code);
    void Timer1_Timer();
    void chkSnap_Click();
    void lblInput_Click();
    void cmdClose_Click();

    // The crane the tool steps.
    Crane& Target();
    // Its trolley range taken again from its model (a tower posed last).
    void TakeTrolleyRange();
    // The bar of one of its quantities, the trolley's range taken first.
    QuantityBar Describe(int quantity);

    void Place(QWidget* w, int left, int top, int width, int height);
    void SetWindowTwips(int width, int height);
    void SetLabel(const std::string& text);

    // The bars' ends as set (Min is the top or the left; Min above Max on a
    // reversed bar).
    int vMin_ = 0, vMax_ = 0, hMin_ = -500, hMax_ = 500;
    int widthTwips_ = 1680, heightTwips_ = 1665;
};

} // namespace veltrano
