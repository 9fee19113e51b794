#pragma once
// The lift wizard's step windows: one small fixed dialog per step, modeless
// and owned by the job specification window, each opening where the previous
// one was. Every numeric answer is typed in the floating value-entry box and
// goes into the job specification when it is committed (wizard/wizard_steps.h
// holds what each answer does).
#include "wizard/lift_wizard.h"
#include "wizard/ui/step_pictures.h"

#include <QDialog>
#include <QFont>
#include <QLabel>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QFrame;
class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace veltrano {

class frmInterface;
class frmJobSpec;
class JobSpecWriter;

// The steps' font: Tahoma 9.75.
QFont WizardFont();

// A step's picture: drawn again at its own size whenever the layout gives
// it another, never smaller than its design size.
class StepPictureLabel : public QLabel {
public:
    StepPictureLabel(QWidget* parent, QSize design);
    // What draws the picture at a given size.
    void SetDrawing(std::function<QPixmap(QSize)> draw);
    QSize sizeHint() const override { return design_; }
    QSize minimumSizeHint() const override { return design_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Redraw();
    QSize design_;
    std::function<QPixmap(QSize)> draw_;
};

// Sets a label's caption wrapped at the width the label was made for (its
// "wrapWidth" property, in pixels; none: one line per line of the text).
void SetCaption(QLabel* label, const QString& text);
// A caption from its text slot. A run of blanks inside a caption stood for
// the break of a fixed-width label: it breaks the line here too.
QString StepCaption(int slot);
// Has a step's picture label (a StepPictureLabel) draw the picture `kind`.
void SetStepPicture(QLabel* label, StepPicture kind, int buildings = 1, int marked = 0,
                    bool telescopic = false);
// Fixes the window's size: what its layout needs, and more on a larger
// screen, so that the pictures grow with it; `design` is the size the
// window was drawn for, in pixels. Called again when its controls change.
void FitStepWindow(QWidget* window, QSize design);

// What every step shares: the size and font, the value inputs with the
// floating box, the navigation buttons that commit and move on the press,
// and the commit's common part.
class LiftWizardStep : public QDialog {
    Q_OBJECT
public:
    LiftWizardStep(WizardWindow id, QWidget* owner);
    ~LiftWizardStep() override;

    WizardWindow Id() const { return id_; }

    std::vector<QLabel*> lblCaption;
    std::vector<QLineEdit*> txtDimension;
    std::vector<QPushButton*> cmdNav;
    frmInterface* floatingEntry = nullptr;

    bool StepWindowFocused = false;
    // An option button of the step is being pressed (steps 5 to 9).
    bool OptionPressed = false;

    virtual void PrepareToShow() = 0;
    // Commits the open edit of input `index`.
    void ValueEntered(int index);
    // Runs a navigation button's move (cmdNav k, or Quick Search); none
    // while the entry just committed was refused.
    void Navigate(WizardButton button);
    // The question input `index` answers, as its caption reads.
    QString FieldName(int index) const;

protected:
    // Applies a committed, changed number of input `index`.
    virtual void CommitInput(int index, const std::string& text) = 0;
    // Steps 5 to 9: the window takes the focus after a commit unless an
    // option is being pressed; the others unless the window has it.
    virtual bool UsesOptionPressRule() const { return false; }
    virtual int Building() const { return 2; }
    // The caption that asks for input `index`: the one of the same number
    // unless the step lays its captions out otherwise.
    virtual int CaptionOfInput(int index) const { return index; }
    virtual bool OptimalCranesChosen() const { return true; }

    // A caption label wrapped at `width` twips (0: its own lines only).
    QLabel* AddCaption(int index, int width = 0, bool bold = false);
    QLineEdit* AddInput(int index, bool leftAligned = false);
    QPushButton* AddNav(int index, int width = 1455);
    // A picture of the step's design size (twips).
    StepPictureLabel* AddPicture(const QString& name, int width, int height);
    // An option button whose click runs when it becomes selected. With
    // `commitOnPress` a mouse press commits a pending edit, runs the click,
    // then selects it; without, the press only marks OptionPressed.
    QRadioButton* AddPressOption(QWidget* parent, const QString& name, std::function<void()> click,
                                 bool commitOnPress = true);
    // The input `index` with its unit label `unit` beside it, and the room
    // the floating box needs right of the input.
    QHBoxLayout* InputRow(int index, int unit);
    // The bottom row: the Quick Search button in its blue frame with its
    // note (when given), then Back and Next at the right.
    QHBoxLayout* NavRow(QFrame* quickFrame = nullptr, QLabel* note = nullptr);
    // Places the window and fills the common captions of the nav buttons.
    void PlaceAndCaptionNav();
    // Sizes the window to its captions and places it again where the
    // previous step was.
    void FitWindow();

    frmJobSpec& Job() const;
    JobSpecWriter Writer() const;
    void Show(const JobSpecWriter& job);
    // The length unit, the step title.
    static QString Unit();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape leaves the step as it is: the close box ends the wizard.
    void keyPressEvent(QKeyEvent* event) override;

private:
    WizardWindow id_;
    // Notes that input `index`'s entry was refused in the event being
    // handled: a move asked for in it stays on the step.
    void NoteRefusal(int index);
    // The input whose entry was refused in the event being handled, else -1;
    // the input whose entry is being applied, else -1.
    int refusedInput_ = -1;
    int committingInput_ = -1;
    std::vector<std::pair<QAbstractButton*, std::function<void()>>> pressOptions_;
    std::vector<QAbstractButton*> flagOptions_;
};

class frmLiftWizard1 : public QDialog {
    Q_OBJECT
public:
    explicit frmLiftWizard1(QWidget* owner);
    QLabel* lblCaption = nullptr;
    std::array<QToolButton*, 4> cmdBuilding{};
    // The four buttons by index: one to four or more corner obstructions.
    QButtonGroup* buildingButtons = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chkDoNotShowWizard = nullptr;
    QPushButton* cmdNav0 = nullptr;

    void PrepareToShow();
    void ChooseObstructionCount(int b); // buildingButtons' idClicked
    void Label1_Click();
    void chkDoNotShowWizard_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class frmLiftWizard2 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard2(QWidget* owner);
    std::array<QLabel*, 4> Image1{}, Image2{};
    QLabel* Image3 = nullptr;
    QFrame* Shape1 = nullptr;
    void PrepareToShow() override;

protected:
    void CommitInput(int index, const std::string& text) override;
};

class frmLiftWizard3 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard3(QWidget* owner);
    std::array<QLabel*, 4> Image1{};
    QLabel* Image2 = nullptr;
    QGroupBox* frmOptDims = nullptr;
    void PrepareToShow() override;

protected:
    void CommitInput(int index, const std::string& text) override;
};

class frmLiftWizard3b : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard3b(QWidget* owner);
    std::array<QLabel*, 9> Image1{}, Image2{};
    QFrame* Shape1 = nullptr;
    int CurObstruction = 2;
    void PrepareToShow() override { PrepareToShow(CurObstruction); }
    void PrepareToShow(int ObstructionNumber);

protected:
    void CommitInput(int index, const std::string& text) override;
    int Building() const override { return CurObstruction; }
};

// Steps 4 and 4b: the clearance (one building) or the load elevation, and
// the off-centre offset.
class frmLiftWizard4 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard4(QWidget* owner, bool several = false);
    std::array<QLabel*, 4> Image1{};
    QLabel* Image2 = nullptr;
    std::array<QRadioButton*, 2> optOffCenter{};
    void PrepareToShow() override;
    // The two off-center options: the load centred, or off its center.
    void ChooseCentred();
    void ChooseOffCenter();

protected:
    void CommitInput(int index, const std::string& text) override;
    bool several_;
    bool preparing_ = false;
};

class frmLiftWizard4b : public frmLiftWizard4 {
    Q_OBJECT
public:
    explicit frmLiftWizard4b(QWidget* owner) : frmLiftWizard4(owner, true) {}
};

class frmLiftWizard5 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard5(QWidget* owner);
    std::array<QRadioButton*, 3> optLoadType{};
    std::array<QLabel*, 3> Image1{};
    QCheckBox* chkRotate = nullptr;
    QPushButton* cmdImportLoad = nullptr;
    bool Filling = false;
    void PrepareToShow() override;
    // The three load shapes.
    void ChooseCylinderLoad();
    void ChooseBoxLoad();
    void ChooseRiggedLoad();
    void chkRotate_Click();
    void cmdImportLoad_Click();

protected:
    void CommitInput(int index, const std::string& text) override;
    bool UsesOptionPressRule() const override { return true; }

private:
    void ShowInputs(const struct Step5Shows& s);
    // A cylinder's or a box's inputs, with no rigged load's controls.
    void ShowShapedLoad();
    int SelectedOption() const;
};

class frmLiftWizard6 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard6(QWidget* owner);
    std::array<QRadioButton*, 2> optSetupRange{};
    bool Selecting = false;
    void PrepareToShow() override;
    // A range of set-up distances searched from the first input, or the one
    // distance of the second.
    void ChooseDistanceRange();
    void ChooseExactDistance();

protected:
    void CommitInput(int index, const std::string& text) override;
    bool UsesOptionPressRule() const override { return true; }

private:
    void TakeDistanceIn(QLineEdit& input);
};

class frmLiftWizard7 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard7(QWidget* owner);
    std::array<QRadioButton*, 2> optCraneType{}, optMatting{};
    std::array<QLabel*, 2> Image1{}, Image2{};
    void PrepareToShow() override;
    // The two crane classes.
    void ChooseLattice();
    void ChooseTelescopic();
    // The two matting options: no matting, or matting to a distance.
    void ChooseNoMatting();
    void ChooseMatting();

protected:
    void CommitInput(int index, const std::string& text) override;
    bool UsesOptionPressRule() const override { return true; }
    // The matting's thickness is asked by caption 3.
    int CaptionOfInput(int index) const override { return index == 1 ? 3 : index; }

private:
    void ShowClassPictures(int c);
    // Selects the job specification's class option, once.
    void TakeCraneClass(QRadioButton& theirs);
    // The boom clearance the class gave the job, and the focus in it.
    void ShowClassClearance();
    bool committing_ = false; // a commit selects the matting choice: no focus moves
};

// Steps 8 and 9: an obstruction behind the crane, or a ceiling.
class frmLiftWizard8 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard8(QWidget* owner, bool ceiling = false);
    // optRearObstruction on step 8, optCeilingObstruction on step 9.
    std::array<QRadioButton*, 2> optObstruction{};
    std::array<QLabel*, 4> Image1{};
    void PrepareToShow() override;
    // No obstruction, or one whose sizes follow.
    void ChooseClear();
    void ChooseObstructed();

protected:
    void CommitInput(int index, const std::string& text) override;
    bool UsesOptionPressRule() const override { return true; }
    // Caption 0 asks whether there is one; 1 and 2 ask for its sizes.
    int CaptionOfInput(int index) const override { return index + 1; }
    bool ceiling_;
    bool committing_ = false; // a commit selects the choice: no focus moves
};

class frmLiftWizard9 : public frmLiftWizard8 {
    Q_OBJECT
public:
    explicit frmLiftWizard9(QWidget* owner) : frmLiftWizard8(owner, true) {}
};

class frmLiftWizard10 : public LiftWizardStep {
    Q_OBJECT
public:
    explicit frmLiftWizard10(QWidget* owner);
    std::array<QCheckBox*, 11> chkDim{};
    // The eleven ticks by index; any may be ticked.
    QButtonGroup* dimensionBoxes = nullptr;
    std::array<QRadioButton*, 2> optOptimalCranes{};
    QFrame* Shape1 = nullptr;
    void PrepareToShow() override;
    void ToggleDimension(int n); // dimensionBoxes' idClicked
    // The optimal cranes chosen, or the cranes of a search.
    void ChooseOptimalCranes();
    void ChooseSearchedCranes();
    void Finish();

protected:
    void CommitInput(int, const std::string&) override {}
    bool OptimalCranesChosen() const override;

private:
    void ShowCraneChoice(bool optimal);
};

// Opens a step by the step graph's move: the window is made, prepared at the
// current wizard window's place, made current and shown. Step 3b takes the
// building it shows. Returns the window (null for none).
QDialog* OpenLiftWizardStep(WizardWindow step, QWidget* owner, int building = 2);
// Installs the opener the optimal-crane criteria window's Back uses.
void InstallLiftWizardSteps();
// The job specification's Lift Wizard button: step 1.
QDialog* OpenLiftWizard(QWidget* owner);

} // namespace veltrano
