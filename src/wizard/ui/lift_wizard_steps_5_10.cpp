// Steps 5 to 10 of the lift wizard: the load's shape and size, the setup
// distance, the crane class with boom clearance and matting, the rear and
// ceiling obstructions, and the printout's dimensions with the crane choice.
#include "app/ui/fit_text.h"
#include "app/ui/twips.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "loads/rigging_state.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "wizard/ui/frmInterface.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/step_pictures.h"
#include "wizard/ui/wizard_windows.h"
#include "wizard/wizard_steps.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace veltrano {

namespace {

// A frame without a title around a group of the step's controls.
QGroupBox* Frame(QWidget* parent) {
    auto* g = new QGroupBox(parent);
    return g;
}

// Qt makes radio buttons exclude each other by themselves only when they share a parent. The group
// ties the pair together even where each sits in its own frame, as in step 6, and keeps it apart
// from other pairs on the same step.
void Exclusive(QWidget* parent, QRadioButton* a, QRadioButton* b) {
    auto* group = new QButtonGroup(parent);
    group->addButton(a);
    group->addButton(b);
}

// The room right of an input that the floating box reaches over.
int BoxRoom() {
    // The difference, 630 twips, is converted in one go, so rounding happens once and not for both
    // widths.
    return TwX(1665 - 1035);
}

} // namespace

// ---- step 5 ----------------------------------------------------------------------

frmLiftWizard5::frmLiftWizard5(QWidget* owner) : LiftWizardStep(WizardWindow::Step5, owner) {
    // Caption 3 is the question across the top; captions 0 to 2 belong to the inputs with the same
    // numbers and are made in the loop further down.
    AddCaption(3, 5000, true);
    // Index 0 is the cylinder, 1 the box and 2 the rigged load, in both tables. The same numbers
    // go to Step5AfterOption and come back from SelectedOption, so the order has to hold
    // throughout.
    const StepPicture shapes[3] = {StepPicture::Cylinder, StepPicture::Box, StepPicture::Rigged};
    void (frmLiftWizard5::*const choose[3])() = {&frmLiftWizard5::ChooseCylinderLoad,
                                                 &frmLiftWizard5::ChooseBoxLoad,
                                                 &frmLiftWizard5::ChooseRiggedLoad};
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwX(90));
    grid->setVerticalSpacing(TwY(90));
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // The lambda copies the method pointer, because the table choose is a local that is gone
        // when the option is pressed.
        optLoadType[i] = AddPressOption(
            this, QString("optLoadType_%1").arg(k), [this, c = choose[i]] { (this->*c)(); }, false);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 1560, 960);
        SetStepPicture(Image1[i], shapes[k], 1, 1);
        grid->addWidget(optLoadType[i], k, 0);
        grid->addWidget(Image1[i], k, 1);
    }
    {
        // Signals are blocked because the option's handler would run ChooseCylinderLoad here,
        // before the inputs it fills have been made, and would change the job's load from a
        // constructor.
        QSignalBlocker block(optLoadType[0]);
        optLoadType[0]->setChecked(true); // the design choice
    }
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(TwX(120));
    inputs->setVerticalSpacing(TwY(180));
    for (int k = 0; k < 3; ++k) {
        AddCaption(k, 1620);
        lblCaption[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AddInput(k);
        inputs->addWidget(lblCaption[static_cast<std::size_t>(k)], k, 0);
        inputs->addWidget(txtDimension[static_cast<std::size_t>(k)], k, 1);
    }
    // Column 2 holds no widget; it keeps room beside the inputs for the box that floats over them.
    // The import button and the check box span all three columns.
    inputs->setColumnMinimumWidth(2, BoxRoom());
    cmdImportLoad = new DesignButton(QSize(TwX(3600), TwY(420)), this);
    cmdImportLoad->setObjectName("cmdImportLoad");
    cmdImportLoad->setAutoDefault(false);
    connect(cmdImportLoad, &QPushButton::clicked, this, [this] { cmdImportLoad_Click(); });
    chkRotate = new QCheckBox(this);
    chkRotate->setObjectName("chkRotate");
    connect(chkRotate, &QCheckBox::clicked, this, [this] { chkRotate_Click(); });
    inputs->addWidget(cmdImportLoad, 3, 0, 1, 3);
    inputs->addWidget(chkRotate, 4, 0, 1, 3);
    inputs->setRowStretch(5, 1);
    AddNav(1);
    AddNav(0);

    // The question across the top; the three shapes, each option beside
    // its picture, on the left; the inputs, the import and the turn on the
    // right.
    auto* body = new QHBoxLayout;
    body->setSpacing(TwX(300));
    body->addLayout(grid, 1);
    body->addLayout(inputs);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(240), TwY(150), TwX(240), TwY(120));
    root->addWidget(lblCaption[3]);
    root->addLayout(body, 1);
    root->addLayout(NavRow());

    // Tab goes through the inputs, then the import and the turn, then buttons 0 and 1. The three
    // shape options are not in this chain.
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], txtDimension[2]);
    setTabOrder(txtDimension[2], cmdImportLoad);
    setTabOrder(cmdImportLoad, chkRotate);
    setTabOrder(chkRotate, cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

int frmLiftWizard5::SelectedOption() const {
    // With no option ticked the answer is 0, the cylinder, which is also the choice the
    // constructor sets.
    for (int k = 0; k < 3; ++k)
        if (optLoadType[static_cast<std::size_t>(k)]->isChecked()) return k;
    return 0;
}

void frmLiftWizard5::ShowInputs(const Step5Shows& s) {
    // All three texts are filled, even when the width is hidden below, so the input holds the
    // right text as soon as it is shown.
    for (int k = 0; k < 3; ++k)
        txtDimension[static_cast<std::size_t>(k)]->setText(
            ToQ(s.Input[static_cast<std::size_t>(k)]));
    // Input 1 changes its meaning with the shape, and its caption goes with it: slot 1449 for a
    // radius, 1448 otherwise, with the unit added. The width's input and caption are hidden
    // together.
    SetCaption(lblCaption[1], StepCaption(s.RadiusCaption ? 1449 : 1448) + Unit());
    txtDimension[2]->setVisible(s.WidthShown);
    lblCaption[2]->setVisible(s.WidthShown);
}

void frmLiftWizard5::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(5)));
    PlaceAndCaptionNav();
    SetCaption(lblCaption[3], StepCaption(1451));
    SetCaption(lblCaption[0], StepCaption(1447) + Unit());
    SetCaption(lblCaption[2], StepCaption(1450) + Unit());
    chkRotate->setText(StepCaption(1452));
    cmdImportLoad->setText(StepCaption(1453));
    const JobSpecification& j = jobSpec();
    // The first values are read before the option is ticked, so a cylinder or a box already chosen
    // is filled even though no handler runs.
    const Step5Shows s = PrepareStep5(j, liftProject().Rigging, Job().CurrentBoxes());
    ShowInputs(s);
    // Choosing the job's shape runs its option when that changes the
    // choice: a box or a rigged load is applied again.
    optLoadType[static_cast<std::size_t>(s.Option)]->setChecked(true);
    if (s.Option == 2) {
        // ChooseRiggedLoad may just have applied the load to the job again, so the values are read
        // a second time; s could be out of date by now.
        const Step5Shows now = PrepareStep5(jobSpec(), liftProject().Rigging, Job().CurrentBoxes());
        ShowInputs(now);
        cmdImportLoad->setVisible(true);
        chkRotate->setVisible(now.RotateShown);
        // Filling tells chkRotate_Click that the tick comes from the job and not from the user.
        // Without that test a tick set here could turn the load and start PrepareToShow again from
        // within itself.
        Filling = true;
        chkRotate->setChecked(now.RotateTicked);
        Filling = false;
        FitWindow();
        return;
    }
    // The import and the turn belong to the rigged load, so they are hidden for the other two
    // shapes.
    cmdImportLoad->setVisible(false);
    chkRotate->setVisible(false);
    FitWindow();
}

void frmLiftWizard5::ChooseCylinderLoad() {
    // The cylinder keeps the radius the step showed, not the menu's proposal.
    const Step5Shows before = Step5AfterOption(jobSpec(), liftProject().Rigging, 0);
    Job().JSmnuLoadCylinder_Click();
    ShowInputs(before);
    JobSpecWriter job = Writer();
    // Input[1] is the radius. Applying it after the menu command puts the kept value into the job
    // in place of the command's own, so the job and the input agree.
    job.Apply(jobinput::LoadDimension, before.Input[1]);
    Show(job);
    ShowShapedLoad();
}

void frmLiftWizard5::ChooseBoxLoad() {
    frmJobSpec& js = Job();
    // Here the order is the other way round from the cylinder: the command runs first, and the
    // inputs are filled from the job it leaves behind.
    js.JSmnuLoadBox_Click();
    ShowInputs(Step5AfterOption(jobSpec(), liftProject().Rigging, 1));
    js.SetBoxLoadDimensionCaption();
    JobSpecWriter job = Writer();
    // Reapply is given no text, unlike Apply for the cylinder. The box has no value to carry over
    // from the step, so the job specification's own load dimension is put through again.
    job.Reapply(jobinput::LoadDimension);
    Show(job);
    ShowShapedLoad();
}

void frmLiftWizard5::ShowShapedLoad() {
    // The common end of choosing a cylinder or a box. The focus goes to the first input, but not
    // while PrepareToShow runs the choice on a window that is not yet visible.
    cmdImportLoad->setVisible(false);
    chkRotate->setVisible(false);
    FitWindow();
    if (isVisible()) txtDimension[0]->setFocus(Qt::OtherFocusReason);
}

void frmLiftWizard5::ChooseRiggedLoad() {
    frmJobSpec& js = Job();
    js.JSmnuLoadCustom_Click();
    // The type is tested after the command, because the command may leave the job without a rigged
    // load.
    if (jobSpec().LoadType != loadtype::Custom) {
        // No rigged load is defined: the job keeps its shape, and so does the step.
        const int back = jobSpec().LoadType == loadtype::Box ? 1 : 0;
        QSignalBlocker block(optLoadType[static_cast<std::size_t>(back)]);
        optLoadType[static_cast<std::size_t>(back)]->setChecked(true);
        return;
    }
    // From here on the job holds the rigged load. The values are read from it, the job
    // specification's caption is brought into line, and the load dimension is put through again
    // before the window is fitted.
    const Step5Shows s = Step5AfterOption(jobSpec(), liftProject().Rigging, 2);
    ShowInputs(s);
    js.SetComplexLoadDimensionCaption();
    JobSpecWriter job = Writer();
    job.Reapply(jobinput::LoadDimension);
    Show(job);
    cmdImportLoad->setVisible(true);
    chkRotate->setVisible(s.RotateShown);
    FitWindow();
    if (isVisible()) cmdImportLoad->setFocus(Qt::OtherFocusReason);
}

void frmLiftWizard5::chkRotate_Click() {
    if (Filling) return;
    // The job specification's command does the turning. The step is then filled again from the
    // job, since it keeps no dimensions of its own beyond the texts in the inputs.
    Job().JSmnuRotate90_Click();
    PrepareToShow();
}

void frmLiftWizard5::cmdImportLoad_Click() {
    Job().JSmnuImportLoadFromSlingwise_Click();
    // Read after the import, which may have changed the shape. A round load gets the radius
    // caption 1449 and neither a width nor a turn; one that is not round gets 1448 and both.
    const bool round = liftProject().Rigging.RiggedLoadRound;
    SetCaption(lblCaption[1], StepCaption(round ? 1449 : 1448) + Unit());
    txtDimension[2]->setVisible(!round);
    lblCaption[2]->setVisible(!round);
    chkRotate->setVisible(!round);
    // Fills the inputs from the imported load and fits the window. It also sets the captions and
    // the visibility again from the job, so its result is the one that stays.
    PrepareToShow();
}

void frmLiftWizard5::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    // The chosen shape goes along with the text, because the same input stands for different
    // dimensions: input 1 is a radius for a cylinder but not for a box.
    CommitStep5(job, index, SelectedOption(), text);
    Show(job);
}

// ---- step 6 ----------------------------------------------------------------------

frmLiftWizard6::frmLiftWizard6(QWidget* owner) : LiftWizardStep(WizardWindow::Step6, owner) {
    // Caption 2 is the question; captions 0 and 1 describe the inputs of the two answers. The root
    // layout is made before the loop because each answer's frame is added to it there.
    AddCaption(2, 6360, true);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(240), TwY(150), TwX(240), TwY(120));
    root->addWidget(lblCaption[2]);
    void (frmLiftWizard6::*const choose[2])() = {&frmLiftWizard6::ChooseDistanceRange,
                                                 &frmLiftWizard6::ChooseExactDistance};
    for (int k = 0; k < 2; ++k) {
        // Each answer in a frame: the option, its caption and its input.
        QGroupBox* frame = Frame(this);
        // The option is a child of its own frame and would not exclude the one in the other frame
        // by itself; the call to Exclusive after the loop joins them.
        optSetupRange[static_cast<std::size_t>(k)] = AddPressOption(
            frame, QString("optSetupRange_%1").arg(k), [this, c = choose[k]] { (this->*c)(); });
        AddCaption(k, 3720);
        lblCaption[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        AddInput(k);
        // The caption and the input are made on the dialog; adding them to the frame's layout
        // makes them children of the frame.
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(TwX(180), TwY(120), TwX(60), TwY(120));
        row->addWidget(optSetupRange[static_cast<std::size_t>(k)]);
        row->addWidget(lblCaption[static_cast<std::size_t>(k)], 1);
        row->addWidget(txtDimension[static_cast<std::size_t>(k)]);
        row->addSpacing(BoxRoom());
        root->addWidget(frame, 1);
    }
    Exclusive(this, optSetupRange[0], optSetupRange[1]);
    {
        // Blocked so that the default tick does not run ChooseDistanceRange from the constructor.
        QSignalBlocker block(optSetupRange[0]);
        optSetupRange[0]->setChecked(true); // the design choice
    }
    AddNav(1);
    AddNav(0);
    root->addLayout(NavRow());
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard6::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(6)));
    PlaceAndCaptionNav();
    SetCaption(lblCaption[2], StepCaption(1456));
    // "Yes" is option 0 here and "No" is option 1, the reverse of the order in steps 4, 7, 8 and
    // 9. Option 0 goes with the range in input 0, option 1 with the exact distance in input 1.
    optSetupRange[0]->setText(StepCaption(1292));
    optSetupRange[1]->setText(StepCaption(1293));
    SetCaption(lblCaption[0], StepCaption(1454) + Unit());
    SetCaption(lblCaption[1], StepCaption(1455) + Unit());
    const Step6Shows s = PrepareStep6(jobSpec(), Job().CurrentBoxes());
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    // This may run the option's handler, which writes nothing to the job: it moves the focus if
    // the step is visible and clears OptionPressed.
    optSetupRange[static_cast<std::size_t>(s.Option)]->setChecked(true);
    FitWindow();
}

void frmLiftWizard6::ChooseDistanceRange() {
    TakeDistanceIn(*txtDimension[0]);
}

void frmLiftWizard6::ChooseExactDistance() {
    TakeDistanceIn(*txtDimension[1]);
}

void frmLiftWizard6::TakeDistanceIn(QLineEdit& input) {
    // While CommitInput ticks an option itself, Selecting is set and the focus stays where it is.
    // Otherwise choosing an answer leads to the input that belongs to it.
    if (Selecting) return;
    if (isVisible()) input.setFocus(Qt::OtherFocusReason);
    // Cleared after the focus has moved. setFocus runs the focus events at once, so code that they
    // start still finds the flag as the press left it.
    OptionPressed = false;
}

void frmLiftWizard6::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    const Step6Result r = CommitStep6(job, index, text);
    Show(job);
    // When the entry was not applied, Show has already passed on the outcome, and the options and
    // the other input stay as they were.
    if (!r.Applied) return;
    // The flag covers just the ticking, so that TakeDistanceIn does not pull the focus to an input
    // as if the user had pressed the option.
    Selecting = true;
    optSetupRange[static_cast<std::size_t>(r.Option)]->setChecked(true);
    Selecting = false;
    // 1 - index is the other of the two inputs: after input 0 is committed, input 1 gets the text,
    // and the reverse. Both then agree with the stored distance.
    txtDimension[static_cast<std::size_t>(1 - index)]->setText(ToQ(r.OtherInput));
    if (r.FocusNext && isVisible()) cmdNav[0]->setFocus(Qt::OtherFocusReason);
}

// ---- step 7 ----------------------------------------------------------------------

frmLiftWizard7::frmLiftWizard7(QWidget* owner) : LiftWizardStep(WizardWindow::Step7, owner) {
    // Captions 0 and 1 are the questions on clearance and matting, 2 is the unit of input 0, 3
    // names the thickness beside input 1, and 4 stays hidden.
    AddCaption(0, 3120, true);
    AddCaption(2);
    lblCaption[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddInput(0);
    AddCaption(1, 3120, true);
    optMatting[0] = AddPressOption(this, "optMatting_0", [this] { ChooseNoMatting(); });
    optMatting[1] = AddPressOption(this, "optMatting_1", [this] { ChooseMatting(); });
    // The matting options and the crane classes are two separate choices, each in a group of its
    // own, so ticking one pair leaves the other alone.
    Exclusive(this, optMatting[0], optMatting[1]);
    AddCaption(3, 2040);
    AddInput(1);
    // Index 0 draws the lattice crane and index 1 the telescopic one, the same numbers as
    // optCraneType and the argument of ShowClassPictures.
    for (int c = 0; c < 2; ++c) {
        const auto i = static_cast<std::size_t>(c);
        Image1[i] = AddPicture(QString("Image1_%1").arg(c), 3000, 1680);
        SetStepPicture(Image1[i], StepPicture::BoomClearance, 1, 1, c == 1);
        Image2[i] = AddPicture(QString("Image2_%1").arg(c), 3120, 1380);
        SetStepPicture(Image2[i], StepPicture::Matting, 1, 1, c == 1);
    }
    // The matting picture's unit label stays empty: the thickness's caption
    // beside its input names the unit, and the picture holds no number.
    AddCaption(4);
    // An explicit hide() lasts when the dialog is shown later; a label that was merely never shown
    // would appear with it.
    lblCaption[4]->hide();
    QGroupBox* classes = Frame(this);
    optCraneType[0] = AddPressOption(
        classes, "optCraneType_0", [this] { ChooseLattice(); }, false);
    optCraneType[1] = AddPressOption(
        classes, "optCraneType_1", [this] { ChooseTelescopic(); }, false);
    Exclusive(this, optCraneType[0], optCraneType[1]);
    auto* classRow = new QHBoxLayout(classes);
    classRow->setContentsMargins(TwX(180), TwY(120), TwX(60), TwY(120));
    classRow->addWidget(optCraneType[0]);
    classRow->addWidget(optCraneType[1]);
    classRow->addStretch(1);
    {
        // Both handlers write to the job: ChooseLattice clicks the job specification's class
        // option, and ChooseNoMatting sets the matting to 0. Building the window must not do
        // either, so both buttons are silenced.
        QSignalBlocker b0(optCraneType[0]), b1(optMatting[0]);
        optCraneType[0]->setChecked(true); // the design choices: lattice, no matting
        optMatting[0]->setChecked(true);
    }
    // With the signals blocked no handler has picked the pictures, so the lattice pair is chosen
    // by hand.
    ShowClassPictures(0);
    AddNav(1);
    AddNav(0);

    // On the left the boom clearance: the question, the unit left of the
    // input, the picture, then the crane classes' frame; on the right the
    // matting: the question, "No" over "Yes", the thickness, the picture,
    // then Back and Next.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwX(240));
    grid->setVerticalSpacing(TwY(60));
    auto* left = new QVBoxLayout;
    left->setSpacing(TwY(60));
    left->addWidget(lblCaption[0]);
    auto* clearance = new QHBoxLayout;
    clearance->addWidget(lblCaption[2], 1);
    clearance->addWidget(txtDimension[0]);
    clearance->addSpacing(BoxRoom());
    clearance->addStretch(1);
    left->addLayout(clearance);
    // Both pictures stand in the column one below the other, unlike Stack with its shared cell.
    // This works because ShowClassPictures keeps one of them hidden, and a hidden widget takes no
    // room.
    for (QLabel* p : Image1)
        left->addWidget(p, 1);
    left->addWidget(classes);
    auto* right = new QVBoxLayout;
    right->setSpacing(TwY(45));
    right->addWidget(lblCaption[1]);
    right->addWidget(optMatting[0]);
    right->addWidget(optMatting[1]);
    auto* thickness = new QHBoxLayout;
    thickness->addWidget(lblCaption[3], 1);
    thickness->addWidget(txtDimension[1]);
    thickness->addSpacing(BoxRoom());
    right->addLayout(thickness);
    for (QLabel* p : Image2)
        right->addWidget(p, 1);
    right->addWidget(lblCaption[4]);
    right->addLayout(NavRow());
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(240), TwY(120), TwX(240), TwY(120));
    root->addLayout(grid, 1);

    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard7::ShowClassPictures(int c) {
    // Clearance and matting pictures change together, so both halves of the step show the same
    // crane class.
    for (int k = 0; k < 2; ++k) {
        Image1[static_cast<std::size_t>(k)]->setVisible(k == c);
        Image2[static_cast<std::size_t>(k)]->setVisible(k == c);
    }
}

void frmLiftWizard7::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(7)));
    PlaceAndCaptionNav();
    SetCaption(lblCaption[0], StepCaption(1457));
    SetCaption(lblCaption[1], StepCaption(1458));
    lblCaption[2]->setText(Unit());
    SetCaption(lblCaption[3], StepCaption(1459) + Unit());
    optMatting[0]->setText(StepCaption(1293));
    optMatting[1]->setText(StepCaption(1292));
    optCraneType[0]->setText(StepCaption(156));
    optCraneType[1]->setText(StepCaption(155));
    const Step7Shows s = PrepareStep7(jobSpec());
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    // A tick that changes the choice runs its handler. For "No" that sets the thickness to "0",
    // which agrees with the case in which s.Matting is false.
    optMatting[s.Matting ? 1 : 0]->setChecked(true);
    // If the class option changes here, its handler reaches TakeCraneClass. As the option shown
    // comes from the job, a class already ticked in the job specification is not clicked again.
    optCraneType[static_cast<std::size_t>(s.ClassOption)]->setChecked(true);
    // Needed even after the line above: when the option was already ticked no handler runs, and
    // the pictures have to be set all the same.
    ShowClassPictures(s.ClassOption);
    FitWindow();
}

// The job specification's own options: 0 telescopic, 1 lattice.
void frmLiftWizard7::ChooseLattice() {
    // The two windows number the classes in opposite order: lattice is option 0 here and option 1
    // in the job specification. The class is taken first, because ShowClassClearance reads the
    // clearance that results from it.
    TakeCraneClass(*Job().optCraneType[1]);
    ShowClassPictures(0);
    ShowClassClearance();
}

void frmLiftWizard7::ChooseTelescopic() {
    TakeCraneClass(*Job().optCraneType[0]);
    ShowClassPictures(1);
    ShowClassClearance();
}

void frmLiftWizard7::TakeCraneClass(QRadioButton& theirs) {
    // click() acts like a press by the user and emits clicked, which setChecked would not, so what
    // the job specification connects to that signal runs too. When the class is already ticked
    // nothing is done, so the job's values are not put through again.
    if (!theirs.isChecked()) theirs.click();
}

void frmLiftWizard7::ShowClassClearance() {
    OptionPressed = false;
    // The clearance shown is the one the new class gave the job, so that the
    // next commit does not write the old class's value over it.
    txtDimension[0]->setText(ToQ(Step7ClearanceText(jobSpec())));
    // The clearance is the value most likely to be looked at after a change of class, so the focus
    // goes to its input once the new text is in place.
    if (isVisible()) txtDimension[0]->setFocus(Qt::OtherFocusReason);
}

void frmLiftWizard7::ChooseNoMatting() {
    // The thickness goes straight into the job without a writer, so the sketch is redrawn by hand
    // afterwards. While CommitInput holds committing_, the zero is still written and just the move
    // of the focus is left out.
    txtDimension[1]->setText("0");
    jobSpec().MattingDistance = 0.0f;
    Job().RedrawSketch();
    if (isVisible() && !committing_) cmdNav[0]->setFocus(Qt::OtherFocusReason);
    OptionPressed = false;
}

void frmLiftWizard7::ChooseMatting() {
    // "Yes" stores no thickness. The job changes when the input it leads to is committed.
    if (isVisible() && !committing_) txtDimension[1]->setFocus(Qt::OtherFocusReason);
    OptionPressed = false;
}

void frmLiftWizard7::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    // The result is empty when the entry says nothing about the matting; otherwise true ticks
    // "Yes" and false ticks "No".
    const std::optional<bool> matting = CommitStep7(job, index, text);
    Show(job);
    if (matting) {
        // The choice follows the stored thickness; the focus stays where it went.
        committing_ = true;
        optMatting[*matting ? 1 : 0]->setChecked(true);
        committing_ = false;
    }
}

// ---- steps 8 and 9 ----------------------------------------------------------------

frmLiftWizard8::frmLiftWizard8(QWidget* owner, bool ceiling)
    : LiftWizardStep(ceiling ? WizardWindow::Step9 : WizardWindow::Step8, owner),
      ceiling_(ceiling) {
    // One class serves both steps: ceiling selects step 9, otherwise it is step 8. The flag is
    // kept in ceiling_ because the texts, the preparing and the commits depend on it later.
    AddCaption(0, 3360, true);
    const QString name = ceiling ? "optCeilingObstruction_%1" : "optRearObstruction_%1";
    // arg() returns a new string, so the same pattern yields the name for option 0 and then for
    // option 1.
    optObstruction[0] = AddPressOption(this, name.arg(0), [this] { ChooseClear(); });
    optObstruction[1] = AddPressOption(this, name.arg(1), [this] { ChooseObstructed(); });
    Exclusive(this, optObstruction[0], optObstruction[1]);
    {
        // The handler behind this tick, ChooseClear, writes to the first input, which is made
        // further down, and to the job. Blocking keeps both from happening during construction.
        QSignalBlocker block(optObstruction[0]);
        optObstruction[0]->setChecked(true);
    }
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 2880, 2040);
        SetStepPicture(Image1[i], ceiling ? StepPicture::Ceiling : StepPicture::RearObstruction,
                       k + 1, 1);
    }
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(TwX(120));
    inputs->setVerticalSpacing(TwY(120));
    for (int k = 0; k < 2; ++k) {
        // Caption 0 is the question, so input k is described by caption k + 1: input 0 by caption
        // 1 and input 1 by caption 2.
        AddCaption(k + 1, 4680);
        lblCaption[static_cast<std::size_t>(k + 1)]->setAlignment(Qt::AlignRight |
                                                                  Qt::AlignVCenter);
        AddInput(k, ceiling);
        inputs->addWidget(lblCaption[static_cast<std::size_t>(k + 1)], k, 0);
        inputs->addWidget(txtDimension[static_cast<std::size_t>(k)], k, 1);
    }
    inputs->setColumnStretch(0, 1);
    inputs->setColumnMinimumWidth(2, BoxRoom());
    AddNav(1);
    AddNav(0);

    // The question with "No" over "Yes" at the top left, the picture at
    // the top right; the two captions with their inputs below.
    auto* top = new QHBoxLayout;
    top->setSpacing(TwX(120));
    auto* question = new QVBoxLayout;
    question->setSpacing(TwY(90));
    question->addWidget(lblCaption[0]);
    auto* options = new QVBoxLayout;
    options->setContentsMargins(TwX(240), TwY(90), 0, 0);
    options->setSpacing(TwY(90));
    options->addWidget(optObstruction[0]);
    options->addWidget(optObstruction[1]);
    question->addLayout(options);
    question->addStretch(1);
    top->addLayout(question);
    // The four pictures share one row, and PrepareToShow leaves one of them visible, which then
    // gets all the stretch.
    for (QLabel* p : Image1)
        top->addWidget(p, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(120), TwY(120), TwX(240), TwY(120));
    root->addLayout(top, 1);
    root->addLayout(inputs);
    root->addLayout(NavRow());

    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard8::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(ceiling_ ? 9 : 8)));
    PlaceAndCaptionNav();
    SetCaption(lblCaption[0], StepCaption(ceiling_ ? 1463 : 1460));
    optObstruction[0]->setText(StepCaption(1293));
    optObstruction[1]->setText(StepCaption(1292));
    SetCaption(lblCaption[1], StepCaption(ceiling_ ? 1464 : 1461) + Unit());
    SetCaption(lblCaption[2], StepCaption(ceiling_ ? 1465 : 1462) + Unit());
    const ClearanceStep step = ceiling_ ? ClearanceStep::Ceiling : ClearanceStep::Rear;
    // The texts above differ by step, but both kinds of obstruction go through the same function,
    // told apart by step.
    const ClearanceStepShows s = PrepareClearanceStep(step, jobSpec(), Job().CurrentBoxes());
    txtDimension[0]->setText(ToQ(s.Input[0]));
    // Ticked after the first input is filled, because a change to "No" runs ChooseClear, which
    // sets that input to "0" and writes the job. A change to "Yes" runs ChooseObstructed, which
    // writes no value.
    optObstruction[s.Obstruction ? 1 : 0]->setChecked(true);
    txtDimension[1]->setText(ToQ(s.Input[1]));
    for (int k = 0; k < 4; ++k)
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    FitWindow();
}

void frmLiftWizard8::ChooseClear() {
    txtDimension[0]->setText("0");
    // The focus moves before the writer is made. setFocus runs the focus events at once, so
    // whatever they change is already in the job when Writer() starts from it.
    if (isVisible() && !committing_) cmdNav[0]->setFocus(Qt::OtherFocusReason);
    JobSpecWriter job = Writer();
    // Tells the job that there is no obstruction on this step's side; the "0" put in the input
    // above is just what the user sees.
    ChooseNoObstruction(ceiling_ ? ClearanceStep::Ceiling : ClearanceStep::Rear, job);
    Show(job);
    OptionPressed = false;
}

void frmLiftWizard8::ChooseObstructed() {
    // "Yes" asks for the distance by leading to its input; the job is not changed until that input
    // is committed.
    if (isVisible() && !committing_) txtDimension[0]->setFocus(Qt::OtherFocusReason);
    OptionPressed = false;
}

void frmLiftWizard8::CommitInput(int index, const std::string& text) {
    const ClearanceStep step = ceiling_ ? ClearanceStep::Ceiling : ClearanceStep::Rear;
    JobSpecWriter job = Writer();
    const std::optional<bool> obstruction = CommitClearanceStep(step, job, index, text);
    Show(job);
    if (obstruction) {
        // Ticking the option can run ChooseClear or ChooseObstructed. With the flag set they leave
        // the focus where the user moved it, though ChooseClear still writes its zero.
        committing_ = true;
        optObstruction[*obstruction ? 1 : 0]->setChecked(true);
        committing_ = false;
    }
}

// ---- step 10 ----------------------------------------------------------------------

frmLiftWizard10::frmLiftWizard10(QWidget* owner) : LiftWizardStep(WizardWindow::Step10, owner) {
    AddCaption(0, 6360, true);
    auto* dims = new QVBoxLayout;
    dims->setSpacing(0);
    dimensionBoxes = new QButtonGroup(this);
    // The group is there for its ids, not for a choice of one: several dimensions can be ticked at
    // once.
    dimensionBoxes->setExclusive(false);
    for (int n = 0; n < 11; ++n) {
        auto* k = new QCheckBox(this);
        k->setObjectName(QString("chkDim_%1").arg(n));
        // The id is the row n on this step, not the dimension's number in the job specification;
        // kStep10ShowDim translates between them.
        dimensionBoxes->addButton(k, n);
        chkDim[static_cast<std::size_t>(n)] = k;
        dims->addWidget(k);
    }
    connect(dimensionBoxes, &QButtonGroup::idClicked, this, &frmLiftWizard10::ToggleDimension);
    dims->addStretch(1);
    AddCaption(2, 3000);
    QFont small = lblCaption[2]->font();
    small.setPointSizeF(7.5);
    lblCaption[2]->setFont(small);
    dims->addWidget(lblCaption[2]);
    QGroupBox* choice = Frame(this);
    AddCaption(1, 2880, true);
    // The caption is made on the dialog and moved into the frame, where the frame's own layout
    // places it above the two answers.
    lblCaption[1]->setParent(choice);
    auto* inFrame = new QVBoxLayout(choice);
    inFrame->setContentsMargins(TwX(120), TwY(90), TwX(120), TwY(90));
    inFrame->setSpacing(TwY(120));
    inFrame->addWidget(lblCaption[1]);
    optOptimalCranes[0] = AddPressOption(
        choice, "optOptimalCranes_0", [this] { ChooseOptimalCranes(); }, false);
    optOptimalCranes[1] = AddPressOption(
        choice, "optOptimalCranes_1", [this] { ChooseSearchedCranes(); }, false);
    inFrame->addWidget(optOptimalCranes[0]);
    inFrame->addWidget(optOptimalCranes[1]);
    inFrame->addStretch(1);
    Exclusive(this, optOptimalCranes[0], optOptimalCranes[1]);
    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setStyleSheet("QFrame#Shape1 { background: rgb(0,0,255); }");
    AddNav(1);
    // The width 1545 is used again for rim below; changing one without the other leaves the blue
    // edge uneven or the button clipped.
    AddNav(0, 1545);
    // The rectangle is filled, not just outlined as in steps 2 and 3b, so it would hide the button
    // if it lay above it.
    Shape1->stackUnder(cmdNav[0]);
    {
        // Blocked because the handler calls FitWindow, and the window's layout has not been built
        // yet.
        QSignalBlocker block(optOptimalCranes[1]);
        optOptimalCranes[1]->setChecked(true); // "No, I will select the cranes to search"
    }

    // The question across the top; the dimensions to show in a column on
    // the left with the note under them; on the right the frame with the
    // crane question, then Back and the main button inside its blue
    // rectangle.
    auto* main = new QGridLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    // The blue area is 1680 wide and the button 1545, so half of the difference shows on each side
    // of it.
    const int rim = (TwX(1680) - TwX(1545)) / 2;
    main->setRowMinimumHeight(0, rim);
    main->setRowMinimumHeight(2, rim);
    main->setColumnMinimumWidth(0, rim);
    main->setColumnMinimumWidth(2, rim);
    // The rectangle covers the whole three by three grid and the button the middle cell, so the
    // outer rows and columns form the blue rim.
    main->addWidget(Shape1, 0, 0, 3, 3);
    main->addWidget(cmdNav[0], 1, 1);
    auto* nav = new QHBoxLayout;
    nav->addStretch(1);
    nav->addWidget(cmdNav[1], 0, Qt::AlignVCenter);
    nav->addSpacing(TwX(60));
    nav->addLayout(main);
    auto* right = new QVBoxLayout;
    right->addWidget(choice, 1);
    right->addSpacing(TwY(180));
    right->addLayout(nav);
    auto* body = new QHBoxLayout;
    body->setSpacing(TwX(120));
    body->addLayout(dims, 1);
    body->addLayout(right, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(240), TwY(90), TwX(120), TwY(90));
    root->addWidget(lblCaption[0]);
    root->addLayout(body, 1);
}

void frmLiftWizard10::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(10)));
    PlaceAndCaptionNav();
    // The crane question is not filled from the job: the option keeps what was last ticked in this
    // window, and the button's text and the rectangle follow it.
    cmdNav[0]->setText(StepCaption(optOptimalCranes[0]->isChecked() ? 1399 : 1401));
    SetCaption(lblCaption[0], StepCaption(1466));
    SetCaption(lblCaption[1], StepCaption(1467));
    SetCaption(lblCaption[2], StepCaption(1468));
    frmJobSpec& js = Job();
    for (int n = 0; n < 11; ++n) {
        // Row n stands for the job specification's dimension k. The caption is built from that
        // form's current label, and the tick is copied from its check box.
        const int k = kStep10ShowDim[static_cast<std::size_t>(n)];
        QCheckBox* box = chkDim[static_cast<std::size_t>(n)];
        box->setText(ToQ(Step10DimCaption(n, FromQ(js.Label1[k]->text()))));
        // setChecked does not emit idClicked, so copying the ticks does not run ToggleDimension.
        box->setChecked(js.chkShowDim[k]->isChecked());
    }
    Shape1->setVisible(optOptimalCranes[1]->isChecked());
    // The answers break into lines at the frame's design width.
    const int width = TwX(2940) - 24;
    optOptimalCranes[0]->setText(BreakIntoLines(StepCaption(1469), font(), width));
    optOptimalCranes[1]->setText(BreakIntoLines(StepCaption(1470), font(), width));
    FitWindow();
}

void frmLiftWizard10::ToggleDimension(int n) {
    frmJobSpec& js = Job();
    const int k = kStep10ShowDim[static_cast<std::size_t>(n)];
    const bool on = chkDim[static_cast<std::size_t>(n)]->isChecked();
    // Returns when both boxes agree already, so ToggleShownDimension runs just for a real change.
    // The job specification's box is set before that call, which then finds the new state in it.
    if (js.chkShowDim[k]->isChecked() == on) return;
    js.chkShowDim[k]->setChecked(on);
    js.ToggleShownDimension(k);
}

void frmLiftWizard10::ChooseOptimalCranes() {
    ShowCraneChoice(true);
}

void frmLiftWizard10::ChooseSearchedCranes() {
    ShowCraneChoice(false);
}

void frmLiftWizard10::ShowCraneChoice(bool optimal) {
    // Mirrors what PrepareToShow sets: the blue rectangle and slot 1401 for cranes chosen by the
    // user, slot 1399 and no rectangle for optimal cranes. The window is fitted again because the
    // button's text has changed.
    Shape1->setVisible(!optimal);
    cmdNav[0]->setText(StepCaption(optimal ? 1399 : 1401));
    FitWindow();
}

bool frmLiftWizard10::OptimalCranesChosen() const {
    // Within this class the answer is kept in the radio button alone, so it has to be asked for
    // while the step's window still exists.
    return optOptimalCranes[0]->isChecked();
}

void frmLiftWizard10::Finish() {
    // Ends the step by the same route as the Next button, instead of closing the window directly.
    Navigate(WizardButton::Next);
}

} // namespace veltrano
