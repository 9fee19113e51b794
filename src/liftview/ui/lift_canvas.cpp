#include "liftview/ui/lift_canvas.h"

#include "liftview/lift_view_state.h"
#include "liftview/ui/lift_scene_render.h"
#include "liftview/view_navigation.h"
#include "platform/dialog_port.h"
#include "scene/drawing_state.h"
#include "scene/print_page.h"
#include "scene/view_measures.h"

#include "settings/program_values.h"
#include "text/ui_text.h"
#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace veltrano {

LiftCanvas::LiftCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LiftCanvas::Redraw() {
    const QSize px = size().isEmpty() ? QSize(800, 654) : size();
    const CanvasWindow window = CanvasWindowFor(px.width(), px.height());
    const bool gridOn = programValues().view.GridOn == 1;
    if (background_.size() != px || backgroundGrid_ != gridOn || !(backgroundWindow_ == window)) {
        background_ = BuildGridBackground(px, gridOn, window);
        backgroundGrid_ = gridOn;
        backgroundWindow_ = window;
    }
    scene_ = QImage(px, QImage::Format_RGB32);
    // Pixels per drawing unit of this canvas: the crane drawers turn their
    // part sizes into pen widths with it (another window may have drawn with
    // its own factor since the layout).
    SetCanvasWidth(int(std::lround(DrawingWidthPixels(window, px.width()))));
    const Status drawn =
        DrawLiftCanvas(scene_, background_, CanvasOwner::LiftDisplay, window, pickingZoomBox_);
    (void)drawn; // a crane that cannot be posed leaves the site drawn without it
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
    const LiftViewState& lv = liftView();
    if (lineShown_) {
        p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
        p.drawLine(PixelAt(lv.MeasureX1, lv.MeasureY1), PixelAt(lv.MeasureX2, lv.MeasureY2));
    }
    if (pickingZoomBox_ && draggingZoomBox_) {
        p.setPen(QPen(QColor(0, 0, 180), 1, Qt::DotLine));
        p.setBrush(QColor(0, 0, 180, 25));
        p.drawRect(QRectF(PixelAt(zoomBox_.x1, zoomBox_.y1), PixelAt(zoomBox_.x2, zoomBox_.y2))
                       .normalized());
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
    LiftViewState& lv = liftView();
    const QPointF u = UnitsAt(e->position());
    if (pickingZoomBox_) {
        zoomBox_.x1 = zoomBox_.x2 = float(u.x());
        zoomBox_.y1 = zoomBox_.y2 = float(u.y());
        draggingZoomBox_ = true;
        zoomBoxProportion_ = PrintedPageProportion();
        update();
        return;
    }
    if (e->modifiers() & Qt::ControlModifier) {
        if (onPointerMoved) onPointerMoved(u.x(), u.y());
        const auto shown = readouts ? readouts() : std::pair<double, double>{0, 0};
        lv.MeasureStartX = float(shown.first);
        lv.MeasureStartY = float(shown.second);
        lv.MeasureX1 = lv.MeasureX2 = float(u.x());
        lv.MeasureY1 = lv.MeasureY2 = float(u.y());
        lv.Measuring = true;
    }
}

void LiftCanvas::mouseMoveEvent(QMouseEvent* e) {
    LiftViewState& lv = liftView();
    const QPointF u = UnitsAt(e->position());
    if (pickingZoomBox_) {
        if (draggingZoomBox_ && (e->buttons() & Qt::LeftButton)) {
            // The box keeps the page's proportion: its height follows its width,
            // towards the pointer.
            zoomBox_.x2 = float(u.x());
            const float height = zoomBoxProportion_ * std::abs(zoomBox_.x2 - zoomBox_.x1);
            zoomBox_.y2 = zoomBox_.y1 + (u.y() >= zoomBox_.y1 ? height : -height);
            update();
        }
        return;
    }
    if (onPointerMoved) onPointerMoved(u.x(), u.y());
    if ((e->modifiers() & Qt::ControlModifier) && lv.Measuring) {
        lv.MeasureX2 = float(u.x());
        lv.MeasureY2 = float(u.y());
        lineShown_ = true;
        update();
    }
}

void LiftCanvas::mouseReleaseEvent(QMouseEvent* e) {
    LiftViewState& lv = liftView();
    if (pickingZoomBox_) {
        if (draggingZoomBox_) EndZoomBox();
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && lv.Measuring) EndMeasurement();
}

void LiftCanvas::EndMeasurement() {
    LiftViewState& lv = liftView();
    const auto now = readouts ? readouts() : std::pair<double, double>{0, 0};
    MsgBox(MeasurementMessage(lv.MeasureStartX, lv.MeasureStartY, now.first, now.second),
           mb::OKOnly);
    lv.ModifierKeys = 0;
    lv.Measuring = false;
    EraseMeasureLine();
}

void LiftCanvas::StartZoomBoxPick() {
    pickingZoomBox_ = true;
}

void LiftCanvas::EndZoomBoxPick() {
    pickingZoomBox_ = false;
    draggingZoomBox_ = false;
}

void LiftCanvas::EndZoomBox() {
    draggingZoomBox_ = false;
    const double d = ZoomBoxDiagonalFeet(zoomBox_.x1, zoomBox_.y1, zoomBox_.x2, zoomBox_.y2);
    if (d >= kSmallestZoomBoxFeet && onZoomBoxChosen) {
        // The preview takes the box as its print window and clears the flags
        // once the page is done.
        onZoomBoxChosen();
        return;
    }
    if (d < kSmallestZoomBoxFeet) MsgBox(UIText(370), mb::OKOnly);
    pickingZoomBox_ = false;
    Redraw();
}

} // namespace veltrano
