#pragma once
// The job specification window: the thirteen inputs of the lift beside its
// live sketch, the outputs the sketch computes, the menus of the sketch's
// view and scale, the clearances, the job-specification files, and the start
// of the crane search.
//
// The window edits the job specification of the lift project it was opened
// with. A step of the user's that changes that job is announced on the
// project's notice, and the sketch redraws on the notice.
#include "app/ui/menu_captions.h"
#include "jobspec/job_inputs.h"
#include "jobspec/lift_sketch.h"
#include "project/document_changes.h"

#include <QMainWindow>
#include <QWidget>

#include <array>
#include <memory>
#include <string>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpacerItem;

namespace veltrano {

struct LiftProject;
class ProjectSignals;

// The lift sketch: drawn by the job's sketch, picked with the mouse.
class JobSketchCanvas : public QWidget {
    Q_OBJECT
public:
    explicit JobSketchCanvas(QWidget* parent);
    // Sketch units (6200 x 6200, y up) of a pixel position.
    QPointF ToSketch(QPointF pixel) const;
    // What the last paint drew: the label boxes the mouse picks from, the
    // clearance marks, the outputs and the tip the job needs.
    LiftSketchState Drawn;

signals:
    void hovered(QPointF sketch);
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// An entry box and the input it takes (its jobinput code, its place in
// txtObstruct): the boxes' handlers are handed the one that fired.
struct JobEntryBox {
    int input = 0;
    QLineEdit* box = nullptr;
};

class frmJobSpec : public QMainWindow {
    Q_OBJECT
public:
    // The one window, created for `project` when first asked for; a window
    // loaded on another project is unloaded and made again for this one.
    static frmJobSpec& Instance(LiftProject& project);
    // The window while it is loaded; otherwise it is loaded on the program's
    // open project (for the callers that have not been handed a project).
    static frmJobSpec& Instance();
    static bool Exists();
    static void Unload();
    // Unloads from the event loop, once no box waits for an answer.
    static void UnloadOnceNoBoxWaits();

    explicit frmJobSpec(LiftProject& project, QWidget* parent = nullptr);
    ~frmJobSpec() override;

    // The project whose job the window edits, and that job.
    LiftProject& Project() const { return project_; }
    JobSpecification& Job() const;
    // How many times the sketch has been redrawn (RedrawSketch) since the
    // window was made.
    int SketchRedraws() const { return sketchRedraws_; }
    // What the entries, the sketch, the crane class and the lift wizard
    // read of the window, handed to the computations it runs.
    JobSpecWindowState& WindowState() { return windowState_; }
    const JobSpecWindowState& WindowState() const { return windowState_; }
    // The show-dimension ticks: the loaded window's, else as a window last
    // left them in the user's settings (none when no window left any).
    static std::array<bool, 12> ShownDimensions();

    std::array<QLineEdit*, 13> txtObstruct{};
    // The box of an input, with its code, as the entry handlers take it.
    const JobEntryBox& Entry(int input) const { return entries_[static_cast<std::size_t>(input)]; }
    std::array<QLabel*, 14> Label1{};
    std::array<QCheckBox*, 12> chkShowDim{};
    // The twelve ticks by index; any may be ticked.
    QButtonGroup* shownDimensionBoxes = nullptr;
    std::array<QRadioButton*, 2> optCraneType{};
    std::array<QLabel*, 3> Label3{};
    std::array<QLabel*, 3> Label4{};
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    QCheckBox* chkUseActualSetupDist = nullptr;
    QPushButton *Command1 = nullptr, *cmdGoToCraneSpec = nullptr;
    JobSketchCanvas* Picture1 = nullptr;
    // The input-selection panel framing the box being edited.
    QFrame* picSelect = nullptr;
    QLineEdit* txtSelectInput = nullptr;
    QPushButton* cmdSelectOk = nullptr;

    QMenu *JSmnuFile = nullptr, *JSmnuGoto = nullptr, *JSmnuOptions = nullptr, *JSmnuHelp = nullptr,
          *JSmnuScale = nullptr, *JSmnuView = nullptr, *JSmnuPrint = nullptr,
          *JSmnuResults = nullptr, *JSmnuRanges = nullptr, *JSmnuLoadGeometry = nullptr,
          *JSmnuDimensions = nullptr, *JSmnuCraneType = nullptr;
    QAction *JSmnuLoadJobSpecs = nullptr, *JSmnuSaveJobSpecs = nullptr,
            *JSmnuImportLoadFromSlingwise = nullptr, *JSmnuPrintScreen = nullptr,
            *JSmnuPrintSetup = nullptr, *JSmnuExit = nullptr, *JSmnuMain = nullptr,
            *JSmnuCraneSpec = nullptr;
    std::array<QAction*, 4> JSmnuScaleN{}; // JSmnuScale1 to JSmnuScale4
    QAction *JSmnuScaleCustom = nullptr, *JSmnuElevation = nullptr, *JSmnuPlan = nullptr;
    QAction *JSmnuResultsOnePerChart = nullptr, *JSmnuResultsOnePerConfig = nullptr,
            *JSmnuResultsOptimizeRearClearance = nullptr,
            *JSmnuResultsRestrictToPercentage = nullptr;
    QAction *JSmnuRangesLimits = nullptr, *JSmnuRangesIncrement = nullptr;
    QAction *JSmnuLoadCylinder = nullptr, *JSmnuLoadBox = nullptr, *JSmnuLoadCustom = nullptr,
            *JSmnuRotate90 = nullptr, *JSmnu_KeepLowerSlingsStraight = nullptr;
    QAction *JSmnuZeroSigDigits = nullptr, *JSmnuOneSigDigit = nullptr,
            *JSmnuTwoSigDigits = nullptr;
    QAction *JSmnuTelescopic = nullptr, *JSmnuLattice = nullptr;
    QAction* JSmnuShowGraphicalSearch = nullptr;
    QAction *JSmnuBoomClearance = nullptr, *JSmnuRearClearance = nullptr,
            *JSmnuCeilingClearance = nullptr, *JSmnuPedestalHeight = nullptr,
            *JSmnuMattingDistance = nullptr, *JSmnuBuildingWidths = nullptr;
    QAction *JS_mnuOptimalCranes = nullptr, *JS_mnuBeginCraneSelection = nullptr;
    QAction *JSmnuHelpContents = nullptr, *JSmnuHelpOnLine = nullptr;

    // The box last taken up (-1: the search button).
    int CurrentInput = -1;
    // The search filter was closed with its close box.
    bool user_cancelled = false;

    // Makes the crane type ("telescopic" or another word: lattice) the job's
    // class and the default; with changeOption the class option switches too.
    void SetCraneDefault(const std::string& cranetype, bool changeOption = true);
    void SetJobSpecCaptions();
    // The menus' part of it, run once the menus are at rest.
    void SetJobSpecMenuCaptions();
    void SetOptionsMenuCaptions();
    void RefreshJobSpecInputs();
    void ShowInputSelection(const JobEntryBox& entry);
    void SetBoxLoadDimensionCaption();
    void SetComplexLoadDimensionCaption();
    // Redraws the sketch and the outputs from the stored job.
    void RedrawSketch();
    // The thirteen boxes as they read now, and an applied entry's outcome
    // shown: the boxes rewritten, the sketch redrawn, any error told.
    JobSpecBoxes CurrentBoxes() const;
    void ApplyOutcome(const InputOutcome& out);

    void txtObstruct_GotFocus(const JobEntryBox& entry);
    void EditObstruction(const JobEntryBox& entry);
    void txtObstruct_Change(const JobEntryBox& entry);
    void txtObstruct_LostFocus(const JobEntryBox& entry);
    void cmdSelectOk_Click();
    void ToggleShownDimension(int index); // shownDimensionBoxes' idClicked
    void Picture1_MouseMove(QPointF sketch);
    void Picture1_MouseDown();
    void Command1_Click();
    void cmdGoToCraneSpec_Click();
    void JS_mnuOptimalCranes_Click();
    void JSmnuImportLoadFromSlingwise_Click();
    void JSmnuElevation_Click();
    void JSmnuPlan_Click();
    // A preset scale's item (JSmnuScale1 to JSmnuScale4): the sketch drawn at
    // its scale, and the items ticked to match.
    void ZoomToScale(float scale);
    void JSmnuScaleCustom_Click();
    void JSmnuMain_Click();
    void JSmnuExit_Click();
    void JSmnuCraneSpec_Click();
    void JSmnuLoadJobSpecs_Click();
    void JSmnuSaveJobSpecs_Click();
    void JSmnuPrintScreen_Click();
    // The six value dialogs of the clearances and the crane base.
    void JSmnuBoomClearance_Click();
    void JSmnuRearClearance_Click();
    void JSmnuCeilingClearance_Click();
    void JSmnuPedestalHeight_Click();
    void JSmnuMattingDistance_Click();
    void JSmnuBuildingWidths_Click();
    void JSmnuResultsRestrictToPercentage_Click();
    void JSmnuRangesIncrement_Click();
    void JSmnuLoadCylinder_Click();
    void JSmnuLoadBox_Click();
    void JSmnuLoadCustom_Click();
    void JSmnuRotate90_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void ApplyLayout();
    std::array<JobEntryBox, kJobSpecInputCount> entries_{};
    // The room the edited box takes in the selection panel.
    QSpacerItem* selectRoom_ = nullptr;
    void SetWizardButtonFont();
    void FitCaptions();
    void SetTicks();
    void SetLoadGeometryTicks();
    void SetRangesCaption();
    void Activated();
    void SaveSettings();
    void ApplyBoxes(const JobSpecBoxes& boxes);
    // True when the entry changed the job and was not refused.
    bool ApplyInput(int index);
    void ApplyLoadDimensionTexts(const struct LoadDimensionTexts& texts);
    void OpenObstructionList(std::int16_t mode);
    void AskForLoadRadius();
    // Whether applying the entry of the box asks the user first (the
    // load radius when the obstructions go, the rigging weights when the
    // load weight changes).
    bool EntryAsksFirst(const JobEntryBox& entry) const;
    // Opens the lift wizard's first step, once no click and no window that
    // waits for an answer are under way.
    void OfferLiftWizard();
    void SetOptionalColour(const JobEntryBox& entry);
    void SetLoadRadiusCaption(bool noObstruction);
    void ValueDialog(float& value, int titleSlot, int promptSlot);
    // The exact set-up distance tick at the right end of its caption.
    void PlaceSetupDistanceTick();
    void SelectCraneClassFromJob();

    // A step of the user's that may change the job (an entry, a dialog's
    // OK, a menu choice, a file read). It notes the job as it stood; its
    // Redraw, in place of RedrawSketch, announces the job on the project
    // when it changed since (the sketch redraws on the notice), and redraws
    // the sketch at once when it did not. A step taken within another (a
    // file read that applies the file's crane class through its option)
    // announces for both: the larger step then counts from there.
    class JobStep {
    public:
        explicit JobStep(frmJobSpec& window);
        ~JobStep();
        JobStep(const JobStep&) = delete;
        JobStep& operator=(const JobStep&) = delete;
        void Redraw();

    private:
        frmJobSpec& window_;
        JobStep* const outer_;
        JobSpecification before_;
        // A step is a command on the document: what it changed after its
        // last redraw is told as it ends.
        ProjectCommand command_;
    };

    LiftProject& project_;
    JobSpecWindowState windowState_;
    ProjectSignals* signals_ = nullptr;
    std::unique_ptr<MenuRecaption> menuRecaption_;
    JobStep* openStep_ = nullptr;
    // The obstruction (1-based) whose height or depth was picked in the
    // sketch, for the obstruction list editor to choose as it opens; 0 none.
    int pickedObstructionRow_ = 0;
    int sketchRedraws_ = 0;
    bool closingByCode_ = false;
    bool firstActivation_ = true;
};

} // namespace veltrano
