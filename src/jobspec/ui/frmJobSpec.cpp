#include "jobspec/ui/frmJobSpec.h"
#include "app/ui/palette_colours.h"

#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/window_geometry.h"
#include "app/ui/window_layout.h"
#include "files/job_files.h"
#include "files/job_spec_file.h"
#include "jobspec/crane_class.h"
#include "jobspec/job_crane_values.h"
#include "jobspec/job_spec.h"
#include "jobspec/lift_sketch.h"
#include "jobspec/load_geometry.h"
#include "jobspec/ui/frmJobSpec_common.h"
#include "loads/rigged/rigged_load_build.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "project/ui/project_signals.h"
#include "scene/load_on_hook.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "search/search_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/program_values.h"
#include "settings/reg_api.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_format.h"
#include "util/number_text.h"
#include "util/text_concat.h"
#include "wizard/ui/lift_wizard_steps.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace veltrano {

namespace {

// The order of the input rows from the top: inputs 0, 1, 2, 10, 11, 9, 3 … 8.
constexpr std::array<int, 12> kRowOrder{0, 1, 2, 10, 11, 9, 3, 4, 5, 6, 7, 8};

// A caption's white on dark blue; `roomRight` pixels kept free at its right
// end for a control placed there.
void StyleCaption(QLabel* l, int roomRight = 0) {
    l->setAutoFillBackground(true);
    l->setStyleSheet(
        QString("QLabel { color: white; background: rgb(0,0,128); border: 1px solid black;%1 }")
            .arg(roomRight > 0 ? QString(" padding-right: %1px;").arg(roomRight) : QString()));
}

// The show-dimension ticks the window last saved; none when it saved none.
std::optional<std::array<bool, 12>> StoredShownDimensions() {
    auto& reg = AppRegistry();
    if (reg.QueryValue(kShowDimensionsKey, "Dim1").ToNumber().value_or(0) == 0) return {};
    std::array<bool, 12> ticks{};
    for (int i = 0; i < 12; ++i)
        ticks[std::size_t(i)] =
            reg.QueryValue(kShowDimensionsKey, "Dim" + std::to_string(i)).ToNumber().value_or(0) ==
            2;
    return ticks;
}

void StyleValue(QLabel* l) {
    MarkNoToolTip(l);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(
        "QLabel { color: palette(text); background: palette(base); border: 1px solid black; }");
}

// The one window lives until it is unloaded; at the end of the program it
// goes with the process, never after the application object.
frmJobSpec*& instanceSlot() {
    static frmJobSpec* w = nullptr;
    return w;
}

// A caption wider than the button's design width (185 pixels) goes on two
// lines, broken at the blank nearest its middle; the layout makes the
// button as tall as its lines.
void WrapToWidth(QPushButton* button, const QString& caption) {
    QString text = caption;
    const QFontMetrics m(button->font());
    if (m.horizontalAdvance(QString(text).remove('&')) > 185 - 8) {
        int best = -1;
        for (int k = 0; k < text.size(); ++k)
            if (text[k] == ' ' &&
                (best < 0 || std::abs(k - text.size() / 2) < std::abs(best - int(text.size()) / 2)))
                best = k;
        if (best > 0) text[best] = '\n';
    }
    button->setText(text);
}

} // namespace

std::string JobSpecUnit() {
    return prefs().MetricUnits ? UIText(167) : UIText(166);
}

std::array<float, 4> JobSpecScaleValues() {
    if (prefs().MetricUnits)
        return {float(0.3048 * 6000.0 / 15.0), float(0.3048 * 6000.0 / 30.0),
                float(0.3048 * 6000.0 / 75.0), float(0.3048 * 6000.0 / 140.0)};
    return {float(6000.0 / 120.0), float(6000.0 / 240.0), float(6000.0 / 360.0),
            float(6000.0 / 480.0)};
}

// ---- the sketch canvas -------------------------------------------------------

JobSketchCanvas::JobSketchCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    QFont f("Sans Serif");
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
}

QPointF JobSketchCanvas::ToSketch(QPointF pixel) const {
    const double w = std::max(1, width()), h = std::max(1, height());
    return {pixel.x() * kSketchSize / w, kSketchSize - pixel.y() * kSketchSize / h};
}

void JobSketchCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    QPainterTarget target(p, size());
    // The canvas draws the job of the window it belongs to.
    auto* form = qobject_cast<frmJobSpec*>(window());
    if (!form) return;
    SketchBoxTexts boxes;
    boxes.liftDepth = FromQ(form->txtObstruct[jobinput::LiftDepth]->text());
    boxes.liftOffset = FromQ(form->txtObstruct[jobinput::LiftOffset]->text());
    draw_lift(&target, false, form->Job(), form->Project().Rigging, form->WindowState(), boxes,
              Drawn, {programValues().load, prefs(), form->Project().SelectedCrane()});
    for (int j = 0; j < 3; ++j)
        form->Label4[j]->setText(ToQ(Drawn.Label4[j]));
    form->Label5->setText(ToQ(Drawn.Label5));
}

void JobSketchCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(ToSketch(event->position()));
}

void JobSketchCanvas::mousePressEvent(QMouseEvent* event) {
    // The first click only takes the focus (which ends an edit); picking
    // follows from then on.
    auto* form = qobject_cast<frmJobSpec*>(window());
    const bool picking = form && form->WindowState().PickingActive;
    setFocus(Qt::MouseFocusReason);
    if (!picking) return;
    emit hovered(ToSketch(event->position()));
    emit pressed();
}

void JobSketchCanvas::focusInEvent(QFocusEvent* event) {
    if (auto* form = qobject_cast<frmJobSpec*>(window())) form->WindowState().PickingActive = true;
    QWidget::focusInEvent(event);
}

void JobSketchCanvas::focusOutEvent(QFocusEvent* event) {
    if (auto* form = qobject_cast<frmJobSpec*>(window())) form->WindowState().PickingActive = false;
    QWidget::focusOutEvent(event);
}

// ---- the window ----------------------------------------------------------------

frmJobSpec& frmJobSpec::Instance(LiftProject& project) {
    auto& w = instanceSlot();
    if (w && &w->Project() != &project) Unload();
    if (!w) w = new frmJobSpec(project);
    return *w;
}

frmJobSpec& frmJobSpec::Instance() {
    if (frmJobSpec* w = instanceSlot()) return *w;
    return Instance(liftProject());
}

std::array<bool, 12> frmJobSpec::ShownDimensions() {
    if (frmJobSpec* w = instanceSlot()) return w->windowState_.ShowDim;
    return StoredShownDimensions().value_or(std::array<bool, 12>{});
}

bool frmJobSpec::Exists() {
    return instanceSlot() != nullptr;
}

void frmJobSpec::Unload() {
    auto& w = instanceSlot();
    if (!w) return;
    frmJobSpec* gone = w;
    w = nullptr;
    gone->closingByCode_ = true;
    gone->close();
    delete gone;
}

void frmJobSpec::UnloadOnceNoBoxWaits() {
    // A box open over the window (a message, the crane list before a search)
    // runs the queued unload in its own loop, with the window's code that
    // opened it still below it on the stack: the window goes once the box is
    // answered.
    QTimer::singleShot(0, [] {
        if (QApplication::activeModalWidget()) {
            QTimer::singleShot(50, [] { UnloadOnceNoBoxWaits(); });
            return;
        }
        Unload();
    });
}

frmJobSpec::frmJobSpec(LiftProject& project, QWidget* parent)
    : QMainWindow(parent), project_(project) {
    setObjectName("frmJobSpec");
    // The sketch shows the job as the project's notice tells of its changes.
    signals_ = new ProjectSignals(project_, this);
    connect(signals_, &ProjectSignals::changed, this, [this](ProjectPart part) {
        if (part == ProjectPart::Job) RedrawSketch();
    });
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    BuildControls();
    UseEventAwareMenuBar(this);
    menuRecaption_ = std::make_unique<MenuRecaption>(this, [this] { SetJobSpecMenuCaptions(); });
    BuildMenus();
    // The optimal-crane criteria window's Back leads into the wizard's steps.
    InstallLiftWizardSteps();

    auto& j = Job();
    auto& w = windowState_;
    auto& reg = AppRegistry();
    auto& rig = project_.Rigging;

    // The load shape the user worked with last; a rigged load opens as such
    // only while one is defined.
    int shape = int(reg.QueryValue(kJobSpecDefaultsKey, "LoadType").ToNumber().value_or(0) + 0.5);
    if (shape < loadtype::Box || shape > loadtype::Custom) shape = loadtype::Cylinder;
    if (shape == loadtype::Custom && rig.RiggedLoadDimensions.empty()) shape = loadtype::Cylinder;
    j.LoadType = std::int16_t(shape);
    programValues().site.SiteLoadShape = j.LoadType;
    if (j.LoadType == loadtype::Custom) {
        // The rigged load hangs from the current crane again; the weights
        // were taken at its import and are not taken again.
        if (Status s = BuildRiggedLoad(rig, false); !s)
            MsgBox(s.error().description, mb::Exclamation);
        rig.RiggedLoadOn = true;
        HookLoadState& load = project_.SelectedCrane().Load;
        load.RiggedLoadOn = true;
        AttachLoad(load);
    }

    CurrentInput = -1;
    j.CraneClass = craneclass::Lattice;
    SetJobSpecCaptions();
    cmdGoToCraneSpec->setText(ToQ(UIText(1545)));

    // Results and search ticks.
    const auto& search = programValues().search;
    JSmnuResultsOnePerConfig->setChecked(search.ResultGrouping == 2);
    JSmnuResultsOnePerChart->setChecked(search.ResultGrouping != 2);
    JSmnuResultsOptimizeRearClearance->setChecked(j.OptimizeRearClearance);
    JSmnuShowGraphicalSearch->setChecked(
        reg.QueryValue(kJobSpecDefaultsKey, "ShowGraphicalSearch").ToNumber().value_or(0) == 2);

    ApplyLayout();
    if (j.SketchView != 1 && j.SketchView != 2) j.SketchView = 1;
    SetTicks();
    Label5->setToolTip(ToQ(UIText(j.SketchView == 2 ? 380 : 381)));

    // A job specification named on the command line, at the first opening only.
    auto& a = app();
    if (a.OpenJobSpecAtStart) {
        a.OpenJobSpecAtStart = false;
        if (Status s =
                ReadJobSpecFile(a.CommandLineFile, j, project_.SelectedCrane(), project_.Rigging);
            !s)
            MsgBox(s.error().description, mb::Exclamation);
        SetTicks();
    }

    w.FormSettingUp = true;
    RefreshJobSpecInputs();

    // The show-dimension ticks as the user left them, else the usual four.
    w.ShowDim = StoredShownDimensions().value_or(
        std::array<bool, 12>{false, false, false, true, true, true, false, false, false, true});
    for (int i = 0; i < 12; ++i)
        chkShowDim[i]->setChecked(w.ShowDim[std::size_t(i)]);
    chkShowDim[0]->hide();

    // Load sizes the user has not given yet.
    if (j.LoadCylinderRadius <= 0.0f)
        j.LoadCylinderRadius = prefs().MetricUnits ? float(3.0 / 0.3048) : 10.0f;
    if (j.BoxLoadWidth <= 0.0f) j.BoxLoadWidth = 2.0f * j.LoadCylinderRadius;
    if (j.BoxLoadLength <= 0.0f) j.BoxLoadLength = 2.0f * j.LoadCylinderRadius;
    if (j.LoadType == loadtype::Box || j.LoadType == loadtype::Custom)
        j.LoadCylinderRadius = j.BoxLoadLength / 2.0f;
    SetLoadGeometryTicks();
    if (j.LoadType == loadtype::Box) SetBoxLoadDimensionCaption();

    const int digits = prefs().DimensionDigits;
    if (digits == -1) JSmnuZeroSigDigits->setChecked(true);
    if (digits == 1) JSmnuOneSigDigit->setChecked(true);
    if (digits == 2) JSmnuTwoSigDigits->setChecked(true);
    SetLabelToolTips(this);
}

frmJobSpec::~frmJobSpec() = default;

JobSpecification& frmJobSpec::Job() const {
    return project_.Job;
}

frmJobSpec::JobStep::JobStep(frmJobSpec& window)
    : window_(window), outer_(window.openStep_), before_(window.Job()), command_(window.Project()) {
    window_.openStep_ = this;
}

frmJobSpec::JobStep::~JobStep() {
    window_.openStep_ = outer_;
}

void frmJobSpec::JobStep::Redraw() {
    const JobSpecification& now = window_.Job();
    if (now == before_) {
        window_.RedrawSketch();
        return;
    }
    for (JobStep* step = this; step; step = step->outer_)
        step->before_ = now;
    // The window draws its sketch as it hears of the job's change.
    const std::vector<ProjectPart> told = AnnounceChangesSoFar(window_.Project());
    if (std::find(told.begin(), told.end(), ProjectPart::Job) == told.end()) window_.RedrawSketch();
}

void frmJobSpec::BuildControls() {
    auto* c = new QWidget(this);
    setCentralWidget(c);
    c->setStyleSheet("background: " + CssColour(FaceColour(QColor(192, 192, 192))) + ";");
    QFont small = c->font();
    small.setPointSizeF(7.5);
    c->setFont(small);

    Picture1 = new JobSketchCanvas(c);
    Picture1->setObjectName("Picture1");
    connect(Picture1, &JobSketchCanvas::hovered, this, &frmJobSpec::Picture1_MouseMove);
    connect(Picture1, &JobSketchCanvas::pressed, this, &frmJobSpec::Picture1_MouseDown);

    // The panel lies behind the box being edited, its Ok button beside it.
    picSelect = new QFrame(c);
    picSelect->setObjectName("picSelect");
    picSelect->setFrameShape(QFrame::Panel);
    picSelect->setFrameShadow(QFrame::Raised);
    picSelect->setLineWidth(2);
    picSelect->setStyleSheet("QFrame#picSelect { background: rgb(255,255,160); }");
    picSelect->hide();
    txtSelectInput = new QLineEdit(picSelect);
    txtSelectInput->setObjectName("txtSelectInput");
    txtSelectInput->hide();
    cmdSelectOk = new QPushButton("&Ok", picSelect);
    cmdSelectOk->setObjectName("cmdSelectOk");
    // The box being edited lies over the panel's left part (the room kept
    // here), the Ok button to its right.
    auto* panel = new QHBoxLayout(picSelect);
    panel->setContentsMargins(3, 3, 3, 3);
    panel->setSpacing(4);
    selectRoom_ = new QSpacerItem(60, 17, QSizePolicy::Fixed, QSizePolicy::Fixed);
    panel->addItem(selectRoom_);
    panel->addWidget(cmdSelectOk);
    cmdSelectOk->setStyleSheet("background: rgb(212,208,200);");
    connect(cmdSelectOk, &QPushButton::clicked, this, &frmJobSpec::cmdSelectOk_Click);

    auto makeLabel = [c](const QString& name) {
        auto* l = new QLabel(c);
        l->setObjectName(name);
        return l;
    };
    Label6 = makeLabel("Label6");
    Label7 = makeLabel("Label7");
    StyleCaption(Label6);
    StyleCaption(Label7);
    Label6->setAlignment(Qt::AlignCenter);
    Label7->setAlignment(Qt::AlignCenter);
    QFont header = Label6->font();
    header.setPointSizeF(app().LargeFonts ? 9.75 * 12.0 / 15.0 : 9.75);
    Label6->setFont(header);
    Label7->setFont(header);

    for (int i = 0; i < 13; ++i) {
        auto* t = new QLineEdit(c);
        t->setObjectName(QString("txtObstruct_%1").arg(i));
        t->setStyleSheet(ValueBoxColours());
        t->installEventFilter(this);
        txtObstruct[i] = t;
        entries_[i] = {i, t};
        connect(t, &QLineEdit::textChanged, this,
                [this, e = &entries_[i]] { txtObstruct_Change(*e); });
    }
    for (int i = 0; i < 14; ++i) {
        Label1[i] = makeLabel(QString("Label1_%1").arg(i));
        StyleCaption(Label1[i]);
    }
    shownDimensionBoxes = new QButtonGroup(this);
    shownDimensionBoxes->setExclusive(false);
    for (int i = 0; i < 12; ++i) {
        auto* k = new QCheckBox(c);
        k->setObjectName(QString("chkShowDim_%1").arg(i));
        shownDimensionBoxes->addButton(k, i);
        chkShowDim[i] = k;
    }
    connect(shownDimensionBoxes, &QButtonGroup::idClicked, this, &frmJobSpec::ToggleShownDimension);
    Label5 = makeLabel("Label5");
    StyleValue(Label5);
    Label5->installEventFilter(this);

    chkUseActualSetupDist = new QCheckBox(c);
    chkUseActualSetupDist->setObjectName("chkUseActualSetupDist");
    connect(chkUseActualSetupDist, &QCheckBox::clicked, this,
            [this](bool on) { Job().ExactSetupDistance = on; });

    for (int k = 0; k < 2; ++k) {
        optCraneType[k] = new QRadioButton(c);
        optCraneType[k]->setObjectName(QString("optCraneType_%1").arg(k));
        connect(optCraneType[k], &QRadioButton::clicked, this, [this, k] {
            // A click is the user's: the window's set-up is over, and the job
            // takes the class the option shows (a job left on the other class
            // would search the wrong cranes).
            JobStep step(*this);
            windowState_.FormSettingUp = false;
            auto out = SelectCraneClassOption(k, Job(), windowState_);
            if (out.setupDistanceMoved)
                txtObstruct[jobinput::SetupDistance]->setText(ToQ(out.setupDistanceText));
            if (!out.message.empty()) MsgBox(out.message, mb::Exclamation);
            step.Redraw();
        });
        optCraneType[k]->installEventFilter(this);
    }

    for (int k = 0; k < 3; ++k) {
        Label3[k] = makeLabel(QString("Label3_%1").arg(k));
        StyleCaption(Label3[k]);
        Label4[k] = makeLabel(QString("Label4_%1").arg(k));
        StyleValue(Label4[k]);
    }

    Command1 = new QPushButton(c);
    Command1->setObjectName("Command1");
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmJobSpec::Command1_Click);
    cmdGoToCraneSpec = new QPushButton(c);
    cmdGoToCraneSpec->setObjectName("cmdGoToCraneSpec");
    connect(cmdGoToCraneSpec, &QPushButton::clicked, this, &frmJobSpec::cmdGoToCraneSpec_Click);
    AddLanguageKeys(this);
}

// The window's layout for the design width: the input column on the left
// (its captions as wide as their longest text), the sketch in the rest; the
// boom clearance in the top bar and the two buttons side by side at 640, a
// thirteenth input row and the buttons one over the other at every other
// width. The window keeps the design size unless its captions need more.
void frmJobSpec::ApplyLayout() {
    const auto& a = app();
    const int W = GetDesignScreenWidth();
    const int tw = std::max<int>(1, a.TwipsPerPixelX), th = std::max<int>(1, a.TwipsPerPixelY);
    int outerW = a.MainWindowWidth > 0 ? a.MainWindowWidth / tw : 800;
    int outerH = a.MainWindowHeight > 0 ? a.MainWindowHeight / th : outerW * 3 / 4;
    if (W == 640 || W == 800 || W == 1024) {
        outerW = W;
        outerH = W * 3 / 4;
    }
    // The title bar and the menu bar come off the design window's height.
    const QSize design(outerW, outerH - 40);
    const bool topBarClearance = W == 640;
    QWidget* c = centralWidget();

    // The boxes as wide as the longest number they show, 60 pixels at least.
    const int boxWidth =
        std::max(60, QFontMetrics(txtObstruct[0]->font()).horizontalAdvance("00,000.00") + 8);
    for (QLineEdit* t : txtObstruct)
        t->setFixedWidth(boxWidth);
    auto* inputs = new QGridLayout;
    inputs->setHorizontalSpacing(2);
    inputs->setVerticalSpacing(3);
    inputs->setColumnMinimumWidth(0, 127);
    inputs->setColumnMinimumWidth(1, 60);
    int row = 0;
    inputs->addWidget(Label6, row++, 0, 1, 2);
    for (int r = 0; r < 12; ++r, ++row) {
        const int i = kRowOrder[r];
        inputs->addWidget(Label1[i], row, 0);
        inputs->addWidget(txtObstruct[i], row, 1);
        inputs->addWidget(chkShowDim[i], row, 2);
    }
    // The exact set-up distance box sits at the right end of its caption, in
    // the room the caption keeps free for it however long it is in the
    // language (its style sheet's padding: the sheet sets the caption's
    // margins); PlaceSetupDistanceTick keeps it there as the caption resizes.
    chkUseActualSetupDist->setParent(Label1[9]);
    chkUseActualSetupDist->resize(chkUseActualSetupDist->sizeHint());
    StyleCaption(Label1[9], chkUseActualSetupDist->width() + 3);
    Label1[9]->installEventFilter(this);
    PlaceSetupDistanceTick();
    if (!topBarClearance) {
        inputs->addWidget(Label1[13], row, 0);
        inputs->addWidget(txtObstruct[12], row++, 1);
    }

    auto* classes = new QHBoxLayout;
    classes->setContentsMargins(10, 2, 0, 2);
    classes->addWidget(optCraneType[0]);
    classes->addWidget(optCraneType[1]);
    classes->addStretch(1);
    inputs->addLayout(classes, row++, 0, 1, 3);
    inputs->addWidget(Label7, row++, 0, 1, 2);
    for (int k = 0; k < 3; ++k, ++row) {
        inputs->addWidget(Label3[k], row, 0);
        inputs->addWidget(Label4[k], row, 1);
    }
    for (QPushButton* b : {Command1, cmdGoToCraneSpec}) {
        b->setMinimumHeight(33);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QBoxLayout* buttons = topBarClearance ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                          : static_cast<QBoxLayout*>(new QVBoxLayout);
    buttons->setContentsMargins(topBarClearance ? 0 : 5, 6, 5, 0);
    buttons->setSpacing(topBarClearance ? 5 : 2);
    buttons->addWidget(Command1);
    buttons->addWidget(cmdGoToCraneSpec);
    inputs->addLayout(buttons, row++, 0, 1, 3);
    inputs->setRowStretch(row, 1);

    // The top bar over the sketch: the view it shows, and at 640 the boom
    // clearance.
    auto* topBar = new QHBoxLayout;
    topBar->setSpacing(3);
    if (topBarClearance) {
        // The 640 design has no room for a longer caption beside the view:
        // it breaks into lines in its designed width.
        Label1[13]->setWordWrap(true);
        Label1[13]->setFixedWidth(105);
        topBar->addWidget(Label1[13]);
        topBar->addWidget(txtObstruct[12]);
    }
    topBar->addStretch(1);
    topBar->addWidget(Label1[12]);
    topBar->addWidget(Label5);
    topBar->addStretch(1);
    // The view's name keeps its width as it changes.
    Label5->setMinimumWidth(81);
    auto* sketch = new QVBoxLayout;
    sketch->setSpacing(5);
    sketch->addLayout(topBar);
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Picture1->setMinimumSize(150, 150);
    sketch->addWidget(Picture1, 1);

    auto* outer = new QHBoxLayout(c);
    outer->setContentsMargins(10, 5, 14, 17);
    outer->setSpacing(2);
    outer->addLayout(inputs);
    outer->addLayout(sketch, 1);

    SetWizardButtonFont();
    cmdGoToCraneSpec->setVisible(true);
    FitCaptions();
    // The design size, or the one the user gave the window; never less than
    // the captions of the language need. The controls take their places at
    // once, also in a window not shown yet.
    resize(design.width(), design.height() + menuBar()->sizeHint().height());
    RestoreWindowGeometry(*this);
    layout()->activate();
    c->layout()->activate();
}

void frmJobSpec::PlaceSetupDistanceTick() {
    QWidget* tick = chkUseActualSetupDist;
    const QLabel* caption = Label1[9];
    tick->move(caption->width() - tick->width() - 3, (caption->height() - tick->height()) / 2);
}

void frmJobSpec::SetTicks() {
    const auto& j = Job();
    JSmnuElevation->setChecked(j.SketchView == 1);
    JSmnuPlan->setChecked(j.SketchView == 2);
    const auto scales = JobSpecScaleValues();
    int ticked = -1;
    for (int k = 0; k < 4 && ticked < 0; ++k)
        if (float(j.SketchScale) == scales[k]) ticked = k;
    for (int k = 0; k < 4; ++k)
        JSmnuScaleN[k]->setChecked(k == ticked);
    JSmnuScaleCustom->setChecked(ticked < 0);
}

void frmJobSpec::SetLoadGeometryTicks() {
    const auto t = Job().LoadType;
    JSmnuLoadCylinder->setChecked(t == loadtype::Cylinder);
    JSmnuLoadBox->setChecked(t == loadtype::Box);
    JSmnuLoadCustom->setChecked(t == loadtype::Custom);
}

void frmJobSpec::SetRangesCaption() {
    const auto& s = programValues().search;
    JSmnuRangesIncrement->setText(
        ToQ(UIText(143) + FormatShortest(s.OffsetIncrement) + UIText(144)));
    JSmnuRangesLimits->setChecked(s.CheckOnlyLimits == 1);
    JSmnuRangesIncrement->setChecked(s.CheckOnlyLimits != 1);
}

void frmJobSpec::SetJobSpecCaptions() {
    const auto& j = Job();
    const bool metric = prefs().MetricUnits != 0;
    const std::string unit = Concat({" ", JobSpecUnit()});
    auto ui = [](int slot) { return ToQ(UIText(slot)); };

    optCraneType[0]->setText(ui(155));
    optCraneType[1]->setText(ui(156));
    txtObstruct[0]->setToolTip(ui(424));
    const bool several = j.NumObstructions >= 2;
    txtObstruct[1]->setToolTip(ui(several ? 441 : (metric ? 444 : 443)));
    txtObstruct[2]->setToolTip(ui(several ? 442 : (metric ? 446 : 445)));
    setWindowTitle(ToQ(UIText(385) + prefs().OwnerName));
    Label6->setText(ui(411));
    Label7->setText(ui(412));
    Command1->setText(ui(413));
    cmdGoToCraneSpec->setText(ui(1545));
    // The menus take their captions once no menu is open and no shortcut is
    // on its way to them.
    menuRecaption_->Request();

    for (auto* k : chkShowDim)
        k->setToolTip(ui(1081));
    chkUseActualSetupDist->setToolTip(ui(1304));

    const int caption[9][2] = {{386, 386}, {387, 388}, {389, 390}, {391, 392}, {393, 394},
                               {395, 396}, {618, 619}, {620, 621}, {399, 400}};
    for (int i = 0; i < 9; ++i)
        SetPlainCaption(Label1[i], UIText(caption[i][metric ? 1 : 0]));
    SetPlainCaption(Label1[12], UIText(1168));
    SetPlainCaption(Label1[13], UIText(1169) + unit);
    const int outputs[3][2] = {{405, 406}, {407, 408}, {409, 410}};
    for (int k = 0; k < 3; ++k)
        SetPlainCaption(Label3[k], UIText(outputs[k][metric ? 1 : 0]));
    const int tips[6][2] = {{426, 427}, {429, 430}, {432, 433}, {622, 623}, {0, 0}, {435, 436}};
    for (int i = 3; i <= 8; ++i)
        if (tips[i - 3][0]) txtObstruct[i]->setToolTip(ui(tips[i - 3][metric ? 1 : 0]));
    if (j.LoadType == loadtype::Box)
        txtObstruct[7]->setToolTip(ToQ(UIText(1078) + unit));
    else if (j.LoadType == loadtype::Cylinder)
        txtObstruct[7]->setToolTip(ui(metric ? 626 : 625));
    else
        txtObstruct[7]->setToolTip(ToQ(UIText(1396) + unit));
    txtObstruct[10]->setToolTip(ui(metric ? 1096 : 1095));
    txtObstruct[11]->setToolTip(ui(metric ? 1098 : 1097));
    txtObstruct[12]->setToolTip(ToQ(UIText(1169) + unit));

    txtObstruct[9]->setToolTip(ToQ(UIText(1087) + unit));
    SetPlainCaption(Label1[9], UIText(1083) + unit);
    SetPlainCaption(Label1[10], UIText(1084) + unit);
    SetPlainCaption(Label1[11], UIText(1085) + unit);
    if (j.LoadType == loadtype::Box || j.LoadType == loadtype::Custom)
        SetPlainCaption(Label1[7], UIText(1086) + unit);
    if (j.LoadType == loadtype::Box) SetBoxLoadDimensionCaption();
    if (j.LoadType == loadtype::Custom) SetComplexLoadDimensionCaption();
    FitCaptions();
    SetLabelToolTips(this);
}

void frmJobSpec::SetJobSpecMenuCaptions() {
    const bool metric = prefs().MetricUnits != 0;
    auto ui = [](int slot) { return ToQ(UIText(slot)); };
    JSmnuFile->setTitle(ui(17));
    JSmnuSaveJobSpecs->setText(ui(153));
    JSmnuLoadJobSpecs->setText(ui(154));
    JSmnuImportLoadFromSlingwise->setText(ui(1372));
    JSmnuPrint->setTitle(ui(19));
    JSmnuPrintScreen->setText(ui(20));
    JSmnuPrintSetup->setText(ui(25));
    JSmnuExit->setText(ui(33));
    JSmnuGoto->setTitle(ui(34));
    JSmnuMain->setText(ui(35));
    JSmnuCraneSpec->setText(ui(36));
    JSmnuHelp->setTitle(ui(81));
    JSmnuHelpOnLine->setText(ui(112));
    JSmnuHelpContents->setText(ui(110));
    JSmnuOptions->setTitle(ui(49));
    JSmnuView->setTitle(ui(60));
    JSmnuPlan->setText(ui(61));
    JSmnuElevation->setText(ui(62));
    JSmnuScale->setTitle(ui(63));
    JSmnuScaleCustom->setText(ui(80));
    JSmnuRanges->setTitle(ui(139));
    JSmnuRangesLimits->setText(ui(142));
    SetRangesCaption();
    JSmnuResults->setTitle(ui(145));
    JSmnuResultsOnePerConfig->setText(ui(146));
    JSmnuResultsOnePerChart->setText(ui(147));
    JSmnuResultsOptimizeRearClearance->setText(ui(1313));
    JSmnuShowGraphicalSearch->setText(ui(1100));
    JSmnuLoadCustom->setText(ui(1199));
    JSmnuRotate90->setText(ui(1397));
    JSmnu_KeepLowerSlingsStraight->setText(ui(1548));
    const int scaleText[4][2] = {{64, 68}, {65, 69}, {66, 70}, {67, 71}};
    for (int k = 0; k < 4; ++k)
        JSmnuScaleN[k]->setText(ui(scaleText[k][metric ? 1 : 0]));
    SetOptionsMenuCaptions();
    JSmnuLoadCylinder->setText(ui(699));
    JSmnuLoadBox->setText(ui(698));
    JSmnuLoadGeometry->setTitle(ui(685));
    JSmnuDimensions->setTitle(ui(1226));
    JSmnuZeroSigDigits->setText(ui(1227));
    JSmnuOneSigDigit->setText(ui(1228));
    JSmnuTwoSigDigits->setText(ui(1229));
    JSmnuResultsRestrictToPercentage->setText(
        ToQ(UIText(1531) +
            WithPercent(FormatNumber(programValues().search.SearchChartPercentage * 100.0, "0")) +
            ")"));
    JS_mnuBeginCraneSelection->setText(ui(413));
    JS_mnuOptimalCranes->setText(ui(1547));
    JSmnuCraneType->setTitle(ui(1701));
    JSmnuTelescopic->setText(ui(1702));
    JSmnuLattice->setText(ui(1703));
}

// The wizard button's italic caption, larger in English, whose words are
// the shortest; a language switch sets it again.
void frmJobSpec::SetWizardButtonFont() {
    QFont wizard = cmdGoToCraneSpec->font();
    const bool english = texts().UILanguage == 0;
    wizard.setItalic(true);
    if (GetDesignScreenWidth() == 640) {
        wizard.setPointSize(english ? 11 : 9);
        wizard.setBold(english);
    } else {
        wizard.setPointSize(english ? 14 : 11);
    }
    cmdGoToCraneSpec->setFont(wizard);
}

void frmJobSpec::FitCaptions() {
    // The captions keep the window's small type after a language switch
    // (which sets the program's type on every label); the layout gives each
    // its room, and only the buttons' captions break into lines.
    const QFont small = centralWidget()->font();
    for (QLabel* l : Label1)
        l->setFont(small);
    for (QLabel* l : Label3)
        l->setFont(small);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(optCraneType[0]),
                       static_cast<QWidget*>(optCraneType[1])})
        w->setFont(small);
    WrapToWidth(Command1, ToQ(UIText(413)));
    WrapToWidth(cmdGoToCraneSpec, ToQ(UIText(1545)));
}

void frmJobSpec::SetOptionsMenuCaptions() {
    const auto& j = Job();
    const bool metric = prefs().MetricUnits != 0;
    const double f = metric ? 0.3048 : 1.0;
    const std::string word = UIText(metric ? 1013 : 1012);
    auto caption = [&](QAction* item, int slot, float value) {
        item->setText(ToQ(UIText(slot) + ": " + FormatNumber(value * f, "##0.0#") + " " + word));
    };
    caption(JSmnuCeilingClearance, 1221, j.CeilingClearance);
    caption(JSmnuRearClearance, 1222, j.RearClearance);
    caption(JSmnuBoomClearance, 1223, j.BoomClearance);
    caption(JSmnuMattingDistance, 1224, j.MattingDistance);
    caption(JSmnuPedestalHeight, 1669, j.PedestalHeight);
    caption(JSmnuBuildingWidths, 1225, j.BuildingWidths);
}

void frmJobSpec::ApplyBoxes(const JobSpecBoxes& boxes) {
    for (int i = 0; i < kJobSpecInputCount; ++i) {
        QSignalBlocker block(txtObstruct[i]);
        txtObstruct[i]->setText(ToQ(boxes.text[i]));
        if (!boxes.toolTip[i].empty()) txtObstruct[i]->setToolTip(ToQ(boxes.toolTip[i]));
    }
    for (int i : {4, 10, 11})
        SetOptionalColour(entries_[i]);
}

JobSpecBoxes frmJobSpec::CurrentBoxes() const {
    JobSpecBoxes b;
    for (int i = 0; i < kJobSpecInputCount; ++i) {
        b.text[i] = FromQ(txtObstruct[i]->text());
        b.toolTip[i] = FromQ(txtObstruct[i]->toolTip());
    }
    return b;
}

void frmJobSpec::SetLoadRadiusCaption(bool noObstruction) {
    if (noObstruction) {
        const std::string radius = UIText(prefs().MetricUnits ? 406 : 405);
        SetPlainCaption(Label1[9], radius);
        txtObstruct[9]->setToolTip(ToQ(radius));
    } else {
        const std::string unit = Concat({" ", JobSpecUnit()});
        SetPlainCaption(Label1[9], UIText(1083) + unit);
        txtObstruct[9]->setToolTip(ToQ(UIText(1087) + unit));
    }
}

void frmJobSpec::RefreshJobSpecInputs() {
    auto& j = Job();
    auto& w = windowState_;
    if (w.FormSettingUp) {
        ApplyCraneClassOnOpening(j, w);
        QSignalBlocker b0(optCraneType[0]), b1(optCraneType[1]);
        optCraneType[j.CraneClass == craneclass::Telescopic ? 0 : 1]->setChecked(true);
    }
    if (HoldsNoObstruction(j)) w.NoObstructionMode = true;
    ApplyBoxes(JobSpecBoxesFromRecord(j, project_.SelectedCrane(), w, project_.Rigging));
    SetLoadRadiusCaption(w.NoObstructionMode);
    ApplyLoadDimensionTexts(LoadDimensionTextsFor(j, project_.Rigging));
    FitCaptions();
    chkUseActualSetupDist->setChecked(j.ExactSetupDistance);
    JSmnuRotate90->setChecked(project_.Rigging.LoadRotated90);
    JSmnu_KeepLowerSlingsStraight->setChecked(project_.Rigging.KeepLowerSlingsStraight);
}

void frmJobSpec::ApplyLoadDimensionTexts(const LoadDimensionTexts& t) {
    if (!t.label.empty()) SetPlainCaption(Label1[7], t.label);
    if (!t.toolTip.empty()) txtObstruct[7]->setToolTip(ToQ(t.toolTip));
    QSignalBlocker block(txtObstruct[7]);
    txtObstruct[7]->setText(ToQ(t.text));
}

void frmJobSpec::SetBoxLoadDimensionCaption() {
    ApplyLoadDimensionTexts(veltrano::SetBoxLoadDimensionCaption(Job()));
}

void frmJobSpec::SetComplexLoadDimensionCaption() {
    ApplyLoadDimensionTexts(veltrano::SetComplexLoadDimensionCaption(project_.Rigging));
}

void frmJobSpec::RedrawSketch() {
    ++sketchRedraws_;
    Picture1->update();
}

void frmJobSpec::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        if (isActiveWindow()) Activated();
    });
}

void frmJobSpec::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
    // A language switch from another window re-captions this one at once.
    if (event->type() == QEvent::LanguageChange) {
        SetWizardButtonFont();
        SetJobSpecCaptions();
    }
}

void frmJobSpec::Activated() {
    Project().Search.SearchResultsAvailable = false;
    RedrawSketch();
    if (!firstActivation_) return;
    firstActivation_ = false;
    windowState_.FormSettingUp = false;
    // The lift wizard is offered at the first activation unless the user
    // asked it not to be.
    const bool offer =
        AppRegistry().QueryValue(kJobSpecDefaultsKey, "ShowLiftWizard").ToNumber().value_or(0) == 0;
    if (offer) OfferLiftWizard();
}

void frmJobSpec::OfferLiftWizard() {
    // A window made active by the user's click (a window manager that
    // activates on the click) offers the wizard once that click is done and
    // whatever it opened (the search filter) is closed: opened under a
    // window that waits for an answer, the wizard would cover it and take
    // no click.
    const bool busy =
        QGuiApplication::mouseButtons() != Qt::NoButton ||
        (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this);
    if (!busy) {
        if (LiftWizardAvailable()) cmdGoToCraneSpec_Click();
        return;
    }
    QTimer::singleShot(50, this, [this] {
        if (isVisible()) OfferLiftWizard();
    });
}

void frmJobSpec::SaveSettings() {
    auto& reg = AppRegistry();
    const auto& j = Job();
    reg.SetKeyValue(kJobSpecDefaultsKey, "LoadType", std::int32_t(j.LoadType), 4);
    reg.SetKeyValue(kJobSpecDefaultsKey, "Clearance", FormatShortest(j.BoomClearance), 1);
    for (int i = 0; i < 12; ++i)
        reg.SetKeyValue(kShowDimensionsKey, "Dim" + std::to_string(i),
                        std::int32_t(chkShowDim[i]->isChecked() ? 2 : 1), 4);
}

void frmJobSpec::closeEvent(QCloseEvent* event) {
    cmdSelectOk_Click();
    SaveSettings();
    KeepWindowGeometry(*this);
    event->accept();
    if (!closingByCode_) {
        auto& menu = MainMenu();
        menu.show();
        forms().CurrentForm = &menu;
    }
}

} // namespace veltrano
