#include "liftview/ui/lift_canvas.h"

#include "charts/ui/frmCapacity.h"
#include "geometry/view_state.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "platform/dialog_port.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/view_measures.h"
#include "settings/preferences_state.h"

#include "settings/program_values.h"
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace veltrano {

LiftCanvas::LiftCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LiftCanvas::Redraw() {
    if (drawing_) {
        redrawAsked_ = true;
        return;
    }
    const QPointer<LiftCanvas> self(this);
    do {
        redrawAsked_ = false;
        drawing_ = true;
        const QSize px = size().isEmpty() ? QSize(800, 654) : size();
        const CanvasWindow window = CanvasWindowFor(px.width(), px.height());
        const bool gridOn = programValues().view.GridOn == 1;
        if (background_.size() != px || backgroundGrid_ != gridOn ||
            !(backgroundWindow_ == window)) {
            background_ = BuildGridBackground(px, gridOn, window);
            backgroundGrid_ = gridOn;
            backgroundWindow_ = window;
        }
        // Drawn into an image of its own: the events the drawing lets through
        // may resize or close this canvas, and the picture under the painter
        // must stay alive until the painter is done with it.
        QImage picture(px, QImage::Format_RGB32);
        const QImage background = background_;
        // Pixels per drawing unit of this canvas: the crane drawers turn their
        // part sizes into pen widths with it (another window may have drawn
        // with its own factor since the layout).
        SetCanvasWidth(drawing(), int(std::lround(DrawingWidthPixels(window, px.width()))));
        const Status drawn = DrawLiftCanvas(picture, background, CanvasOwner::LiftDisplay, window,
                                            zoomBox_.Picking());
        (void)drawn; // a crane that cannot be posed leaves the site drawn without it
        if (!self) return;
        drawing_ = false;
        scene_ = std::move(picture);
    } while (redrawAsked_);
    // The strip shows the lift just drawn, on every road to this redraw.
    frmCapacity::KeepUpWithTheLift();
    if (!self) return;
    lineShown_ = false;
    update();
}

CanvasWindow LiftCanvas::Window() const {
    return CanvasWindowFor(width(), height());
}

QPointF LiftCanvas::UnitsAt(QPointF pixel) const {
    const UnitPoint u = UnitsAtPixel(Window(), width(), height(), pixel.x(), pixel.y());
    return {u.x, u.y};
}

QPointF LiftCanvas::PixelAt(double x, double y) const {
    const UnitPoint p = PixelAtUnits(Window(), width(), height(), x, y);
    return {p.x, p.y};
}

void LiftCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (scene_.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawImage(rect(), scene_);
    if (lineShown_) {
        p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
        p.drawLine(PixelAt(measure_.X1, measure_.Y1), PixelAt(measure_.X2, measure_.Y2));
    }
    if (zoomBox_.Dragging()) {
        const PrintZoomBox& box = zoomBox_.Box();
        p.setPen(QPen(QColor(0, 0, 180), 1, Qt::DotLine));
        p.setBrush(QColor(0, 0, 180, 25));
        p.drawRect(QRectF(PixelAt(box.x1, box.y1), PixelAt(box.x2, box.y2)).normalized());
    }
}

void LiftCanvas::resizeEvent(QResizeEvent*) {
    Redraw(); // which sets the line-width factor from the new width
}

void LiftCanvas::EraseMeasureLine() {
    if (!lineShown_) return;
    lineShown_ = false;
    update();
}

void LiftCanvas::mousePressEvent(QMouseEvent* e) {
    const QPointF u = UnitsAt(e->position());
    if (zoomBox_.Press(float(u.x()), float(u.y()), PrintedPageProportion())) {
        update();
        return;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        if (onPointerMoved) onPointerMoved(u.x(), u.y());
        const auto shown = readouts ? readouts() : std::pair<double, double>{0, 0};
        measure_.StartX = float(shown.first);
        measure_.StartY = float(shown.second);
        measure_.X1 = measure_.X2 = float(u.x());
        measure_.Y1 = measure_.Y2 = float(u.y());
        measure_.Active = true;
    }
}

void LiftCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPointF u = UnitsAt(e->position());
    if (zoomBox_.Picking()) {
        if ((e->buttons() & Qt::LeftButton) && zoomBox_.Drag(float(u.x()), float(u.y()))) update();
        return;
    }
    if (onPointerMoved) onPointerMoved(u.x(), u.y());
    if ((e->modifiers() & Qt::ControlModifier) && measure_.Active) {
        measure_.X2 = float(u.x());
        measure_.Y2 = float(u.y());
        lineShown_ = true;
        update();
    }
}

void LiftCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (zoomBox_.Picking()) {
        if (zoomBox_.Dragging()) EndZoomBox();
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && measure_.Active) EndMeasurement();
}

void LiftCanvas::EndMeasurement() {
    const auto now = readouts ? readouts() : std::pair<double, double>{0, 0};
    MsgBox(MeasurementMessage(prefs().MetricUnits == 1, view().ViewMode, measure_.StartX,
                              measure_.StartY, now.first, now.second),
           mb::OKOnly);
    measure_.Active = false;
    EraseMeasureLine();
}

void LiftCanvas::EndZoomBox() {
    if (zoomBox_.Release(view().DrawingScale) == ZoomBoxRelease::Chosen && onZoomBoxChosen) {
        // The preview takes the box as its print window and ends the pick
        // once the page is done.
        onZoomBoxChosen();
        return;
    }
    zoomBox_.End();
    Redraw();
}

} // namespace veltrano
