#pragma once
// The lift canvas Picture1: shows the last full drawing of the scene and,
// over it on an overlay, the transient marks of the mouse tools (the
// measuring line of a Ctrl drag and the zoom box), which never touch the
// drawing itself. Reports the canvas position under the pointer.
#include "scene/canvas_window.h"
#include "scene/printed_page.h"
#include "site/print_zoom_box.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace veltrano {

class LiftCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LiftCanvas(QWidget* parent);

    // Draws the scene anew (grid background cached per size) and wipes the marks.
    void Redraw();
    const QImage& Scene() const { return scene_; }
    // The part of the drawing this canvas shows: the 8000 x 6540 units whole,
    // widened about their centre to the canvas's proportions.
    CanvasWindow Window() const;
    // Canvas units (Y up) of a widget pixel, and back.
    QPointF UnitsAt(QPointF pixel) const;
    QPointF PixelAt(double x, double y) const;

    // Called on pointer moves over the canvas with the canvas units under it.
    std::function<void(double x, double y)> onPointerMoved;
    // The window's readout values at the pointer, in display units.
    std::function<std::pair<double, double>()> readouts;
    // Called when a zoom box to print was released at least 5 ft across; the
    // box is ZoomBox(). The canvas stays in the zoom-box mode until
    // EndZoomBoxPick.
    std::function<void()> onZoomBoxChosen;

    // Print Zoom Box: the next drag on the canvas is the box to print, and
    // the print area is left out of the drawing meanwhile.
    void StartZoomBoxPick() { zoomBox_.Start(); }
    // Leaves the zoom-box mode (the box printed or given up).
    void EndZoomBoxPick() { zoomBox_.End(); }
    bool PickingZoomBox() const { return zoomBox_.Picking(); }
    const PrintZoomBox& ZoomBox() const { return zoomBox_.Box(); }

    bool MeasureLineShown() const { return lineShown_; }
    void EraseMeasureLine();
    // Ends a Ctrl drag's measuring line without its message (the Ctrl key let go).
    void StopMeasuring() { measure_.Active = false; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void EndZoomBox();
    PrintZoomBoxPick zoomBox_;
    void EndMeasurement();

    QImage background_;
    bool backgroundGrid_ = true;
    CanvasWindow backgroundWindow_;
    QImage scene_;
    // A drawing lets events through (its stop check); a redraw they ask for
    // waits until the drawing under way has ended.
    bool drawing_ = false;
    bool redrawAsked_ = false;
    bool lineShown_ = false;
    // The measuring line of a Ctrl drag: the readout values at its start
    // (display units) and its two ends (canvas units).
    struct MeasureLine {
        bool Active = false;
        float StartX = 0, StartY = 0;
        float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    };
    MeasureLine measure_;
};

} // namespace veltrano
