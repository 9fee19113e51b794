// Steps 1 to 4b of the lift wizard: the lift environment, the buildings,
// how far back the load goes, its weight, and the load elevation and offset.
#include "app/ui/fit_text.h"
#include "app/ui/palette_colours.h"
#include "app/ui/twips.h"
#include "jobspec/job_spec.h"
#include "jobspec/ui/frmJobSpec.h"
#include "jobspec/ui/frmJobSpec_common.h"
#include "platform/dialog_port.h"
#include "platform/folders.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "wizard/ui/frmInterface.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/step_pictures.h"
#include "wizard/ui/wizard_windows.h"
#include "wizard/wizard_steps.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolButton>

namespace veltrano {

namespace {

// The blue frame around the Quick Search button.
QFrame* BlueRectangle(QWidget* parent) {
    // The style selects the frame by its object name, so the border stays off widgets not called
    // Shape1. The name and the selector have to change together, or the border is lost. The parent
    // owns the frame.
    auto* f = new QFrame(parent);
    f->setObjectName("Shape1");
    f->setStyleSheet("QFrame#Shape1 { border: 2px solid rgb(0,0,255); }");
    return f;
}

// The step's small note beside the Quick Search button.
void SmallNote(QLabel* note) {
    // font() gives the label's font for reading, so the size is changed on a copy and takes effect
    // through setFont.
    QFont small = note->font();
    small.setPointSizeF(7.5);
    note->setFont(small);
}

// Pictures that take turns in one place: all in the same grid cell, one shown.
template <std::size_t N>
void Stack(QGridLayout* grid, const std::array<QLabel*, N>& pictures, int row, int column,
           int rows = 1) {
    // A null entry is skipped, because step 4 fills just one of its four slots. Two visible
    // pictures would lie over one another, so PrepareToShow shows the one whose index is the
    // step's Picture. A hidden widget takes no room in a Qt layout, so the cell follows the
    // visible one.
    for (QLabel* p : pictures)
        if (p) grid->addWidget(p, row, column, rows, 1);
}

// The cursor over step 1's choices: the hand from the program folder when
// it can be read, else the system's pointing hand.
const QCursor& HandCursor() {
    // The file is read once, at the first call, and the same cursor is handed out from then on.
    // The QApplication has to exist by that time, since QPixmap and QCursor depend on it.
    static const QCursor cursor = [] {
        const QString path = ToQ((ProgramFolder() / "HAND-M.CUR").string());
        QImageReader reader(path);
        // canRead can succeed and read still fail on damaged data. Both failures end in a null
        // image, so the single isNull test below covers them.
        const QImage image = reader.canRead() ? reader.read() : QImage();
        if (image.isNull()) return QCursor(Qt::PointingHandCursor);
        // The hot spot is the picture's top left pixel (0, 0).
        return QCursor(QPixmap::fromImage(image), 0, 0);
    }();
    return cursor;
}

// Step 1 reads this key in PrepareToShow and writes it in chkDoNotShowWizard_Click; both use the
// value name ShowLiftWizard, which has to stay the same in the two places.
constexpr const char* kDefaultsKey = "Software\\Veltrano\\Defaults";

} // namespace

// ---- step 1 ----------------------------------------------------------------------

frmLiftWizard1::frmLiftWizard1(QWidget* owner) : QDialog(owner) {
    setObjectName("frmLiftWizard1");
    // close() also schedules the dialog's deletion. The handlers here that close the step
    // therefore do it as their last action and touch no member afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint switches off the default title bar buttons, so the window gets the title
    // and the close button that are named here.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFont(WizardFont());

    chkDoNotShowWizard = new QCheckBox(this);
    chkDoNotShowWizard->setObjectName("chkDoNotShowWizard");
    chkDoNotShowWizard->setToolTip(
        "When this box is checked, this screen won't be displayed automatically");
    // clicked comes from the user's action and not from setChecked, so filling the box in
    // PrepareToShow does not write the registry.
    connect(chkDoNotShowWizard, &QCheckBox::clicked, this, [this] { chkDoNotShowWizard_Click(); });

    lblCaption = new QLabel(this);
    lblCaption->setObjectName("lblCaption");
    lblCaption->setProperty("wrapWidth", TwX(6360));
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);

    // The index is the button's number b. The last entry stands for four or more, the case in
    // which ChooseObstructionCount asks for the number.
    static const char* tips[4] = {
        "You can click on this button to start the Lift Wizard with a single corner obstruction",
        "Starts the Lift Wizard with two corner obstructions",
        "Starts with three corner obstructions", "Uses four or more corner obstructions"};
    auto* buildings = new QHBoxLayout;
    buildings->setSpacing(TwX(135));
    buildingButtons = new QButtonGroup(this);
    // The button's id b is one less than its number of obstructions: id 2 draws picture 3 and
    // later gives a count of 3. The id, the picture, the tip and the slot in cmdBuilding have to
    // keep the same order.
    for (int b = 0; b < 4; ++b) {
        auto* t = new QToolButton(this);
        t->setObjectName(QString("cmdBuilding_%1").arg(b));
        t->setMinimumSize(TwX(1455), TwY(1935));
        t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The picture is smaller than the button by 10 across and 34 down, which leaves room for
        // the border and the text under it. eventFilter repeats this size as its lower limit, so
        // the two formulas belong together.
        const QSize icon(TwX(1455) - 10, TwY(1935) - 34);
        t->setIcon(QIcon(DrawStepPicture(StepPicture::Environment, icon, b + 1)));
        t->setIconSize(icon);
        // The dialog watches the button for Resize events, so that eventFilter can redraw the
        // picture at the new size.
        t->installEventFilter(this);
        t->setToolTip(tips[b]);
        t->setCursor(HandCursor());
        buildingButtons->addButton(t, b);
        cmdBuilding[static_cast<std::size_t>(b)] = t;
        buildings->addWidget(t);
    }
    connect(buildingButtons, &QButtonGroup::idClicked, this,
            &frmLiftWizard1::ChooseObstructionCount);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setProperty("wrapWidth", TwX(6360));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("QLabel#Label1 { color: " + CssColour(LinkColour()) + "; }");
    QFont link = Label1->font();
    link.setUnderline(true);
    Label1->setFont(link);
    Label1->setToolTip("You can click here to use the existing lift parameters and have QRDX find "
                       "some optimal cranes to search");
    Label1->setCursor(HandCursor());
    // A QLabel has no clicked signal, so the mouse press reaches Label1_Click through eventFilter.
    Label1->installEventFilter(this);

    cmdNav0 = new DesignButton(QSize(TwX(1455), TwY(375)), this);
    cmdNav0->setObjectName("cmdNav_0");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // this one and close the step.
    cmdNav0->setAutoDefault(false);
    cmdNav0->setToolTip("You can click here and this screen will close");
    connect(cmdNav0, &QPushButton::clicked, this, [this] { close(); });

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(240), TwY(150), TwX(240), TwY(120));
    root->addWidget(lblCaption);
    root->addSpacing(TwY(90));
    // The stretch gives extra window height to the buttons; that resizes them, and eventFilter
    // answers with larger pictures.
    root->addLayout(buildings, 1);
    root->addSpacing(TwY(150));
    root->addWidget(Label1);
    root->addSpacing(TwY(150));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkDoNotShowWizard);
    bottom->addStretch(1);
    bottom->addWidget(cmdNav0);
    root->addLayout(bottom);

    // setTabOrder puts its second widget right after its first, so the chain is built from front
    // to back: check box, four buildings, close button. The focus starts on the check box, not on
    // a button that would start the wizard.
    setTabOrder(chkDoNotShowWizard, cmdBuilding[0]);
    for (int b = 0; b < 3; ++b)
        setTabOrder(cmdBuilding[static_cast<std::size_t>(b)],
                    cmdBuilding[static_cast<std::size_t>(b + 1)]);
    setTabOrder(cmdBuilding[3], cmdNav0);
    chkDoNotShowWizard->setFocus();
}

// Fills the texts from the text table, fits the window, reads the stored tick and then places the
// window. The fitting has to come before the placing, because centring uses the dialog's final
// width and height.
void frmLiftWizard1::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(1)));
    SetCaption(lblCaption, StepCaption(1413));
    // The slots run backwards: button 0 takes 1411 and button 3 takes 1408.
    const int captionSlots[4] = {1411, 1410, 1409, 1408};
    for (int b = 0; b < 4; ++b)
        cmdBuilding[static_cast<std::size_t>(b)]->setText(StepCaption(captionSlots[b]));
    SetCaption(Label1, StepCaption(1407));
    chkDoNotShowWizard->setText(StepCaption(1406));
    cmdNav0->setText(StepCaption(32));
    FitStepWindow(this, QSize(TwX(6840), TwY(4290)));
    {
        // The stored number is the tick itself: anything but 0 ticks the box, and a value that
        // yields no number counts as 0 and leaves it clear. Signals are blocked so that filling
        // the box is not taken for a change by the user.
        QSignalBlocker block(chkDoNotShowWizard);
        chkDoNotShowWizard->setChecked(
            AppRegistry().QueryValue(kDefaultsKey, "ShowLiftWizard").ToNumber().value_or(0) != 0);
    }
    // At the place of the window the wizard showed last, or centred on the
    // job specification the first time.
    QWidget* current = CurrentWizardWindow();
    if (current && current != this && current->isVisible()) {
        // The new window takes over the top left corner of the visible one, so the wizard seems to
        // stay in place.
        move(current->pos());
    } else if (QWidget* owner = parentWidget()) {
        // Half the difference in size is added to the owner's corner: an owner at left 100 and
        // 1000 wide with a dialog 400 wide gives 100 + (1000 - 400) / 2 = 400. A dialog larger
        // than its owner gets a negative offset and overlaps it evenly on both sides.
        const QRect g = owner->frameGeometry();
        move(g.left() + (g.width() - frameGeometry().width()) / 2,
             g.top() + (g.height() - frameGeometry().height()) / 2);
    } else {
        PlaceAtCurrentWizardWindow(this, false);
    }
}

void frmLiftWizard1::ChooseObstructionCount(int b) {
    // Buttons 0 to 2 give their count directly, 1 to 3. Button 3 asks for the number, with 4 as
    // the proposal, and goes on asking until an answer is accepted or empty.
    int count = b + 1;
    if (b == 3) {
        while (true) {
            const ObstructionCountAnswer a =
                ReadObstructionCountAnswer(InputBox(UIText(1414), UIText(1415), "4"));
            // An empty answer leaves before anything is written: the job stays as it was and step
            // 1 stays open.
            if (a.Empty) return;
            // Slot 0 means the answer was accepted. Another slot names the message to show before
            // the question is put again.
            if (a.MessageSlot == 0) {
                count = a.Count;
                break;
            }
            MsgBox(UIText(a.MessageSlot), mb::OKOnly, UIText(1402));
        }
    }
    frmJobSpec& js = frmJobSpec::Instance();
    // The writer starts from the job specification's current boxes and state; ChooseEnvironment
    // leaves its results in job.out, and ApplyOutcome carries them to the form. This has to be
    // finished before step 2 opens, because step 2 fills its inputs from the job.
    JobSpecWriter job(js.CurrentBoxes(), jobSpec(), liftProject().SelectedCrane(), js.WindowState(),
                      liftProject().Rigging);
    ChooseEnvironment(job, count);
    js.ApplyOutcome(job.out);
    // Step 1 is registered as the current wizard window while it is still open, before the next
    // step is asked for.
    SetCurrentWizardWindow(WizardWindow::Step1, this);
    // Step 1 closes if step 2 did open. Otherwise it stays up, with the chosen count already
    // applied to the job.
    if (OpenLiftWizardStep(WizardWindow::Step2, parentWidget())) close();
}

void frmLiftWizard1::Label1_Click() {
    // Leaves the job's values as they are and runs the job specification's own command for optimal
    // cranes. The step closes after that command returns, whatever its result.
    SetCurrentWizardWindow(WizardWindow::Step1, this);
    frmJobSpec::Instance().JS_mnuOptimalCranes_Click();
    close();
}

void frmLiftWizard1::chkDoNotShowWizard_Click() {
    // Written at once on each click, as 1 for ticked and 0 for clear, so closing the step has
    // nothing left to save. PrepareToShow reads the same number back as the tick.
    AppRegistry().SetKeyValue(kDefaultsKey, "ShowLiftWizard",
                              std::int32_t(chkDoNotShowWizard->isChecked() ? 1 : 0), 4);
}

bool frmLiftWizard1::eventFilter(QObject* watched, QEvent* event) {
    // A larger window gives the environments larger pictures.
    if (event->type() == QEvent::Resize)
        for (int b = 0; b < 4; ++b) {
            // The filter also receives Label1's events, so the watched object is compared with
            // each button before anything is redrawn. The resize itself is not consumed and goes
            // on to the base class below.
            QToolButton* t = cmdBuilding[static_cast<std::size_t>(b)];
            if (watched != t) continue;
            const QSize design(TwX(1455) - 10, TwY(1935) - 34);
            const int text = t->fontMetrics().height() * (t->text().count('\n') + 1);
            const QSize icon = QSize(t->width() - 10, t->height() - 16 - text).expandedTo(design);
            // An unchanged size is left alone. Besides saving the drawing, this keeps setIconSize,
            // which makes the layout look at the button again, from going round in circles with
            // the Resize event.
            if (icon != t->iconSize()) {
                t->setIcon(QIcon(DrawStepPicture(StepPicture::Environment, icon, b + 1)));
                t->setIconSize(icon);
            }
        }
    if (watched == Label1 && event->type() == QEvent::MouseButtonPress) {
        // The press acts at once, whichever mouse button it is. Label1_Click closes the dialog,
        // but its deletion waits for the event loop, so returning through the filter is still
        // possible; true ends the handling of the press here.
        Label1_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmLiftWizard1::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
}

// ---- step 2 ----------------------------------------------------------------------

frmLiftWizard2::frmLiftWizard2(QWidget* owner) : LiftWizardStep(WizardWindow::Step2, owner) {
    // The pictures for one to four buildings are drawn ahead, so index k holds the picture for k +
    // 1 buildings. PrepareToShow then has only to switch their visibility.
    for (int k = 0; k < 4; ++k) {
        Image1[static_cast<std::size_t>(k)] = AddPicture(QString("Image1_%1").arg(k), 2760, 1680);
        SetStepPicture(Image1[static_cast<std::size_t>(k)], StepPicture::Elevation, k + 1, 1);
        Image2[static_cast<std::size_t>(k)] = AddPicture(QString("Image2_%1").arg(k), 2760, 1680);
        SetStepPicture(Image2[static_cast<std::size_t>(k)], StepPicture::LiftDepth, k + 1);
    }
    Image3 = AddPicture("Image3", 1440, 1200);
    SetStepPicture(Image3, StepPicture::Load);
    // Captions 0 to 2 are the questions for inputs 0 to 2, captions 4 to 6 hold the units beside
    // those inputs, and caption 3 is the note for Quick Search. InputRow below is given the
    // input's number and its unit's caption number, as in InputRow(0, 4).
    AddCaption(0, 2445, true);
    AddInput(0);
    AddCaption(4);
    AddCaption(1, 3600, true);
    AddInput(1);
    AddCaption(5);
    AddCaption(2, 2000, true);
    AddInput(2);
    AddCaption(6);
    // Made before button 2, because a later sibling lies above an earlier one in Qt; the frame
    // then stays behind the button.
    Shape1 = BlueRectangle(this);
    AddNav(2);
    AddCaption(3, 1700);
    SmallNote(lblCaption[3]);
    AddNav(1);
    AddNav(0);

    // The pictures of the buildings on the left, the three questions with
    // their inputs on the right, the load's picture beside the weight.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwX(180));
    grid->setVerticalSpacing(TwY(60));
    // Both stacks use index k for the same building count, so the elevation above and the lift
    // depth below change together.
    Stack(grid, Image1, 0, 0);
    Stack(grid, Image2, 1, 0);
    auto* questions = new QVBoxLayout;
    questions->setSpacing(TwY(45));
    questions->addWidget(lblCaption[0]);
    questions->addLayout(InputRow(0, 4));
    questions->addSpacing(TwY(90));
    questions->addWidget(lblCaption[1]);
    questions->addLayout(InputRow(1, 5));
    questions->addStretch(1);
    grid->addLayout(questions, 0, 1);
    auto* weight = new QVBoxLayout;
    weight->setSpacing(TwY(45));
    weight->addWidget(lblCaption[2]);
    weight->addLayout(InputRow(2, 6));
    weight->addStretch(1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(weight, 1);
    lower->addWidget(Image3, 0, Qt::AlignTop);
    grid->addLayout(lower, 1, 1);
    // Extra width goes to the pictures' column and extra height to both picture rows, while the
    // questions keep their natural width.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(120), TwY(120), TwX(240), TwY(120));
    root->addLayout(grid, 1);
    root->addLayout(NavRow(Shape1, lblCaption[3]));

    // The order runs through the three inputs first, then buttons 0, 1 and 2, whatever order the
    // widgets were created in.
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], txtDimension[2]);
    setTabOrder(txtDimension[2], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
    setTabOrder(cmdNav[1], cmdNav[2]);
}

void frmLiftWizard2::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(2)));
    PlaceAndCaptionNav();
    SetCaption(lblCaption[1], StepCaption(1418));
    SetCaption(lblCaption[2], StepCaption(1419));
    SetCaption(lblCaption[3], StepCaption(1420));
    lblCaption[4]->setText(Unit());
    lblCaption[5]->setText(Unit());
    lblCaption[6]->setText(ToQ(WizardWeightUnit(prefs().MetricUnits != 0)));
    // PrepareStep2 works on a writer, so preparing this step can have results for the job itself.
    // Show(job) passes them on before the inputs are filled from s.
    JobSpecWriter job = Writer();
    const Step2Shows s = PrepareStep2(job);
    Show(job);
    // The question wraps at 2445 beside the Quick Search button and at 2805 without it. The width
    // is set first, so that it is in place when SetCaption puts the text in.
    lblCaption[0]->setProperty("wrapWidth", TwX(s.QuickSearch ? 2445 : 2805));
    SetCaption(lblCaption[0], ToQ(s.HeightQuestion));
    // The button, its note and its blue frame appear or vanish as one; showing just one of them
    // would leave an empty frame or an unexplained button.
    cmdNav[2]->setVisible(s.QuickSearch);
    lblCaption[3]->setVisible(s.QuickSearch);
    Shape1->setVisible(s.QuickSearch);
    for (int i = 0; i < 3; ++i)
        txtDimension[static_cast<std::size_t>(i)]->setText(
            ToQ(s.Input[static_cast<std::size_t>(i)]));
    // Picture counts from 0, so 2 shows the pictures for three buildings. A number outside 0 to 3
    // would hide all of them.
    for (int k = 0; k < 4; ++k) {
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
        Image2[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    }
    // Comes last, because the captions and the visible widgets set above decide the size the
    // window needs.
    FitWindow();
}

void frmLiftWizard2::CommitInput(int index, const std::string& text) {
    // A new writer is made for each commit, so it starts from the job as it stands now.
    // CommitStep2 handles the text for the input of that index, and Show then passes on the
    // outcome, refused entries included.
    JobSpecWriter job = Writer();
    CommitStep2(job, index, text);
    Show(job);
}

// ---- step 3 ----------------------------------------------------------------------

frmLiftWizard3::frmLiftWizard3(QWidget* owner) : LiftWizardStep(WizardWindow::Step3, owner) {
    // Captions 0 and 1 are the questions on length and width, 2 belongs to the plan, 3 and 4 hold
    // the units of inputs 0 and 1, and 5 is the note built by hand below.
    AddCaption(0, 2415, true);
    AddCaption(1, 2475, true);
    AddInput(0);
    AddCaption(3);
    AddInput(1);
    AddCaption(4);
    for (int k = 0; k < 4; ++k) {
        Image1[static_cast<std::size_t>(k)] = AddPicture(QString("Image1_%1").arg(k), 3000, 2280);
        SetStepPicture(Image1[static_cast<std::size_t>(k)], StepPicture::Elevation, k + 1, -1);
    }
    Image2 = AddPicture("Image2", 3120, 1920);
    SetStepPicture(Image2, StepPicture::Plan);
    AddCaption(2, 3120);
    lblCaption[2]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    frmOptDims = new QGroupBox(this);
    frmOptDims->setObjectName("frmOptDims");
    // The note has the frame as its parent and is not made by AddCaption, so its slot in
    // lblCaption has to be provided here. With five entries the list grows to six, and slot 5 is
    // null until the label is stored in it.
    if (static_cast<int>(lblCaption.size()) <= 5) lblCaption.resize(6, nullptr);
    auto* note = new QLabel(frmOptDims);
    note->setObjectName("lblCaption_5");
    note->setProperty("wrapWidth", TwX(3120));
    note->setStyleSheet("QLabel { color: " + CssColour(ReadableColour(QColor(0, 0, 255))) + "; }");
    SmallNote(note);
    lblCaption[5] = note;
    auto* inFrame = new QVBoxLayout(frmOptDims);
    inFrame->setContentsMargins(TwX(60), TwY(60), TwX(60), TwY(60));
    inFrame->addWidget(note);
    AddNav(1);
    AddNav(0);

    // Length on the left and width on the right, each question over its
    // input; the building's elevation under the length, its plan with the
    // plan's caption under the width; the note on the optional widths at
    // the bottom left, beside Back and Next.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwX(240));
    grid->setVerticalSpacing(TwY(60));
    grid->addWidget(lblCaption[0], 0, 0);
    grid->addWidget(lblCaption[1], 0, 1);
    auto* length = InputRow(0, 3);
    // A stretch in front pushes the input and its unit to the right edge of the column, under the
    // end of the question.
    length->insertStretch(0, 1);
    grid->addLayout(length, 1, 0);
    auto* width = InputRow(1, 4);
    width->insertStretch(0, 1);
    grid->addLayout(width, 1, 1);
    // The elevation spans rows 2 and 3, so it stands as high as the plan and the plan's caption
    // together.
    Stack(grid, Image1, 2, 0, 2);
    grid->addWidget(Image2, 2, 1);
    grid->addWidget(lblCaption[2], 3, 1);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frmOptDims, 1);
    bottom->addLayout(NavRow());
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(240), TwY(150), TwX(240), TwY(120));
    root->addLayout(grid, 1);
    root->addLayout(bottom);

    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard3::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(3)));
    PlaceAndCaptionNav();
    // Takes the job without a writer, so unlike step 2 there is no outcome to show when this step
    // opens.
    const Step3Shows s = PrepareStep3(jobSpec());
    // With several buildings the questions are longer, and their labels wider.
    lblCaption[0]->setProperty("wrapWidth", TwX(s.OneBuilding ? 2415 : 2775));
    lblCaption[1]->setProperty("wrapWidth", TwX(s.OneBuilding ? 2475 : 2715));
    SetCaption(lblCaption[0], ToQ(s.LengthQuestion));
    SetCaption(lblCaption[1], ToQ(s.WidthQuestion));
    SetCaption(lblCaption[2], StepCaption(1425));
    lblCaption[3]->setText(Unit());
    lblCaption[4]->setText(Unit());
    SetCaption(lblCaption[5], StepCaption(1426));
    // The note on the optional widths is shown for one building only.
    frmOptDims->setVisible(s.OneBuilding);
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    for (int k = 0; k < 4; ++k)
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    FitWindow();
}

void frmLiftWizard3::CommitInput(int index, const std::string& text) {
    // The outcome is tested after CommitStep3 has filled job.out. An entry for input 0, the
    // length, goes on to Show in every case; input 1 does so when its entry was refused.
    JobSpecWriter job = Writer();
    CommitStep3(job, index, text);
    // The widths are for the printout only: nothing to redraw, but a refused
    // entry is still said.
    if (index == 1 && !job.out.error) return;
    Show(job);
}

// ---- step 3b ---------------------------------------------------------------------

frmLiftWizard3b::frmLiftWizard3b(QWidget* owner) : LiftWizardStep(WizardWindow::Step3b, owner) {
    // The pictures by count and by building shown (k of the 3b table).
    struct Pic {
        // The position in this table is the number PrepareStep3b returns as Picture, so the order
        // may not change on one side alone. Index 4 is {3, 2}, the second of three buildings. With
        // four buildings the marked ones are 1, 2 and 4.
        int buildings, marked;
    } pics[9] = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 4}};
    for (int k = 0; k < 9; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 2760, 1680);
        SetStepPicture(Image1[i], StepPicture::Elevation, pics[k].buildings, pics[k].marked);
        Image2[i] = AddPicture(QString("Image2_%1").arg(k), 2760, 1680);
        SetStepPicture(Image2[i], StepPicture::Plan, pics[k].buildings, pics[k].marked);
    }
    // Captions 0 and 1 are the questions, 2 and 4 the units of inputs 0 and 1, and 3 the note for
    // Quick Search; the units are not numbered in a row.
    AddCaption(0, 3600, true);
    AddInput(0);
    AddCaption(2);
    AddCaption(1, 3600, true);
    AddInput(1);
    AddCaption(4);
    Shape1 = BlueRectangle(this);
    AddNav(2);
    AddCaption(3, 1700);
    SmallNote(lblCaption[3]);
    AddNav(1);
    AddNav(0);

    // The building's elevation over its plan on the left, the height and
    // the length questions with their inputs on the right.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwX(180));
    grid->setVerticalSpacing(TwY(60));
    Stack(grid, Image1, 0, 0);
    Stack(grid, Image2, 1, 0);
    auto* questions = new QVBoxLayout;
    questions->setSpacing(TwY(45));
    questions->addWidget(lblCaption[0]);
    questions->addLayout(InputRow(0, 2));
    questions->addSpacing(TwY(150));
    questions->addWidget(lblCaption[1]);
    questions->addLayout(InputRow(1, 4));
    questions->addStretch(1);
    // The questions span both picture rows, so their height does not force a gap between the
    // elevation and the plan.
    grid->addLayout(questions, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(120), TwY(120), TwX(240), TwY(120));
    root->addLayout(grid, 1);
    root->addLayout(NavRow(Shape1, lblCaption[3]));

    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
    setTabOrder(cmdNav[1], cmdNav[2]);
}

void frmLiftWizard3b::PrepareToShow(int ObstructionNumber) {
    // One window serves several buildings in turn. The number is kept because CommitInput runs
    // later, when the user leaves an input, and has to write to the building shown now;
    // PrepareToShow therefore has to run before any commit.
    CurObstruction = ObstructionNumber;
    const Step3bShows s = PrepareStep3b(jobSpec(), CurObstruction);
    setWindowTitle(ToQ(s.Title));
    PlaceAndCaptionNav();
    SetCaption(lblCaption[0], ToQ(s.HeightQuestion));
    SetCaption(lblCaption[1], ToQ(s.LengthQuestion));
    lblCaption[2]->setText(Unit());
    lblCaption[4]->setText(Unit());
    SetCaption(lblCaption[3], StepCaption(1420));
    cmdNav[2]->setVisible(s.QuickSearch);
    lblCaption[3]->setVisible(s.QuickSearch);
    Shape1->setVisible(s.QuickSearch);
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    // The elevation and the plan at the same index were drawn from the same table entry, so both
    // mark the same building.
    for (int k = 0; k < 9; ++k) {
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
        Image2[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    }
    FitWindow();
}

void frmLiftWizard3b::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    // CurObstruction picks the building, index picks its height (0) or its length (1).
    CommitStep3b(job, CurObstruction, index, text);
    Show(job);
}

// ---- steps 4 and 4b --------------------------------------------------------------

frmLiftWizard4::frmLiftWizard4(QWidget* owner, bool several)
    : LiftWizardStep(several ? WizardWindow::Step4b : WizardWindow::Step4, owner),
      several_(several) {
    // Step 4 fills Image1[0] alone, and 4b has one picture for each count from 1 to 4. The unused
    // slots stay null, which Stack and PrepareToShow test for.
    const int pictures = several ? 4 : 1;
    for (int k = 0; k < pictures; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 2760, 1800);
        SetStepPicture(Image1[i], several ? StepPicture::LoadElevation : StepPicture::Clearance,
                       k + 1);
    }
    Image2 = AddPicture("Image2", 2760, 1500);
    SetStepPicture(Image2, StepPicture::OffCenter);
    // Captions 0 and 1 are the questions, 2 and 3 the units of inputs 0 and 1.
    AddCaption(0, 3600, true);
    AddInput(0, several);
    AddCaption(2);
    AddCaption(1, 2775, true);
    optOffCenter[0] = AddPressOption(this, "optOffCenter_0", [this] { ChooseCentred(); });
    optOffCenter[1] = AddPressOption(this, "optOffCenter_1", [this] { ChooseOffCenter(); });
    AddInput(1, several);
    AddCaption(3);
    // Caption 4 is made for step 4b alone, so each later use of it has to stand behind the same
    // test, as in the layout below and in PrepareToShow.
    if (several) {
        AddCaption(4, 2760);
        SmallNote(lblCaption[4]);
    }
    AddNav(1);
    AddNav(0);

    // The elevation (and, on 4b, its note) over the off-centre picture on
    // the left; the elevation question, then the off-centre question with
    // "No" over "Yes" and the offset beside "Yes", on the right.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(TwX(180));
    grid->setVerticalSpacing(TwY(60));
    Stack(grid, Image1, 0, 0);
    grid->addWidget(Image2, 1, 0);
    auto* questions = new QVBoxLayout;
    questions->setSpacing(TwY(45));
    questions->addWidget(lblCaption[0]);
    questions->addLayout(InputRow(0, 2));
    questions->addSpacing(TwY(150));
    questions->addWidget(lblCaption[1]);
    questions->addWidget(optOffCenter[0]);
    auto* yes = new QHBoxLayout;
    yes->setSpacing(TwX(120));
    yes->addWidget(optOffCenter[1]);
    yes->addLayout(InputRow(1, 3), 1);
    questions->addLayout(yes);
    questions->addStretch(1);
    grid->addLayout(questions, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(TwX(120), TwY(120), TwX(240), TwY(120));
    root->addLayout(grid, 1);
    auto* bottom = new QHBoxLayout;
    if (several) bottom->addWidget(lblCaption[4], 1);
    // On 4b the note takes the spare width; on step 4 there is no note and the button row takes
    // it.
    bottom->addLayout(NavRow(), several ? 0 : 1);
    root->addLayout(bottom);

    // The options come after the buttons, so Tab leads from the offset straight to Next.
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
    setTabOrder(cmdNav[1], optOffCenter[0]);
    setTabOrder(optOffCenter[0], optOffCenter[1]);
}

void frmLiftWizard4::PrepareToShow() {
    PlaceAndCaptionNav();
    const bool metric = prefs().MetricUnits != 0;
    SetCaption(lblCaption[0], StepCaption(several_ ? 1445 : 1438));
    // The metric question is a different text and gets a wider label, 2955 instead of 2775; the
    // width is set before the text.
    lblCaption[1]->setProperty("wrapWidth", TwX(metric ? 2955 : 2775));
    SetCaption(lblCaption[1], StepCaption(metric ? 1440 : 1439));
    lblCaption[2]->setText(Unit());
    lblCaption[3]->setText(Unit());
    optOffCenter[0]->setText(StepCaption(1293));
    optOffCenter[1]->setText(StepCaption(1292));
    if (several_) SetCaption(lblCaption[4], StepCaption(1446));
    // Both variants prepare through a writer, so Show follows to pass on what preparing did to the
    // job; the title and the inputs come from s afterwards.
    JobSpecWriter job = Writer();
    const Step4Shows s = several_ ? PrepareStep4b(job) : PrepareStep4(job);
    Show(job);
    setWindowTitle(ToQ(s.Title));
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    // Checking an option can run its handler. Without the flag, showing a stored "No" would run
    // ChooseCentred, which overwrites the offset and writes the job while the step is still being
    // filled.
    preparing_ = true;
    optOffCenter[s.OffCenter ? 1 : 0]->setChecked(true);
    preparing_ = false;
    for (int k = 0; k < 4; ++k)
        if (QLabel* image = Image1[static_cast<std::size_t>(k)]) image->setVisible(k == s.Picture);
    FitWindow();
}

void frmLiftWizard4::ChooseCentred() {
    if (preparing_) return;
    // The input is set to "0" by hand so that it agrees with what ChooseNoOffset gives the job.
    // The focus then moves on to Next, as no offset is left to enter.
    txtDimension[1]->setText("0");
    JobSpecWriter job = Writer();
    ChooseNoOffset(job);
    Show(job);
    // The focus is moved only while the step is on screen, so preparing a hidden window does not
    // decide where the focus starts.
    if (isVisible()) cmdNav[0]->setFocus(Qt::OtherFocusReason);
}

void frmLiftWizard4::ChooseOffCenter() {
    if (preparing_) return;
    // "Yes" writes nothing to the job. It leads to the offset input, and the job changes when that
    // input is committed.
    if (isVisible()) txtDimension[1]->setFocus(Qt::OtherFocusReason);
}

void frmLiftWizard4::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    // An empty result leaves the options as they are; true ticks "Yes" and false ticks "No".
    const std::optional<bool> offCenter =
        several_ ? CommitStep4b(job, index, text) : CommitStep4(job, index, text);
    Show(job);
    if (offCenter) {
        // The flag keeps the handlers out: ChooseOffCenter would pull the focus back to the
        // offset, and ChooseCentred would replace the text and write the job a second time. With
        // the choice in place the focus goes to Next.
        preparing_ = true;
        optOffCenter[*offCenter ? 1 : 0]->setChecked(true);
        preparing_ = false;
        if (isVisible()) cmdNav[0]->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace veltrano
