#pragma once
// The job specification window: the thirteen inputs of the lift beside its
// live sketch, the outputs the sketch computes, the menus of the sketch's
// view and scale, and the start of the crane search.
#include "jobspec/job_inputs.h"

#include <QMainWindow>
#include <QWidget>

#include <array>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace veltrano {

// The lift sketch: drawn by the job's sketch, picked with the mouse.
class JobSketchCanvas : public QWidget {
    Q_OBJECT
public:
    explicit JobSketchCanvas(QWidget* parent);
    // Sketch units (6200 x 6200, y up) of a pixel position.
    QPointF ToSketch(QPointF pixel) const;

signals:
    void hovered(QPointF sketch);
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class frmJobSpec : public QMainWindow {
    Q_OBJECT
public:
    // The one window, created when first asked for.
    static frmJobSpec& Instance();
    static bool Exists();
    static void Unload();

    explicit frmJobSpec(QWidget* parent = nullptr);
    ~frmJobSpec() override;

    std::array<QLineEdit*, 13> txtObstruct{};
    std::array<QLabel*, 14> Label1{};
    std::array<QCheckBox*, 12> chkShowDim{};
    std::array<QRadioButton*, 2> optCraneType{};
    std::array<QLabel*, 3> Label3{};
    std::array<QLabel*, 3> Label4{};
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QCheckBox* chkUseActualSetupDist = nullptr;
    QPushButton *Command1 = nullptr, *cmdGoToCraneSpec = nullptr;
    JobSketchCanvas* Picture1 = nullptr;

    QMenu *JSmnuFile = nullptr, *JSmnuGoto = nullptr, *JSmnuOptions = nullptr, *JSmnuHelp = nullptr,
          *JSmnuScale = nullptr, *JSmnuView = nullptr;
    QAction *JSmnuExit = nullptr, *JSmnuMain = nullptr, *JSmnuCraneSpec = nullptr;
    std::array<QAction*, 4> JSmnuScaleN{}; // JSmnuScale1 to JSmnuScale4
    QAction *JSmnuScaleCustom = nullptr, *JSmnuElevation = nullptr, *JSmnuPlan = nullptr,
            *JS_mnuBeginCraneSelection = nullptr;

    // The box last taken up (-1: the search button).
    int CurrentInput = -1;

    // Makes the crane type ("telescopic" or another word: lattice) the job's
    // class and the default, selecting its option.
    void SetCraneDefault(const std::string& cranetype);
    void SetJobSpecCaptions();
    void RefreshJobSpecInputs();
    // Redraws the sketch and the outputs from the stored job.
    void RedrawSketch();

    void txtObstruct_GotFocus(int index);
    void txtObstruct_Click(int index);
    void txtObstruct_LostFocus(int index);
    void chkShowDim_Click(int index);
    void Picture1_MouseMove(QPointF sketch);
    void Picture1_MouseDown();
    void Command1_Click();
    void JSmnuElevation_Click();
    void JSmnuPlan_Click();
    void JSmnuScale_Click(int index);
    void JSmnuMain_Click();
    void JSmnuExit_Click();
    void JSmnuCraneSpec_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void SetTicks();
    void SaveSettings();
    void ApplyBoxes(const JobSpecBoxes& boxes);
    JobSpecBoxes CurrentBoxes() const;
    bool closingByCode_ = false;
};

} // namespace veltrano
