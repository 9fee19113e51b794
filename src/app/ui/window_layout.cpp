/*
 * Places windows on the screen and answers small questions about screens and controls. Two units
 * meet here: placing around the lift view works in pixels on whole frames, while the centring on
 * the current form or the work area turns pixels into twips, lets a position function choose and
 * turns the result back. PlaceBesideLiftCanvas puts a window in the canvas corner and lets
 * MoveClearOf push it off what it covers; after a resize, MakeRoomUnder instead moves the other
 * windows down. FrameMargins supplies the frame that a window not yet framed cannot report.
 */
#include "app/ui/window_layout.h"

#include "app/ui/forms.h"
#include "app/window_layout.h"
#include "settings/app_state.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {
double tppX() {
    return app().TwipsPerPixelX > 0 ? app().TwipsPerPixelX : 15.0;
}
double tppY() {
    return app().TwipsPerPixelY > 0 ? app().TwipsPerPixelY : 15.0;
}

QScreen* screenOf(const QWidget* window) {
    QScreen* s = window ? window->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

PixelRect workArea(const QWidget* window) {
    QScreen* s = screenOf(window);
    if (!s) return {};
    QRect r = s->availableGeometry();
    // QRect::right() is the last pixel inside, while these edges lie one past it: an area 1920
    // wide from 0 ends at 1920, not 1919.
    return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void moveToTwips(QWidget* window, const TwipPoint& p) {
    // Rounds to the nearest pixel: 1000 twips at 15 a pixel is 66.7 and lands on 67, where a plain
    // cast would give 66.
    window->move(static_cast<int>(std::lround(p.left / tppX())),
                 static_cast<int>(std::lround(p.top / tppY())));
}
} // namespace

namespace {
// Where a control or a window shows on the screen, its frame included.
QRect OnScreen(const QWidget* w) {
    if (w->isWindow()) return w->frameGeometry();
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}
} // namespace

namespace {

// The frame a window has, or, before its window manager has framed it, the
// one `like` has (windows of one program are framed alike).
QMargins FrameMargins(const QWidget* window, const QWidget* like) {
    for (const QWidget* w : {window, like}) {
        if (!w) continue;
        const QRect inner = w->geometry(), frame = w->frameGeometry();
        // Equal rectangles mean no frame yet, so the other window is asked. A frame top at 100
        // with the content at 130 gives a top margin of 30.
        if (frame != inner)
            return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                            frame.right() - inner.right(), frame.bottom() - inner.bottom());
    }
    return {};
}

PixelRect ToPixelRect(const QRect& r) {
    return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

void MoveClearOf(QWidget* window, std::initializer_list<const QWidget*> keepClear) {
    MoveClearOf(window, std::vector<const QWidget*>(keepClear));
}

void MoveClearOf(QWidget* window, const std::vector<const QWidget*>& keepClear) {
    constexpr int gap = 2;
    // Its frame as it stands, or as its window manager will frame it.
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QRect frame(window->pos(), window->size().grownBy(FrameMargins(window, owner)));
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Once for each: the place under one control may cover another.
    for (std::size_t pass = 0; pass <= keepClear.size(); ++pass) {
        int below = frame.top();
        int leftOf = frame.left();
        bool covers = false;
        for (const QWidget* w : keepClear) {
            // A control counts where its window shows it, hidden or not:
            // its window may show it again while this one is open.
            if (!w || w == window || !w->window()->isVisible()) continue;
            const QRect r = OnScreen(w);
            if (!r.intersects(frame)) continue;
            covers = true;
            // bottom() is the last covered row, hence the 1: a control ending at row 149 puts the
            // frame's top at 152, two rows clear. The largest value clears everything covered in
            // this pass.
            below = std::max(below, r.bottom() + 1 + gap);
            leftOf = std::min(leftOf, r.left() - gap - frame.width());
        }
        if (!covers) break;
        // Below is preferred. A frame that would pass the work area's bottom keeps its top and
        // goes left instead; with no screen the area is invalid and counts as having room.
        const bool roomBelow = !area.isValid() || below + frame.height() <= area.bottom() + 1;
        frame.moveTopLeft(roomBelow ? QPoint(frame.left(), below) : QPoint(leftOf, frame.top()));
    }
    // move() places the frame's top-left corner.
    if (frame.topLeft() != window->pos()) window->move(frame.topLeft());
}

void PlaceBesideLiftCanvas(QWidget* window, const QWidget* liftView) {
    if (!window || !liftView) return;
    // A window without a canvas: its own top right corner.
    const QWidget* canvas = liftView->findChild<QWidget*>("Picture1");
    const QRect c = canvas ? OnScreen(canvas) : liftView->window()->frameGeometry();
    const QSize frame = window->size().grownBy(FrameMargins(window, liftView->window()));
    // Lines up the frame's right edge with the canvas's: a canvas ending at column 999 and a frame
    // 200 wide give 800.
    window->move(c.right() + 1 - frame.width(), c.top());
    std::vector<const QWidget*> keepClear{liftView->findChild<QWidget*>("picCapacity")};
    for (const char* name : {"frmCapacity", "frmCollision", "frmOutrigger"})
        if (const QWidget* w = liftView->findChild<QWidget*>(name); w && w != window)
            keepClear.push_back(w);
    MoveClearOf(window, keepClear);
    // Not framed yet: once the window manager has framed it (its title bar
    // above where the frame was guessed), placed again.
    if (window->isVisible() && window->frameGeometry() == window->geometry()) {
        const QPointer<QWidget> later(window);
        const QPointer<const QWidget> lift(liftView);
        // The repeat call finds a framed window, so it starts no timers of its own. The window is
        // also the timers' context: destroying it cancels them.
        for (int ms : {60, 300})
            QTimer::singleShot(ms, window, [later, lift] {
                if (later && lift && later->isVisible() &&
                    later->frameGeometry() != later->geometry())
                    PlaceBesideLiftCanvas(later, lift);
            });
    }
}

void MakeRoomUnder(const QWidget* window, const QWidget* liftView) {
    if (!window || !liftView) return;
    constexpr int gap = 2;
    // The windows under it, from the top down, each pushed down as far as
    // the ones above it now reach: they keep their order.
    std::vector<QWidget*> under;
    for (const char* name : {"frmCapacity", "frmCollision", "frmOutrigger"}) {
        QWidget* other = liftView->findChild<QWidget*>(name);
        if (other && other != window && other->isVisible() &&
            other->frameGeometry().top() >= window->frameGeometry().top())
            under.push_back(other);
    }
    std::sort(under.begin(), under.end(), [](const QWidget* a, const QWidget* b) {
        return a->frameGeometry().top() < b->frameGeometry().top();
    });
    std::vector<QRect> above{window->frameGeometry()};
    for (QWidget* w : under) {
        QRect frame = w->frameGeometry();
        // Clearing one frame can land on another already checked, so the list is gone through
        // until nothing moves. It ends because a move always goes down.
        for (bool moved = true; moved;) {
            moved = false;
            for (const QRect& r : above)
                if (r.intersects(frame)) {
                    frame.moveTop(r.bottom() + 1 + gap);
                    moved = true;
                }
        }
        if (frame.top() != w->frameGeometry().top())
            w->move(w->pos() + QPoint(0, frame.top() - w->frameGeometry().top()));
        // Added even when it did not move, so the windows further down keep clear of it too.
        above.push_back(frame);
    }
}

void KeepBesideLiftCanvasAfterResize(QWidget* window, const QWidget* liftView, QSize oldSize) {
    if (!window || !liftView || !window->isVisible()) return;
    // Growth goes to the left so that the right edge stays: from 200 to 260 wide at x 800, the
    // window moves to 740 and still ends at 1000. An invalid old size, as in a widget's first
    // resize event, shifts nothing.
    const int wider = window->width() - oldSize.width();
    if (oldSize.isValid() && wider != 0) window->move(window->x() - wider, window->y());
    MakeRoomUnder(window, liftView);
}

void PlaceClearOfButtons(QWidget* window, const QWidget* over, int minHeight) {
    if (!window || !over) return;
    const QWidget* top = over->window();
    const QMargins m = FrameMargins(window, top);
    const QSize frame = window->size().grownBy(m);
    std::vector<PixelRect> buttons;
    for (const QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
        // Buttons of other windows owned by this one are found as children too and are left out.
        if (b->window() != top || !b->isVisible()) continue;
        if (!qobject_cast<const QPushButton*>(b) && !qobject_cast<const QToolButton*>(b)) continue;
        buttons.push_back(ToPixelRect(OnScreen(b)));
    }
    // The placing counts in frame sizes, so the margins are added to the minimum height here and
    // taken off the result below.
    const PixelRect r =
        PlaceClearOfControls(ToPixelRect(top->frameGeometry()), frame.width(), frame.height(),
                             buttons, workArea(top), minHeight + m.top() + m.bottom());
    const int innerHeight = r.bottom - r.top - m.top() - m.bottom();
    if (innerHeight < window->height()) window->resize(window->width(), innerHeight);
    window->move(r.left, r.top);
}

void CentreOver(QWidget* window, const QWidget* over) {
    if (!window || !over) return;
    window->adjustSize();
    const QSize frame = window->size().grownBy(FrameMargins(window, over->window()));
    const QPoint centre = over->window()->frameGeometry().center();
    window->move(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2);
}

void CenterOverCurrentForm(QWidget* window) {
    if (!window) return;
    // Left empty when there is no current form or the window is itself that form.
    std::optional<TwipPoint> current;
    QWidget* form = forms().CurrentForm;
    if (form && form != window)
        current = TwipPoint{form->frameGeometry().x() * tppX(), form->frameGeometry().y() * tppY()};
    const QRect frame = window->frameGeometry();
    const bool normal = !(window->windowState() &
                          (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    auto target = CenterOverCurrentFormPosition(current, normal, frame.width() * tppX(),
                                                frame.height() * tppY(), app().MainWindowWidth,
                                                app().MainWindowHeight, app().LargeFonts);
    // No target leaves the window where it is.
    if (target) moveToTwips(window, *target);
}

void CenterFormInWorkArea(QWidget* window) {
    if (!window) return;
    const QRect frame = window->frameGeometry();
    auto target = CenterInWorkAreaPosition(workArea(window), tppX(), tppY(), frame.width() * tppX(),
                                           frame.height() * tppY());
    if (target) moveToTwips(window, target.value());
}

double GetWorkAreaHeight() {
    return WorkAreaHeightTwips(workArea(nullptr), tppY());
}

std::int16_t GetDesignScreenWidth() {
    return DesignScreenWidthPixels(app().MainWindowWidth, tppX()).value_or(0);
}

std::int32_t GetColorDepth(QWidget* window) {
    QScreen* s = screenOf(window);
    return s ? s->depth() : 0;
}

// An auto-default button clicks on Return while it has the focus. Only push buttons that exist now
// are set; ones added later need another call.
void ReturnPressesFocusedButtons(QWidget* window) {
    if (!window) return;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->setAutoDefault(true);
}

// True means the control was of a known kind, not that text was selected: a combo box without an
// edit line also gives true, and the two multi-line editors only get their cursor put at the
// start.
bool SelectAllText(QWidget* control) {
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setSelection(0, static_cast<int>(line->text().size()));
        if (line->text().isEmpty()) line->setCursorPosition(0);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = combo->lineEdit()) {
            edit->setSelection(0, static_cast<int>(edit->text().size()));
            if (edit->text().isEmpty()) edit->setCursorPosition(0);
        }
        return true;
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        // textCursor() returns a copy, so the change shows only once it is set back.
        QTextCursor c = text->textCursor();
        c.setPosition(0);
        text->setTextCursor(c);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        QTextCursor c = rich->textCursor();
        c.setPosition(0);
        rich->setTextCursor(c);
        return true;
    }
    return false;
}

void PlaySoundFile(const std::string& path) {
    if (path.empty()) return;
    // The path goes to the player as its one argument, never through a shell.
    const QString file = QString::fromStdString(path);
    // startDetached is false when the player cannot be started, so the next is tried; the first
    // that starts ends the search, and if none does the call returns silently.
    for (const char* player : {"paplay", "pw-play", "aplay"})
        if (QProcess::startDetached(QString::fromLatin1(player), {file})) return;
}

} // namespace veltrano
