// What the lift wizard's steps share, and the navigation between them.
#include "app/ui/after_this_event.h"
#include "app/ui/fit_text.h"
#include "app/ui/palette_colours.h"
#include "app/ui/screen_fit.h"
#include "app/ui/twips.h"
#include "jobspec/job_inputs.h"
#include "jobspec/job_spec.h"
#include "jobspec/quick_defaults.h"
#include "jobspec/ui/frmJobSpec.h"
#include "platform/dialog_port.h"
#include "platform/sound_port.h"
#include "project/lift_project.h"
#include "settings/preferences_state.h"
#include "text/entry_messages.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "wizard/ui/frmInterface.h"
#include "wizard/ui/frmLwcOptions.h"
#include "wizard/ui/lift_wizard_steps.h"
#include "wizard/ui/wizard_windows.h"
#include "wizard/wizard_steps.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace veltrano {

QFont WizardFont() {
    // Tahoma where it is installed, else a face of about its width.
    QFont f;
    f.setFamilies({"Tahoma", "Liberation Sans", "Arial", "Nimbus Sans"});
    f.setPointSizeF(9.75);
    return f;
}

StepPictureLabel::StepPictureLabel(QWidget* parent, QSize design)
    : QLabel(parent), design_(design) {
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(
        "QLabel { background: palette(base); color: " +
        CssColour(ReadableColour(QColor(128, 128, 128), palette().color(QPalette::Base))) + "; }");
}

void StepPictureLabel::SetDrawing(std::function<QPixmap(QSize)> draw) {
    draw_ = std::move(draw);
    Redraw();
}

void StepPictureLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Redraw();
}

void StepPictureLabel::Redraw() {
    if (!draw_) return;
    const QSize inside = size().expandedTo(design_) - QSize(2, 2);
    if (!pixmap().isNull() && pixmap().size() == inside) return;
    setPixmap(draw_(inside));
}

void SetCaption(QLabel* label, const QString& text) {
    label->setText(BreakIntoLines(text, label->font(), label->property("wrapWidth").toInt()));
}

QString StepCaption(int slot) {
    QString text = ToQ(UIText(slot));
    static const QRegularExpression gap(" {3,}(?=\\S)");
    return text.replace(gap, "\n");
}

void SetStepPicture(QLabel* label, StepPicture kind, int buildings, int marked, bool telescopic) {
    static_cast<StepPictureLabel*>(label)->SetDrawing(
        [=](QSize size) { return DrawStepPicture(kind, size, buildings, marked, telescopic); });
}

void FitStepWindow(QWidget* window, QSize design) {
    // The window's size is fixed (a single border, no minimise or maximise
    // button): let go of the last one while its layout works out its need.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout* l = window->layout()) l->activate();
    // A window not shown yet opens on its owner's screen.
    const QWidget* owner = window->parentWidget();
    const QScreen* screen = !window->isVisible() && owner ? owner->screen() : window->screen();
    // A larger screen than the laptop's gives the window more room, up to
    // half as much again; the layout's own need comes first.
    const double scale =
        screen ? std::clamp(screen->availableGeometry().height() / 740.0, 1.0, 1.5) : 1.0;
    QSize size(static_cast<int>(design.width() * scale), static_cast<int>(design.height() * scale));
    // Room for the title beside the title bar's icon and buttons.
    size.setWidth(std::max(size.width(), TitleBarWidth(window->windowTitle())));
    size = size.expandedTo(window->minimumSizeHint()).expandedTo(window->sizeHint());
    // A window already shown never shrinks under the user's eyes.
    if (window->isVisible()) size = size.expandedTo(window->size());
    if (screen) size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
    window->setFixedSize(size);
}

LiftWizardStep::LiftWizardStep(WizardWindow id, QWidget* owner) : QDialog(owner), id_(id) {
    setObjectName(WizardWindowName(id));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setFont(WizardFont());
    setFocusPolicy(Qt::StrongFocus);
    floatingEntry = new frmInterface(this);
    floatingEntry->ValueEntered = [this](int index) { ValueEntered(index); };
    liftWizardState().ValueEntryIdle = true;
}

LiftWizardStep::~LiftWizardStep() {
    // The step's last events (the focus leaving its field as it is hidden)
    // come after this: an edit still open then ends without being taken.
    floatingEntry->ValueEntered = nullptr;
}

QString LiftWizardStep::Unit() {
    return ToQ(WizardLengthUnit(prefs().MetricUnits != 0));
}

frmJobSpec& LiftWizardStep::Job() const {
    return frmJobSpec::Instance();
}

JobSpecWriter LiftWizardStep::Writer() const {
    frmJobSpec& js = Job();
    JobSpecWriter job(js.CurrentBoxes(), jobSpec(), liftProject().SelectedCrane(), js.WindowState(),
                      liftProject().Rigging);
    return job;
}

void LiftWizardStep::Show(const JobSpecWriter& job) {
    Job().ApplyOutcome(job.out);
    // The job specification refused the entry being committed and told why:
    // the input shows the value kept.
    if (job.Failed() && committingInput_ >= 0) {
        if (QLineEdit* input = floatingEntry->Input(committingInput_))
            input->setText(floatingEntry->EditRestoreText());
        NoteRefusal(committingInput_);
    }
}

void LiftWizardStep::NoteRefusal(int index) {
    refusedInput_ = index;
    QTimer::singleShot(0, this, [this] { refusedInput_ = -1; });
}

QLabel* LiftWizardStep::AddCaption(int index, int width, bool bold) {
    if (static_cast<int>(lblCaption.size()) <= index) lblCaption.resize(index + 1, nullptr);
    auto* l = new QLabel(this);
    l->setObjectName(QString("lblCaption_%1").arg(index));
    l->setProperty("wrapWidth", width > 0 ? TwX(width) : 0);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    lblCaption[static_cast<std::size_t>(index)] = l;
    return l;
}

QLineEdit* LiftWizardStep::AddInput(int index, bool leftAligned) {
    if (static_cast<int>(txtDimension.size()) <= index) txtDimension.resize(index + 1, nullptr);
    auto* e = new QLineEdit(this);
    e->setObjectName(QString("txtDimension_%1").arg(index));
    e->setFixedSize(TwX(1035), TwY(360));
    e->setAlignment(leftAligned ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    e->setStyleSheet("QLineEdit { " + ValueBoxColours() + " }");
    txtDimension[static_cast<std::size_t>(index)] = e;
    floatingEntry->AttachInputs(txtDimension);
    return e;
}

QPushButton* LiftWizardStep::AddNav(int index, int width) {
    if (static_cast<int>(cmdNav.size()) <= index) cmdNav.resize(index + 1, nullptr);
    auto* b = new DesignButton(QSize(TwX(width), TwY(375)), this);
    b->setObjectName(QString("cmdNav_%1").arg(index));
    b->setAutoDefault(false);
    b->installEventFilter(this);
    const WizardButton button = index == 0   ? WizardButton::Next
                                : index == 1 ? WizardButton::Back
                                             : WizardButton::QuickSearch;
    // A keyboard press (access key, space) runs the move; a mouse press runs
    // it at once in the event filter.
    connect(b, &QPushButton::clicked, this, [this, button] { Navigate(button); });
    cmdNav[static_cast<std::size_t>(index)] = b;
    return b;
}

StepPictureLabel* LiftWizardStep::AddPicture(const QString& name, int width, int height) {
    auto* l = new StepPictureLabel(this, QSize(TwX(width), TwY(height)));
    l->setObjectName(name);
    return l;
}

QRadioButton* LiftWizardStep::AddPressOption(QWidget* parent, const QString& name,
                                             std::function<void()> click, bool commitOnPress) {
    auto* o = new QRadioButton(parent);
    o->setObjectName(name);
    o->installEventFilter(this);
    if (commitOnPress)
        pressOptions_.emplace_back(o, click);
    else
        flagOptions_.push_back(o);
    // The keyboard or the step's own code selects as usual; the click action
    // runs on the change, and ends the press.
    connect(o, &QRadioButton::toggled, this, [this, o, click](bool on) {
        if (!on || o->property("pressing").toBool()) return;
        click();
        OptionPressed = false;
    });
    return o;
}

QHBoxLayout* LiftWizardStep::InputRow(int index, int unit) {
    auto* row = new QHBoxLayout;
    row->setSpacing(TwX(75));
    row->addWidget(txtDimension[static_cast<std::size_t>(index)]);
    if (unit >= 0) {
        QLabel* u = lblCaption[static_cast<std::size_t>(unit)];
        // The floating box reaches past the input over its unit: the unit
        // keeps that room, so the box stays inside the window.
        u->setMinimumWidth(TwX(1665 - 1035 - 75));
        u->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(u);
    } else {
        row->addSpacing(TwX(1665 - 1035));
    }
    row->addStretch(1);
    return row;
}

QHBoxLayout* LiftWizardStep::NavRow(QFrame* quickFrame, QLabel* note) {
    auto* row = new QHBoxLayout;
    if (quickFrame) {
        auto* inFrame = new QHBoxLayout(quickFrame);
        inFrame->setContentsMargins(TwX(60), TwY(60), TwX(60), TwY(60));
        inFrame->addWidget(cmdNav[2]);
        row->addWidget(quickFrame, 0, Qt::AlignVCenter);
    }
    if (note) row->addWidget(note, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(cmdNav[1], 0, Qt::AlignBottom);
    row->addSpacing(TwX(105));
    row->addWidget(cmdNav[0], 0, Qt::AlignBottom);
    return row;
}

void LiftWizardStep::FitWindow() {
    FitStepWindow(this, QSize(TwX(6840), TwY(4290)));
    // Centred windows are centred again at their new size; one already
    // shown (step 3b moving between buildings) stays where it is.
    if (!isVisible()) PlaceAtCurrentWizardWindow(this, false);
}

void LiftWizardStep::PlaceAndCaptionNav() {
    PlaceAtCurrentWizardWindow(this, false);
    if (cmdNav.size() > 0 && cmdNav[0]) cmdNav[0]->setText(ToQ(UIText(1399)));
    if (cmdNav.size() > 1 && cmdNav[1]) cmdNav[1]->setText(ToQ(UIText(1400)));
    if (cmdNav.size() > 2 && cmdNav[2]) cmdNav[2]->setText(ToQ(UIText(1403)));
}

QString LiftWizardStep::FieldName(int index) const {
    const int caption = CaptionOfInput(index);
    if (caption < 0 || caption >= static_cast<int>(lblCaption.size()) ||
        !lblCaption[static_cast<std::size_t>(caption)])
        return {};
    return lblCaption[static_cast<std::size_t>(caption)]->text().replace('\n', ' ');
}

void LiftWizardStep::ValueEntered(int index) {
    QLineEdit* input = floatingEntry->Input(index);
    if (!input) return;
    const WizardCommit c =
        CommitWizardEntry(FromQ(input->text()), FromQ(floatingEntry->EditRestoreText()),
                          FieldNameOf(FromQ(FieldName(index))));
    if (c.Beep) {
        input->setText(ToQ(c.Text));
        SystemBeep();
    }
    floatingEntry->EndEdit();
    if (!c.Refusal.empty()) {
        // Told as the job specification tells it, once the focus has moved
        // when the entry was left by Tab or a click. A move to another step
        // asked for in the same event stays on this one (Navigate).
        TellUser(c.Refusal, mb::Exclamation);
        NoteRefusal(index);
    }
    // Only a changed number reaches the job: an old text put back, or one
    // left as it was, applies nothing.
    if (c.Apply) {
        committingInput_ = index;
        CommitInput(index, c.Text);
        committingInput_ = -1;
    }
    // The window takes the focus from an input that still has it (Enter, the
    // OK button), unless an option of the step is being pressed.
    StepWindowFocused = QApplication::focusWidget() == this;
    const bool keep = UsesOptionPressRule() ? OptionPressed : StepWindowFocused;
    if (!keep && input->hasFocus()) setFocus(Qt::OtherFocusReason);
}

void LiftWizardStep::Navigate(WizardButton button) {
    floatingEntry->CommitPending();
    if (refusedInput_ >= 0) {
        // The entry was refused: the step stays, its input ready to be
        // typed again.
        if (QLineEdit* input = floatingEntry->Input(refusedInput_))
            input->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto& w = liftWizardState();
    WizardContext ctx;
    ctx.NumObstructions = jobSpec().NumObstructions;
    ctx.Building = Building();
    ctx.BackButtonFormCode = w.back_button_form_code;
    ctx.LwcOpenedDirectly = w.LwcOpenedDirectly;
    ctx.OptimalCranesChosen = OptimalCranesChosen();
    const WizardMove move = NextWizardMove(id_, button, ctx);
    if (move.QuickSearchDefaults) {
        JobSpecWriter job = Writer();
        job.out = SetQuickSearchDefaults(job.out.boxes, jobSpec(), Job().WindowState(),
                                         liftProject().Rigging);
        w.TypedLoadElevation.Set = false;
        Show(job);
    }
    SetCurrentWizardWindow(id_, this);
    if (move.SetBackCode >= 0) w.back_button_form_code = move.SetBackCode;
    QWidget* owner = parentWidget();
    if (move.CloseWizard) {
        close();
        // The search runs once the press that ended the wizard is over: its
        // filter is modal, and the closed step goes while it is shown.
        if (move.StartCraneSearch && frmJobSpec::Exists()) {
            frmJobSpec* js = &frmJobSpec::Instance();
            QTimer::singleShot(0, js, [js] { js->Command1_Click(); });
        }
        return;
    }
    if (move.To == WizardWindow::Step3b && id_ == WizardWindow::Step3b) {
        // One window serves every further building.
        auto* self = static_cast<frmLiftWizard3b*>(this);
        self->PrepareToShow(move.Building);
        if (!txtDimension.empty()) txtDimension[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!OpenLiftWizardStep(move.To, owner, move.Building)) return;
    close();
}

bool LiftWizardStep::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t k = 0; k < cmdNav.size(); ++k) {
            if (watched != cmdNav[k] || !cmdNav[k]->isEnabled()) continue;
            // The move runs on the press, after a pending edit is committed.
            floatingEntry->CommitPending();
            Navigate(k == 0   ? WizardButton::Next
                     : k == 1 ? WizardButton::Back
                              : WizardButton::QuickSearch);
            return true;
        }
        for (auto& [option, click] : pressOptions_) {
            if (watched != option || !option->isEnabled()) continue;
            OptionPressed = true;
            floatingEntry->CommitPending();
            click();
            option->setProperty("pressing", true);
            option->setChecked(true);
            option->setProperty("pressing", false);
            OptionPressed = false;
            option->setFocus(Qt::MouseFocusReason);
            return true;
        }
        // These options only note the press: a pending edit is committed
        // by its input losing the focus, then the click runs.
        for (QAbstractButton* option : flagOptions_)
            if (watched == option) OptionPressed = true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        for (QAbstractButton* option : flagOptions_)
            if (watched == option) OptionPressed = false;
    return QDialog::eventFilter(watched, event);
}

void LiftWizardStep::focusInEvent(QFocusEvent* event) {
    StepWindowFocused = true;
    QDialog::focusInEvent(event);
}

void LiftWizardStep::focusOutEvent(QFocusEvent* event) {
    StepWindowFocused = false;
    QDialog::focusOutEvent(event);
}

void LiftWizardStep::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        floatingEntry->CancelPending();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LiftWizardStep::closeEvent(QCloseEvent* event) {
    floatingEntry->picSelect->hide();
    liftWizardState().ValueEntryIdle = true;
    QDialog::closeEvent(event);
}

// ---- opening the steps ------------------------------------------------------------

QDialog* OpenLiftWizardStep(WizardWindow step, QWidget* owner, int building) {
    QDialog* next = nullptr;
    switch (step) {
    case WizardWindow::Step1: {
        auto* w = new frmLiftWizard1(owner);
        w->PrepareToShow();
        next = w;
        break;
    }
    case WizardWindow::LwcOptions:
        return OpenLwcOptions(owner);
    case WizardWindow::Step3b: {
        auto* w = new frmLiftWizard3b(owner);
        w->PrepareToShow(building);
        next = w;
        break;
    }
    default: {
        LiftWizardStep* w = nullptr;
        switch (step) {
        case WizardWindow::Step2:
            w = new frmLiftWizard2(owner);
            break;
        case WizardWindow::Step3:
            w = new frmLiftWizard3(owner);
            break;
        case WizardWindow::Step4:
            w = new frmLiftWizard4(owner);
            break;
        case WizardWindow::Step4b:
            w = new frmLiftWizard4b(owner);
            break;
        case WizardWindow::Step5:
            w = new frmLiftWizard5(owner);
            break;
        case WizardWindow::Step6:
            w = new frmLiftWizard6(owner);
            break;
        case WizardWindow::Step7:
            w = new frmLiftWizard7(owner);
            break;
        case WizardWindow::Step8:
            w = new frmLiftWizard8(owner);
            break;
        case WizardWindow::Step9:
            w = new frmLiftWizard9(owner);
            break;
        case WizardWindow::Step10:
            w = new frmLiftWizard10(owner);
            break;
        default:
            return nullptr;
        }
        w->PrepareToShow();
        next = w;
        break;
    }
    }
    SetCurrentWizardWindow(step, next);
    next->show();
    next->activateWindow();
    // Steps 2 to 9 open with their first input's edit begun.
    if (auto* s = qobject_cast<LiftWizardStep*>(next); s && !s->txtDimension.empty())
        s->txtDimension[0]->setFocus(Qt::OtherFocusReason);
    return next;
}

void InstallLiftWizardSteps() {
    SetWizardStepOpener([](WizardWindow step, QWidget* owner) {
        return OpenLiftWizardStep(step, owner, jobSpec().NumObstructions) != nullptr;
    });
}

QDialog* OpenLiftWizard(QWidget* owner) {
    InstallLiftWizardSteps();
    return OpenLiftWizardStep(WizardWindow::Step1, owner);
}

} // namespace veltrano
