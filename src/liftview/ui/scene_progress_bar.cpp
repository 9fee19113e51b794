#include "liftview/ui/scene_progress_bar.h"

#include "site/scene_order.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPointer>

#include <memory>
#include <vector>

namespace veltrano {

namespace {

// While an order is built the window's own input waits: the only input taken
// is a press on the drawing-style strip, which asks the build to stop. Nothing
// can start another redraw from inside the build. Objects given up for
// deletion meanwhile (a window closed, a tool put away) stay until the build
// has ended: the drawing and whatever called it may still be using them, and
// a window being shown walks its children without looking whether one went.
class StopWatch : public QObject {
public:
    explicit StopWatch(QFrame* strip) : strip_(strip) {}
    bool stopAsked = false;
    std::vector<QPointer<QObject>> heldDeletes;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::DeferredDelete:
            heldDeletes.emplace_back(watched);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && strip_ && (w == strip_ || strip_->isAncestorOf(w))) stopAsked = true;
            return true;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QFrame> strip_;
};

struct LiftViewPort {
    QPointer<SceneProgressBar> bar;
    QPointer<QFrame> strip;
    std::function<void(int)> showStyle;
    std::unique_ptr<StopWatch> watch;
    int quiet = 0; // LiftViewQuietDrawing scopes alive
};

LiftViewPort& Port() {
    static LiftViewPort p;
    return p;
}

} // namespace

SceneProgressBar::SceneProgressBar(QWidget* parent) : QWidget(parent) {
    setObjectName("picDrawProgress");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SceneProgressBar::Prepare(std::int32_t total) {
    total_ = total;
    count_ = 0;
    repaint();
}

void SceneProgressBar::SetCount(std::int32_t count) {
    count_ = count;
    repaint();
}

void SceneProgressBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (total_ > 0 && count_ > 0) {
        const double f = std::min(1.0, double(count_) / double(total_));
        p.fillRect(QRect(0, 0, int(width() * f + 0.5), height()), QColor(0, 0, 255));
    }
}

void InstallLiftViewProgressPort(SceneProgressBar* bar, QFrame* strip,
                                 std::function<void(int)> showStyle) {
    LiftViewPort& lv = Port();
    lv.bar = bar;
    lv.strip = strip;
    lv.showStyle = std::move(showStyle);
    SceneProgressPort& port = sceneProgressPort();
    port.Prepare = [](CanvasOwner owner, std::int32_t total) {
        LiftViewPort& lv = Port();
        if (owner != CanvasOwner::LiftDisplay || !lv.bar) return;
        lv.bar->Prepare(total);
        // A press made before the work began is forgotten; deletions held
        // by a drawing still under way stay held.
        auto watch = std::make_unique<StopWatch>(lv.strip);
        if (lv.watch) {
            watch->heldDeletes = std::move(lv.watch->heldDeletes);
            qApp->removeEventFilter(lv.watch.get());
        }
        lv.watch = std::move(watch);
        qApp->installEventFilter(lv.watch.get());
    };
    port.Paint = [](CanvasOwner owner, std::int32_t count, std::int32_t) {
        LiftViewPort& lv = Port();
        if (owner == CanvasOwner::LiftDisplay && lv.bar) lv.bar->SetCount(count);
    };
    port.StopRequested = [](CanvasOwner owner) {
        LiftViewPort& lv = Port();
        if (owner != CanvasOwner::LiftDisplay || !lv.watch) return false;
        // Events are let through only when a press on the strip can come:
        // not while the lift view is hidden or being shown.
        if (lv.quiet > 0 || !lv.strip || !lv.strip->isVisible()) return lv.watch->stopAsked;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The events just handled may have finished this drawing (a redraw
        // they started ends with its own Finish, which lets the watch go).
        return lv.watch && lv.watch->stopAsked;
    };
    port.Finish = [](CanvasOwner owner) {
        LiftViewPort& lv = Port();
        if (owner != CanvasOwner::LiftDisplay || !lv.watch) return;
        qApp->removeEventFilter(lv.watch.get());
        const std::vector<QPointer<QObject>> held = std::move(lv.watch->heldDeletes);
        lv.watch.reset();
        // Given up during the drawing: deleted once control is back in the
        // event loop, as asked.
        for (const QPointer<QObject>& o : held)
            if (o) o->deleteLater();
    };
    port.ShowDrawStyle = [](CanvasOwner owner, std::int16_t style) {
        LiftViewPort& lv = Port();
        if (owner == CanvasOwner::LiftDisplay && lv.showStyle) lv.showStyle(style);
    };
}

LiftViewQuietDrawing::LiftViewQuietDrawing() {
    ++Port().quiet;
}

LiftViewQuietDrawing::~LiftViewQuietDrawing() {
    --Port().quiet;
}

} // namespace veltrano
