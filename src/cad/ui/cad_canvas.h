#pragma once
// The CAD control of the 3-D view window (`vd`): it holds the document,
// draws it through CadView and runs the interactive commands a mouse drives:
// pan, orbit ("VROT") and the user's selection. The window asks it what the
// old control was asked: the running command count, cancel and end, zoom,
// render modes, view angles, redraw.
#include "cad/cad_document.h"
#include "cad/cad_view.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <string>

namespace veltrano {

class CadCanvas : public QWidget {
    Q_OBJECT
public:
    explicit CadCanvas(QWidget* parent);

    CadDocument& ActiveDocument() { return doc_; }
    CadView& view() { return view_; }

    // ---- commands
    int RunningCommandCount() const { return command_ == Command::None ? 0 : 1; }
    void CancelCommand();
    void EndCommand();
    // "S" scales by the factor, "E" and "A" show the whole drawing.
    void Zoom(const std::string& mode, double factor);
    // Fits the entities of that name, the whole drawing when there are none.
    void ZoomOnNamed(const std::string& name);
    // The crane in the middle and the site about it, the ground slab aside.
    void ZoomOnScene();
    // "VROT" starts an orbit; "WIRE", "HIDE" and "SHADE" set the render mode.
    void RunCommand(const std::string& name);
    void Pan();
    // "USER": the user picks entities (a click) or a window (a drag) into
    // selection set 1.
    void SelectEntities(const std::string& how);
    void Redraw() { update(); }

    std::array<float, 3> GetViewAngles() const { return view_.ViewAngles(); }
    void SetViewAngles(const std::array<float, 3>& angles);
    // Background as an RGB value.
    void SetBkColor(Rgb colour);

signals:
    // Buttons as the window reads them: 1 the left, 2 the right.
    void MouseDown(int button);
    void MouseUp(int button);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;

private:
    enum class Command { None, Pan, Orbit, Select };
    void SyncViewAngles();

    CadDocument doc_;
    CadView view_;
    Command command_ = Command::None;
    QPoint last_, pressedAt_;
    bool dragging_ = false;
    bool rubberBand_ = false;
};

} // namespace veltrano
