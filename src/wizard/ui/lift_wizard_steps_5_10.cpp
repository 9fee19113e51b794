// Steps 5 to 10 of the lift wizard: the load's shape and size, the setup
// distance, the crane class with boom clearance and matting, the rear and
// ceiling obstructions, and the printout's dimensions with the crane choice.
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

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

namespace veltrano {

namespace {

// A caption from its text slot. A run of blanks inside a caption stood for
// the break of a fixed-width label: it breaks the line here too.
QString Ui(int slot) {
    QString text = ToQ(UIText(slot));
    static const QRegularExpression gap(" {3,}(?=\\S)");
    return text.replace(gap, "\n");
}

void SetPicture(QLabel* label, StepPicture kind, int buildings = 1, bool telescopic = false) {
    label->setPixmap(DrawStepPicture(kind, label->size() - QSize(2, 2), buildings, 1, telescopic));
    label->setAlignment(Qt::AlignCenter);
}

QGroupBox* Frame(QWidget* parent, QRect rect) {
    auto* g = new QGroupBox(parent);
    g->setGeometry(rect);
    g->lower();
    return g;
}

void Exclusive(QWidget* parent, QRadioButton* a, QRadioButton* b) {
    auto* group = new QButtonGroup(parent);
    group->addButton(a);
    group->addButton(b);
}

// A caption broken into lines that fit the width, for option buttons.
QString Wrapped(const QString& text, const QFont& font, int width) {
    const QFontMetrics m(font);
    QString out, line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString tried = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && m.horizontalAdvance(tried) > width) {
            out += (out.isEmpty() ? "" : "\n") + line;
            line = word;
        } else {
            line = tried;
        }
    }
    if (!line.isEmpty()) out += (out.isEmpty() ? "" : "\n") + line;
    return out;
}

// Wraps an answer at its width; when its lines are taller than the option,
// wraps it again a little smaller.
void WrapToFit(QAbstractButton* b, const QString& text, QFont f, int width) {
    QString wrapped = Wrapped(text, f, width);
    auto high = [&] {
        return QFontMetrics(f).boundingRect(QRect(0, 0, width, 1 << 20), 0, wrapped).height();
    };
    while (f.pointSizeF() > 6.0 && high() > b->height()) {
        f.setPointSizeF(std::max(6.0, f.pointSizeF() - 0.5));
        wrapped = Wrapped(text, f, width);
    }
    b->setFont(f);
    b->setText(wrapped);
}

void BoldFont(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

// ---- step 5 ----------------------------------------------------------------------

frmLiftWizard5::frmLiftWizard5(QWidget* owner) : LiftWizardStep(WizardWindow::Step5, owner) {
    AddCaption(3, 240, 150, 5000, 330, true);
    const StepPicture shapes[3] = {StepPicture::Cylinder, StepPicture::Box, StepPicture::Rigged};
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        optLoadType[i] = AddPressOption(
            this, QString("optLoadType_%1").arg(k), TwRect(240, 840 + k * 1050, 330, 330),
            [this, k] { optLoadType_Click(k); }, false);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 660, 570 + k * 1050, 1560, 960);
        SetPicture(Image1[i], shapes[k]);
    }
    {
        QSignalBlocker block(optLoadType[0]);
        optLoadType[0]->setChecked(true); // the design choice
    }
    for (int k = 0; k < 3; ++k) {
        AddCaption(k, 2520, 660 + k * 540, 1620, 330);
        lblCaption[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        AddInput(k, 4260, 645 + k * 540);
    }
    cmdImportLoad = new QPushButton(this);
    cmdImportLoad->setObjectName("cmdImportLoad");
    cmdImportLoad->setGeometry(TwRect(2760, 2400, 3600, 420));
    cmdImportLoad->setAutoDefault(false);
    connect(cmdImportLoad, &QPushButton::clicked, this, [this] { cmdImportLoad_Click(); });
    chkRotate = new QCheckBox(this);
    chkRotate->setObjectName("chkRotate");
    chkRotate->setGeometry(TwRect(2760, 2940, 3600, 330));
    connect(chkRotate, &QCheckBox::clicked, this, [this] { chkRotate_Click(); });
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], txtDimension[2]);
    setTabOrder(txtDimension[2], cmdImportLoad);
    setTabOrder(cmdImportLoad, chkRotate);
    setTabOrder(chkRotate, cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

int frmLiftWizard5::SelectedOption() const {
    for (int k = 0; k < 3; ++k)
        if (optLoadType[static_cast<std::size_t>(k)]->isChecked()) return k;
    return 0;
}

void frmLiftWizard5::ShowInputs(const Step5Shows& s) {
    for (int k = 0; k < 3; ++k)
        txtDimension[static_cast<std::size_t>(k)]->setText(
            ToQ(s.Input[static_cast<std::size_t>(k)]));
    lblCaption[1]->setText(Ui(s.RadiusCaption ? 1449 : 1448) + Unit());
    txtDimension[2]->setVisible(s.WidthShown);
    lblCaption[2]->setVisible(s.WidthShown);
}

void frmLiftWizard5::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(5)));
    PlaceAndCaptionNav();
    lblCaption[3]->setText(Ui(1451));
    lblCaption[0]->setText(Ui(1447) + Unit());
    lblCaption[2]->setText(Ui(1450) + Unit());
    chkRotate->setText(Ui(1452));
    cmdImportLoad->setText(Ui(1453));
    const JobSpecification& j = jobSpec();
    const Step5Shows s = PrepareStep5(j, liftProject().Rigging, Job().CurrentBoxes());
    ShowInputs(s);
    // Choosing the job's shape runs its option when that changes the
    // choice: a box or a rigged load is applied again.
    optLoadType[static_cast<std::size_t>(s.Option)]->setChecked(true);
    if (s.Option == 2) {
        const Step5Shows now = PrepareStep5(jobSpec(), liftProject().Rigging, Job().CurrentBoxes());
        ShowInputs(now);
        cmdImportLoad->setVisible(true);
        chkRotate->setVisible(now.RotateShown);
        Filling = true;
        chkRotate->setChecked(now.RotateTicked);
        Filling = false;
        FitCaptions();
        return;
    }
    cmdImportLoad->setVisible(false);
    chkRotate->setVisible(false);
    FitCaptions();
}

void frmLiftWizard5::optLoadType_Click(int option) {
    frmJobSpec& js = Job();
    if (option == 0) {
        // The cylinder keeps the radius the step showed, not the menu's proposal.
        const Step5Shows before = Step5AfterOption(jobSpec(), liftProject().Rigging, 0);
        js.JSmnuLoadCylinder_Click();
        ShowInputs(before);
        JobSpecWriter job = Writer();
        job.Apply(jobinput::LoadDimension, before.Input[1]);
        Show(job);
    } else if (option == 1) {
        js.JSmnuLoadBox_Click();
        ShowInputs(Step5AfterOption(jobSpec(), liftProject().Rigging, 1));
        js.SetBoxLoadDimensionCaption();
        JobSpecWriter job = Writer();
        job.Reapply(jobinput::LoadDimension);
        Show(job);
    } else {
        js.JSmnuLoadCustom_Click();
        if (jobSpec().LoadType != loadtype::Custom) {
            // No rigged load is defined: the job keeps its shape, and so does the step.
            const int back = jobSpec().LoadType == loadtype::Box ? 1 : 0;
            QSignalBlocker block(optLoadType[static_cast<std::size_t>(back)]);
            optLoadType[static_cast<std::size_t>(back)]->setChecked(true);
            return;
        }
        const Step5Shows s = Step5AfterOption(jobSpec(), liftProject().Rigging, 2);
        ShowInputs(s);
        js.SetComplexLoadDimensionCaption();
        JobSpecWriter job = Writer();
        job.Reapply(jobinput::LoadDimension);
        Show(job);
        cmdImportLoad->setVisible(true);
        chkRotate->setVisible(s.RotateShown);
        if (isVisible()) cmdImportLoad->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmdImportLoad->setVisible(false);
    chkRotate->setVisible(false);
    if (isVisible()) txtDimension[0]->setFocus(Qt::OtherFocusReason);
}

void frmLiftWizard5::chkRotate_Click() {
    if (Filling) return;
    Job().JSmnuRotate90_Click();
    PrepareToShow();
}

void frmLiftWizard5::cmdImportLoad_Click() {
    Job().JSmnuImportLoadFromSlingwise_Click();
    const bool round = liftProject().Rigging.RiggedLoadRound;
    lblCaption[1]->setText(Ui(round ? 1449 : 1448) + Unit());
    txtDimension[2]->setVisible(!round);
    lblCaption[2]->setVisible(!round);
    chkRotate->setVisible(!round);
    PrepareToShow();
}

void frmLiftWizard5::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    CommitStep5(job, index, SelectedOption(), text);
    Show(job);
}

// ---- step 6 ----------------------------------------------------------------------

frmLiftWizard6::frmLiftWizard6(QWidget* owner) : LiftWizardStep(WizardWindow::Step6, owner) {
    AddCaption(2, 240, 150, 6360, 560, true);
    Frame(this, TwRect(240, 780, 6360, 1200));
    Frame(this, TwRect(240, 2160, 6360, 1200));
    for (int k = 0; k < 2; ++k) {
        const int top = 780 + k * 1380;
        optSetupRange[static_cast<std::size_t>(k)] =
            AddPressOption(this, QString("optSetupRange_%1").arg(k),
                           TwRect(420, top + 420, 900, 330), [this, k] { optSetupRange_Click(k); });
        AddCaption(k, 1320, top + 440, 3720, 330);
        AddInput(k, 5100, top + 405);
    }
    Exclusive(this, optSetupRange[0], optSetupRange[1]);
    {
        QSignalBlocker block(optSetupRange[0]);
        optSetupRange[0]->setChecked(true); // the design choice
    }
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard6::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(6)));
    PlaceAndCaptionNav();
    lblCaption[2]->setText(Ui(1456));
    optSetupRange[0]->setText(Ui(1292));
    optSetupRange[1]->setText(Ui(1293));
    lblCaption[0]->setText(Ui(1454) + Unit());
    lblCaption[1]->setText(Ui(1455) + Unit());
    const Step6Shows s = PrepareStep6(jobSpec(), Job().CurrentBoxes());
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    optSetupRange[static_cast<std::size_t>(s.Option)]->setChecked(true);
    FitCaptions();
}

void frmLiftWizard6::optSetupRange_Click(int option) {
    if (Selecting) return;
    if (isVisible()) txtDimension[static_cast<std::size_t>(option)]->setFocus(Qt::OtherFocusReason);
    OptionPressed = false;
}

void frmLiftWizard6::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    const Step6Result r = CommitStep6(job, index, text);
    Show(job);
    if (!r.Applied) return;
    Selecting = true;
    optSetupRange[static_cast<std::size_t>(r.Option)]->setChecked(true);
    Selecting = false;
    txtDimension[static_cast<std::size_t>(1 - index)]->setText(ToQ(r.OtherInput));
    if (r.FocusNext && isVisible()) cmdNav[0]->setFocus(Qt::OtherFocusReason);
}

// ---- step 7 ----------------------------------------------------------------------

frmLiftWizard7::frmLiftWizard7(QWidget* owner) : LiftWizardStep(WizardWindow::Step7, owner) {
    AddCaption(0, 240, 120, 3120, 560, true);
    AddCaption(2, 360, 780, 600, 300);
    lblCaption[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    AddInput(0, 1020, 750);
    AddCaption(1, 3480, 120, 3120, 560, true);
    optMatting[0] = AddPressOption(this, "optMatting_0", TwRect(3480, 690, 900, 300),
                                   [this] { optMatting_Click(0); });
    optMatting[1] = AddPressOption(this, "optMatting_1", TwRect(3480, 1020, 900, 300),
                                   [this] { optMatting_Click(1); });
    Exclusive(this, optMatting[0], optMatting[1]);
    AddCaption(3, 3480, 1380, 2040, 330);
    AddInput(1, 5565, 1350);
    for (int c = 0; c < 2; ++c) {
        const auto i = static_cast<std::size_t>(c);
        Image1[i] = AddPicture(QString("Image1_%1").arg(c), 240, 1260, 3000, 1680);
        SetPicture(Image1[i], StepPicture::BoomClearance, 1, c == 1);
        Image2[i] = AddPicture(QString("Image2_%1").arg(c), 3480, 1800, 3120, 1380);
        SetPicture(Image2[i], StepPicture::Matting, 1, c == 1);
    }
    AddCaption(4, 3480, 3210, 900, 300);
    Frame(this, TwRect(240, 3060, 3000, 1110));
    optCraneType[0] = AddPressOption(
        this, "optCraneType_0", TwRect(420, 3480, 1260, 330), [this] { optCraneType_Click(0); },
        false);
    optCraneType[1] = AddPressOption(
        this, "optCraneType_1", TwRect(1740, 3480, 1440, 330), [this] { optCraneType_Click(1); },
        false);
    Exclusive(this, optCraneType[0], optCraneType[1]);
    {
        QSignalBlocker b0(optCraneType[0]), b1(optMatting[0]);
        optCraneType[0]->setChecked(true); // the design choices: lattice, no matting
        optMatting[0]->setChecked(true);
    }
    ShowClassPictures(0);
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard7::ShowClassPictures(int c) {
    for (int k = 0; k < 2; ++k) {
        Image1[static_cast<std::size_t>(k)]->setVisible(k == c);
        Image2[static_cast<std::size_t>(k)]->setVisible(k == c);
    }
}

void frmLiftWizard7::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(7)));
    PlaceAndCaptionNav();
    lblCaption[0]->setText(Ui(1457));
    lblCaption[1]->setText(Ui(1458));
    lblCaption[2]->setText(Unit());
    lblCaption[3]->setText(Ui(1459) + Unit());
    lblCaption[4]->setText(Unit());
    optMatting[0]->setText(Ui(1293));
    optMatting[1]->setText(Ui(1292));
    optCraneType[0]->setText(Ui(156));
    optCraneType[1]->setText(Ui(155));
    const Step7Shows s = PrepareStep7(jobSpec());
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    optMatting[s.Matting ? 1 : 0]->setChecked(true);
    optCraneType[static_cast<std::size_t>(s.ClassOption)]->setChecked(true);
    ShowClassPictures(s.ClassOption);
    FitCaptions();
}

void frmLiftWizard7::optCraneType_Click(int c) {
    // The job specification's own options: 0 telescopic, 1 lattice.
    QRadioButton* theirs = Job().optCraneType[c == 0 ? 1 : 0];
    if (!theirs->isChecked()) theirs->click();
    ShowClassPictures(c);
    OptionPressed = false;
    // The clearance shown is the one the new class gave the job, so that the
    // next commit does not write the old class's value over it.
    txtDimension[0]->setText(ToQ(Step7ClearanceText(jobSpec())));
    if (isVisible()) txtDimension[0]->setFocus(Qt::OtherFocusReason);
}

void frmLiftWizard7::optMatting_Click(int m) {
    if (m == 0) {
        txtDimension[1]->setText("0");
        jobSpec().MattingDistance = 0.0f;
        Job().RedrawSketch();
        if (isVisible() && !committing_) cmdNav[0]->setFocus(Qt::OtherFocusReason);
    } else if (isVisible() && !committing_) {
        txtDimension[1]->setFocus(Qt::OtherFocusReason);
    }
    OptionPressed = false;
}

void frmLiftWizard7::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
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
    AddCaption(0, 240, 150, 3360, 560, true);
    const QString name = ceiling ? "optCeilingObstruction_%1" : "optRearObstruction_%1";
    for (int k = 0; k < 2; ++k)
        optObstruction[static_cast<std::size_t>(k)] =
            AddPressOption(this, name.arg(k), TwRect(480, 900 + k * 420, 1200, 330),
                           [this, k] { optObstruction_Click(k); });
    Exclusive(this, optObstruction[0], optObstruction[1]);
    {
        QSignalBlocker block(optObstruction[0]);
        optObstruction[0]->setChecked(true);
    }
    for (int k = 0; k < 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 3720, 120, 2880, 2040);
        SetPicture(Image1[i], ceiling ? StepPicture::Ceiling : StepPicture::RearObstruction, k + 1);
    }
    for (int k = 0; k < 2; ++k) {
        AddCaption(k + 1, 120, 2370 + k * 600, 4680, 480);
        lblCaption[static_cast<std::size_t>(k + 1)]->setAlignment(Qt::AlignRight |
                                                                  Qt::AlignVCenter);
        AddInput(k, 4920, 2430 + k * 600, ceiling);
    }
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard8::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(ceiling_ ? 9 : 8)));
    PlaceAndCaptionNav();
    lblCaption[0]->setText(Ui(ceiling_ ? 1463 : 1460));
    optObstruction[0]->setText(Ui(1293));
    optObstruction[1]->setText(Ui(1292));
    lblCaption[1]->setText(Ui(ceiling_ ? 1464 : 1461) + Unit());
    lblCaption[2]->setText(Ui(ceiling_ ? 1465 : 1462) + Unit());
    const ClearanceStep step = ceiling_ ? ClearanceStep::Ceiling : ClearanceStep::Rear;
    const ClearanceStepShows s = PrepareClearanceStep(step, jobSpec(), Job().CurrentBoxes());
    txtDimension[0]->setText(ToQ(s.Input[0]));
    optObstruction[s.Obstruction ? 1 : 0]->setChecked(true);
    txtDimension[1]->setText(ToQ(s.Input[1]));
    for (int k = 0; k < 4; ++k)
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    FitCaptions();
}

void frmLiftWizard8::optObstruction_Click(int option) {
    if (option == 0) {
        txtDimension[0]->setText("0");
        if (isVisible() && !committing_) cmdNav[0]->setFocus(Qt::OtherFocusReason);
        JobSpecWriter job = Writer();
        ChooseNoObstruction(ceiling_ ? ClearanceStep::Ceiling : ClearanceStep::Rear, job);
        Show(job);
    } else if (isVisible() && !committing_) {
        txtDimension[0]->setFocus(Qt::OtherFocusReason);
    }
    OptionPressed = false;
}

void frmLiftWizard8::CommitInput(int index, const std::string& text) {
    const ClearanceStep step = ceiling_ ? ClearanceStep::Ceiling : ClearanceStep::Rear;
    JobSpecWriter job = Writer();
    const std::optional<bool> obstruction = CommitClearanceStep(step, job, index, text);
    Show(job);
    if (obstruction) {
        committing_ = true;
        optObstruction[*obstruction ? 1 : 0]->setChecked(true);
        committing_ = false;
    }
}

// ---- step 10 ----------------------------------------------------------------------

frmLiftWizard10::frmLiftWizard10(QWidget* owner) : LiftWizardStep(WizardWindow::Step10, owner) {
    AddCaption(0, 240, 90, 6360, 480, true);
    for (int n = 0; n < 11; ++n) {
        auto* k = new QCheckBox(this);
        k->setObjectName(QString("chkDim_%1").arg(n));
        k->setGeometry(TwRect(360, 600 + n * 276, 3000, 276));
        connect(k, &QCheckBox::clicked, this, [this, n] { chkDim_Click(n); });
        chkDim[static_cast<std::size_t>(n)] = k;
    }
    AddCaption(2, 360, 3690, 3000, 300);
    QFont small = lblCaption[2]->font();
    small.setPointSizeF(7.5);
    lblCaption[2]->setFont(small);
    Frame(this, TwRect(3480, 600, 3120, 2760));
    AddCaption(1, 3600, 690, 2880, 1260, true);
    for (int k = 0; k < 2; ++k) {
        optOptimalCranes[static_cast<std::size_t>(k)] = AddPressOption(
            this, QString("optOptimalCranes_%1").arg(k), TwRect(3600, 2040 + k * 600, 2940, 540),
            [this, k] { optOptimalCranes_Click(k); }, false);
    }
    Exclusive(this, optOptimalCranes[0], optOptimalCranes[1]);
    Shape1 = new QFrame(this);
    Shape1->setObjectName("Shape1");
    Shape1->setGeometry(TwRect(5092, 3652, 1680, 510));
    Shape1->setStyleSheet("QFrame#Shape1 { background: rgb(0,0,255); }");
    AddNav(1, 3480, 3720);
    AddNav(0, 5160, 3720, 1545);
    Shape1->stackUnder(cmdNav[0]);
    {
        QSignalBlocker block(optOptimalCranes[1]);
        optOptimalCranes[1]->setChecked(true); // "No, I will select the cranes to search"
    }
}

void frmLiftWizard10::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(10)));
    PlaceAndCaptionNav();
    cmdNav[0]->setText(Ui(optOptimalCranes[0]->isChecked() ? 1399 : 1401));
    lblCaption[0]->setText(Ui(1466));
    lblCaption[1]->setText(Ui(1467));
    lblCaption[2]->setText(Ui(1468));
    frmJobSpec& js = Job();
    for (int n = 0; n < 11; ++n) {
        const int k = kStep10ShowDim[static_cast<std::size_t>(n)];
        QCheckBox* box = chkDim[static_cast<std::size_t>(n)];
        box->setText(ToQ(Step10DimCaption(n, FromQ(js.Label1[k]->text()))));
        box->setChecked(js.chkShowDim[k]->isChecked());
    }
    Shape1->setVisible(optOptimalCranes[1]->isChecked());
    FitCaptions();
    const int width = optOptimalCranes[0]->width() - 24;
    WrapToFit(optOptimalCranes[0], Ui(1469), font(), width);
    WrapToFit(optOptimalCranes[1], Ui(1470), font(), width);
}

void frmLiftWizard10::chkDim_Click(int n) {
    frmJobSpec& js = Job();
    const int k = kStep10ShowDim[static_cast<std::size_t>(n)];
    const bool on = chkDim[static_cast<std::size_t>(n)]->isChecked();
    if (js.chkShowDim[k]->isChecked() == on) return;
    js.chkShowDim[k]->setChecked(on);
    js.chkShowDim_Click(k);
}

void frmLiftWizard10::optOptimalCranes_Click(int option) {
    Shape1->setVisible(option == 1);
    cmdNav[0]->setText(Ui(option == 0 ? 1399 : 1401));
}

bool frmLiftWizard10::OptimalCranesChosen() const {
    return optOptimalCranes[0]->isChecked();
}

void frmLiftWizard10::Finish() {
    Navigate(WizardButton::Next);
}

} // namespace veltrano
