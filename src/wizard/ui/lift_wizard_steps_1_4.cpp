// Steps 1 to 4b of the lift wizard: the lift environment, the buildings,
// how far back the load goes, its weight, and the load elevation and offset.
#include "app/ui/fit_text.h"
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
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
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

// A caption from its text slot. A run of blanks inside a caption stood for
// the break of a fixed-width label: it breaks the line here too.
QString Ui(int slot) {
    QString text = ToQ(UIText(slot));
    static const QRegularExpression gap(" {3,}(?=\\S)");
    return text.replace(gap, "\n");
}

void SetPicture(QLabel* label, StepPicture kind, int buildings = 1, int marked = 0,
                bool telescopic = false) {
    label->setPixmap(
        DrawStepPicture(kind, label->size() - QSize(2, 2), buildings, marked, telescopic));
    label->setAlignment(Qt::AlignCenter);
}

QFrame* BlueRectangle(QWidget* parent, QRect rect) {
    auto* f = new QFrame(parent);
    f->setObjectName("Shape1");
    f->setGeometry(rect);
    f->setStyleSheet("QFrame#Shape1 { border: 2px solid rgb(0,0,255); }");
    f->lower();
    return f;
}

// The cursor over step 1's choices: the hand from the program folder when
// it can be read, else the system's pointing hand.
const QCursor& HandCursor() {
    static const QCursor cursor = [] {
        const QString path = ToQ((ProgramFolder() / "HAND-M.CUR").string());
        QImageReader reader(path);
        const QImage image = reader.canRead() ? reader.read() : QImage();
        if (image.isNull()) return QCursor(Qt::PointingHandCursor);
        return QCursor(QPixmap::fromImage(image), 0, 0);
    }();
    return cursor;
}

constexpr const char* kDefaultsKey = "Software\\Veltrano\\Defaults";

} // namespace

// ---- step 1 ----------------------------------------------------------------------

frmLiftWizard1::frmLiftWizard1(QWidget* owner) : QDialog(owner) {
    setObjectName("frmLiftWizard1");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(TwX(6840), TwY(4290));
    setFont(WizardFont());

    chkDoNotShowWizard = new QCheckBox(this);
    chkDoNotShowWizard->setObjectName("chkDoNotShowWizard");
    chkDoNotShowWizard->setGeometry(TwRect(240, 3810, 4500, 330));
    chkDoNotShowWizard->setToolTip(
        "When this box is checked, this screen won't be displayed automatically");
    connect(chkDoNotShowWizard, &QCheckBox::clicked, this, [this] { chkDoNotShowWizard_Click(); });

    lblCaption = new QLabel(this);
    lblCaption->setObjectName("lblCaption");
    lblCaption->setGeometry(TwRect(240, 150, 6360, 330));
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);

    static const char* tips[4] = {
        "You can click on this button to start the Lift Wizard with a single corner obstruction",
        "Starts the Lift Wizard with two corner obstructions",
        "Starts with three corner obstructions", "Uses four or more corner obstructions"};
    for (int b = 0; b < 4; ++b) {
        auto* t = new QToolButton(this);
        t->setObjectName(QString("cmdBuilding_%1").arg(b));
        t->setGeometry(TwRect(255 + b * 1590, 570, 1455, 1935));
        t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QSize icon(t->width() - 10, t->height() - 34);
        t->setIcon(QIcon(DrawStepPicture(StepPicture::Environment, icon, b + 1)));
        t->setIconSize(icon);
        t->setToolTip(tips[b]);
        t->setCursor(HandCursor());
        connect(t, &QToolButton::clicked, this, [this, b] { cmdBuilding_Click(b); });
        cmdBuilding[static_cast<std::size_t>(b)] = t;
    }

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(TwRect(240, 2730, 6360, 330));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("QLabel#Label1 { color: rgb(0,0,255); }");
    QFont link = Label1->font();
    link.setUnderline(true);
    Label1->setFont(link);
    Label1->setToolTip("You can click here to use the existing lift parameters and have QRDX find "
                       "some optimal cranes to search");
    Label1->setCursor(HandCursor());
    Label1->installEventFilter(this);

    cmdNav0 = new QPushButton(this);
    cmdNav0->setObjectName("cmdNav_0");
    cmdNav0->setGeometry(TwRect(5160, 3780, 1455, 375));
    cmdNav0->setAutoDefault(false);
    cmdNav0->setToolTip("You can click here and this screen will close");
    connect(cmdNav0, &QPushButton::clicked, this, [this] { close(); });

    setTabOrder(chkDoNotShowWizard, cmdBuilding[0]);
    for (int b = 0; b < 3; ++b)
        setTabOrder(cmdBuilding[static_cast<std::size_t>(b)],
                    cmdBuilding[static_cast<std::size_t>(b + 1)]);
    setTabOrder(cmdBuilding[3], cmdNav0);
    chkDoNotShowWizard->setFocus();
}

void frmLiftWizard1::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(1)));
    lblCaption->setText(Ui(1413));
    const int captionSlots[4] = {1411, 1410, 1409, 1408};
    for (int b = 0; b < 4; ++b)
        cmdBuilding[static_cast<std::size_t>(b)]->setText(Ui(captionSlots[b]));
    Label1->setText(Ui(1407));
    chkDoNotShowWizard->setText(Ui(1406));
    cmdNav0->setText(Ui(32));
    // Longer translations are drawn a little smaller rather than cut off.
    FitToWidth(lblCaption);
    FitToWidth(Label1);
    for (QToolButton* b : cmdBuilding)
        FitToWidth(b);
    FitToWidth(chkDoNotShowWizard);
    FitToWidth(cmdNav0);
    {
        QSignalBlocker block(chkDoNotShowWizard);
        chkDoNotShowWizard->setChecked(
            AppRegistry().QueryValue(kDefaultsKey, "ShowLiftWizard").ToNumber().value_or(0) != 0);
    }
    // At the place of the window the wizard showed last, or centred on the
    // job specification the first time.
    QWidget* current = CurrentWizardWindow();
    if (current && current != this && current->isVisible()) {
        move(current->pos());
    } else if (QWidget* owner = parentWidget()) {
        const QRect g = owner->frameGeometry();
        move(g.left() + (g.width() - frameGeometry().width()) / 2,
             g.top() + (g.height() - frameGeometry().height()) / 2);
    } else {
        PlaceAtCurrentWizardWindow(this, false);
    }
}

void frmLiftWizard1::cmdBuilding_Click(int b) {
    int count = b + 1;
    if (b == 3) {
        while (true) {
            const ObstructionCountAnswer a =
                ReadObstructionCountAnswer(InputBox(UIText(1414), UIText(1415), "4"));
            if (a.Empty) return;
            if (a.MessageSlot == 0) {
                count = a.Count;
                break;
            }
            MsgBox(UIText(a.MessageSlot), mb::OKOnly, UIText(1402));
        }
    }
    frmJobSpec& js = frmJobSpec::Instance();
    JobSpecWriter job(js.CurrentBoxes(), jobSpec(), jobSpecWindow(), liftProject().Rigging);
    ChooseEnvironment(job, count);
    js.ApplyOutcome(job.out);
    SetCurrentWizardWindow(WizardWindow::Step1, this);
    if (OpenLiftWizardStep(WizardWindow::Step2, parentWidget())) close();
}

void frmLiftWizard1::Label1_Click() {
    SetCurrentWizardWindow(WizardWindow::Step1, this);
    frmJobSpec::Instance().JS_mnuOptimalCranes_Click();
    close();
}

void frmLiftWizard1::chkDoNotShowWizard_Click() {
    AppRegistry().SetKeyValue(kDefaultsKey, "ShowLiftWizard",
                              std::int32_t(chkDoNotShowWizard->isChecked() ? 1 : 0), 4);
}

bool frmLiftWizard1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonPress) {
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
    for (int k = 0; k < 4; ++k) {
        Image1[static_cast<std::size_t>(k)] =
            AddPicture(QString("Image1_%1").arg(k), 120, 120, 2760, 1680);
        SetPicture(Image1[static_cast<std::size_t>(k)], StepPicture::Elevation, k + 1, 1);
        Image2[static_cast<std::size_t>(k)] =
            AddPicture(QString("Image2_%1").arg(k), 120, 1860, 2760, 1680);
        SetPicture(Image2[static_cast<std::size_t>(k)], StepPicture::LiftDepth, k + 1);
    }
    Image3 = AddPicture("Image3", 5160, 1860, 1440, 1200);
    SetPicture(Image3, StepPicture::Load);
    AddCaption(0, 3060, 150, 2445, 560, true);
    AddInput(0, 3060, 720);
    AddCaption(4, 4170, 760, 700, 300);
    AddCaption(1, 3060, 1200, 3600, 330, true);
    AddInput(1, 3060, 1560);
    AddCaption(5, 4170, 1600, 700, 300);
    AddCaption(2, 3060, 2100, 2000, 560, true);
    AddInput(2, 3060, 2700);
    AddCaption(6, 4170, 2740, 700, 300);
    Shape1 = BlueRectangle(this, TwRect(180, 3660, 1575, 495));
    AddNav(2, 240, 3720);
    AddCaption(3, 1830, 3660, 1700, 560);
    QFont small = lblCaption[3]->font();
    small.setPointSizeF(7.5);
    lblCaption[3]->setFont(small);
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], txtDimension[2]);
    setTabOrder(txtDimension[2], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
    setTabOrder(cmdNav[1], cmdNav[2]);
}

void frmLiftWizard2::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(2)));
    PlaceAndCaptionNav();
    lblCaption[1]->setText(Ui(1418));
    lblCaption[2]->setText(Ui(1419));
    lblCaption[3]->setText(Ui(1420));
    lblCaption[4]->setText(Unit());
    lblCaption[5]->setText(Unit());
    lblCaption[6]->setText(ToQ(WizardWeightUnit()));
    JobSpecWriter job = Writer();
    const Step2Shows s = PrepareStep2(job);
    Show(job);
    lblCaption[0]->setText(ToQ(s.HeightQuestion));
    lblCaption[0]->resize(TwX(s.QuickSearch ? 2445 : 2805), lblCaption[0]->height());
    cmdNav[2]->setVisible(s.QuickSearch);
    lblCaption[3]->setVisible(s.QuickSearch);
    Shape1->setVisible(s.QuickSearch);
    for (int i = 0; i < 3; ++i)
        txtDimension[static_cast<std::size_t>(i)]->setText(
            ToQ(s.Input[static_cast<std::size_t>(i)]));
    for (int k = 0; k < 4; ++k) {
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
        Image2[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    }
    FitCaptions();
}

void frmLiftWizard2::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    CommitStep2(job, index, text);
    Show(job);
}

// ---- step 3 ----------------------------------------------------------------------

frmLiftWizard3::frmLiftWizard3(QWidget* owner) : LiftWizardStep(WizardWindow::Step3, owner) {
    AddCaption(0, 720, 150, 2415, 560, true);
    AddCaption(1, 3720, 150, 2475, 560, true);
    AddInput(0, 1200, 720);
    AddCaption(3, 2310, 760, 700, 300);
    AddInput(1, 4200, 720);
    AddCaption(4, 5310, 760, 700, 300);
    for (int k = 0; k < 4; ++k) {
        Image1[static_cast<std::size_t>(k)] =
            AddPicture(QString("Image1_%1").arg(k), 240, 1200, 3000, 2280);
        SetPicture(Image1[static_cast<std::size_t>(k)], StepPicture::Elevation, k + 1, -1);
    }
    Image2 = AddPicture("Image2", 3480, 1200, 3120, 1920);
    SetPicture(Image2, StepPicture::Plan);
    AddCaption(2, 3480, 3150, 3120, 300);
    lblCaption[2]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    frmOptDims = new QGroupBox(this);
    frmOptDims->setObjectName("frmOptDims");
    frmOptDims->setGeometry(TwRect(240, 3510, 3240, 720));
    if (static_cast<int>(lblCaption.size()) <= 5) lblCaption.resize(6, nullptr);
    auto* note = new QLabel(frmOptDims);
    note->setObjectName("lblCaption_5");
    note->setGeometry(TwRect(60, 60, 3120, 620));
    note->setWordWrap(true);
    note->setStyleSheet("QLabel { color: rgb(0,0,255); }");
    QFont small = note->font();
    small.setPointSizeF(7.5);
    note->setFont(small);
    lblCaption[5] = note;
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
}

void frmLiftWizard3::PrepareToShow() {
    setWindowTitle(ToQ(WizardStepTitle(3)));
    PlaceAndCaptionNav();
    const Step3Shows s = PrepareStep3(jobSpec());
    lblCaption[0]->setText(ToQ(s.LengthQuestion));
    lblCaption[1]->setText(ToQ(s.WidthQuestion));
    lblCaption[2]->setText(Ui(1425));
    lblCaption[3]->setText(Unit());
    lblCaption[4]->setText(Unit());
    lblCaption[5]->setText(Ui(1426));
    if (s.OneBuilding) {
        lblCaption[0]->setGeometry(TwRect(720, 150, 2415, 560));
        lblCaption[1]->setGeometry(TwRect(3720, 150, 2475, 560));
    } else {
        lblCaption[0]->setGeometry(TwRect(360, 150, 2775, 560));
        lblCaption[1]->setGeometry(TwRect(3600, 150, 2715, 560));
    }
    frmOptDims->setVisible(s.OneBuilding);
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    for (int k = 0; k < 4; ++k)
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    FitCaptions();
}

void frmLiftWizard3::CommitInput(int index, const std::string& text) {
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
        int buildings, marked;
    } pics[9] = {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 4}};
    for (int k = 0; k < 9; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 120, 120, 2760, 1680);
        SetPicture(Image1[i], StepPicture::Elevation, pics[k].buildings, pics[k].marked);
        Image2[i] = AddPicture(QString("Image2_%1").arg(k), 120, 1860, 2760, 1680);
        SetPicture(Image2[i], StepPicture::Plan, pics[k].buildings, pics[k].marked);
    }
    AddCaption(0, 3060, 150, 3600, 330, true);
    AddInput(0, 3060, 600);
    AddCaption(2, 4170, 640, 700, 300);
    AddCaption(1, 3060, 1200, 3600, 330, true);
    AddInput(1, 3060, 1650);
    AddCaption(4, 4170, 1690, 700, 300);
    Shape1 = BlueRectangle(this, TwRect(180, 3660, 1575, 495));
    AddNav(2, 240, 3720);
    AddCaption(3, 1830, 3660, 1700, 560);
    QFont small = lblCaption[3]->font();
    small.setPointSizeF(7.5);
    lblCaption[3]->setFont(small);
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
    setTabOrder(cmdNav[1], cmdNav[2]);
}

void frmLiftWizard3b::PrepareToShow(int ObstructionNumber) {
    CurObstruction = ObstructionNumber;
    const Step3bShows s = PrepareStep3b(jobSpec(), CurObstruction);
    setWindowTitle(ToQ(s.Title));
    PlaceAndCaptionNav();
    lblCaption[0]->setText(ToQ(s.HeightQuestion));
    lblCaption[1]->setText(ToQ(s.LengthQuestion));
    lblCaption[2]->setText(Unit());
    lblCaption[4]->setText(Unit());
    lblCaption[3]->setText(Ui(1420));
    cmdNav[2]->setVisible(s.QuickSearch);
    lblCaption[3]->setVisible(s.QuickSearch);
    Shape1->setVisible(s.QuickSearch);
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    for (int k = 0; k < 9; ++k) {
        Image1[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
        Image2[static_cast<std::size_t>(k)]->setVisible(k == s.Picture);
    }
    FitCaptions();
}

void frmLiftWizard3b::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    CommitStep3b(job, CurObstruction, index, text);
    Show(job);
}

// ---- steps 4 and 4b --------------------------------------------------------------

frmLiftWizard4::frmLiftWizard4(QWidget* owner, bool several)
    : LiftWizardStep(several ? WizardWindow::Step4b : WizardWindow::Step4, owner),
      several_(several) {
    const int pictures = several ? 4 : 1;
    for (int k = 0; k < pictures; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Image1[i] = AddPicture(QString("Image1_%1").arg(k), 120, 120, 2760, 1800);
        SetPicture(Image1[i], several ? StepPicture::LoadElevation : StepPicture::Clearance, k + 1);
    }
    Image2 = AddPicture("Image2", 120, 2040, 2760, 1500);
    SetPicture(Image2, StepPicture::OffCenter);
    AddCaption(0, 3060, 150, 3600, 800, true);
    AddInput(0, 3060, 960);
    AddCaption(2, 4170, 1000, 700, 300);
    AddCaption(1, 3060, 1500, 2775, 600, true);
    optOffCenter[0] = AddPressOption(this, "optOffCenter_0", TwRect(3060, 2160, 900, 330),
                                     [this] { optOffCenter_Click(0); });
    optOffCenter[1] = AddPressOption(this, "optOffCenter_1", TwRect(3060, 2550, 900, 330),
                                     [this] { optOffCenter_Click(1); });
    AddInput(1, 4020, 2520);
    AddCaption(3, 5130, 2560, 700, 300);
    if (several) {
        AddCaption(4, 120, 3570, 2760, 500);
        QFont small = lblCaption[4]->font();
        small.setPointSizeF(7.5);
        lblCaption[4]->setFont(small);
    }
    AddNav(1, 3600, 3720);
    AddNav(0, 5160, 3720);
    setTabOrder(txtDimension[0], txtDimension[1]);
    setTabOrder(txtDimension[1], cmdNav[0]);
    setTabOrder(cmdNav[0], cmdNav[1]);
    setTabOrder(cmdNav[1], optOffCenter[0]);
    setTabOrder(optOffCenter[0], optOffCenter[1]);
}

void frmLiftWizard4::PrepareToShow() {
    PlaceAndCaptionNav();
    const bool metric = prefs().MetricUnits != 0;
    lblCaption[0]->setText(Ui(several_ ? 1445 : 1438));
    lblCaption[1]->setText(Ui(metric ? 1440 : 1439));
    lblCaption[1]->resize(TwX(metric ? 2955 : 2775), lblCaption[1]->height());
    lblCaption[2]->setText(Unit());
    lblCaption[3]->setText(Unit());
    optOffCenter[0]->setText(Ui(1293));
    optOffCenter[1]->setText(Ui(1292));
    if (several_) {
        lblCaption[4]->setText(Ui(1446));
        const bool english = texts().UILanguage == lang::English;
        lblCaption[0]->move(lblCaption[0]->x(), TwY(english ? 150 : 90));
    }
    JobSpecWriter job = Writer();
    const Step4Shows s = several_ ? PrepareStep4b(job) : PrepareStep4(job);
    Show(job);
    setWindowTitle(ToQ(s.Title));
    txtDimension[0]->setText(ToQ(s.Input[0]));
    txtDimension[1]->setText(ToQ(s.Input[1]));
    preparing_ = true;
    optOffCenter[s.OffCenter ? 1 : 0]->setChecked(true);
    preparing_ = false;
    for (int k = 0; k < 4; ++k)
        if (QLabel* image = Image1[static_cast<std::size_t>(k)]) image->setVisible(k == s.Picture);
    FitCaptions();
}

void frmLiftWizard4::optOffCenter_Click(int index) {
    if (preparing_) return;
    if (index == 0) {
        txtDimension[1]->setText("0");
        JobSpecWriter job = Writer();
        ChooseNoOffset(job);
        Show(job);
        if (isVisible()) cmdNav[0]->setFocus(Qt::OtherFocusReason);
    } else if (isVisible()) {
        txtDimension[1]->setFocus(Qt::OtherFocusReason);
    }
}

void frmLiftWizard4::CommitInput(int index, const std::string& text) {
    JobSpecWriter job = Writer();
    const std::optional<bool> offCenter =
        several_ ? CommitStep4b(job, index, text) : CommitStep4(job, index, text);
    Show(job);
    if (offCenter) {
        preparing_ = true;
        optOffCenter[*offCenter ? 1 : 0]->setChecked(true);
        preparing_ = false;
        if (isVisible()) cmdNav[0]->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace veltrano
