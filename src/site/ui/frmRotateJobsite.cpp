/*
 * Runs the one job-site rotation window. The step buttons, the typed angle and the test spin write
 * JobsiteRotation in the shared view() and then call RedrawOwner, which repaints the owning window
 * and the preview, and ShowAngle, which updates the label. Panning and zooming change preview_
 * alone and go straight to ShowScreen. The constructor announces the window in sceneWindowFlags()
 * and sceneServices(), and closeEvent withdraws both, so a change to one needs the matching change
 * in the other.
 */
#include "site/ui/frmRotateJobsite.h"

#include "app/ui/screen_fit.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "platform/dialog_port.h"
#include "project/lift_project.h"
#include "project/project_scene.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "scene/scene_hooks.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/program_values.h"
#include "site/editor/ui/frmDrawJobsite.h"
#include "site/jobsite_rotation.h"
#include "site/site_objects.h"
#include "text/ui_text.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

// Becomes null by itself when the window, which is deleted on close, is destroyed, so no other
// code has to clear it.
QPointer<frmRotateJobsite> g_open;

// The buttons take no keyboard focus, so a click leaves the focus where it was.
QToolButton* Button(QWidget* parent, const char* name, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    b->setMinimumSize(34, 28);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

frmRotateJobsite* frmRotateJobsite::Open() {
    return g_open.data();
}

void frmRotateJobsite::Show(QWidget* owner) {
    // A second call keeps the window's first owner, even when another one is passed in.
    if (g_open) {
        g_open->raise();
        g_open->activateWindow();
        return;
    }
    auto* w = new frmRotateJobsite(owner);
    g_open = w;
    if (owner) {
        const QPoint at = owner->geometry().topLeft();
        // The offsets are twips at 15 to the pixel: 111 pixels right of and 49 below the owner's
        // top left corner.
        w->move(at.x() + 1665 / 15, at.y() + 735 / 15);
    }
    w->show();
    // Drawn after show(), since the preview image takes its size from the laid-out label.
    w->ShowScreen();
}

frmRotateJobsite::frmRotateJobsite(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), owner_(owner) {
    setObjectName("frmRotateJobsite");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(UIText(1161)));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    auto* row = new QHBoxLayout;
    // Left to right: -2, -10, +10, +2.
    const char* names[] = {"cmdRotate0", "cmdRotate1", "cmdRotate2", "cmdRotate3"};
    const char* texts[] = {"+10\u00B0", "-10\u00B0", "+2\u00B0", "-2\u00B0"};
    rotateButtons = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        cmdRotate[i] = Button(this, names[i], QString::fromUtf8(texts[i]), {});
        rotateButtons->addButton(cmdRotate[i], i);
    }
    // The signal passes the id given in addButton, which is the index into texts and not the place
    // in the row: the leftmost button has id 3 and turns by -2.
    connect(rotateButtons, &QButtonGroup::idClicked, this, &frmRotateJobsite::RotateStep);
    for (int i : {3, 1, 0, 2})
        row->addWidget(cmdRotate[i]);
    grid->addLayout(row, 0, 0, 1, 3);

    lblAngle = new QLabel(this);
    lblAngle->setObjectName("lblAngle");
    lblAngle->setFrameShape(QFrame::Box);
    lblAngle->setAlignment(Qt::AlignCenter);
    lblAngle->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches for the mouse release instead.
    lblAngle->installEventFilter(this);
    grid->addWidget(lblAngle, 1, 0, 1, 3);

    cmdPanUp = Button(this, "cmdPanUp", QString::fromUtf8("\u25B2"), {});
    cmdPanLeft = Button(this, "cmdPanLeft", QString::fromUtf8("\u25C0"), {});
    cmdPanRight = Button(this, "cmdPanRight", QString::fromUtf8("\u25B6"), {});
    cmdPanDown = Button(this, "cmdPanDown", QString::fromUtf8("\u25BC"), {});
    connect(cmdPanUp, &QToolButton::clicked, this, [this] { PanStep(0, -1); });
    connect(cmdPanDown, &QToolButton::clicked, this, [this] { PanStep(0, 1); });
    connect(cmdPanLeft, &QToolButton::clicked, this, [this] { PanStep(1, 0); });
    connect(cmdPanRight, &QToolButton::clicked, this, [this] { PanStep(-1, 0); });
    grid->addWidget(cmdPanUp, 2, 1);
    grid->addWidget(cmdPanLeft, 3, 0);
    grid->addWidget(cmdPanRight, 3, 2);
    grid->addWidget(cmdPanDown, 4, 1);
    cmdZoom[0] = Button(this, "cmdZoom0", "+", QString::fromStdString(UIText(383)));
    cmdZoom[1] = Button(this, "cmdZoom1", "-", QString::fromStdString(UIText(384)));
    connect(cmdZoom[0], &QToolButton::clicked, this, [this] { ZoomPreview(true); });
    connect(cmdZoom[1], &QToolButton::clicked, this, [this] { ZoomPreview(false); });
    grid->addWidget(cmdZoom[0], 5, 0);
    grid->addWidget(cmdZoom[1], 5, 2);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setMinimumSize(207, 153);
    Picture1->setStyleSheet("background: white; border: 1px solid #808080;");
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(Picture1, 0, 3, 6, 1);
    grid->setColumnStretch(3, 1);
    imgUp = Button(this, "imgUp", QString::fromUtf8("\u25B4"), {});
    imgDown = Button(this, "imgDown", QString::fromUtf8("\u25BE"), {});
    connect(imgUp, &QToolButton::clicked, this, &frmRotateJobsite::imgUp_Click);
    connect(imgDown, &QToolButton::clicked, this, &frmRotateJobsite::imgDown_Click);
    grid->addWidget(imgUp, 6, 0);
    // Shares the grid cell of imgUp; imgUp_Click and imgDown_Click keep just one of the two
    // showing.
    grid->addWidget(imgDown, 6, 0);
    imgDown->hide(); // under the preview while it shows
    // While the preview shows the window is at least 4620 twips wide.
    setMinimumWidth(4620 / 15);
    resize(520, 240);

    sceneWindowFlags().RotateDialogOpen = true;
    // The hook captures nothing and looks the window up through g_open at each call, so it holds
    // no pointer that could outlive the window.
    sceneServices().ShowRotatePreview = [] {
        if (g_open) g_open->ShowScreen();
    };
    ShowAngle();
}

void frmRotateJobsite::ShowScreen() {
    if (!Picture1) return;
    const QSize size = Picture1->contentsRect().size();
    // Before the layout has run, or when squeezed very small, the label has no useful area and the
    // old picture stays.
    if (size.width() < 8 || size.height() < 8) return;
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        // The preview is drawn through the same view() and drawing() as the main window. The guard
        // has to exist before ApplyRotatePreviewView changes them, and the inner block ends it as
        // soon as the scene is drawn.
        const PreviewViewGuard guard(view(), drawing());
        ApplyRotatePreviewView(preview_, size.width(), view(), drawing());
        ProgramValues& pv = programValues();
        // DisplayIdle is held at 0 for this one drawing and put back afterwards, as is
        // RotateDialogOpen.
        const std::int16_t idle = pv.view.DisplayIdle;
        pv.view.DisplayIdle = 0;
        // The preview must not call itself back through the scene update.
        const bool open = sceneWindowFlags().RotateDialogOpen;
        sceneWindowFlags().RotateDialogOpen = false;
        QPainterTarget target(img, TargetKind::Canvas, CanvasOwner::RotateJobsite);
        DrawProjectScene(liftProject(), &target, false, -1);
        sceneWindowFlags().RotateDialogOpen = open;
        pv.view.DisplayIdle = idle;
    }
    Picture1->setPixmap(QPixmap::fromImage(img));
}

void frmRotateJobsite::ShowAngle() {
    lblAngle->setText(QString::number(view().JobsiteRotation) + QString::fromUtf8("\u00B0"));
}

// Picks the redraw that fits the kind of owner: the lift display, the job-site editor, or a plain
// update() for another widget. Without an owner, only the preview is redrawn.
void frmRotateJobsite::RedrawOwner() {
    if (frmLiftDisplay::IsLoaded() && owner_ == frmLiftDisplay::Window())
        frmLiftDisplay::Instance().RedrawLiftView(); // redraws the preview too
    else if (auto* editorWindow = qobject_cast<frmDrawJobsite*>(owner_))
        editorWindow->ApplyRedraw(EditorRedraw::Full); // the editor's cached scene, turned
    else if (owner_)
        owner_->update();
    ShowScreen();
}

void frmRotateJobsite::RotateStep(int index) {
    view().JobsiteRotation = StepJobsiteRotation(view().JobsiteRotation, index);
    RedrawOwner();
    ShowAngle();
}

void frmRotateJobsite::lblAngle_Click() {
    const auto answer =
        InputBox(UIText(1584), UIText(1161), std::to_string(view().JobsiteRotation));
    // A cancelled box, or text that gives no angle, leaves the rotation and the drawing as they
    // were.
    if (!answer) return;
    const auto angle = TypedJobsiteRotation(*answer);
    if (!angle) return;
    view().JobsiteRotation = *angle;
    RedrawOwner();
    ShowAngle();
}

// Changes preview_ only, so the owner needs no redraw; the same holds for ZoomPreview.
void frmRotateJobsite::PanStep(int dx, int dz) {
    PanRotatePreview(preview_, dx, dz);
    ShowScreen();
}

void frmRotateJobsite::ZoomPreview(bool in) {
    ZoomRotatePreview(preview_, in);
    ShowScreen();
}

void frmRotateJobsite::imgUp_Click() {
    // A second call while folded would store the folded size in shownSize_ and lose the one to
    // return to.
    if (!Picture1->isVisible()) return;
    shownSize_ = size();
    Picture1->hide();
    imgUp->hide();
    imgDown->show();
    // Folded to its buttons, but never narrower than its title, so the
    // title bar shows the caption whole; the room left over stays right of
    // the buttons, where the preview was.
    int title = TitleBarWidth(windowTitle());
    if (const QScreen* s = screen()) title = std::min(title, s->availableGeometry().width());
    setMinimumWidth(title);
    // Tells resizeEvent that this resize comes from the window itself, so it does not fit the
    // preview's height again.
    fitting_ = true;
    adjustSize();
    fitting_ = false;
    RedrawOwner();
}

void frmRotateJobsite::imgDown_Click() {
    if (Picture1->isVisible()) return;
    Picture1->show();
    imgDown->hide();
    imgUp->show();
    // Goes before resize(), because the minimum set for the title while folded could otherwise
    // hold the window wider than shownSize_.
    setMinimumWidth(4620 / 15);
    if (shownSize_.isValid()) resize(shownSize_);
    RedrawOwner();
}

bool frmRotateJobsite::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lblAngle && e->type() == QEvent::MouseButtonRelease) {
        lblAngle_Click();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmRotateJobsite::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The preview keeps the proportions of the owning window's drawing.
    if (!fitting_ && Picture1 && Picture1->isVisible()) {
        const QWidget* canvas = owner_ ? owner_->findChild<QWidget*>("Picture1") : nullptr;
        if (canvas && canvas->width() > 0 && canvas->height() > 0) {
            const int w = Picture1->width();
            // For an 800 by 600 canvas and a preview 300 wide this gives 300 * 600 / 800 = 225.
            const int h = int(std::lround(double(w) * canvas->height() / canvas->width()));
            // A difference of one pixel is accepted, so rounding alone does not start another fit.
            if (h > 0 && std::abs(h - Picture1->height()) > 1) {
                // adjustSize() can bring a new resize event while this one is still being handled;
                // the flag stops that event from fitting again.
                fitting_ = true;
                Picture1->setFixedHeight(std::max(h, 60));
                adjustSize();
                fitting_ = false;
            }
        }
    }
    ShowScreen();
}

void frmRotateJobsite::mousePressEvent(QMouseEvent* e) {
    QDialog::mousePressEvent(e);
    // The test spin of a development run: the site turns 2 degrees a step,
    // at most one full turn, and goes back to where it stood; a second click
    // stops it.
    if (!app().NoErrorTrapping || siteObjects().NextSiteObject > 100) return;
    if (spinSteps_ > 0) {
        spinSteps_ = 0;
        return;
    }
    // 180 steps of 2 degrees make 360; at 20 ms a step the turn takes about 3.6 seconds or longer.
    spinSteps_ = 180;
    spinStart_ = view().JobsiteRotation;
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, timer] {
        // Reached after the last step and also after a stopping click, which only sets the count
        // to 0; the next tick then puts the starting angle back.
        if (spinSteps_ <= 0) {
            timer->stop();
            timer->deleteLater();
            EndSpin();
            return;
        }
        --spinSteps_;
        view().JobsiteRotation = StepJobsiteRotation(view().JobsiteRotation, 2);
        RedrawOwner();
        ShowAngle();
    });
    timer->start(20);
}

void frmRotateJobsite::EndSpin() {
    view().JobsiteRotation = spinStart_;
    RedrawOwner();
    ShowAngle();
}

void frmRotateJobsite::closeEvent(QCloseEvent* e) {
    // A spin cut short by closing must restore the angle here, as the timer is a child of the
    // window and goes with it. It is done before the hook is withdrawn, while the window still
    // counts as open.
    if (spinSteps_ > 0) {
        spinSteps_ = 0;
        EndSpin();
    }
    sceneWindowFlags().RotateDialogOpen = false;
    sceneServices().ShowRotatePreview = nullptr;
    QDialog::closeEvent(e);
}

} // namespace veltrano
