#include "app/ui/screen_fit.h"

#include "app/ui/fit_text.h"
#include "app/window_layout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace veltrano {

namespace {

PixelRect ToPixelRect(const QRect& r) {
    return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

bool IsPlacedWindow(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::Sheet:
        break;
    default:
        return false; // menus, tool tips, splash pictures, the desktop
    }
    return !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!IsPlacedWindow(w)) return false;
        FitWindowOnScreen(w);
        FitCutCaptions(w);
        // The window manager adds its frame once the window is mapped: fit
        // again with the real title bar.
        QPointer<QWidget> later(w);
        for (int ms : {60, 300})
            QTimer::singleShot(ms, w, [later] {
                if (later && later->isVisible()) FitWindowOnScreen(later);
            });
        return false;
    }
};

// The title bar and borders of the last decorated window: a window not yet
// mapped gets the same.
QMargins& lastFrame() {
    static QMargins m;
    return m;
}

} // namespace

void FitWindowOnScreen(QWidget* window) {
    if (!IsPlacedWindow(window)) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect inner = window->geometry();
    QRect frame = window->frameGeometry();
    if (frame == inner && !(window->windowFlags() & Qt::FramelessWindowHint))
        frame = inner.marginsAdded(lastFrame());
    else if (frame != inner)
        lastFrame() = QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                               frame.right() - inner.right(), frame.bottom() - inner.bottom());
    // A window sized for the design screen (by a fixed or a smallest size)
    // gives up what this screen lacks.
    const bool fixedW = window->maximumWidth() == window->minimumWidth();
    const bool fixedH = window->maximumHeight() == window->minimumHeight();
    const PixelRect fit = FitFrameInWorkArea(ToPixelRect(frame), ToPixelRect(inner),
                                             ToPixelRect(screen->availableGeometry()), 0, 0);
    const QSize size(fit.right - fit.left, fit.bottom - fit.top);
    if (size != inner.size()) {
        if (fixedW || fixedH) {
            window->setFixedSize(size);
        } else {
            if (window->minimumWidth() > size.width() || window->minimumHeight() > size.height())
                window->setMinimumSize(std::min(window->minimumWidth(), size.width()),
                                       std::min(window->minimumHeight(), size.height()));
            window->resize(size);
        }
    }
    // The inner area is placed itself: a move of the frame goes wrong while
    // the window system has not told the frame yet.
    const QRect target(fit.left, fit.top, size.width(), size.height());
    if (target.topLeft() != inner.topLeft()) window->setGeometry(target);
}

bool CaptionCut(const QLabel* label) {
    if (!label || !label->isVisibleTo(label->window()) || label->wordWrap()) return false;
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return false;
    if (!label->pixmap().isNull()) return false;
    const int room =
        label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) > room;
}

bool CaptionCut(const QAbstractButton* button) {
    if (!button || !button->isVisibleTo(button->window()) || button->text().isEmpty()) return false;
    if (!button->icon().isNull()) return false;
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return QFontMetrics(button->font()).horizontalAdvance(text) > button->width() - 8;
}

void FitCutCaptions(QWidget* window) {
    if (!window) return;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (CaptionCut(l)) FitToWidth(l);
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (CaptionCut(b)) FitToWidth(b);
}

void KeepWindowsOnScreen(QApplication& app) {
    app.installEventFilter(new ScreenFitFilter(&app));
}

} // namespace veltrano
