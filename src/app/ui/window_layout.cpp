#include "app/ui/window_layout.h"

#include "app/ui/forms.h"
#include "app/window_layout.h"
#include "settings/app_state.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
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

QScreen* screenOf(QWidget* window) {
    QScreen* s = window ? window->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

PixelRect workArea(QWidget* window) {
    QScreen* s = screenOf(window);
    if (!s) return {};
    QRect r = s->availableGeometry();
    return PixelRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void moveToTwips(QWidget* window, const TwipPoint& p) {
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

void MoveClearOf(QWidget* window, std::initializer_list<const QWidget*> keepClear) {
    constexpr int gap = 2;
    QRect frame = window->frameGeometry();
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Twice: the place under one control may cover another.
    for (int pass = 0; pass < 2; ++pass) {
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
            below = std::max(below, r.bottom() + 1 + gap);
            leftOf = std::min(leftOf, r.left() - gap - frame.width());
        }
        if (!covers) break;
        const bool roomBelow = !area.isValid() || below + frame.height() <= area.bottom() + 1;
        frame.moveTopLeft(roomBelow ? QPoint(frame.left(), below) : QPoint(leftOf, frame.top()));
    }
    // move() places the frame's top-left corner.
    if (frame.topLeft() != window->frameGeometry().topLeft()) window->move(frame.topLeft());
}

void CenterOverCurrentForm(QWidget* window) {
    if (!window) return;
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

void ReturnPressesFocusedButtons(QWidget* window) {
    if (!window) return;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        b->setAutoDefault(true);
}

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
    for (const char* player : {"paplay", "pw-play", "aplay"})
        if (QProcess::startDetached(QString::fromLatin1(player), {file})) return;
}

} // namespace veltrano
