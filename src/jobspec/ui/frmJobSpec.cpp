#include "jobspec/ui/frmJobSpec.h"

#include "app/app_state.h"
#include "app/program_exit.h"
#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "jobspec/crane_class.h"
#include "jobspec/job_spec.h"
#include "jobspec/lift_sketch.h"
#include "jobspec/sketch_picking.h"
#include "platform/dialog_port.h"
#include "scene/ui/qpainter_target.h"
#include "settings/preferences_state.h"
#include "settings/reg_api.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>

#include <memory>

namespace veltrano {

namespace {

const char* kDefaultsKey = "Software\\Veltrano\\Defaults";
const char* kShowDimensionsKey = "Software\\Veltrano\\ShowDimensions";

// The order of the input rows from the top: inputs 0, 1, 2, 10, 11, 9, 3 … 8.
constexpr std::array<int, 12> kRowOrder{0, 1, 2, 10, 11, 9, 3, 4, 5, 6, 7, 8};

// The sketch dimension a click on an input takes up (0 none).
constexpr std::array<std::int16_t, 13> kInputDimension{0, 20, 30, 5, 6, 7, 8, 9, 12, 3, 1, 2, 13};

// The input a picked sketch dimension leads to (-1: none in this window).
int InputOfDimension(int dimension) {
    switch (dimension) {
    case 1:
        return 10;
    case 2:
        return 11;
    case 3:
        return 9;
    case 5:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    case 8:
        return 6;
    case 9:
    case 10:
    case 11:
        return 7;
    case 12:
        return 8;
    default:
        break;
    }
    if (dimension >= 20 && dimension <= 29) return 1;
    if (dimension >= 30 && dimension <= 39) return 2;
    return -1;
}

// The tool tip the sketch shows over a dimension: the caption of its input,
// or the clearance option's name.
std::string DimensionToolTip(const frmJobSpec& w, int dimension) {
    switch (dimension) {
    case 13:
        return StripAmpersand(UIText(1223));
    case 14:
        return StripAmpersand(UIText(1222));
    case 15:
        return StripAmpersand(UIText(1221));
    case 16:
        return StripAmpersand(UIText(1224));
    case 17:
        return StripAmpersand(UIText(1669));
    default:
        break;
    }
    const int input = InputOfDimension(dimension);
    if (input < 0) return {};
    return FromQ(w.Label1[input]->text());
}

std::string Unit() {
    return prefs().MetricUnits ? UIText(167) : UIText(166);
}

// The four sketch scales of the current units, sketch units per foot.
std::array<float, 4> ScaleValues() {
    if (prefs().MetricUnits)
        return {float(0.3048 * 6000.0 / 15.0), float(0.3048 * 6000.0 / 30.0),
                float(0.3048 * 6000.0 / 75.0), float(0.3048 * 6000.0 / 140.0)};
    return {float(6000.0 / 120.0), float(6000.0 / 240.0), float(6000.0 / 360.0),
            float(6000.0 / 480.0)};
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

void StyleCaption(QLabel* l) {
    l->setAutoFillBackground(true);
    l->setStyleSheet("QLabel { color: white; background: rgb(0,0,128); border: 1px solid black; }");
}

void StyleValue(QLabel* l) {
    MarkNoToolTip(l);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet("QLabel { color: black; background: white; border: 1px solid black; }");
}

// The one window lives until it is unloaded; at the end of the program it
// goes with the process, never after the application object.
frmJobSpec*& instanceSlot() {
    static frmJobSpec* w = nullptr;
    return w;
}

} // namespace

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
    auto* form = qobject_cast<frmJobSpec*>(window());
    SketchBoxTexts boxes;
    if (form) {
        boxes.liftDepth = FromQ(form->txtObstruct[jobinput::LiftDepth]->text());
        boxes.liftOffset = FromQ(form->txtObstruct[jobinput::LiftOffset]->text());
    }
    draw_lift(&target, false, boxes);
    if (form) {
        auto& s = liftSketch();
        for (int j = 0; j < 3; ++j)
            form->Label4[j]->setText(Q(s.Label4[j]));
        form->Label5->setText(Q(s.Label5));
    }
}

void JobSketchCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit hovered(ToSketch(event->position()));
}

void JobSketchCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    emit hovered(ToSketch(event->position()));
    emit pressed();
}

// ---- the window ----------------------------------------------------------------

frmJobSpec& frmJobSpec::Instance() {
    auto& w = instanceSlot();
    if (!w) w = new frmJobSpec();
    return *w;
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

frmJobSpec::frmJobSpec(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmJobSpec");
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowMaximizeButtonHint);
    BuildControls();
    BuildMenus();

    auto& j = jobSpec();
    auto& w = jobSpecWindow();
    auto& reg = AppRegistry();

    // The load shape the user worked with last; a rigged load needs the rigging
    // of a later step, so it opens as a cylinder.
    int shape = int(reg.QueryValue(kDefaultsKey, "LoadType").ToNumber().value_or(0) + 0.5);
    if (shape != loadtype::Box && shape != loadtype::Cylinder) shape = loadtype::Cylinder;
    j.LoadType = std::int16_t(shape);

    CurrentInput = -1;
    j.CraneClass = craneclass::Lattice;
    SetJobSpecCaptions();
    if (j.SketchView != 1 && j.SketchView != 2) j.SketchView = 1;

    // Load sizes the user has not given yet.
    if (j.LoadCylinderRadius <= 0.0f)
        j.LoadCylinderRadius = prefs().MetricUnits ? float(3.0 / 0.3048) : 10.0f;
    if (j.BoxLoadWidth <= 0.0f) j.BoxLoadWidth = 2.0f * j.LoadCylinderRadius;
    if (j.BoxLoadLength <= 0.0f) j.BoxLoadLength = 2.0f * j.LoadCylinderRadius;
    if (j.LoadType == loadtype::Box) j.LoadCylinderRadius = j.BoxLoadLength / 2.0f;

    w.FormSettingUp = true;
    RefreshJobSpecInputs();

    // The show-dimension ticks as the user left them, else the usual four.
    const bool stored = reg.QueryValue(kShowDimensionsKey, "Dim1").ToNumber().value_or(0) != 0;
    for (int i = 0; i < 12; ++i) {
        bool on;
        if (stored)
            on = reg.QueryValue(kShowDimensionsKey, "Dim" + std::to_string(i))
                     .ToNumber()
                     .value_or(0) == 2;
        else
            on = i == 3 || i == 4 || i == 5 || i == 9;
        chkShowDim[i]->setChecked(on);
        w.ShowDim[i] = on;
    }
    chkShowDim[0]->hide();
    SetTicks();
    SetLabelToolTips(this);
    w.FormSettingUp = false;
}

frmJobSpec::~frmJobSpec() = default;

void frmJobSpec::BuildControls() {
    auto* c = new QWidget(this);
    setCentralWidget(c);
    c->setStyleSheet("background: rgb(192,192,192);");
    QFont small = c->font();
    small.setPointSizeF(7.5);
    c->setFont(small);
    resize(800, 560 + 24);
    c->setMinimumSize(800, 560);

    Picture1 = new JobSketchCanvas(c);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(222, 27, 800 - 236, 560 - 44);
    connect(Picture1, &JobSketchCanvas::hovered, this, &frmJobSpec::Picture1_MouseMove);
    connect(Picture1, &JobSketchCanvas::pressed, this, &frmJobSpec::Picture1_MouseDown);

    auto makeLabel = [c](const QString& name) {
        auto* l = new QLabel(c);
        l->setObjectName(name);
        return l;
    };
    Label6 = makeLabel("Label6");
    Label6->setGeometry(10, 5, 195, 17);
    Label7 = makeLabel("Label7");
    StyleCaption(Label6);
    StyleCaption(Label7);
    Label6->setAlignment(Qt::AlignCenter);
    Label7->setAlignment(Qt::AlignCenter);

    for (int i = 0; i < 13; ++i) {
        auto* t = new QLineEdit(c);
        t->setObjectName(QString("txtObstruct_%1").arg(i));
        t->setStyleSheet("background: white;");
        t->installEventFilter(this);
        txtObstruct[i] = t;
    }
    for (int i = 0; i < 14; ++i) {
        Label1[i] = makeLabel(QString("Label1_%1").arg(i));
        StyleCaption(Label1[i]);
    }
    for (int i = 0; i < 12; ++i) {
        auto* k = new QCheckBox(c);
        k->setObjectName(QString("chkShowDim_%1").arg(i));
        connect(k, &QCheckBox::clicked, this, [this, i] { chkShowDim_Click(i); });
        chkShowDim[i] = k;
    }
    for (int r = 0; r < 12; ++r) {
        const int i = kRowOrder[r];
        const int top = 27 + 22 * r;
        Label1[i]->setGeometry(10, top, 127, 17);
        txtObstruct[i]->setGeometry(145, top, 60, 17);
        chkShowDim[i]->setGeometry(207, top + 2, 13, 13);
    }
    // The boom clearance is a thirteenth row under the load weight.
    Label1[13]->setGeometry(10, 291, 127, 17);
    txtObstruct[12]->setGeometry(145, 291, 60, 17);
    const int d = 32;

    Label1[12]->setGeometry(395, 5, 105, 17);
    Label5 = makeLabel("Label5");
    StyleValue(Label5);
    Label5->setGeometry(395 + 105 + 3, 5, 81, 17);
    Label5->installEventFilter(this);

    chkUseActualSetupDist = new QCheckBox(Label1[9]->parentWidget());
    chkUseActualSetupDist->setObjectName("chkUseActualSetupDist");
    chkUseActualSetupDist->setGeometry(Label1[9]->x() + 127 - 13 - 2, Label1[9]->y() + 2, 13, 13);
    chkUseActualSetupDist->raise();
    connect(chkUseActualSetupDist, &QCheckBox::clicked, this,
            [this](bool on) { jobSpec().ExactSetupDistance = on; });

    for (int k = 0; k < 2; ++k) {
        optCraneType[k] = new QRadioButton(c);
        optCraneType[k]->setObjectName(QString("optCraneType_%1").arg(k));
    }
    optCraneType[0]->setGeometry(20, 286 + d, 93, 17);
    optCraneType[1]->setGeometry(117, 286 + d, 89, 17);
    for (int k = 0; k < 2; ++k)
        connect(optCraneType[k], &QRadioButton::clicked, this, [this, k] {
            auto out = SelectCraneClassOption(k, jobSpec(), jobSpecWindow());
            if (out.setupDistanceMoved)
                txtObstruct[jobinput::SetupDistance]->setText(Q(out.setupDistanceText));
            if (!out.message.empty()) MsgBox(out.message, mb::Exclamation);
            RedrawSketch();
        });

    Label7->setGeometry(10, 308 + d, 195, 17);
    for (int k = 0; k < 3; ++k) {
        Label3[k] = makeLabel(QString("Label3_%1").arg(k));
        StyleCaption(Label3[k]);
        Label3[k]->setGeometry(10, 330 + 22 * k + d, 127, 17);
        Label4[k] = makeLabel(QString("Label4_%1").arg(k));
        StyleValue(Label4[k]);
        Label4[k]->setGeometry(145, 330 + 22 * k + d, 60, 17);
    }

    Command1 = new QPushButton(c);
    Command1->setObjectName("Command1");
    Command1->setGeometry(15, 406 + d, 185, 33);
    Command1->setStyleSheet("");
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &frmJobSpec::Command1_Click);
    cmdGoToCraneSpec = new QPushButton(c);
    cmdGoToCraneSpec->setObjectName("cmdGoToCraneSpec");
    cmdGoToCraneSpec->setGeometry(15, 406 + d + 33 + 2, 185, 33);
    QFont f = cmdGoToCraneSpec->font();
    f.setItalic(true);
    f.setPointSize(texts().UILanguage == 0 ? 14 : 11);
    cmdGoToCraneSpec->setFont(f);
    connect(cmdGoToCraneSpec, &QPushButton::clicked, this, [] {
        MsgBox("The lift wizard is not available in this version of the program yet.",
               mb::Information);
    });
    new LanguageKeyButton(c, [this] { SetJobSpecCaptions(); });
}

void frmJobSpec::BuildMenus() {
    auto* bar = menuBar();
    JSmnuFile = bar->addMenu("Menu_File");
    JSmnuExit = JSmnuFile->addAction("JSmnuExit");
    connect(JSmnuExit, &QAction::triggered, this, &frmJobSpec::JSmnuExit_Click);

    JSmnuGoto = bar->addMenu("Menu_Goto");
    JSmnuMain = JSmnuGoto->addAction("JSmnuMain");
    JSmnuCraneSpec = JSmnuGoto->addAction("JSmnuCraneSpec");
    connect(JSmnuMain, &QAction::triggered, this, &frmJobSpec::JSmnuMain_Click);
    connect(JSmnuCraneSpec, &QAction::triggered, this, &frmJobSpec::JSmnuCraneSpec_Click);

    JSmnuOptions = bar->addMenu("Menu_Options");
    JSmnuScale = JSmnuOptions->addMenu("JSmnuScale");
    for (int k = 0; k < 4; ++k) {
        JSmnuScaleN[k] = JSmnuScale->addAction(QString("JSmnuScale%1").arg(k + 1));
        JSmnuScaleN[k]->setCheckable(true);
        connect(JSmnuScaleN[k], &QAction::triggered, this, [this, k] { JSmnuScale_Click(k); });
    }
    JSmnuScaleCustom = JSmnuScale->addAction("JSmnuScaleCustom");
    JSmnuScaleCustom->setCheckable(true);
    JSmnuScaleCustom->setEnabled(false); // a scale of the user's own needs a later step
    JSmnuView = JSmnuOptions->addMenu("JSmnuView");
    JSmnuElevation = JSmnuView->addAction("JSmnuElevation");
    JSmnuPlan = JSmnuView->addAction("JSmnuPlan");
    JSmnuElevation->setCheckable(true);
    JSmnuPlan->setCheckable(true);
    connect(JSmnuElevation, &QAction::triggered, this, &frmJobSpec::JSmnuElevation_Click);
    connect(JSmnuPlan, &QAction::triggered, this, &frmJobSpec::JSmnuPlan_Click);
    JSmnuOptions->addSeparator();
    JS_mnuBeginCraneSelection = JSmnuOptions->addAction("JS_mnuBeginCraneSelection");
    connect(JS_mnuBeginCraneSelection, &QAction::triggered, this, &frmJobSpec::Command1_Click);

    JSmnuHelp = bar->addMenu("Menu_Help");
}

void frmJobSpec::SetCraneDefault(const std::string& cranetype) {
    auto& w = jobSpecWindow();
    const bool settingUp = w.FormSettingUp;
    w.FormSettingUp = false;
    auto out = veltrano::SetCraneDefault(cranetype, true, jobSpec(), w);
    {
        QSignalBlocker b0(optCraneType[0]), b1(optCraneType[1]);
        optCraneType[jobSpec().CraneClass == craneclass::Telescopic ? 0 : 1]->setChecked(true);
    }
    if (out.option.setupDistanceMoved)
        txtObstruct[jobinput::SetupDistance]->setText(Q(out.option.setupDistanceText));
    if (!out.saved) MsgBox(out.saved.error().description, mb::Exclamation);
    w.FormSettingUp = settingUp;
    RedrawSketch();
}

void frmJobSpec::SetTicks() {
    const auto& j = jobSpec();
    JSmnuElevation->setChecked(j.SketchView == 1);
    JSmnuPlan->setChecked(j.SketchView == 2);
    const auto scales = ScaleValues();
    int ticked = -1;
    for (int k = 0; k < 4 && ticked < 0; ++k)
        if (float(j.SketchScale) == scales[k]) ticked = k;
    for (int k = 0; k < 4; ++k)
        JSmnuScaleN[k]->setChecked(k == ticked);
    JSmnuScaleCustom->setChecked(ticked < 0);
}

void frmJobSpec::SetJobSpecCaptions() {
    const auto& j = jobSpec();
    const bool metric = prefs().MetricUnits != 0;
    const std::string unit = " " + Unit();
    auto ui = [](int slot) { return Q(UIText(slot)); };

    optCraneType[0]->setText(ui(155));
    optCraneType[1]->setText(ui(156));
    txtObstruct[0]->setToolTip(ui(424));
    const bool several = j.NumObstructions >= 2;
    txtObstruct[1]->setToolTip(ui(several ? 441 : (metric ? 444 : 443)));
    txtObstruct[2]->setToolTip(ui(several ? 442 : (metric ? 446 : 445)));
    setWindowTitle(Q(UIText(385) + prefs().OwnerName));
    Label6->setText(ui(411));
    Label7->setText(ui(412));
    Command1->setText(ui(413));
    cmdGoToCraneSpec->setText(ui(1545));

    JSmnuFile->setTitle(ui(17));
    JSmnuExit->setText(ui(33));
    JSmnuGoto->setTitle(ui(34));
    JSmnuMain->setText(ui(35));
    JSmnuCraneSpec->setText(ui(36));
    JSmnuHelp->setTitle(ui(81));
    JSmnuOptions->setTitle(ui(49));
    JSmnuView->setTitle(ui(60));
    JSmnuPlan->setText(ui(61));
    JSmnuElevation->setText(ui(62));
    JSmnuScale->setTitle(ui(63));
    JSmnuScaleCustom->setText(ui(80));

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
        txtObstruct[7]->setToolTip(Q(UIText(1078) + unit));
    else if (j.LoadType == loadtype::Cylinder)
        txtObstruct[7]->setToolTip(ui(metric ? 626 : 625));
    else
        txtObstruct[7]->setToolTip(Q(UIText(1396) + unit));
    txtObstruct[10]->setToolTip(ui(metric ? 1096 : 1095));
    txtObstruct[11]->setToolTip(ui(metric ? 1098 : 1097));
    txtObstruct[12]->setToolTip(Q(UIText(1169) + unit));
    const int scaleText[4][2] = {{64, 68}, {65, 69}, {66, 70}, {67, 71}};
    for (int k = 0; k < 4; ++k)
        JSmnuScaleN[k]->setText(ui(scaleText[k][metric ? 1 : 0]));

    txtObstruct[9]->setToolTip(Q(UIText(1087) + unit));
    SetPlainCaption(Label1[9], UIText(1083) + unit);
    SetPlainCaption(Label1[10], UIText(1084) + unit);
    SetPlainCaption(Label1[11], UIText(1085) + unit);
    if (j.LoadType == loadtype::Box || j.LoadType == loadtype::Custom)
        SetPlainCaption(Label1[7], UIText(1086) + unit);
    JS_mnuBeginCraneSelection->setText(ui(413));
    SetLabelToolTips(this);
}

void frmJobSpec::ApplyBoxes(const JobSpecBoxes& boxes) {
    for (int i = 0; i < kJobSpecInputCount; ++i) {
        QSignalBlocker block(txtObstruct[i]);
        txtObstruct[i]->setText(Q(boxes.text[i]));
        if (!boxes.toolTip[i].empty()) txtObstruct[i]->setToolTip(Q(boxes.toolTip[i]));
    }
}

JobSpecBoxes frmJobSpec::CurrentBoxes() const {
    JobSpecBoxes b;
    for (int i = 0; i < kJobSpecInputCount; ++i) {
        b.text[i] = FromQ(txtObstruct[i]->text());
        b.toolTip[i] = FromQ(txtObstruct[i]->toolTip());
    }
    return b;
}

void frmJobSpec::RefreshJobSpecInputs() {
    auto& j = jobSpec();
    auto& w = jobSpecWindow();
    if (w.FormSettingUp) {
        ApplyCraneClassOnOpening(j);
        QSignalBlocker b0(optCraneType[0]), b1(optCraneType[1]);
        optCraneType[j.CraneClass == craneclass::Telescopic ? 0 : 1]->setChecked(true);
    }
    ApplyBoxes(JobSpecBoxesFromRecord(j, w));
    const std::string unit = " " + Unit();
    if (w.NoObstructionMode) {
        const std::string radius = UIText(prefs().MetricUnits ? 406 : 405);
        SetPlainCaption(Label1[9], radius);
        txtObstruct[9]->setToolTip(Q(radius));
    } else {
        SetPlainCaption(Label1[9], UIText(1083) + unit);
        txtObstruct[9]->setToolTip(Q(UIText(1087) + unit));
    }
    chkUseActualSetupDist->setChecked(j.ExactSetupDistance);
}

void frmJobSpec::RedrawSketch() {
    Picture1->update();
}

bool frmJobSpec::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kJobSpecInputCount; ++i) {
        if (watched != txtObstruct[i]) continue;
        switch (event->type()) {
        case QEvent::FocusIn:
            txtObstruct_GotFocus(i);
            break;
        case QEvent::FocusOut:
            txtObstruct_LostFocus(i);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            QTimer::singleShot(0, this, [this, i] { txtObstruct_Click(i); });
            break;
        case QEvent::KeyPress:
            if (auto* k = static_cast<QKeyEvent*>(event);
                k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                Command1->setFocus(Qt::OtherFocusReason);
                CurrentInput = -1;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == Command1) {
        if (event->type() == QEvent::FocusIn) jobSpecWindow().PickingActive = true;
        if (event->type() == QEvent::FocusOut) jobSpecWindow().PickingActive = false;
    } else if (watched == Label5 && event->type() == QEvent::MouseButtonPress) {
        if (jobSpec().SketchView == 1)
            JSmnuPlan_Click();
        else
            JSmnuElevation_Click();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmJobSpec::txtObstruct_GotFocus(int index) {
    auto& j = jobSpec();
    auto& w = jobSpecWindow();
    w.PickingActive = false;
    const auto boxes = JobSpecBoxesFromRecord(j, w);
    (void)boxes;
    // The value before the edit, which a refused entry goes back to.
    switch (index) {
    case jobinput::NumObstructions:
        w.InputOldValue = j.NumObstructions;
        break;
    case jobinput::ObstructionHeight:
        w.InputOldValue = j.ObstructionY.size() > 1 ? j.ObstructionY[1] : 0.0f;
        break;
    case jobinput::ObstructionDepth:
        w.InputOldValue = j.ObstructionX.size() > 1 ? j.ObstructionX[1] : 0.0f;
        break;
    case jobinput::LiftDepth:
        w.InputOldValue = j.LiftDepth;
        break;
    case jobinput::LiftOffset:
        w.InputOldValue = j.LiftOffset;
        break;
    case jobinput::LoadElevation:
        w.InputOldValue = j.LoadElevation;
        break;
    case jobinput::LoadHeight:
        w.InputOldValue = j.LoadHeight;
        break;
    case jobinput::LoadDimension:
        w.InputOldValue = j.LoadCylinderRadius;
        break;
    case jobinput::LoadWeight:
        w.InputOldValue = j.GrossLoadWeight;
        break;
    case jobinput::SetupDistance:
        w.InputOldValue = j.SetupDistance;
        break;
    case jobinput::CeilingHeight:
        w.InputOldValue = j.CeilingHeight;
        break;
    case jobinput::RearObstructionDistance:
        w.InputOldValue = j.RearObstructionDistance;
        break;
    case jobinput::BoomClearance:
        w.InputOldValue = j.BoomClearance;
        break;
    default:
        break;
    }
    txtObstruct[index]->selectAll();
    if ((index == 0 || index == 1 || index == 5 || index == 6) && j.SketchView == 2)
        JSmnuElevation_Click();
    else if (index == 4 && j.SketchView == 1)
        JSmnuPlan_Click();
}

void frmJobSpec::txtObstruct_Click(int index) {
    if (CurrentInput == index) return;
    CurrentInput = index;
    txtObstruct[index]->selectAll();
    const bool several = jobSpec().NumObstructions >= 2;
    if ((index == 1 || index == 2) && several) return; // edited as a list in a later step
    jobSpecWindow().SelectedDimension = kInputDimension[index];
    RedrawSketch();
}

void frmJobSpec::txtObstruct_LostFocus(int index) {
    auto& w = jobSpecWindow();
    w.SelectedDimension = 0;
    if (CurrentInput == index) CurrentInput = -1;
    const InputOutcome out = UpdateCalculations(index, CurrentBoxes());
    ApplyBoxes(out.boxes);
    RefreshJobSpecInputs();
    RedrawSketch();
    if (out.error) MsgBox(out.error->description, mb::Exclamation);
}

void frmJobSpec::chkShowDim_Click(int index) {
    auto& w = jobSpecWindow();
    w.ShowDim[index] = chkShowDim[index]->isChecked();
    if (w.FormSettingUp) return;
    w.PickingActive = true;
    RedrawSketch();
}

void frmJobSpec::Picture1_MouseMove(QPointF sketch) {
    auto& w = jobSpecWindow();
    if (!w.PickingActive && !Picture1->hasFocus()) {
        Picture1->setToolTip({});
        return;
    }
    const std::int16_t before = w.SelectedDimension;
    w.SelectedDimension = SketchDimensionAt(liftSketch(), jobSpec(), sketch.x(), sketch.y());
    Picture1->setToolTip(Q(DimensionToolTip(*this, w.SelectedDimension)));
    if (w.SelectedDimension == before) return;
    Picture1->setCursor(w.SelectedDimension ? Qt::PointingHandCursor : Qt::ArrowCursor);
    RedrawSketch();
}

void frmJobSpec::Picture1_MouseDown() {
    auto& w = jobSpecWindow();
    if (w.SelectedDimension <= 0) return;
    Picture1->setCursor(Qt::ArrowCursor);
    const int input = InputOfDimension(w.SelectedDimension);
    if (input >= 0) {
        txtObstruct[input]->setFocus(Qt::MouseFocusReason);
        txtObstruct_Click(input);
        return;
    }
    MsgBox("The clearance options are not available in this version of the program yet.",
           mb::Information);
}

void frmJobSpec::Command1_Click() {
    // End an edit in progress first, so the search would see every entry.
    Command1->setFocus(Qt::OtherFocusReason);
    CurrentInput = -1;
    if (app().ErrorReported) return;
    MsgBox("The crane search is not available in this version of the program yet.",
           mb::Information);
}

void frmJobSpec::JSmnuElevation_Click() {
    jobSpec().SketchView = 1;
    Label5->setToolTip(Q(UIText(381)));
    SetTicks();
    RedrawSketch();
}

void frmJobSpec::JSmnuPlan_Click() {
    jobSpec().SketchView = 2;
    Label5->setToolTip(Q(UIText(380)));
    SetTicks();
    RedrawSketch();
}

void frmJobSpec::JSmnuScale_Click(int index) {
    jobSpec().SketchScale = ScaleValues()[index];
    SetTicks();
    RedrawSketch();
}

void frmJobSpec::SaveSettings() {
    auto& reg = AppRegistry();
    const auto& j = jobSpec();
    reg.SetKeyValue(kDefaultsKey, "LoadType", std::int32_t(j.LoadType), 4);
    reg.SetKeyValue(kDefaultsKey, "Clearance", FormatShortest(j.BoomClearance), 1);
    for (int i = 0; i < 12; ++i)
        reg.SetKeyValue(kShowDimensionsKey, "Dim" + std::to_string(i),
                        std::int32_t(chkShowDim[i]->isChecked() ? 2 : 1), 4);
}

void frmJobSpec::closeEvent(QCloseEvent* event) {
    Command1->setFocus(Qt::OtherFocusReason);
    SaveSettings();
    event->accept();
    if (!closingByCode_) {
        auto& menu = MainMenu();
        menu.show();
        forms().CurrentForm = &menu;
    }
}

void frmJobSpec::JSmnuMain_Click() {
    auto& menu = MainMenu();
    menu.show();
    forms().CurrentForm = &menu;
    QTimer::singleShot(0, [] { Unload(); });
}

void frmJobSpec::JSmnuCraneSpec_Click() {
    MsgBox("The crane specification is not available in this version of the program yet.",
           mb::Information);
}

void frmJobSpec::JSmnuExit_Click() {
    Command1->setFocus(Qt::OtherFocusReason);
    SaveSettings();
    // A Cancel in the exit question keeps the window open with its job.
    ExitProgram(true);
}

} // namespace veltrano
