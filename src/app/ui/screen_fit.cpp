#include "app/ui/screen_fit.h"

#include "app/window_layout.h"
#include "platform/qt/qt_dialog_port.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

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

// A message box opens centred on the window it belongs to (Qt's own boxes
// too, such as the file picker's "already exists" question), not where the
// window manager would put it.
void CentreBoxOverItsWindow(QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box || !box->parentWidget()) return;
    const QWidget* over = box->parentWidget()->window();
    if (!over->isVisible()) return;
    const QScreen* screen = over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    QSize frame = box->frameGeometry().size();
    if (frame == box->size()) // not mapped yet: the frame its window has
        frame += over->frameGeometry().size() - over->size();
    box->move(CentredBoxTopLeft(frame, over->frameGeometry(),
                                screen ? screen->availableGeometry() : QRect()));
}

class ScreenFitFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() != QEvent::Show || !IsPlacedWindow(w)) return false;
        FitTitle(w);
        CentreBoxOverItsWindow(w);
        FitWindowOnScreen(w);
        // The window manager adds its frame once the window is mapped: fit
        // again with the real title bar.
        QPointer<QWidget> later(w);
        for (int ms : {60, 300})
            QTimer::singleShot(ms, w, [later, ms] {
                if (!later || !later->isVisible()) return;
                if (ms == 60) CentreBoxOverItsWindow(later);
                FitWindowOnScreen(later);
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

int TitleBarWidth(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarRoom;
}

void FitTitle(QWidget* window) {
    if (!IsPlacedWindow(window) || window->windowTitle().isEmpty()) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int most = screen ? screen->availableGeometry().width() : window->width();
    const int need = std::min(most, TitleBarWidth(window->windowTitle()));
    const int more = need - window->width();
    if (more <= 0) return;
    if (QLayout* l = window->layout(); l && l->sizeConstraint() == QLayout::SetFixedSize) {
        // A layout that fixes the window's size keeps its height; the width
        // is the title's.
        l->setSizeConstraint(QLayout::SetDefaultConstraint);
        window->setFixedSize(need, window->height());
    } else if (window->maximumWidth() == window->minimumWidth())
        window->setFixedWidth(need);
    else if (window->maximumWidth() >= need)
        window->resize(need, window->height());
    else
        return;
    // Controls placed by hand stay together in the middle of the wider window.
    if (window->layout()) return;
    for (QObject* o : window->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow())
            c->move(c->x() + more / 2, c->y());
}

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

namespace {

// The width a button's caption has: a check box or option button's beside
// its mark.
int CaptionRoom(const QAbstractButton* button) {
    QStyleOptionButton box;
    box.initFrom(button);
    if (qobject_cast<const QCheckBox*>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &box, button).width();
    if (qobject_cast<const QRadioButton*>(button))
        return button->style()
            ->subElementRect(QStyle::SE_RadioButtonContents, &box, button)
            .width();
    return button->width() - 8;
}

} // namespace

bool CaptionCut(const QAbstractButton* button) {
    if (!button || !button->isVisibleTo(button->window()) || button->text().isEmpty()) return false;
    if (!button->icon().isNull()) return false;
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    return QFontMetrics(button->font()).horizontalAdvance(text) > CaptionRoom(button);
}

void KeepWindowsOnScreen(QApplication& app) {
    app.installEventFilter(new ScreenFitFilter(&app));
}

} // namespace veltrano
