#include "app/ui/window_layout.h"

#include "app/ui/forms.h"
#include "app/window_layout.h"
#include "settings/app_state.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>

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
