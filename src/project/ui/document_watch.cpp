#include "project/ui/document_watch.h"

#include "project/document_changes.h"
#include "project/lift_project.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace veltrano {

namespace {

// Notes whether a command may have run since the last look: input, a timer
// or a queued call. Painting and layout alone change nothing, so a redraw
// never starts another look.
class CommandEvents : public QObject {
public:
    explicit CommandEvents(QObject* parent) : QObject(parent) {}
    bool pending = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Timer:
        case QEvent::MetaCall:
        case QEvent::Close:
        case QEvent::Drop:
            pending = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }
};

} // namespace

void WatchOpenProjectAfterEvents(QObject* owner) {
    auto* events = new CommandEvents(owner);
    QCoreApplication::instance()->installEventFilter(events);
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, events, [events] {
        if (!events->pending) return;
        events->pending = false;
        AnnounceDocumentChanges(liftProject());
    });
}

} // namespace veltrano
