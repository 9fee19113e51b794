#include "app/ui/window_geometry.h"

#include "platform/settings_store.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <string>

namespace veltrano {

void KeepWindowGeometry(const QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name.empty() || !window.windowHandle()) return;
    const QByteArray bytes = window.saveGeometry();
    StoredValue value{regtype::Binary, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
    SettingsStore& store = settingsStore();
    store.CreateKey(Hive::CurrentUser, kWindowGeometryKey);
    (void)store.Write(Hive::CurrentUser, kWindowGeometryKey, name, value);
}

namespace {

// Watches one window: a move or a resize restarts the timer, whose end keeps
// the geometry once for a run of changes (a drag of the frame makes many).
class GeometryKeeper : public QObject {
public:
    explicit GeometryKeeper(QWidget& window) : QObject(&window), window_(window) {
        timer_.setSingleShot(true);
        timer_.setInterval(500);
        connect(&timer_, &QTimer::timeout, this, [this] { KeepWindowGeometry(window_); });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != &window_) return false;
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            if (window_.isVisible()) timer_.start();
            break;
        case QEvent::Hide:
        case QEvent::Close:
            timer_.stop();
            KeepWindowGeometry(window_);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& window_;
    QTimer timer_;
};

} // namespace

void KeepWindowGeometryAsChanged(QWidget& window) {
    // One keeper a window.
    if (window.property("veltranoGeometryKept").toBool()) return;
    window.setProperty("veltranoGeometryKept", true);
    new GeometryKeeper(window);
}

bool RestoreWindowGeometry(QWidget& window) {
    const std::string name = window.objectName().toStdString();
    if (name.empty()) return false;
    const std::optional<StoredValue> value =
        settingsStore().Read(Hive::CurrentUser, kWindowGeometryKey, name);
    if (!value || value->type != regtype::Binary || value->data.empty()) return false;
    const QByteArray bytes(reinterpret_cast<const char*>(value->data.data()),
                           static_cast<qsizetype>(value->data.size()));
    if (!window.restoreGeometry(bytes)) return false;
    // A geometry kept on a larger screen, or one gone now, is brought inside
    // the work area of the screen the window now opens on.
    if (window.isMaximized() || window.isFullScreen()) return true;
    QRect g = window.geometry();
    QScreen* screen = QGuiApplication::screenAt(g.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return true;
    const QRect area = screen->availableGeometry();
    g.setSize(g.size().boundedTo(area.size()));
    if (g.right() > area.right()) g.moveRight(area.right());
    if (g.bottom() > area.bottom()) g.moveBottom(area.bottom());
    if (g.left() < area.left()) g.moveLeft(area.left());
    if (g.top() < area.top()) g.moveTop(area.top());
    if (g != window.geometry()) window.setGeometry(g);
    return true;
}

} // namespace veltrano
