/*
 * Runs the window round the CAD canvas: it shows the lift scene or an imported DXF drawing, turns
 * a drawing into site objects, and saves or prints what is held. Load makes one window at a time,
 * which is deleted when closed. showsScene_ tells which content is held: project changes redraw
 * the scene through DrawSceneSoon, while an imported drawing is left alone. The canvas's mouse
 * signals drive the navigation modes and the selection, whose counts set the Create button. While
 * a worker thread reads a file, reading_ holds off import, creation and closing.
 */
#include "cad/ui/frmVD.h"
#include "app/ui/palette_colours.h"

#include "app/ui/twips.h"
#include "cad/cad_clear_jobsite.h"
#include "cad/cad_convert.h"
#include "cad/cad_counts.h"
#include "cad/cad_objects.h"
#include "cad/cad_state.h"
#include "cad/cad_target.h"
#include "cad/cad_units.h"
#include "cad/dxf_reader.h"
#include "cad/dxf_writer.h"
#include "cad/ui/cad_canvas.h"
#include "cad/ui/cad_painter.h"
#include "cad/ui/frmVDScale.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "loads/rigging_state.h"
#include "platform/dialog_port.h"
#include "print/ui/app_printer.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_load.h"
#include "project/project_scene.h"
#include "project/ui/project_signals.h"
#include "scene/cranes_on_site.h"
#include "scene/hook_load.h"
#include "scene/lift_scene.h"
#include "scene/scene_hooks.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "site/site_objects.h"
#include "text/program_texts.h"
#include "text/ui/text_widgets.h"
#include "text/ui_text.h"
#include "util/text_concat.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <thread>

namespace veltrano {

namespace {

// Load sets this and the destructor clears it. As the window deletes itself on closing, a
// reference from Load must not be kept past that; Current gives null when no window is there.
frmVD* g_vd = nullptr;

// Held in a function so that it exists on first use. While it is empty, cmdPrint_Click shows the
// ordinary print dialog; a chooser that was set takes its place and returns whether to print.
frmVD::PrintChooser& Chooser() {
    static frmVD::PrintChooser chooser;
    return chooser;
}

// The background the window gives its control.
constexpr Rgb kCadBackground = 7;

QLabel* DarkLabel(QWidget* parent, const char* name, Qt::Alignment align = Qt::AlignLeft) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setStyleSheet("color: " + CssColour(ReadableColour(QColor(0x40, 0x40, 0x40))) + ";");
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QPushButton* ModeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setCheckable(true);
    return b;
}

// A thin blue line beside a caption (across) or beside the mode buttons (down).
QFrame* BlueLine(QWidget* parent, bool down = false) {
    auto* f = new QFrame(parent);
    f->setStyleSheet("background-color: #0000c0;");
    if (down) {
        f->setFixedWidth(1);
    } else {
        f->setFixedHeight(1);
        f->setMinimumWidth(TwX(270));
    }
    return f;
}

// A caption between two blue lines.
QHBoxLayout* Captioned(QWidget* parent, QLabel* caption) {
    auto* row = new QHBoxLayout;
    row->setSpacing(TwX(45));
    row->addWidget(BlueLine(parent), 1, Qt::AlignVCenter);
    row->addWidget(caption);
    row->addWidget(BlueLine(parent), 1, Qt::AlignVCenter);
    return row;
}

// Drops the single & that marks a shortcut letter and turns a doubled one into one: "&Create"
// becomes "Create", and in "Save && Print" the first & is kept because another follows, the second
// dropped because a blank follows. A lone & at the very end stays.
std::string WithoutMnemonic(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&') continue;
        out += text[i];
    }
    return out;
}

} // namespace

frmVD* frmVD::Current() {
    return g_vd;
}

frmVD& frmVD::Load(LiftProject& project) {
    if (!g_vd) {
        g_vd = new frmVD(project);
        // A new window gets its startup state once. A later call with another project, compared by
        // address, swaps the project and leaves the drawing, size and view as they are.
        g_vd->Form_Load();
    } else if (&g_vd->Project() != &project) {
        g_vd->SetProject(project);
    }
    return *g_vd;
}

void frmVD::SetPrintChooser(PrintChooser chooser) {
    Chooser() = std::move(chooser);
}

frmVD::frmVD(LiftProject& project) : QWidget(nullptr, Qt::Window) {
    setObjectName("frmVD");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);
    setCursor(Qt::ArrowCursor);
    // The panels are laid out in twips for the classic 8-point dialog font.
    setFont(QFont("Liberation Sans", 8));

    vd = new CadCanvas(this);
    connect(vd, &CadCanvas::MouseDown, this, [this](int b) { vd_MouseDown(b); });
    connect(vd, &CadCanvas::MouseUp, this, [this](int b) { vd_MouseUp(b); });

    const QString frameStyle =
        "QGroupBox { color: " + CssColour(ReadableColour(QColor(0, 0, 0xc0))) + "; }";
    BuildNavigation(frameStyle);
    BuildImportPanel(frameStyle);
    BuildExportPanel(frameStyle);
    BuildPrintAndDone();
    // Places the canvas and the panels made above, so it has to come after them. The font loop
    // below likewise needs the children to exist, and it leaves the two large zoom signs their own
    // font.
    LayOutPage();
    // Children under a style sheet do not take the window's font by themselves.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != cmdZoom[0] && w != cmdZoom[1]) w->setFont(font());
    SetProject(project);
}

// Zoom, rotate, the pan, orbit and select modes and the render slider.
void frmVD::BuildNavigation(const QString& frameStyle) {
    fmNavigation = new QGroupBox(this);
    fmNavigation->setObjectName("fmNavigation");
    fmNavigation->setStyleSheet(frameStyle);
    QFont zoomFont("MS Sans Serif", 12);
    zoomFont.setBold(true);
    const char* zoomNames[3] = {"cmdZoom_0", "cmdZoom_1", "cmdZoom_2"};
    auto* zoom = new QHBoxLayout;
    zoom->setSpacing(TwX(45));
    for (int i = 0; i < 3; ++i) {
        cmdZoom[static_cast<std::size_t>(i)] = new QPushButton(fmNavigation);
        QPushButton* b = cmdZoom[static_cast<std::size_t>(i)];
        b->setObjectName(zoomNames[i]);
        b->setMinimumSize(TwX(i < 2 ? 315 : 660), TwY(300));
        if (i < 2) {
            b->setFont(zoomFont);
            b->setText(i == 0 ? "+" : "-");
        }
        zoom->addWidget(b, i < 2 ? 0 : 1);
        using W = frmVD;
        // Buttons 0, 1 and 2 zoom in, zoom out and restore the opening view; the argument of
        // clicked is dropped because the methods take none.
        void (W::*command)() = i == 0 ? &W::ZoomIn : i == 1 ? &W::ZoomOut : &W::ShowOpeningView;
        connect(b, &QPushButton::clicked, this, command);
    }
    Label1 = DarkLabel(fmNavigation, "Label1", Qt::AlignHCenter);
    UpDown1 = new QSpinBox(fmNavigation);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(-180, 180);
    UpDown1->setSingleStep(5);
    UpDown1->setAlignment(Qt::AlignCenter);
    UpDown1->setMinimumSize(TwX(1335), TwY(240));
    // valueChanged fires for a setValue in code too, not just for the user, which is why the
    // handler looks at SpinnerGuard.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int) { UpDown1_RotateChange(); });
    Label2 = DarkLabel(fmNavigation, "Label2", Qt::AlignHCenter);
    chkPan = ModeButton(fmNavigation, "chkPan");
    chkOrbit = ModeButton(fmNavigation, "chkOrbit");
    chkSelect = ModeButton(fmNavigation, "chkSelect");
    connect(chkPan, &QPushButton::clicked, this, [this] { chkPan_Click(); });
    connect(chkOrbit, &QPushButton::clicked, this, [this] { chkOrbit_Click(); });
    connect(chkSelect, &QPushButton::clicked, this, [this] { chkSelect_Click(); });
    sldRender = new QSlider(Qt::Vertical, fmNavigation);
    sldRender->setObjectName("sldRender");
    sldRender->setRange(1, 3);
    sldRender->setPageStep(1);
    sldRender->setTickPosition(QSlider::TicksBothSides);
    sldRender->setInvertedAppearance(true); // 1 (wire) at the top
    // Set before the signal is connected, so no mode goes to the canvas here; Form_Load sends it.
    sldRender->setValue(3);
    sldRender->setMinimumSize(TwX(450), TwY(1155));
    connect(sldRender, &QSlider::valueChanged, this, [this](int) { sldRender_RenderModeChange(); });
    lblMode = DarkLabel(fmNavigation, "lblMode", Qt::AlignHCenter);
    lblShade = DarkLabel(fmNavigation, "lblShade", Qt::AlignHCenter);
    // Zoom buttons over their caption, the Rotate spinner over its own,
    // then the three mode buttons down the left with "Mode" under them and
    // the render slider at the right with "Shade" under it.
    {
        auto* nav = new QVBoxLayout(fmNavigation);
        nav->setContentsMargins(TwX(75), TwY(60), TwX(75), TwY(60));
        nav->setSpacing(TwY(45));
        nav->addLayout(zoom);
        nav->addLayout(Captioned(fmNavigation, Label1));
        nav->addWidget(UpDown1);
        nav->addLayout(Captioned(fmNavigation, Label2));
        auto* modes = new QGridLayout;
        modes->setHorizontalSpacing(TwX(15));
        modes->setVerticalSpacing(TwY(15));
        auto* buttons = new QVBoxLayout;
        buttons->setSpacing(TwY(15));
        for (QPushButton* b : {chkPan, chkOrbit, chkSelect}) {
            b->setMinimumSize(TwX(900), TwY(345));
            buttons->addWidget(b);
        }
        modes->addLayout(buttons, 0, 0);
        modes->addWidget(BlueLine(fmNavigation, true), 0, 1);
        modes->addWidget(sldRender, 0, 2, Qt::AlignHCenter);
        modes->addWidget(lblMode, 1, 0);
        modes->addWidget(lblShade, 1, 2);
        nav->addLayout(modes);
    }
}

void frmVD::BuildImportPanel(const QString& frameStyle) {
    fmImport = new QGroupBox(this);
    fmImport->setObjectName("fmImport");
    fmImport->setStyleSheet(frameStyle);
    cmdImport = new QPushButton(fmImport);
    cmdImport->setObjectName("cmdImport");
    connect(cmdImport, &QPushButton::clicked, this, [this] { cmdImport_Click(); });
    cmdCreateObjects = new QPushButton(fmImport);
    cmdCreateObjects->setObjectName("cmdCreateObjects");
    // Stays off until SetCreateButton has counts to go by.
    cmdCreateObjects->setEnabled(false);
    connect(cmdCreateObjects, &QPushButton::clicked, this, [this] { cmdCreateObjects_Click(); });
    lblObjectCount = new QLabel(fmImport);
    lblObjectCount->setObjectName("lblObjectCount");
    lblObjectCount->setAlignment(Qt::AlignCenter);
    lblSelectedCount = new QLabel(fmImport);
    lblSelectedCount->setObjectName("lblSelectedCount");
    lblSelectedCount->setAlignment(Qt::AlignCenter);
    SetPlainCaption(lblObjectCount, "0 Total Objects");
    SetPlainCaption(lblSelectedCount, "0 Selected Objects");
    {
        // Import, a line, Create (two lines high) and the two counts.
        auto* imp = new QVBoxLayout(fmImport);
        imp->setContentsMargins(TwX(120), TwY(60), TwX(120), TwY(120));
        imp->setSpacing(TwY(120));
        cmdImport->setMinimumSize(TwX(1335), TwY(435));
        imp->addWidget(cmdImport);
        imp->addWidget(BlueLine(fmImport));
        cmdCreateObjects->setMinimumSize(TwX(1335), TwY(525));
        imp->addWidget(cmdCreateObjects);
        imp->addSpacing(TwY(0));
        imp->addWidget(lblObjectCount);
        imp->addWidget(lblSelectedCount);
    }
}

void frmVD::BuildExportPanel(const QString& frameStyle) {
    fmExport = new QGroupBox(this);
    fmExport->setObjectName("fmExport");
    fmExport->setStyleSheet(frameStyle);
    cmdSave = new QPushButton(fmExport);
    cmdSave->setObjectName("cmdSave");
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    lblSaveVersion = new QLabel(fmExport);
    lblSaveVersion->setObjectName("lblSaveVersion");
    cmboSaveVersion = new QComboBox(fmExport);
    cmboSaveVersion->setObjectName("cmboSaveVersion");
    {
        // Save, then the version list under its caption.
        auto* exp = new QVBoxLayout(fmExport);
        exp->setContentsMargins(TwX(120), TwY(60), TwX(90), TwY(150));
        exp->setSpacing(TwY(45));
        cmdSave->setMinimumSize(TwX(1335), TwY(435));
        exp->addWidget(cmdSave);
        exp->addSpacing(TwY(120));
        exp->addWidget(lblSaveVersion);
        cmboSaveVersion->setMinimumSize(TwX(1365), TwY(315));
        exp->addWidget(cmboSaveVersion);
    }
}

void frmVD::BuildPrintAndDone() {
    cmdPrint = new QPushButton(this);
    cmdPrint->setObjectName("cmdPrint");
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    cmdDone = new QPushButton(this);
    cmdDone->setObjectName("cmdDone");
    cmdDone->setDefault(true);
    cmdDone->setAutoDefault(true);
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    lblManyObjects = new QLabel(this);
    lblManyObjects->setObjectName("lblManyObjects");
    lblManyObjects->setStyleSheet("color: " + CssColour(ReadableColour(QColor(255, 0, 0))) + ";");
    lblManyObjects->setAlignment(Qt::AlignCenter);
    lblManyObjects->setWordWrap(true);
}

void frmVD::LayOutPage() {
    // The drawing at the left with the many-objects warning under it (its
    // room kept while it is hidden); at the right the panel column with
    // Print and Done centred under it.
    {
        auto* page = new QHBoxLayout(this);
        page->setContentsMargins(0, 0, TwX(180), 0);
        page->setSpacing(TwX(180));
        auto* left = new QVBoxLayout;
        left->setContentsMargins(0, TwY(120), 0, TwY(450));
        left->setSpacing(0);
        left->addWidget(vd, 1);
        // Without this the canvas would grow and shrink whenever CountCadObjects hides or shows
        // the warning.
        QSizePolicy keep = lblManyObjects->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        lblManyObjects->setSizePolicy(keep);
        lblManyObjects->setMinimumHeight(TwY(465));
        left->addWidget(lblManyObjects);
        page->addLayout(left, 1);
        auto* column = new QVBoxLayout;
        column->setContentsMargins(0, TwY(60), 0, TwY(120));
        column->setSpacing(TwY(75));
        fmNavigation->setMinimumWidth(TwX(1575));
        column->addWidget(fmNavigation);
        column->addWidget(fmImport);
        column->addWidget(fmExport);
        // The layout adds its own spacing once between the export panel and the buttons, so that
        // much is taken off to make the whole gap kVdPrintGap.
        column->addSpacing(TwY(kVdPrintGap) - column->spacing());
        auto* ends = new QVBoxLayout;
        // The step runs from the top of Print to the top of Done; less the button height of 375
        // twips it leaves the space between them.
        ends->setSpacing(TwY(kVdDoneStep - 375));
        for (QPushButton* b : {cmdPrint, cmdDone}) {
            b->setMinimumSize(TwX(1185), TwY(375));
            ends->addWidget(b, 0, Qt::AlignHCenter);
        }
        column->addLayout(ends);
        column->addStretch(1);
        page->addLayout(column);
    }
}

void frmVD::SetProject(LiftProject& project) {
    // Deleting the old object ends its connection, so the former project can no longer set off a
    // redraw here. The window keeps a plain pointer to the new project, which must live as long as
    // the window uses it.
    delete signals_;
    project_ = &project;
    signals_ = new ProjectSignals(project, this);
    // The scene shows the site, the cranes and the current crane as posed.
    connect(signals_, &ProjectSignals::changed, this, [this](ProjectPart part) {
        // What the scene's own drawing announces (the support loads worked
        // out, the clearances measured) is already in the drawing: drawing
        // again on it would never end.
        if (drawingScene_) return;
        switch (part) {
        case ProjectPart::Site:
        case ProjectPart::Cranes:
        case ProjectPart::CurrentCrane:
        case ProjectPart::Pose:
        case ProjectPart::Chart:
        case ProjectPart::Load:
        case ProjectPart::Rigging:
            DrawSceneSoon();
            break;
        default:
            break;
        }
    });
}

// Gathers a burst of changes into one redraw: the first sets drawPending_ and queues a zero timer,
// the others return, and the draw runs once the event loop is reached. Five changes announced in
// one handler thus cost one draw. The timer is bound to the window and does not fire after it is
// gone.
void frmVD::DrawSceneSoon() {
    if (!showsScene_ || drawPending_) return;
    drawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the checks, since the retry below calls this method again and would be
        // turned away by a flag still set. A hidden window drops the request without a retry.
        drawPending_ = false;
        if (!showsScene_ || !isVisible()) return;
        if (QApplication::activeModalWidget() || !frmLiftDisplay::Idle()) {
            // Asked again: once the dialog has gone or the lift view has drawn.
            QTimer::singleShot(50, this, [this] { DrawSceneSoon(); });
            return;
        }
        // A redraw after a change in the project must not pull this window in front of the one
        // being worked in, hence false.
        DrawScene(false);
    });
}

frmVD::~frmVD() {
    if (g_vd == this) g_vd = nullptr;
    // DrawScene installs services whose lambdas captured this window; left in place they would be
    // called on a deleted object.
    SceneServices& sv = sceneServices();
    sv.ClearCadView = nullptr;
    sv.ShowCadView = nullptr;
}

void frmVD::Form_Load() {
    // The save versions of the export.
    cmboSaveVersion->clear();
    cmboSaveVersion->addItems(
        {"R12", "2000/2002",
         QString::fromStdString(ProgramText(ProgramTextId::CadVersionDefault))});
    cmboSaveVersion->setCurrentIndex(2);

    // Over the lift view, exactly.
    TwipRect lift;
    // Pixels are turned into twips with these. 15 twips to a pixel is 96 dots an inch (1440 / 96),
    // taken when the program's own figure is not above zero; a lift view 800 pixels wide then
    // gives 12000.
    const int tx = app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15;
    const int ty = app().TwipsPerPixelY > 0 ? app().TwipsPerPixelY : 15;
    if (frmLiftDisplay::IsLoaded()) {
        const QRect g = frmLiftDisplay::Instance().geometry();
        lift = {g.left() * tx, g.top() * ty, g.width() * tx, g.height() * ty};
    } else {
        lift = {0, 0, app().MainWindowWidth > 0 ? app().MainWindowWidth : 12000,
                app().MainWindowHeight > 0 ? app().MainWindowHeight : 9000};
    }
    arrangement = LayOutVd(cadState().CadMode, lift);
    if (cadState().CadMode == 2 || cadState().CadMode == 4) {
        CountCadObjects(false);
        SetCreateButton();
    }
    fmImport->setVisible(arrangement.importShown);
    fmExport->setVisible(arrangement.exportShown);
    chkSelect->setEnabled(arrangement.selectEnabled);
    lblManyObjects->hide();
    // The window covers the lift view; it is never smaller than its layout.
    const TwipRect& at = arrangement.window;
    setGeometry(TwRect(at.left, at.top, at.width, at.height));
    // Panels have just been hidden or shown, so the layout is worked out anew before the size hint
    // is asked for; otherwise the fixed size could rest on the old set of panels.
    layout()->activate();
    setFixedSize(size().expandedTo(minimumSizeHint()));

    ViewAngles = {60.0f, 0.0f, 20.0f};
    vd->SetViewAngles(ViewAngles);
    ShowSpinnerAngle(ViewAngles[2]);
    vd->SetBkColor(kCadBackground);
    // The slider has sent nothing so far, so its starting value is passed on by hand.
    vd->RunCommand(sldRender->value() == 1 ? "WIRE" : sldRender->value() == 2 ? "HIDE" : "SHADE");

    CadDocument& doc = vd->ActiveDocument();
    // Looked up by name before one is added, so the document gets no second light of that name.
    // ReadDrawing hands the lights on to the document an import fills.
    CadLight* light = doc.FindLight("Light1");
    if (!light) light = &doc.AddLight("Light1");
    light->position = {0.0f, 0.0f, 1000.0f, 1.0f};
    light->on = true;
    light->colour = {0.5f, 0.5f, 0.5f, 1.0f};

    // Makes the first activation fit the view and, in modes 2 and 4, open the file dialog for an
    // import.
    FirstActivationDone = false;
    TranslateCaptions();
}

void frmVD::TranslateCaptions() {
    setWindowTitle(ToQ(UIText(1679)));
    fmNavigation->setTitle(ToQ(UIText(1704)));
    cmdZoom[2]->setText(ToQ(UIText(1705)));
    SetPlainCaption(Label1, UIText(1706));
    SetPlainCaption(Label2, UIText(1707));
    chkPan->setText(ToQ(UIText(1708)));
    chkOrbit->setText(ToQ(UIText(1709)));
    chkSelect->setText(ToQ(UIText(1710)));
    SetPlainCaption(lblMode, UIText(1711));
    SetPlainCaption(lblShade, UIText(1712));
    fmImport->setTitle(ToQ(UIText(1713)));
    fmExport->setTitle(ToQ(UIText(1714)));
    cmdImport->setText(ToQ(UIText(1715)));
    cmdCreateObjects->setText(ToQ(UIText(1576)));
    cmdSave->setText(ToQ(UIText(1716)));
    SetPlainCaption(lblSaveVersion, UIText(1718));
    cmdPrint->setText(ToQ(UIText(19)));
    cmdDone->setText(ToQ(UIText(1719)));
    SetPlainCaption(lblManyObjects, UIText(1720));
    SetPlainCaption(lblObjectCount, UIText(1721));
    SetPlainCaption(lblSelectedCount, UIText(1722));
    SetWrappedCaption(cmdCreateObjects, ToQ(WithoutMnemonic(UIText(1576))));
}

bool frmVD::event(QEvent* e) {
    // Qt sends this whenever the window becomes active, also when a dialog over it closes;
    // Form_Activate does its work on the first one alone.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

void frmVD::Form_Activate() {
    if (!FirstActivationDone) {
        // The lift scene opens on the crane and the site about it; an
        // imported drawing shows whole.
        if (showsScene_)
            vd->ZoomOnScene();
        else
            vd->Zoom("A", 0);
        // Set before the import starts: the file dialog takes the activation and gives it back on
        // closing, and that second activation would otherwise open the dialog again.
        FirstActivationDone = true;
        const std::int16_t mode = cadState().CadMode;
        if (mode == 2 || mode == 4) cmdImport_Click();
    }
    FirstActivationDone = true;
}

void frmVD::ClearScreen() {
    vd->ActiveDocument().ClearScreen();
    vd->Redraw();
}

// ---- navigation

void frmVD::ChooseMode(QPushButton* pressed, std::int16_t mode) {
    // A click that releases the pressed button changes nothing.
    if (!pressed->isChecked()) return;
    // Ends the former mode and with it any drag or rubber band under way, which CancelCommand
    // resets as well.
    if (vd->RunningCommandCount() > 0) vd->CancelCommand();
    // The mouse handlers go by this number: 0 pans, 3 orbits, 2 selects.
    NavigationMode = mode;
    // setChecked does not emit clicked, so releasing the other buttons does not call their
    // handlers.
    for (QPushButton* b : {chkPan, chkOrbit, chkSelect})
        if (b != pressed) b->setChecked(false);
    if (mode == 0)
        vd->Pan();
    else if (mode == 3)
        vd->RunCommand("VROT");
    else
        vd->SelectEntities("USER");
}

void frmVD::chkPan_Click() {
    ChooseMode(chkPan, 0);
}

void frmVD::chkOrbit_Click() {
    ChooseMode(chkOrbit, 3);
}

void frmVD::chkSelect_Click() {
    ChooseMode(chkSelect, 2);
}

void frmVD::ZoomIn() {
    // The inverse of the 0.7 in ZoomOut, about 1.43, so one step in and one step out bring back
    // the same scale.
    vd->Zoom("S", 1.0 / 0.7);
}

void frmVD::ZoomOut() {
    vd->Zoom("S", 0.7);
}

void frmVD::ShowOpeningView() {
    // The view as it opened: the angles of the load, then the fit.
    ViewAngles = {60.0f, 0.0f, 20.0f};
    vd->SetViewAngles(ViewAngles);
    ShowSpinnerAngle(ViewAngles[2]);
    if (showsScene_)
        vd->ZoomOnScene();
    else
        vd->Zoom("E", 0);
}

void frmVD::sldRender_RenderModeChange() {
    const int v = sldRender->value();
    vd->RunCommand(v == 1 ? "WIRE" : v == 2 ? "HIDE" : "SHADE");
}

void frmVD::ShowSpinnerAngle(float third) {
    // setValue fires UpDown1_RotateChange, which would write the spinner's whole number back as
    // the angle and lose the fraction an orbit may have left, say 20.4; the guard stops that.
    SpinnerGuard = true;
    UpDown1->setValue(SpinnerValueFor(third));
    SpinnerGuard = false;
}

void frmVD::UpDown1_RotateChange() {
    if (SpinnerGuard) return;
    // The ends meet: past 175 comes -180, below -175 comes 180.
    if (UpDown1->value() == 180) {
        SpinnerGuard = true;
        UpDown1->setValue(-180);
        SpinnerGuard = false;
    } else if (UpDown1->value() == -180) {
        SpinnerGuard = true;
        UpDown1->setValue(180);
        SpinnerGuard = false;
    }
    // The other two angles are taken from the view, so the tilt an orbit gave stays. The spinner
    // runs against the angle: 35 shown sets -35. Stepping up from 175 reaches 180, is turned into
    // -180 above and so sets 180; the next step up shows -175 and sets 175, and the turn goes on
    // without a jump.
    ViewAngles = vd->GetViewAngles();
    ViewAngles[2] = static_cast<float>(-UpDown1->value());
    vd->SetViewAngles(ViewAngles);
    vd->Redraw();
}

void frmVD::vd_MouseDown(int button) {
    // The canvas sends this before any move, so a pan started here already covers the start of the
    // drag. vd_MouseUp ends the command at release, which is why each left press has to start it
    // again.
    if (NavigationMode == 0) {
        if (button == 1) vd->Pan();
    } else if (NavigationMode == 2 && button == 2) {
        CadDocument& doc = vd->ActiveDocument();
        // A right press empties the user's selection; the size check keeps set 1 from being named
        // before it exists. Counting with true refreshes the selected number and keeps the last
        // total.
        if (doc.SelectionSets.size() >= 2) doc.ClearSelection(1);
        CountCadObjects(true);
        SetCreateButton();
    }
}

void frmVD::vd_MouseUp(int button) {
    if (NavigationMode == 0) {
        vd->EndCommand();
    } else if (NavigationMode == 3) {
        // Read the view back; the wrapped angle stays in the window.
        ViewAngles = vd->GetViewAngles();
        ViewAngles[2] = WrapViewAngle(ViewAngles[2]);
        ShowSpinnerAngle(ViewAngles[2]);
    } else if (NavigationMode == 2) {
        if (button == 1) {
            // The canvas has put its picks into set 1 before it signals the release, so the counts
            // below include them. With fewer than two sets the index is 0, which CountCadObjects
            // still checks against the number of sets.
            CurrentSelectionSet = vd->ActiveDocument().SelectionSets.size() >= 2 ? 1 : 0;
        } else if (button == 2 && chkSelect->isChecked()) {
            vd->SelectEntities("USER");
        }
        CountCadObjects(true);
        SetCreateButton();
    }
}

// ---- commands

// Reads the drawing off the window thread while a progress window shows how
// far it has come (from half a second on) and offers Cancel; the drawing
// held so far stays until the new one has read whole.
Status frmVD::ReadDrawing(const std::string& name) {
    // Holds what the two threads share. The atomics are what both sides touch during the reading;
    // fresh and result belong to the worker until it has set finished, and the window reads them
    // after join. The shared pointer keeps all this alive for the worker and the cancel handler.
    struct Shared {
        std::atomic<double> done{0.0};
        std::atomic<bool> cancel{false};
        std::atomic<bool> finished{false};
        CadDocument fresh;
        Status result;
    };
    auto shared = std::make_shared<Shared>();
    // Copied here on the window thread, so the worker does not touch the canvas's document, which
    // may be painted meanwhile.
    shared->fresh.Lights = vd->ActiveDocument().Lights;
    shared->fresh.ViewAngles = vd->ActiveDocument().ViewAngles;
    // The event loop below lets clicks and close requests in while the file is read; this flag
    // makes the import and create commands return at once and closeEvent wait.
    reading_ = true;
    std::thread worker([shared, name] {
        // Runs on the worker thread: it stores the share done and answers false once Cancel was
        // pressed, on which ReadDxf stops with kDxfReadCancelled as its error number.
        const DxfReadProgress progress = [&shared](double f) {
            shared->done = f;
            return !shared->cancel.load();
        };
        shared->result = ReadDxf(name, shared->fresh, &progress);
        shared->finished = true;
    });
    QProgressDialog dialog(ToQ(ProgramText(ProgramTextId::CadReadingDrawing)), ToQ(UIText(162)), 0,
                           1000, this);
    dialog.setWindowTitle(ToQ(UIText(1142)));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(500);
    // Left on, these two would reset and hide the dialog when it reaches 1000, though the worker
    // may not have finished.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    dialog.setValue(0);
    // Cancel just raises the flag. The wait goes on until the worker has seen it at its next
    // report and returned, so no thread is left behind.
    connect(&dialog, &QProgressDialog::canceled, &dialog, [shared] { shared->cancel = true; });
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(25);
    // Widgets may be used on the window thread alone, so a timer looks at the shared values every
    // 25 ms instead of the worker calling the dialog. A share of 0.25 shows as 250 of 1000.
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (shared->finished) {
            loop.quit();
            return;
        }
        dialog.setValue(static_cast<int>(shared->done.load() * 1000.0));
    });
    tick.start();
    if (!shared->finished) loop.exec();
    tick.stop();
    worker.join();
    reading_ = false;
    // Joining first makes the worker's writes complete and visible here. A failed or cancelled
    // reading skips the move, and the canvas keeps its document.
    if (shared->result) vd->ActiveDocument() = std::move(shared->fresh);
    return shared->result;
}

void frmVD::cmdImport_Click() {
    if (reading_) return;
    FileDialogRequest request;
    request.filter = "CAD Files (*.dxf)|*.dxf|All Files (*.*)|*.*";
    request.initialFolder = prefs().ProjectDir;
    const std::optional<std::string> name = dialogs().OpenFileName(request);
    if (name && !name->empty()) {
        setCursor(Qt::WaitCursor);
        const Status st = ReadDrawing(*name);
        setCursor(Qt::ArrowCursor);
        // From here on project changes no longer redraw the window; otherwise DrawSceneSoon would
        // draw the lift scene into the imported drawing.
        if (st) showsScene_ = false;
        if (!st && st.error().number == kDxfReadCancelled) {
            // Cancelled: the drawing held stays, said nothing more.
        } else if (!st) {
            MsgBox(st.error().description, mb::Exclamation, UIText(1142));
        } else {
            // The selection index belonged to the document just replaced; -1 stands for no
            // selection, for which CountCadObjects reports 0.
            CurrentSelectionSet = -1;
            ShowOpeningView();
            sldRender_RenderModeChange();
            ViewAngles = vd->GetViewAngles();
            ViewAngles[2] = WrapViewAngle(ViewAngles[2]);
            ShowSpinnerAngle(ViewAngles[2]);
        }
    }
    // Reached after a cancelled dialog or a failed reading too; the numbers then come from the
    // document still held.
    CountCadObjects(false);
    SetCreateButton();
}

void frmVD::CountCadObjects(bool selectionOnly) {
    const CadDocument& doc = vd->ActiveDocument();
    const auto& sets = doc.SelectionSets;
    // Both -1 and an index past the last set count as 0, so this can run before any selection was
    // made.
    SelectedObjectCount =
        CurrentSelectionSet >= 0 && static_cast<std::size_t>(CurrentSelectionSet) < sets.size()
            ? SelectedCadObjects(doc, sets[static_cast<std::size_t>(CurrentSelectionSet)])
            : 0;
    if (!selectionOnly) TotalObjectCount = TotalCadObjects(doc);
    SetPlainCaption(lblObjectCount, std::to_string(TotalObjectCount) + " " + UIText(1721));
    SetPlainCaption(lblSelectedCount, std::to_string(SelectedObjectCount) + " " + UIText(1722));
    lblManyObjects->setVisible(TotalObjectCount > kCadManyObjects);
}

void frmVD::SetCreateButton() {
    const CreateButtonState b = CreateButtonFor(SelectedObjectCount, TotalObjectCount);
    cmdCreateObjects->setEnabled(b.enabled);
    SetWrappedCaption(cmdCreateObjects, ToQ(UIText(b.captionSlot)));
}

// The Create button is narrow and its panel gives it the height of two
// lines: a caption too wide for one line is broken at blanks.
void frmVD::SetWrappedCaption(QPushButton* button, const QString& caption) {
    // Fills the lines greedily: a word joins the line while the result fits, else it starts the
    // next. With 80 pixels of room, words of 50 and 45 pixels go on two lines. A word wider than
    // the room stands alone and is not split, and runs of blanks shrink to one.
    const QFontMetrics fm(button->font());
    // The panel's width at least; a wider panel column gives more.
    const int room = std::max(button->width(), TwX(1335)) - 8;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    button->setText(lines.join('\n'));
}

void frmVD::cmdSave_Click() {
    FileDialogRequest request;
    request.filter = "(*.dxf)|*.dxf|All Files (*.*)|*.*";
    request.initialFolder = prefs().ProjectDir;
    const std::optional<std::string> name = dialogs().SaveFileName(request);
    if (!name) return;
    std::string trimmed = *name;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.erase(trimmed.begin());
    // A name of blanks alone ends the save as a cancel does.
    if (trimmed.empty()) return;
    // The whole document is written, whatever is selected. "site" is saved as "site.dxf" and
    // "site.v2" as "site.v2.dxf", while "site.DXF" keeps its name. List index 0 gives R12, the
    // others R2000.
    const Status st = WriteDxf(vd->ActiveDocument(), WithDxfExtension(trimmed),
                               DxfVersionForChoice(cmboSaveVersion->currentIndex()));
    if (!st) MsgBox(st.error().description, mb::Exclamation, UIText(1142));
}

// Asks for the unit and about clearing before it converts anything, then adds the objects, places
// them, reports and closes the window. In mode 4 the drawing becomes the current crane's rigged
// load, and the question about clearing the site is left out.
void frmVD::cmdCreateObjects_Click() {
    if (reading_) return;
    const std::int16_t mode = cadState().CadMode;
    const bool load = mode == 4;
    // The unit first: a cancel there leaves the site as it was.
    const CadDocument& doc = vd->ActiveDocument();
    const std::optional<CadUnit> unit = AskDrawingUnit(doc);
    if (!unit) return;
    if (!load) {
        // Yes clears the site first, No adds to what is there, and Cancel ends the command.
        const int answer = MsgBox(UIText(1578), mb::YesNoCancel, UIText(1142));
        if (answer == mb::Cancel) return;
        // The clear always asks before unsaved work goes: a flag left at 0
        // by loading an old project holds only for the clear that came with
        // it. A clear that was cancelled, or whose save failed, ends the
        // command.
        if (answer == mb::Yes) {
            jobFiles().ConfirmJobSiteClear = 1;
            if (!CadClearJobsite(JobPartsOf(*project_), ProgramJobFileSettings())) return;
        }
    }
    SiteObjectsState& site = project_->Site;
    CadConversionInput in;
    in.inchesPerUnit = unit->inches;
    // The program's own export of a site comes back where it was.
    in.ownExport = doc.OwnExport && !load;
    in.loadImport = load;
    in.currentCrane = project_->Cranes.CurrentCrane;
    in.fontName = printFonts().InfoBoxFontName.empty() ? "Arial" : printFonts().InfoBoxFontName;
    in.fontSize = printFonts().InfoBoxFontSize > 0 ? printFonts().InfoBoxFontSize : 10;
    in.objectsOnSite = site.ObjectCount();
    // The pointer below is null when no set is chosen or the chosen one is empty; the drawing is
    // then taken as a whole.
    const auto& sets = doc.SelectionSets;
    const std::vector<std::size_t>* selection =
        CurrentSelectionSet >= 0 && static_cast<std::size_t>(CurrentSelectionSet) < sets.size() &&
                !sets[static_cast<std::size_t>(CurrentSelectionSet)].empty()
            ? &sets[static_cast<std::size_t>(CurrentSelectionSet)]
            : nullptr;
    setCursor(Qt::WaitCursor);
    CadConversion made = ConvertCadDrawing(doc, selection, in);
    setCursor(Qt::ArrowCursor);
    // Checked before the earlier parts are deleted, so a drawing without usable parts leaves the
    // present load standing.
    if (load && made.objects.empty()) {
        MsgBox(ProgramText(ProgramTextId::CadNoLoadParts), mb::Information, UIText(1142));
        return;
    }
    if (load) {
        // The current crane's earlier parts go only now that new ones exist.
        for (std::int32_t i = 1; i < site.NextSiteObject;) {
            // The index moves on just when nothing was deleted, because the next object takes the
            // freed number and has to be looked at too. If 2 and 3 both match, 3 becomes 2 and
            // goes in the next round. NextSiteObject is read anew each time, as it shrinks with
            // the deletions.
            const SiteObject& o = site.at(i);
            if (o.Role == kRiggedLoadPart && o.OwnerCrane == in.currentCrane)
                (void)DeleteSiteObject(site, i);
            else
                ++i;
        }
    }
    // This import gets a number of its own, stamped on its objects. FirstImportedObject is noted
    // after the deletions, which lower NextSiteObject, and before the first addition, so it is the
    // number the first new object takes.
    const std::uint32_t tag = ++cadState().LastImportTag;
    cadState().FirstImportedObject = site.NextSiteObject;
    for (SiteObject& o : made.objects) {
        o.CadImportTag = tag;
        AddSiteObject(site, o);
    }
    // The pointers lead into the site, so they are fetched after the last addition and used at
    // once.
    std::vector<SiteObject*> placed = CadImportedObjects(site, load);
    if (!in.ownExport) PlaceCadObjects(placed, load);
    if (load) {
        // The flag is kept by the selected crane, by the rigging state and by the crane of that
        // number on the site; all three are set so that they agree.
        project_->SelectedCrane().Load.RiggedLoadOn = true;
        project_->Rigging.RiggedLoadOn = true;
        if (Crane* current = project_->CraneAt(in.currentCrane)) current->Load.RiggedLoadOn = true;
    }
    jobFiles().JobSiteModified = true;
    cadState().CadObjectsImported = true;

    const std::string count = std::to_string(made.objects.size());
    std::string report = FillText(ProgramText(ProgramTextId::CadObjectsMade), {count});
    const auto line = [&report](const std::string& text) {
        report += '\n';
        report += text;
    };
    line(FillText(ProgramText(ProgramTextId::CadLengthsTakenAs), {CadUnitShownName(*unit)}));
    if (in.ownExport) line(ProgramText(ProgramTextId::CadOwnExport));
    if (made.restored > 0)
        line(FillText(ProgramText(ProgramTextId::CadObjectsRestored),
                      {std::to_string(made.restored)}));
    // Each kind passed over, by the file's name of it, with its number.
    std::map<std::string, int> passed;
    // A leading VD is cut so that one kind from both sources adds up: 2 of "VDHatch" skipped by
    // the conversion and 3 of "Hatch" unknown to the reader are reported as 5.
    for (const auto& [kind, n] : made.skipped)
        passed[kind.rfind("VD", 0) == 0 ? kind.substr(2) : kind] += n;
    // The unknown kinds are counted for the whole drawing, so they would say nothing about a
    // selection.
    if (!selection)
        for (const auto& [kind, n] : doc.UnknownKinds)
            passed[kind] += n;
    for (const auto& [kind, n] : passed)
        line(FillText(ProgramText(n == 1 ? ProgramTextId::CadOnePassedOver
                                         : ProgramTextId::CadManyPassedOver),
                      {std::to_string(n), kind}));
    if (made.craneEntities > 0)
        line(FillText(ProgramText(ProgramTextId::CadCraneEntitiesPassedOver),
                      {std::to_string(made.craneEntities)}));
    if (made.limitReached)
        line(FillText(ProgramText(ProgramTextId::CadLimitReached),
                      {std::to_string(kCadSiteObjectLimit)}));
    MsgBox(report, mb::Information, UIText(1142));

    view().JobsiteRotation = 0;
    // Queued rather than called, so the window closes after this method has finished with the
    // project and the lift view.
    QTimer::singleShot(0, this, [this] { close(); });
    // The site has new objects: the windows that show it hear of it.
    project_->Changes.Announce(ProjectPart::Site);
    if (frmLiftDisplay::IsLoaded()) {
        frmLiftDisplay& lift = frmLiftDisplay::Instance();
        // Objects are numbered from 1 and NextSiteObject is one past the last, so this holds from
        // 50 objects on.
        if (site.NextSiteObject > 50) {
            lift.drawStyleActions[2]->trigger();
            view().SiteDrawStyle = 2;
        }
        lift.ChangeViewPlan();
        view().ViewMode = kPlanView;
        lift.RedrawLiftView();
        frmVDScale::ShowFor(&lift);
    }
}

// The unit the drawing's lengths are taken in: the one its header names
// (inches when it names none), or another the user names instead; nothing
// when the user cancels.
std::optional<CadUnit> frmVD::AskDrawingUnit(const CadDocument& doc) {
    const CadUnitChoice named = DrawingUnit(doc.InsUnits, doc.Measurement);
    const std::string unit = CadUnitShownName(named.unit);
    // The question tells where the unit comes from: named by the drawing, concluded from its
    // measurement setting, or the plain default.
    ProgramTextId said = ProgramTextId::CadUnitDefault;
    if (named.source == CadUnitSource::Named) said = ProgramTextId::CadUnitNamed;
    if (named.source == CadUnitSource::Measurement) said = ProgramTextId::CadUnitMetricDefault;
    const int answer = MsgBox(Concat({FillText(ProgramText(said), {unit}), "\n\n",
                                      ProgramText(ProgramTextId::CadUnitYesNo)}),
                              mb::YesNoCancel + mb::Question, UIText(1142));
    if (answer == mb::Cancel) return std::nullopt;
    // Yes takes the unit shown; No goes on and lets the user type another.
    if (answer != mb::No) return named.unit;
    std::string offered;
    for (const CadUnit& u : OfferedCadUnits())
        offered = Concat({offered, offered.empty() ? "" : ", ", CadUnitShownName(u)});
    const std::optional<std::string> typed = InputBox(
        FillText(ProgramText(ProgramTextId::CadUnitPrompt), {offered}), UIText(1142), unit);
    if (!typed) return std::nullopt;
    // An unknown name is reported and then ends the command as a cancel does; as the unit is asked
    // for first, nothing on the site has changed by then.
    if (const std::optional<CadUnit> chosen = CadUnitByName(*typed)) return chosen;
    MsgBox(FillText(ProgramText(ProgramTextId::CadUnitUnknown), {*typed}), mb::Exclamation,
           UIText(1142));
    return std::nullopt;
}

void frmVD::cmdPrint_Click() {
    QPrinter& printer = CurrentPrinter();
    // A chooser that was set decides alone. Otherwise the dialog runs without the selection and
    // page range choices, since the view goes onto a single page.
    const bool chosen = Chooser() ? Chooser()(printer, this) : [&] {
        QPrintDialog dialog(&printer, this);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!chosen) return;

    // The view as it is shown, as large as the page allows.
    QPainter painter;
    // The message names the output file when printing to PDF and the printer otherwise.
    if (!painter.begin(&printer)) {
        const std::string where = printer.outputFormat() == QPrinter::PdfFormat
                                      ? printer.outputFileName().toStdString()
                                      : printer.printerName().toStdString();
        MsgBox(FillText(ProgramText(ProgramTextId::CadViewNotPrinted), {where}), mb::Exclamation,
               UIText(1142));
        return;
    }
    const QRect page = painter.viewport();
    // A copy, so that the size, scale and background for the paper leave the view on the screen
    // untouched.
    CadView copy = vd->view();
    copy.SetViewport(vd->width(), vd->height());
    // The smaller ratio fits both ways and keeps the proportions: a canvas of 800 by 600 on a page
    // of 4000 by 2400 gives 5 and 4, so k is 4 and the picture 3200 by 2400. Zooming by the same k
    // makes the drawing grow with the picture instead of showing more around it.
    const double k =
        std::min(page.width() / double(vd->width()), page.height() / double(vd->height()));
    const int pageWidth = static_cast<int>(vd->width() * k);
    const int pageHeight = static_cast<int>(vd->height() * k);
    copy.SetViewport(pageWidth, pageHeight);
    copy.Zoom(vd->ActiveDocument(), 'S', k);
    // On white paper, as the lift view prints: the colours that follow the
    // background (the foreground's among them) take the paper's.
    copy.SetBackground(0xFFFFFF);
    const CadFrame& f = copy.Render(vd->ActiveDocument());
    // What lies beyond the view's edges on the screen stays off the paper.
    painter.setClipRect(QRect(0, 0, pageWidth, pageHeight));
    // From 150 dots an inch up, lines are about 1/150 inch wide, so 4 pixels at 600; a coarser
    // printer gets 1 pixel.
    const double pen = std::max(1.0, printer.resolution() / 150.0);
    PaintCadFrame(painter, f, pen);
    painter.end();
}

void frmVD::cmdDone_Click() {
    close();
}

void frmVD::closeEvent(QCloseEvent* e) {
    if (reading_) {
        // A drawing is being read: the window closes once it has stopped.
        e->ignore();
        QTimer::singleShot(50, this, [this] { close(); });
        return;
    }
    // Orbit and select stay active between clicks, so closing in those modes passes through here.
    // EndCommand brings the count to 0, and the queued second close is then accepted.
    if (vd->RunningCommandCount() > 0) {
        // A command still runs: end it first and close once it has ended.
        e->ignore();
        vd->EndCommand();
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    e->accept();
}

// ---- the lift view's items

void frmVD::DrawLiftScene(LiftProject& project) {
    Load(project).DrawScene(true);
}

void frmVD::DrawScene(bool bringForward) {
    ++sceneDraws_;
    // Lets project changes redraw the window from now on, also when an import had turned that off.
    showsScene_ = true;
    CadDocument& doc = vd->ActiveDocument();
    SceneServices& sv = sceneServices();
    // The view's services stay installed while it lives (its destructor
    // takes them back); a draw only says whether the view comes forward.
    bringForward_ = bringForward;
    // Installed once and kept: ShowCadView reads bringForward_ when it is called, so the same
    // lambda serves a first showing and a quiet redraw.
    if (!sv.ClearCadView) sv.ClearCadView = [this] { ClearScreen(); };
    if (!sv.ShowCadView)
        sv.ShowCadView = [this] {
            if (bringForward_) {
                show();
                raise();
                activateWindow();
            }
            vd->Redraw();
        };
    // The scene goes in as the elevation draws it, whatever the lift view shows.
    ViewState& v = view();
    // The view state is shared with the rest of the program, so the mode is changed for this
    // drawing alone and put back afterwards.
    const std::int16_t kept = v.ViewMode;
    v.ViewMode = kElevationView;
    doc.SetMapping({v.ViewOriginX, v.ViewOriginY, v.ViewOriginZ, v.DrawingScale});
    CadTarget target(doc);
    // Must enclose the whole drawing call, for the handler in SetProject ignores announcements
    // just while it is set. The veltrano:: below picks the free function, which the member of the
    // same name would otherwise hide.
    drawingScene_ = true;
    veltrano::DrawLiftScene(*project_, &target, false, 0, 0);
    drawingScene_ = false;
    v.ViewMode = kept;
    vd->Redraw();
}

void frmVD::ShowForImport(QWidget* owner, LiftProject& project) {
    frmVD& w = Load(project);
    // Set before the window is shown, because the first activation reads it to choose between
    // fitting the scene and fitting the whole drawing.
    w.showsScene_ = false;
    if (owner && w.parentWidget() != owner) {
        // setParent hides the window and may move it, so its place is kept and set again, and show
        // follows. Passing the flags keeps it a window of its own; without them it would become a
        // child inside the owner.
        const QRect g = w.geometry();
        w.setParent(owner, w.windowFlags());
        w.setGeometry(g);
    }
    w.show();
    w.raise();
    w.activateWindow();
}

} // namespace veltrano
