/*
 * Runs the job site editor: a window with menus, a toolbox and a canvas on which the objects of
 * one project are drawn and edited. The canvas turns mouse and key events into drawing units and
 * codes for the editor model, and the model answers through callbacks that the window installs,
 * such as redraw, site change or open properties. The scene is drawn into an image, and selection
 * marks, rubber bands and drag texts are painted over it, so most pointer feedback needs a repaint
 * only. A single window exists at a time and is switched to another project when needed.
 */
#include "site/editor/ui/frmDrawJobsite.h"
#include "project/project_load.h"

#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/window_geometry.h"
#include "app/ui/window_layout.h"
#include "files/editor_file_commands.h"
#include "files/job_files.h"
#include "geometry/view_state.h"
#include "liftview/ui/frmCustomScale.h"
#include "liftview/ui/frmLiftDisplay.h"
#include "liftview/ui/frmPanView.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/ui/toolbar_pictures.h"
#include "liftview/view_navigation.h"
#include "platform/dialog_port.h"
#include "print/ui/frmPrintPreview.h"
#include "project/document_changes.h"
#include "project/lift_project.h"
#include "project/program_job_files.h"
#include "project/project_scene.h"
#include "project/ui/project_signals.h"
#include "scene/drawing_state.h"
#include "scene/lift_scene.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "scene/ui/qpainter_target.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "settings/program_values.h"
#include "site/editor/editor_menus.h"
#include "site/editor/ui/editor_pictures.h"
#include "site/editor/ui/frmDJDimensionProperties.h"
#include "site/editor/ui/frmDJObjectProperties.h"
#include "site/editor/ui/frmDJPasteSpecial.h"
#include "site/editor/ui/frmDJTextLabel.h"
#include "site/job_files_state.h"
#include "site/site_list_helpers.h"
#include "site/ui/frmRotateJobsite.h"
#include "text/ui_text.h"
#include "util/number_format.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace veltrano {

namespace {

// A QPointer turns null by itself when the window is destroyed, so IsLoaded and Show cannot meet a
// dangling pointer.
QPointer<frmDrawJobsite> g_editor;

QString Q(int slot) {
    return QString::fromStdString(UIText(slot));
}

// Folds Qt's two button arguments into one code: 2 when the right button is involved, 0 when no
// button is, and 1 for the rest. A move with the left button held arrives as NoButton plus
// LeftButton and gives 1; with both buttons held it gives 2.
EditorInput InputOf(Qt::MouseButtons buttons, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    EditorInput in;
    in.button = button == Qt::RightButton || (buttons & Qt::RightButton) ? 2 : 1;
    if (button == Qt::NoButton && buttons == Qt::NoButton) in.button = 0;
    in.shift = mods & Qt::ShiftModifier;
    in.ctrl = mods & Qt::ControlModifier;
    return in;
}

// Translates Qt keys into Windows virtual-key codes, the form the model's KeyDown and KeyUp
// receive. Letters run from 65 for A to 90 for Z, so Key_C becomes 67. A key outside this set
// becomes 0.
int KeyCodeOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Delete:
        return 46;
    default:
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
        return 0;
    }
}

} // namespace

// ---- Canvas

EditorCanvas::EditorCanvas(frmDrawJobsite* owner, QWidget* parent)
    : QWidget(parent), owner_(owner) {
    setObjectName("Picture1");
    // Without tracking, Qt sends move events only while a button is held, and the hover highlight
    // and the position readouts would stand still between clicks.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers the whole widget, so Qt need not erase the background first; this avoids
    // flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Computed from the present size at each call, so the conversions between pixels and units below
// follow a resize without any stored scale.
CanvasWindow EditorCanvas::Window() const {
    return CanvasWindowFor(width(), height());
}

double EditorCanvas::DrawingWidthPixels() const {
    return veltrano::DrawingWidthPixels(Window(), width());
}

QPointF EditorCanvas::UnitsAt(QPointF pixel) const {
    const UnitPoint u = UnitsAtPixel(Window(), width(), height(), pixel.x(), pixel.y());
    return {u.x, u.y};
}

QPointF EditorCanvas::PixelAt(double x, double y) const {
    const UnitPoint p = PixelAtUnits(Window(), width(), height(), x, y);
    return {p.x, p.y};
}

// Returns the dotted grid from a cache that is rebuilt when the size, the grid switch or the
// drawing window has changed. A canvas without a size yet counts as 800 by 654, which must match
// the fallback in RedrawScene, where this image is drawn unscaled at the corner of the scene.
const QImage& EditorCanvas::Background() {
    const QSize px = size().isEmpty() ? QSize(800, 654) : size();
    const CanvasWindow window = CanvasWindowFor(px.width(), px.height());
    const bool gridOn = programValues().view.GridOn == 1;
    if (background_.size() != px || backgroundGrid_ != gridOn || !(backgroundWindow_ == window)) {
        background_ = BuildDottedGrid(px, gridOn, window);
        backgroundGrid_ = gridOn;
        backgroundWindow_ = window;
    }
    return background_;
}

// Draws the site into `scene_` and asks for a repaint. A full redraw has the drawing order built
// anew; a quick one reuses the order of an earlier drawing, which suits changes such as the grid
// or the canvas size that leave the objects as they are.
void EditorCanvas::RedrawScene(bool full) {
    ++(full ? fullDraws_ : quickDraws_);
    const QSize px = size().isEmpty() ? QSize(800, 654) : size();
    const CanvasWindow window = CanvasWindowFor(px.width(), px.height());
    const QImage& background = Background();
    scene_ = QImage(px, QImage::Format_RGB32);
    // Pens and site text keep their share of the drawing, not of the canvas.
    SetCanvasWidth(drawing(), int(std::lround(veltrano::DrawingWidthPixels(window, px.width()))));
    {
        // The target paints on `scene_` and lives in this inner block, so its painting has ended
        // before update() asks for the image to be shown.
        QPainterTarget target(scene_, TargetKind::Canvas, CanvasOwner::DrawJobsite);
        target.screenWindow = window;
        // The print area is left out while the user picks a zoom box to print, so the two frames
        // are not confused. PlacePrintAreaAsPrinted gets the same flag.
        target.hidePrintArea = owner_->model.PickingPrintZoomBox();
        target.painter().drawImage(0, 0, background);
        DrawGroundBand(target.painter(), px, window);
        // The print-area box is the frame of the page the print lays out.
        PlacePrintAreaAsPrinted(CanvasOwner::DrawJobsite, target.hidePrintArea);
        // 0 makes DrawLiftScene build the order, 1 tells it that the present order can be used.
        std::int16_t orderReady = full ? 0 : 1;
        // A quick redraw that finds no order yet builds one.
        SceneOrder& order = owner_->DrawnOrder();
        // Object indexes start at 1 and NextSiteObject is one past the last, so an order that
        // covers the list has at least NextSiteObject entries. With four objects the count is 5;
        // an order of size 4 dates from before the last one was added and forces a rebuild. Plan
        // view has an order of its own, which is tested in the same way.
        const auto objects = static_cast<std::size_t>(owner_->Project().Site.NextSiteObject);
        if (!full && order.SceneDrawOrder.size() < objects) orderReady = 0;
        if (!full && view().ViewMode == kPlanView && order.PlanObjectOrder.size() < objects)
            orderReady = 0;
        // The project the editor edits, by its own order: another project
        // than the open one is drawn from its cranes' contexts, and what that
        // finds to tell is told here.
        TellDataReport(DrawLiftScene(owner_->Project(), order, &target, false, -1, orderReady, 0));
    }
    update();
}

// Draws one frame of a turn. The rotation is swapped only for the length of the drawing and then
// put back, so the view keeps the final angle already set for it.
void EditorCanvas::RedrawSceneAt(std::int16_t rotation) {
    const std::int16_t kept = view().JobsiteRotation;
    view().JobsiteRotation = rotation;
    RedrawScene(true);
    view().JobsiteRotation = kept;
}

// Copies the background because `scene_` is a separate image that later drawing replaces, while
// the cached grid must stay clean. The site shows again at the next redraw.
void EditorCanvas::ClearScene() {
    scene_ = Background().copy();
    update();
}

// A new size needs a new image but leaves the objects alone, so the order is kept.
void EditorCanvas::resizeEvent(QResizeEvent*) {
    RedrawScene(false);
}

// Paints the finished scene first and the marks over it. Hover, selection and drag feedback can
// thus change with update() alone, without drawing the site again.
void EditorCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (scene_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(rect(), scene_);
    PaintMarks(p);
    if (owner_->c_draw_arrows) owner_->DrawArrows(p);
}

// Paints what belongs to the editing and not to the site. Positions come in drawing units, whose y
// grows upward, and PixelAt turns them into pixels, whose y grows downward. A box built from its
// lower left and upper right corner would have a negative height, so the rectangles are
// normalized.
void EditorCanvas::PaintMarks(QPainter& p) {
    const EditorState& e = editor();
    const EditorModel& m = owner_->model;
    p.setRenderHint(QPainter::Antialiasing, true);
    // Hover: the object under the pointer and its group.
    const SiteObjectsState& site = owner_->Project().Site;
    // The highlight is held back while something is drawn or moved, so it does not cover the
    // rubber band.
    if (e.HighlightedObject > 0 && site.IsObjectIndex(e.HighlightedObject) &&
        !e.DrawingInProgress && !e.MovingSelection)
        owner_->HighlightObjectGroup(p, e.HighlightedObject);
    // The selection: every selected object outlined, the current one boxed.
    if (e.DrawTool == drawtool::Selected && !e.MovingSelection) {
        for (std::int32_t i = 1; i < site.NextSiteObject && site.IsObjectIndex(i); ++i) {
            // The current object is skipped here because it gets the filled box below instead of a
            // dashed outline.
            if (!site.at(i).Selected || i == e.SelectedObject) continue;
            const OutlinePath path = OutlineShape(site.at(i), view());
            QPolygonF poly;
            for (auto [x, y] : path.points)
                poly << PixelAt(x, y);
            p.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            if (path.closed)
                p.drawPolygon(poly);
            else
                p.drawPolyline(poly);
        }
        if (site.IsObjectIndex(e.SelectedObject)) {
            const QRectF box = QRectF(PixelAt(e.SelectionLeft, e.SelectionBottom),
                                      PixelAt(e.SelectionRight, e.SelectionTop))
                                   .normalized();
            // The mask keeps each colour part in the 0 to 255 that QColor accepts; 300, for
            // example, becomes 44. The low alpha lets the object show through the box.
            QColor fill(e.SelectionRed & 255, e.SelectionGreen & 255, e.SelectionBlue & 255);
            fill.setAlpha(40);
            p.setBrush(fill);
            p.setPen(QPen(QColor(0, 0, 255), 1, Qt::DotLine));
            p.drawRect(box);
            if (m.SizePointsShown()) {
                // Antialiasing is off for the size points, so their one-pixel borders stay sharp,
                // and back on for the shapes that follow.
                p.setRenderHint(QPainter::Antialiasing, false);
                for (const EditorRect& q : e.SizePoints) {
                    const QRectF sq =
                        QRectF(PixelAt(q.left, q.bottom), PixelAt(q.right, q.top)).normalized();
                    p.setPen(QPen(Qt::white, 1));
                    p.setBrush(QColor(0, 0, 128));
                    p.drawRect(sq);
                }
                p.setRenderHint(QPainter::Antialiasing, true);
            }
        }
    }
    // The rubber band of a drawing, a selection rectangle or a drag.
    bool circle = false;
    // The model returns no band when nothing is being dragged out, and sets `circle` when the
    // shape is to be shown round.
    if (const auto band = m.RubberBand(&circle)) {
        const QRectF r =
            QRectF(PixelAt(band->left, band->bottom), PixelAt(band->right, band->top)).normalized();
        const bool moving = e.MovingSelection;
        p.setPen(QPen(moving ? QColor(0, 0, 255) : QColor(0, 0, 0), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        if (circle)
            p.drawEllipse(r);
        else
            p.drawRect(r);
    }
    // Drag texts and dimension lines.
    const DragFeedback f = m.Feedback();
    // The dimension lines appear along with texts only: an empty text list skips both.
    if (!f.texts.empty()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1));
        for (const FeedbackSegment& s : f.lines)
            p.drawLine(PixelAt(s.x1, s.y1), PixelAt(s.x2, s.y2));
        QFont font = p.font();
        const PrintFontState& pf = printFonts();
        if (!pf.InfoBoxFontName.empty()) font.setFamily(QString::fromStdString(pf.InfoBoxFontName));
        font.setPointSizeF(pf.InfoBoxFontSize > 0 ? pf.InfoBoxFontSize : 10);
        font.setBold(false);
        font.setItalic(false);
        p.setFont(font);
        for (const FeedbackText& t : f.texts) {
            // `top` is the upper edge in drawing units, so the lower edge is top minus height. The
            // text is centred in that box.
            const QRectF r =
                QRectF(PixelAt(t.left, t.top), PixelAt(t.left + t.width, t.top - t.height))
                    .normalized();
            p.drawText(r, Qt::AlignCenter, QString::fromStdString(t.text));
        }
    }
    // The measuring line.
    if (e.MeasureActive && e.MeasureLineShown) {
        p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
        p.drawLine(PixelAt(e.MeasureLineX1, e.MeasureLineY1),
                   PixelAt(e.MeasureLineX2, e.MeasureLineY2));
    }
    // The print zoom box.
    if (m.PrintZoomPick().Dragging()) {
        const PrintZoomBox& box = m.PrintZoomPick().Box();
        p.setPen(QPen(QColor(0, 0, 180), 1, Qt::DotLine));
        p.setBrush(QColor(0, 0, 180, 25));
        p.drawRect(QRectF(PixelAt(box.x1, box.y1), PixelAt(box.x2, box.y2)).normalized());
    }
}

// Takes the focus so that the keys which belong to a drag, such as Escape or Shift, arrive at this
// canvas. `pressed_` records that the press began here and decides whether moves are clamped and
// the release is handled.
void EditorCanvas::mousePressEvent(QMouseEvent* e) {
    setFocus();
    pressed_ = true;
    const QPointF u = UnitsAt(e->position());
    owner_->model.MouseDown(InputOf(e->buttons(), e->button(), e->modifiers()), u.x(), u.y());
    owner_->RefreshEditItems();
    update();
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* e) {
    // A drag that leaves the canvas stays at its edge.
    QPointF at = e->position();
    // With an 800 pixel wide canvas, a drag to x 950 counts as 800. Moves without a press are
    // passed on as they are.
    if (pressed_) {
        at.setX(std::clamp<double>(at.x(), 0, width()));
        at.setY(std::clamp<double>(at.y(), 0, height()));
    }
    const QPointF u = UnitsAt(at);
    // A move event has no button of its own, so the held buttons alone decide the code: 0 for a
    // plain hover, 1 or 2 for a drag.
    owner_->model.MouseMove(InputOf(e->buttons(), Qt::NoButton, e->modifiers()), u.x(), u.y());
    owner_->RefreshReadouts();
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent* e) {
    // A release without a press on this canvas is dropped. So is one after Escape, which clears
    // `pressed_`; otherwise the release would finish a drag that was just cancelled.
    if (!pressed_) return;
    pressed_ = false;
    QPointF at = e->position();
    at.setX(std::clamp<double>(at.x(), 0, width()));
    at.setY(std::clamp<double>(at.y(), 0, height()));
    const QPointF u = UnitsAt(at);
    // At a release Qt no longer lists the released button among the held ones, so it is added
    // again before the code is formed.
    const EditorInput in = InputOf(e->buttons() | e->button(), e->button(), e->modifiers());
    owner_->model.MouseUp(in, u.x(), u.y());
    // Click follows MouseUp, so the model has ended the drag by the time it handles the click.
    owner_->model.Click();
    owner_->RefreshEditItems();
    update();
}

// Qt reports 120 for one notch of a common wheel: 240 zooms two steps and -120 one step the other
// way. The loop ends at the first step the model refuses, as when a limit is reached.
void EditorCanvas::wheelEvent(QWheelEvent* e) {
    const int steps = e->angleDelta().y() / 120;
    for (int i = 0; i < std::abs(steps); ++i)
        if (!owner_->model.Zoom(steps > 0)) break;
    e->accept();
}

void EditorCanvas::keyPressEvent(QKeyEvent* e) {
    // Escape ends here and is not passed to the model as a key. Clearing `pressed_` makes the
    // coming mouse release harmless.
    if (e->key() == Qt::Key_Escape) {
        pressed_ = false;
        owner_->model.CancelDrag();
        return;
    }
    EditorInput in;
    in.shift = e->modifiers() & Qt::ShiftModifier;
    in.ctrl = e->modifiers() & Qt::ControlModifier;
    // A key that KeyCodeOf does not know is passed on as 0, together with the Shift and Ctrl
    // state. The edit items are refreshed afterwards because a key can change the selection or the
    // undo state.
    owner_->model.KeyDown(KeyCodeOf(e->key()), in);
    owner_->RefreshEditItems();
}

void EditorCanvas::keyReleaseEvent(QKeyEvent* e) {
    EditorInput in;
    in.shift = e->modifiers() & Qt::ShiftModifier;
    in.ctrl = e->modifiers() & Qt::ControlModifier;
    owner_->model.KeyUp(KeyCodeOf(e->key()), in);
}

// ---- Window

bool frmDrawJobsite::Show(LiftProject& project, SceneOrder& order) {
    // Creates the window at the first call and reuses it afterwards. It is switched over only when
    // the project or the order is a different object, so showing the same project again keeps its
    // undo steps.
    if (!g_editor)
        g_editor = new frmDrawJobsite(project, order);
    else if (&g_editor->Project() != &project || g_editor->order_ != &order)
        g_editor->SetProject(project, order);
    frmDrawJobsite* w = g_editor;
    // A window that is shown again must react to site changes and accept input, whatever a
    // previous attempt to leave it has set.
    w->leaving_ = false;
    w->setEnabled(true);
    w->show();
    w->raise();
    w->activateWindow();
    forms().CurrentForm = w;
    w->ApplyRedraw(EditorRedraw::Full);
    return true;
}

QWidget* frmDrawJobsite::Window() {
    return g_editor;
}

frmDrawJobsite* frmDrawJobsite::Instance() {
    return g_editor;
}

bool frmDrawJobsite::IsLoaded() {
    return !g_editor.isNull();
}

// The global pointer is cleared first, so IsLoaded is false at once and Show builds a new window
// even while the old one still waits for deletion. `leaving_` makes closeEvent accept and keeps
// site changes from drawing. The deletion is deferred because the call can come from one of the
// window's own handlers.
void frmDrawJobsite::Unload() {
    if (!g_editor) return;
    frmDrawJobsite* w = g_editor;
    g_editor = nullptr;
    w->leaving_ = true;
    // The size and place the user left the editor at, for its next opening.
    KeepWindowGeometry(*w);
    w->hide();
    w->deleteLater();
}

frmDrawJobsite::frmDrawJobsite(LiftProject& project, SceneOrder& order)
    : model(project.Site, {view(), prefs(), printFonts(), jobFiles(), sceneOrder()}),
      project_(&project), order_(&order) {
    setObjectName("frmDrawJobsite");
    // Closing must not delete the window; Unload decides when it goes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    Picture1 = new EditorCanvas(this, central);
    // The menus come first because the toolbox shares two of their actions, and the layout comes
    // last because it places the widgets the toolbox has made.
    BuildMenus();
    BuildToolbox(central);
    BuildLayout(central);

    // Run before the callbacks below are installed, so connecting the project does not yet cause
    // any drawing through them.
    SetProject(project, order);
    EditorModel& m = model;
    m.redraw = [this](EditorRedraw k) { ApplyRedraw(k); };
    m.siteChanged = [this] { AnnounceSiteChange(); };
    // Measures in screen pixels and converts to drawing units by the canvas scale. If the window
    // spans 8000 units on 800 pixels, one pixel is 10 units, and a text 45 pixels wide measures
    // 450. A missing font name or size falls back to Arial and 10 points, and a canvas of width 0
    // counts as 1 to avoid a division by zero.
    m.measureText = [this](const std::string& text, const SiteObject& font) {
        QFont f(QString::fromStdString(font.FontName.empty() ? "Arial" : font.FontName));
        f.setPointSizeF(font.FontSize > 0 ? font.FontSize : 10);
        f.setBold(font.FontBold != 0);
        f.setItalic(font.FontItalic != 0);
        const QFontMetricsF fm(f);
        const CanvasWindow window = Picture1->Window();
        const double unitsPerPixel = window.width / std::max(1, Picture1->width());
        return std::pair<double, double>(fm.horizontalAdvance(QString::fromStdString(text)) *
                                             unitsPerPixel,
                                         fm.height() * unitsPerPixel);
    };
    m.measureCaption = [this](const std::string& text, const SiteObject& font) {
        // On an image like the one the drawing box paints the scene on, so
        // the caption measures as the drawer writes it.
        QImage box(1, 1, QImage::Format_RGB32);
        QPainterTarget target(box, TargetKind::Canvas, CanvasOwner::DrawJobsite);
        return MeasureDimensionCaption(target, font, text);
    };
    m.openProperties = [this](std::int32_t index) { ShowObjectDialog(index); };
    m.openPanPad = [this] { frmPanView::ShowFor(this, "frmDrawJobsite"); };
    m.openCustomScale = [this] { frmCustomScale::ShowFor(this); };
    m.showTurn = [this](const std::vector<std::int16_t>& steps) { PlayTurn(steps); };
    m.viewChanged = [this] { RefreshAfterView(); };
    // Hands out the order by reference, so the model works with the same order the canvas draws by
    // and needs no copy.
    m.drawnOrder = [this]() -> const SceneOrder& { return DrawnOrder(); };
    // A PDF can always be printed: without a printer the page goes to a PDF
    // file, as Entire Drawing's and the lift view's zoom box do, so the
    // command never stops at the no-printer messages.
    m.printerInstalled = [] { return true; };
    // A zoom box to print opens the preview beside the editor; the page
    // done, the pick ends and the print area comes back.
    m.printZoomChosen = [this](const PrintZoomBox& box) {
        (void)frmPrintPreview::ShowModeless(this, box, [this] {
            model.EndPrintZoomBox();
            ApplyRedraw(EditorRedraw::Quick);
        });
    };
    // The model names pointers by number: 1 is a cross, 2 an open hand, and any other number
    // restores the default.
    m.setPointer = [this](int shape) {
        switch (shape) {
        case 1:
            Picture1->setCursor(Qt::CrossCursor);
            break;
        case 2:
            Picture1->setCursor(Qt::OpenHandCursor);
            break;
        default:
            Picture1->unsetCursor();
            break;
        }
    };
    turnTimer_.setInterval(30);
    // Each tick draws one angle. After the last angle one more tick stops the timer and draws in
    // full at the rotation the view now holds: three steps take four ticks. An open rotate dialog
    // is brought up to date at that point only.
    connect(&turnTimer_, &QTimer::timeout, this, [this] {
        if (turnAt_ >= turnSteps_.size()) {
            turnTimer_.stop();
            Picture1->RedrawScene(true);
            if (frmRotateJobsite* r = frmRotateJobsite::Open()) r->ShowScreen();
            return;
        }
        Picture1->RedrawSceneAt(turnSteps_[turnAt_++]);
    });

    // Load.
    if (editor().DrawTool == 0) editor().DrawTool = drawtool::Pointer;
    m.ClearSelection();
    m.RememberCeilingObject();
    TranslateEditorCaptions();
    if (view().ViewMode == kElevationView)
        m.SetElevationView();
    else
        m.SetPlanView();
    // Nothing is selected or undoable in a window just opened. The switches live in the shared
    // editor state and are copied to the menu items by RefreshEditItems at the end.
    editor().UndoEnabled = editor().CopyEnabled = editor().DeleteEnabled = false;
    editor().PasteEnabled = editor().PropertiesEnabled = false;
    // The stored size is divided by 15 to get pixels: a width of 18000 gives 1200, and 9000 gives
    // 600, which is raised to the minimum of 800. A stored value of 0 or less means 1280 by 860.
    // The restored geometry comes after this, so it wins where it exists.
    const int wTw = app().MainWindowWidth, hTw = app().MainWindowHeight;
    resize(wTw > 0 ? std::max(800, wTw / 15) : 1280, hTw > 0 ? std::max(600, hTw / 15) : 860);
    // The place and size the user left the editor at, when there is one.
    RestoreWindowGeometry(*this);
    RefreshEditItems();
}

frmDrawJobsite::~frmDrawJobsite() = default;

// Points the window at a project and its drawing order. The old signals object is deleted first,
// which drops its connection, so changes of the former project no longer redraw this window. Both
// arguments are kept by address and must outlive their use here.
void frmDrawJobsite::SetProject(LiftProject& project, SceneOrder& order) {
    delete signals_;
    project_ = &project;
    order_ = &order; // rebuilt by the next full drawing
    // The model has to edit the new site before it takes over the undo steps that belong to it.
    model.EditSite(project.Site);
    // The undo steps are the project's; a project newly shown starts with
    // none, as the editor does.
    model.UseUndoSteps(project.SiteUndo);
    model.EndUndoSteps();
    signals_ = new ProjectSignals(project, this);
    // A site changed elsewhere (the 3-D view's import among them) is drawn
    // again in full; the editor's own announcement follows a step that
    // already asked for its redraw.
    connect(signals_, &ProjectSignals::changed, this, [this](ProjectPart part) {
        // Three cases are passed over: changes of other project parts, this window's own
        // announcement, and changes that arrive while the window is being unloaded.
        if (part != ProjectPart::Site || announcing_ || leaving_) return;
        ApplyRedraw(EditorRedraw::Full);
    });
}

void frmDrawJobsite::AnnounceSiteChange() {
    // The flag is up only while the announcement runs and is put back on any way out, so a later
    // change from elsewhere is drawn again.
    const QScopedValueRollback<bool> own(announcing_, true);
    (void)AnnounceChangesSoFar(*project_);
}

// The object name is set apart from the text, so an item can be found by a name that stays the
// same in every language. The menu owns the action.
QAction* frmDrawJobsite::AddItem(QMenu* menu, const std::string& name, const QString& text) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromStdString(name));
    return a;
}

// Creates the toolbox widgets without placing them; BuildLayout does that. Needs the View menu's
// actions to exist already. Texts and icons sit on the actions, so a button follows whatever is
// set on its action.
void frmDrawJobsite::BuildToolbox(QWidget* side) {
    Label5 = new QLabel(side);
    Label5->setObjectName("Label5");
    Label6 = new QLabel(side);
    Label6->setObjectName("Label6");
    for (QLabel* l : {Label5, Label6}) {
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet("QLabel { color: white; background: #000080; font-weight: bold; }");
        l->setMinimumSize(90, 20);
    }
    // Each tool is an action of its own; the two view buttons share the
    // View menu's items, so the menu and the button are one command.
    struct Tool {
        int index;
        const char* action;
        QAction* shared; // the View menu's item, when the tool is one
    };
    // The index does three jobs: it picks the picture, the slot in SSCommand1 and, through the
    // action's data, the tool that ChooseTool hands to the model.
    const Tool tools[] = {{editortool::Box, "DJtoolBox", nullptr},
                          {editortool::XCylinder, "DJtoolXCylinder", nullptr},
                          {editortool::YCylinder, "DJtoolYCylinder", nullptr},
                          {editortool::ZCylinder, "DJtoolZCylinder", nullptr},
                          {editortool::Text, "DJtoolText", nullptr},
                          {editortool::Line, "DJtoolLine", nullptr},
                          {editortool::XDimension, "DJtoolXDimension", nullptr},
                          {editortool::YDimension, "DJtoolYDimension", nullptr},
                          {editortool::ZDimension, "DJtoolZDimension", nullptr},
                          {editortool::Pan, "DJtoolPan", nullptr},
                          {editortool::ZoomIn, "DJtoolZoomIn", nullptr},
                          {editortool::ZoomOut, "DJtoolZoomOut", nullptr},
                          {editortool::ViewIsPlan, "DJmnuElevation", DJmnuElevation},
                          {editortool::ViewIsElevation, "DJmnuPlan", DJmnuPlan}};
    for (const Tool& t : tools) {
        const int i = t.index;
        QAction* a = t.shared;
        // Only an action made here is named and connected to ChooseTool; a shared menu item is
        // used as it stands.
        if (!a) {
            a = new QAction(this);
            a->setObjectName(t.action);
            connect(a, &QAction::triggered, this, [this, a] { ChooseTool(*a); });
        }
        a->setData(i);
        a->setIcon(EditorToolPicture(i));
        a->setIconVisibleInMenu(false);
        auto* b = new QToolButton(side);
        b->setObjectName(QString("SSCommand1_%1").arg(i));
        b->setDefaultAction(a);
        b->setIconSize(QSize(30, 30));
        b->setFixedSize(40, 40);
        // The buttons take no focus, so after a click on a tool the keys still go to the canvas.
        b->setFocusPolicy(Qt::NoFocus);
        SSCommand1[static_cast<std::size_t>(i)] = b;
    }
    // The position in this table is the style number: entry 0 leads to DrawInStyle(0), and so on.
    // The icons and the buttons use the same number.
    static constexpr void (frmDrawJobsite::*kStyleSlots[3])() = {
        &frmDrawJobsite::ChooseFilledFaces, &frmDrawJobsite::ChooseColouredEdges,
        &frmDrawJobsite::ChooseBlackEdges};
    for (int i = 0; i < 3; ++i) {
        auto* a = new QAction(this);
        a->setObjectName(QString("DJactDrawStyle_%1").arg(i));
        a->setCheckable(true);
        a->setIcon(DrawStylePicture(i));
        connect(a, &QAction::triggered, this, kStyleSlots[i]);
        auto* b = new QToolButton(side);
        b->setObjectName(QString("chkViewMode_%1").arg(i));
        b->setDefaultAction(a);
        b->setFixedSize(23, 22);
        b->setFocusPolicy(Qt::NoFocus);
        chkViewMode[static_cast<std::size_t>(i)] = b;
    }
    // Just slots 7 and 8 are filled: 7 for the horizontal readout and 8 for the vertical one, each
    // with a caption in Label0 and a value in Label1.
    for (int i : {7, 8}) {
        Label0[static_cast<std::size_t>(i)] = new QLabel(side);
        Label0[static_cast<std::size_t>(i)]->setObjectName(QString("Label0_%1").arg(i));
        Label0[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        Label0[static_cast<std::size_t>(i)]->setStyleSheet(
            "QLabel { color: white; background: #000080; }");
        Label0[static_cast<std::size_t>(i)]->setMinimumSize(90, 16);
        Label1[static_cast<std::size_t>(i)] = new QLabel(side);
        Label1[static_cast<std::size_t>(i)]->setObjectName(QString("Label1_%1").arg(i));
        Label1[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
        Label1[static_cast<std::size_t>(i)]->setFrameShape(QFrame::Panel);
        Label1[static_cast<std::size_t>(i)]->setFrameShadow(QFrame::Sunken);
        Label1[static_cast<std::size_t>(i)]->setMinimumSize(90, 18);
        // As the readouts write a position, in the locale's form.
        Label1[static_cast<std::size_t>(i)]->setText(
            QString::fromStdString(FormatNumber(0.0, "##0.00")));
    }
}

// The toolbox column on the left, as wide as its widest caption (90 pixels
// at least), and the drawing box in the rest of the window.
void frmDrawJobsite::BuildLayout(QWidget* central) {
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(8, 0, 5, 5);
    outer->setSpacing(7);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(Label5);
    column->addSpacing(4);
    // Two buttons a row; 7 and 8, and 14 and 15, share a place, and the
    // view switch shows one of each pair.
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    // Each pair is column, then row, the reverse of what addWidget takes, hence the swapped order
    // in the call. Tool 5, for example, is {1, 2} and lands in row 2, column 1. Entries 12 and 13
    // are fillers, and the loop below leaves them out.
    const int at[16][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3},
                           {1, 3}, {1, 4}, {0, 5}, {1, 5}, {0, 0}, {0, 0}, {0, 4}, {0, 4}};
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15})
        grid->addWidget(SSCommand1[static_cast<std::size_t>(i)], at[i][1], at[i][0]);
    column->addLayout(grid);
    column->setAlignment(grid, Qt::AlignHCenter);
    column->addSpacing(6);
    auto* styles = new QHBoxLayout;
    styles->setSpacing(1);
    for (QToolButton* b : chkViewMode)
        styles->addWidget(b);
    column->addLayout(styles);
    column->setAlignment(styles, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addWidget(Label6);
    column->addSpacing(2);
    column->addWidget(Label0[7]);
    column->addWidget(Label1[7]);
    column->addSpacing(2);
    column->addWidget(Label0[8]);
    column->addWidget(Label1[8]);
    column->addStretch(1);
    outer->addLayout(column);

    auto* drawing = new QVBoxLayout;
    drawing->setContentsMargins(0, 5, 0, 0);
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Picture1->setMinimumSize(100, 100);
    drawing->addWidget(Picture1);
    // The stretch of 1 gives the canvas all the extra width; the toolbox column keeps its own.
    outer->addLayout(drawing, 1);
}

int frmDrawJobsite::FeedbackWindowWidth() const {
    // The drag arrows are sized by the window's width; the canvas part of it
    // counts as the pixels the drawing covers, so they keep their size on
    // the drawing when the canvas widens.
    const int canvas = Picture1->width();
    // A 1300 pixel window with an 1180 pixel canvas has 120 pixels beside the canvas. If the
    // drawing covers 800 of the canvas pixels, the width reported is 920.
    return width() - canvas + int(std::lround(Picture1->DrawingWidthPixels()));
}

// Brings captions, title, menu checks and buttons in line with the view mode and the units. It
// returns early while the toolbox does not exist. The horizontal caption depends on the units
// alone, the vertical one also on the view, because that axis is Y in elevation and Z in plan.
void frmDrawJobsite::RefreshAfterView() {
    if (!Label0[7]) return;
    const bool metric = prefs().MetricUnits == 1;
    const bool elevation = view().ViewMode == kElevationView;
    Label0[7]->setText(Q(metric ? 320 : 319));
    Label0[8]->setText(Q(elevation ? (metric ? 322 : 321) : (metric ? 324 : 323)));
    setWindowTitle(QString::fromStdString(EditorTitle(elevation, prefs().OwnerName)));
    DJmnuElevation->setChecked(elevation);
    DJmnuPlan->setChecked(!elevation);
    // Of each pair that shares a grid place one button must be hidden: elevation shows 15 and 7,
    // plan shows 14 and 8.
    SSCommand1[15]->setVisible(elevation);
    SSCommand1[7]->setVisible(elevation);
    SSCommand1[14]->setVisible(!elevation);
    SSCommand1[8]->setVisible(!elevation);
    SetViewModeCheckBox();
}

// Checks the button of the current style and unchecks the others. The flag tells DrawInStyle that
// code and not the user is setting the checks, so it returns at once.
void frmDrawJobsite::SetViewModeCheckBox() {
    UpdatingViewModeBoxes = true;
    const int style = view().SiteDrawStyle;
    for (int i = 0; i < 3; ++i)
        chkViewMode[static_cast<std::size_t>(i)]->defaultAction()->setChecked(i == style);
    UpdatingViewModeBoxes = false;
}

// Draws the axis arrows over the canvas while a properties dialog is open. The painter's state is
// saved and restored, so pens and fonts set here do not reach later painting.
void frmDrawJobsite::DrawArrows(QPainter& p) const {
    // Positions in pixels from the lower left corner of the drawing box.
    const double W = Picture1->width(), H = Picture1->height();
    // Heights are counted from the bottom and flipped here: on a canvas 600 pixels high, v 40
    // becomes pixel row 560.
    auto at = [H](double u, double v) { return QPointF(u, H - v); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.setBrush(Qt::NoBrush);
    auto line = [&](double u1, double v1, double u2, double v2) {
        p.drawLine(at(u1, v1), at(u2, v2));
    };
    // X along the bottom, pointing right.
    line(30, 40, W - 130, 40);
    line(30, 80, W - 130, 80);
    line(30, 40, 30, 80);
    line(W - 130, 40, W - 130, 30);
    line(W - 130, 80, W - 130, 90);
    line(W - 130, 30, W - 109, 61);
    line(W - 130, 90, W - 110, 60);
    // The vertical arrow along the right edge: up in elevation, down in plan.
    const bool elevation = view().ViewMode == kElevationView;
    // The same strokes serve both directions; swapping tail and base and changing the sign of the
    // tip turns the arrow round. At a height of 600, plan view runs from 580 down to 80 with the
    // tip at 59, and elevation from 80 up to 580.
    const double tail = elevation ? 80 : H - 20, base = elevation ? H - 20 : 80;
    const double tip = elevation ? 21 : -21, tip2 = elevation ? 20 : -20;
    line(W - 20, tail, W - 20, base);
    line(W - 60, tail, W - 60, base);
    line(W - 60, tail, W - 20, tail);
    line(W - 20, base, W - 10, base);
    line(W - 60, base, W - 70, base);
    line(W - 10, base, W - 41, base + tip);
    line(W - 70, base, W - 40, base + tip2);
    QFont small = p.font();
    small.setPointSize(10);
    small.setBold(false);
    QFont big = small;
    big.setPointSize(20);
    big.setBold(true);
    p.setPen(QColor(0, 0, 0));
    auto text = [&](const QFont& f, double u, double v, const QString& t) {
        // (u, v) is the text's upper left corner.
        p.setFont(f);
        const QFontMetricsF fm(f);
        // drawText takes the baseline, so the ascent is added to make (u, v) the top of the text.
        p.drawText(at(u, v) + QPointF(0, fm.ascent()), t);
    };
    text(small, 30, 30, Q(533));
    text(small, W - 120, 30, Q(534));
    // Starts at the middle of the shaft, which runs from 30 to W - 130.
    text(big, (30 + W - 130) / 2, 78, "X");
    if (elevation) {
        text(small, W - 60, std::min(H - 2, H + 20.0), Q(531));
        text(small, W - 60, 70 + 30, Q(532));
    } else {
        text(small, W - 60, 50 + 30, Q(535));
        text(small, W - 60, std::min(H - 2, H + 10.0), Q(536));
    }
    text(big, W - 50, 260, elevation ? "Y" : "Z");
    p.restore();
}

// The setting is stored as 1 for on and 2 for off, not as 0 and 1. The canvas notices the change
// when it next asks for its background, and a quick redraw is enough since no object has changed.
void frmDrawJobsite::ShowGrid(bool on) {
    auto& grid = programValues().view.GridOn;
    grid = on ? 1 : 2;
    DJmnuGrid->setChecked(grid == 1);
    ApplyRedraw(EditorRedraw::Quick);
}

void frmDrawJobsite::mtClearScreen() {
    Picture1->ClearScene();
}

void frmDrawJobsite::ChooseFilledFaces() {
    DrawInStyle(0);
}

void frmDrawJobsite::ChooseColouredEdges() {
    DrawInStyle(1);
}

void frmDrawJobsite::ChooseBlackEdges() {
    DrawInStyle(2);
}

// Clicking a button that is already checked would uncheck it. SetViewModeCheckBox sets the checks
// again from the stored style, so one stays checked even then.
void frmDrawJobsite::DrawInStyle(std::int16_t style) {
    if (UpdatingViewModeBoxes) return;
    view().SiteDrawStyle = style;
    SetViewModeCheckBox();
    ApplyRedraw(EditorRedraw::Full);
}

// The tool number comes from the action's data set in BuildToolbox. The zoom tools change the
// scale, so the custom scale window is told to renew its labels.
void frmDrawJobsite::ChooseTool(const QAction& tool) {
    const int index = tool.data().toInt();
    model.ToolClicked(index);
    RefreshEditItems();
    if (index == editortool::ZoomIn || index == editortool::ZoomOut) frmCustomScale::UpdateLabels();
}

void frmDrawJobsite::RefreshReadouts() {
    Label1[7]->setText(QString::fromStdString(model.ReadoutXText()));
    Label1[8]->setText(QString::fromStdString(model.ReadoutYText()));
    // repaint() draws at once, while update() would wait for the event loop, so the numbers keep
    // up with a fast moving pointer.
    Label1[7]->repaint();
    Label1[8]->repaint();
}

// Copies the editor's state to the menu items. The model changes only the state, so this must run
// after any step that can alter the selection, the clipboard or the undo list. Paste and Paste
// Special share one switch, and the properties item also needs the callback that opens the dialog.
void frmDrawJobsite::RefreshEditItems() {
    const EditorState& e = editor();
    DJmnuUndo->setEnabled(e.UndoEnabled);
    DJmnuRedo->setEnabled(model.CanRedo());
    DJmnuCopy->setEnabled(e.CopyEnabled);
    DJmnuDelete->setEnabled(e.DeleteEnabled);
    DJmnuPaste->setEnabled(e.PasteEnabled);
    DJmnuPasteSpecial->setEnabled(e.PasteEnabled);
    DJmnuObjectProps->setEnabled(e.PropertiesEnabled && model.openProperties);
}

// Carries out the redraw the model asks for. Quick and Full draw the scene again; any other kind
// repaints the marks over the existing image. An open rotate dialog is refreshed on a full redraw
// only. The early return covers calls made before the canvas exists.
void frmDrawJobsite::ApplyRedraw(EditorRedraw kind) {
    if (!Picture1) return;
    if (kind == EditorRedraw::Quick || kind == EditorRedraw::Full) {
        Picture1->RedrawScene(kind == EditorRedraw::Full);
        if (kind == EditorRedraw::Full)
            if (frmRotateJobsite* r = frmRotateJobsite::Open()) r->ShowScreen();
    } else {
        Picture1->update();
    }
    RefreshEditItems();
}

void frmDrawJobsite::PlayTurn(const std::vector<std::int16_t>& steps) {
    // The site turns in 5-degree steps, one frame per tick; the rotation
    // itself is already set.
    turnSteps_ = steps;
    // Starting again at 0 with the new steps replaces a turn that is still playing.
    turnAt_ = 0;
    // With one step or none there is nothing to animate, and the timer is not started here.
    if (steps.size() > 1) turnTimer_.start();
}

// Outlines the object and then every other member of its group.
void frmDrawJobsite::HighlightObjectGroup(QPainter& p, std::int32_t index) const {
    const SiteObjectsState& site = project_->Site;
    if (!site.IsObjectIndex(index)) return;
    auto outline = [&](std::int32_t i) {
        const OutlinePath path = OutlineShape(site.at(i), view());
        QPolygonF poly;
        for (auto [x, y] : path.points)
            poly << Picture1->PixelAt(x, y);
        if (path.closed)
            p.drawPolygon(poly);
        else
            p.drawPolyline(poly);
    };
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(Qt::NoBrush);
    outline(index);
    const std::int16_t g = site.at(index).GroupNumber;
    // A group number of 0 or less means no group. Without this test all ungrouped objects would
    // light up together.
    if (g <= 0) return;
    for (std::int32_t j = 1; j < site.NextSiteObject && site.IsObjectIndex(j); ++j)
        if (j != index && site.at(j).GroupNumber == g) outline(j);
}

// Opens the dialog that fits the object's type and waits for it. Labels are told by their kind,
// dimensions by their type code, and everything else gets the object dialog. The label dialog gets
// a measuring function in place of the redraw callback, so its changes show in the full redraw at
// the end.
void frmDrawJobsite::ShowObjectDialog(std::int32_t index) {
    SiteObjectsState& site = project_->Site;
    if (!site.IsObjectIndex(index)) return;
    c_draw_arrows = true;
    Picture1->update();
    // Apply writes the object at once and draws it.
    bool applied = false;
    // `applied` is captured by reference, which holds because each dialog runs and ends inside
    // this function.
    auto redraw = [this, &applied] {
        applied = true;
        ApplyRedraw(EditorRedraw::Full);
    };
    const std::int16_t type = site.at(index).TypeCode;
    int result = QDialog::Rejected;
    if (KindOf(type).Caption == SiteCaption::Label) {
        frmDJTextLabel d(
            site, index,
            [this](const SiteObject& o) {
                return model.measureText ? model.measureText(o.Text, o)
                                         : std::pair<double, double>(o.Text.size() * 90.0, 180.0);
            },
            this);
        result = d.exec();
    } else if (IsDimensionType(type)) {
        frmDJDimensionProperties d(site, index, redraw, this);
        result = d.exec();
    } else {
        frmDJObjectProperties d(site, index, redraw, this);
        result = d.exec();
    }
    if (result == QDialog::Accepted) jobFiles().JobSiteModified = true;
    // An Apply followed by Cancel has still changed the site, so it is announced as well.
    if (result == QDialog::Accepted || applied) AnnounceSiteChange();
    // The flag must be down before the last redraw, or the arrows would be painted once more.
    c_draw_arrows = false;
    mtClearScreen();
    ApplyRedraw(EditorRedraw::Full);
}

// Runs the dialog on the project's site and finishes the batch if copies were made. Needs a copied
// object, and does nothing without one.
void frmDrawJobsite::DJmnuPasteSpecial_Click() {
    if (!editor().HaveCopiedObject) return;
    frmDJPasteSpecial d(project_->Site, this);
    const bool made = d.exec() == QDialog::Accepted;
    if (made) {
        // The step is recorded once, after the whole batch, so one Undo takes back all the copies.
        model.RecordUndoStep();
        AnnounceSiteChange();
    }
    mtClearScreen();
    ApplyRedraw(EditorRedraw::Full);
    if (made) (void)BackupJobsite(); // the batch in the backup
    RefreshEditItems();
}

// The test repeats the one behind the menu item's enabled state, so a call by another route finds
// nothing to undo and returns. Redo below does the same with its own test.
void frmDrawJobsite::DJmnuUndo_Click() {
    if (!editor().UndoEnabled) return;
    model.undo(editor().UndoAction);
    RefreshEditItems();
}

void frmDrawJobsite::DJmnuRedo_Click() {
    if (!model.CanRedo()) return;
    model.redo();
    RefreshEditItems();
}

void frmDrawJobsite::DJmnuDelete_Click() {
    // The job counts as modified only when the model reports that something was deleted.
    if (model.mtDeleteObject()) jobFiles().JobSiteModified = true;
    RefreshEditItems();
}

void frmDrawJobsite::DJmnuSelectObjects_Click() {
    model.ClearSelection();
    // Arms the selection by rectangle: the old selection is dropped, and the pointer tool is set
    // so that the next drag does not draw an object.
    editor().SelectRectStep = 1;
    editor().DrawTool = drawtool::Pointer;
    ApplyRedraw(EditorRedraw::Quick);
}

// Closes the editor in favour of `next`, which may be null. The next window is shown and made the
// current form before this one is unloaded, so the program is not left without a visible window.
// Unload only schedules the deletion, so the object is still valid when this returns.
void frmDrawJobsite::Leave(QWidget* next) {
    // Leaving: the plan order no longer keeps the ceiling out of the way.
    sceneOrderOptions().PlanLowersCeiling = false;
    frmPanView::CloseIfShown();
    model.ClearSelection();
    setEnabled(false);
    if (next) {
        next->show();
        forms().CurrentForm = next;
    }
    Unload();
}

void frmDrawJobsite::DJmnuLiftDisplay_Click() {
    // The site goes back to the lift view as one command.
    ProjectCommand command(*project_);
    app().CallerForm = "frmDrawJobsite";
    sceneOrderOptions().PlanLowersCeiling = false;
    // The editor takes no input while the lift view is being shown. If that fails, it is enabled
    // again and stays open, since Leave has not run.
    setEnabled(false);
    if (!frmLiftDisplay::ShowAll()) {
        setEnabled(true);
        return;
    }
    Leave(frmLiftDisplay::Window());
}

// Returns false when the user chooses to stay, and the editor is then left as it was.
bool frmDrawJobsite::DJmnuGotomain_Click() {
    if (LeaveForMainMenu(JobPartsOf(liftProject()), ProgramJobFileSettings()).stay) return false;
    QWidget* mm = &MainMenu();
    // Centring has to come before Leave, which makes the main menu itself the current form.
    CenterOverCurrentForm(mm);
    Leave(mm);
    return true;
}

// Turns the window's close button into a menu command. The event is refused unless Unload has set
// `leaving_`, because the commands hide and delete the window themselves. The lift view is the
// first choice, and the main menu is used when that item is disabled.
void frmDrawJobsite::closeEvent(QCloseEvent* e) {
    if (leaving_) {
        e->accept();
        return;
    }
    e->ignore();
    if (DJmnuLiftDisplay->isEnabled())
        DJmnuLiftDisplay_Click();
    else
        (void)DJmnuGotomain_Click(); // asks to save; Cancel stays
}

void frmDrawJobsite::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The width is reported here and again at each resize, because the model sizes its drag arrows
    // by it.
    model.SetWindowPixelWidth(FeedbackWindowWidth());
    SetViewModeCheckBox();
    ApplyRedraw(EditorRedraw::Quick);
}

void frmDrawJobsite::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    model.SetWindowPixelWidth(FeedbackWindowWidth());
}

// A language switch from another window re-captions this one at once.
void frmDrawJobsite::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Label5 serves as the sign that the toolbox has been built; a language event that arrives
    // earlier has no captions to change.
    if (e->type() == QEvent::LanguageChange && Label5) TranslateEditorCaptions();
}

// Handles keys that reach the window itself, for instance while another widget than the canvas has
// the focus. Ctrl shows the cross pointer unless objects are selected.
void frmDrawJobsite::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        model.CancelDrag();
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && editor().DrawTool != drawtool::Selected)
        Picture1->setCursor(Qt::CrossCursor);
    QMainWindow::keyPressEvent(e);
}

void frmDrawJobsite::keyReleaseEvent(QKeyEvent* e) {
    // Qt gives the modifiers as they are after the release, so letting go of Ctrl arrives here
    // without it and ends the measuring. Any other key released without Ctrl does the same. A
    // repaint is needed only if the line was on the canvas.
    if (!(e->modifiers() & Qt::ControlModifier)) {
        Picture1->unsetCursor();
        if (editor().MeasureLineShown) {
            editor().MeasureLineShown = false;
            Picture1->update();
        }
        editor().MeasureActive = false;
    }
    QMainWindow::keyReleaseEvent(e);
}

} // namespace veltrano
