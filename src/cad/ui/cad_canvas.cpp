/*
 * Turns mouse input and the window's commands into changes of the view and the selection, and
 * paints the result. The command in command_ stays until it is replaced or cancelled, and a drag
 * with the left button acts by it. View changes ask for a repaint through update(), so the drawing
 * itself happens in paintEvent. Presses and releases are also passed on as signals, sent last in
 * their handlers, so a listener finds the drag state and the selection already up to date.
 */
#include "cad/ui/cad_canvas.h"

#include "cad/ui/cad_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace veltrano {

namespace {
constexpr int kClickSlack = 3; // pixels a click may move and stay a click
} // namespace

CadCanvas::CadCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("vd");
    setMouseTracking(false);
    // Qt erases nothing behind an opaque widget, so paintEvent must cover every pixel; it gives
    // the view the full widget size, which PaintCadFrame fills with the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::ArrowCursor);
}

void CadCanvas::CancelCommand() {
    command_ = Command::None;
    dragging_ = rubberBand_ = false;
    update();
}

void CadCanvas::EndCommand() {
    CancelCommand();
}

void CadCanvas::Zoom(const std::string& mode, double factor) {
    // paintEvent also sets the size, but a zoom before the first paint or just after a resize
    // would still work with the old one.
    view_.SetViewport(width(), height());
    view_.Zoom(doc_, mode.empty() ? 'A' : mode[0], factor);
    update();
}

void CadCanvas::ZoomOnNamed(const std::string& name) {
    view_.SetViewport(width(), height());
    view_.ZoomOnNamed(doc_, name);
    update();
}

void CadCanvas::ZoomOnScene() {
    view_.SetViewport(width(), height());
    view_.ZoomOnScene(doc_);
    update();
}

void CadCanvas::RunCommand(const std::string& name) {
    if (name == "VROT") {
        command_ = Command::Orbit;
    } else if (name == "WIRE") {
        view_.SetRenderMode(CadRenderMode::Wire);
    } else if (name == "HIDE") {
        view_.SetRenderMode(CadRenderMode::Hide);
    } else if (name == "SHADE") {
        view_.SetRenderMode(CadRenderMode::Shade);
    }
    update();
}

void CadCanvas::Pan() {
    command_ = Command::Pan;
}

void CadCanvas::SelectEntities(const std::string&) {
    // mouseReleaseEvent adds to set 1, so two sets have to exist; sets already there keep their
    // entries.
    if (doc_.SelectionSets.size() < 2) doc_.SelectionSets.resize(2);
    command_ = Command::Select;
}

void CadCanvas::SetViewAngles(const std::array<float, 3>& angles) {
    view_.SetViewAngles(angles);
    SyncViewAngles();
    update();
}

void CadCanvas::SetBkColor(Rgb colour) {
    view_.SetBackground(colour);
    update();
}

void CadCanvas::SyncViewAngles() {
    doc_.ViewAngles = view_.ViewAngles();
}

void CadCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    view_.SetViewport(width(), height());
    PaintCadFrame(p, view_.Render(doc_));
    if (rubberBand_) {
        QPen pen(Qt::white, 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(pressedAt_, last_).normalized());
    }
}

void CadCanvas::mousePressEvent(QMouseEvent* e) {
    const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    last_ = pressedAt_ = e->position().toPoint();
    dragging_ = true;
    emit MouseDown(button);
}

void CadCanvas::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    const QPoint at = e->position().toPoint();
    const QPoint d = at - last_;
    last_ = at;
    if (e->buttons() & Qt::MiddleButton) {
        view_.Pan(d.x(), d.y());
    } else if (e->buttons() & Qt::LeftButton) {
        switch (command_) {
        case Command::Pan:
            view_.Pan(d.x(), d.y());
            break;
        case Command::Orbit:
            view_.Orbit(d.x(), d.y());
            SyncViewAngles();
            break;
        case Command::Select:
            // The sum of both moves decides: 2 across and 1 down is 3 and still a click, 2 and 2
            // is 4 and shows the band.
            rubberBand_ = (at - pressedAt_).manhattanLength() > kClickSlack;
            break;
        case Command::None:
            break;
        }
    }
    update();
}

void CadCanvas::mouseReleaseEvent(QMouseEvent* e) {
    const int button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
    const QPoint at = e->position().toPoint();
    if (button == 1 && command_ == Command::Select && doc_.SelectionSets.size() >= 2) {
        view_.SetViewport(width(), height());
        // The pick calls take pixels and no document, so the view is rendered first, at the
        // present size, for them to match what is shown.
        view_.Render(doc_);
        std::vector<std::size_t> picked;
        if ((at - pressedAt_).manhattanLength() > kClickSlack) {
            picked = view_.SelectWindow(pressedAt_.x(), pressedAt_.y(), at.x(), at.y());
        } else if (auto hit = view_.HitTest(at.x(), at.y())) {
            picked.push_back(*hit);
        }
        auto& set = doc_.SelectionSets[1];
        // Picks add to the selection: an entity already in the set is not entered twice, and
        // clicking it again does not take it out.
        for (std::size_t i : picked)
            if (std::find(set.begin(), set.end(), i) == set.end()) set.push_back(i);
    }
    dragging_ = rubberBand_ = false;
    update();
    emit MouseUp(button);
}

void CadCanvas::wheelEvent(QWheelEvent* e) {
    const int steps = e->angleDelta().y() / 120;
    if (steps == 0) return;
    view_.SetViewport(width(), height());
    // About the point under the cursor, so that what the user points at
    // stays in sight.
    const QPointF at = e->position();
    for (int i = 0; i < std::abs(steps); ++i)
        view_.ZoomAbout(steps > 0 ? 1.0 / 0.7 : 0.7, at.x(), at.y());
    update();
}

} // namespace veltrano
