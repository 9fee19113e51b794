/*
 * Checks that a window fits its screen and that its controls neither leave their holder nor
 * overlap, and sets up the languages and screens to check it in. A test takes its rows from
 * AddLanguageAndScreenRows, picks the screen and the language, shows the window and then asks
 * LayoutFaults, which joins the caption faults, the size faults and those Walk finds. UseScreen
 * writes the shared window size, so it belongs before the window is made.
 */
#include "support/ui/layout_check.h"

#include "app/ui/frmMainMenu.h"
#include "settings/app_state.h"
#include "settings/preferences_state.h"
#include "support/test_env.h"
#include "support/ui/caption_check.h"
#include "text/ui_text.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QtTest>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <filesystem>

namespace veltrano::test {

namespace {

// A control without an object name is given by its class, so that a fault can still be traced.
QString Where(const QWidget* c) {
    return QString("%1/%2").arg(c->window()->objectName(),
                                c->objectName().isEmpty() ? QString(c->metaObject()->className())
                                                          : c->objectName());
}

QString Box(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A widget whose children are the controls a user sees: a window, a plain
// panel, a frame or a group box. A table, a combo box or a spin box is one
// control, whatever it is made of.
bool HoldsControls(const QWidget* w) {
    // The order matters: a scroll area is turned away before the layout test, which it might pass.
    // The class name is compared exactly, so a subclass of QWidget or QFrame counts only when it
    // has a layout.
    if (w->isWindow() || qobject_cast<const QGroupBox*>(w)) return true;
    if (qobject_cast<const QAbstractScrollArea*>(w)) return false;
    const QString kind = w->metaObject()->className();
    return w->layout() != nullptr || kind == "QWidget" || kind == "QFrame";
}

void Walk(QWidget* holder, const std::function<bool(const QWidget*)>& overlay,
          QStringList& faults) {
    QList<QWidget*> shown;
    for (QObject* o : holder->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        // isVisibleTo(holder) asks whether the control would show if its holder did, so hidden
        // pages and panels are passed over.
        if (!c || c->isWindow() || !c->isVisibleTo(holder)) continue;
        if (c->width() <= 0 || c->height() <= 0) continue;
        // A control kept out of sight above or left of the window on
        // purpose (the language key button, a focus target) is no layout's.
        if (c->geometry().right() < 0 || c->geometry().bottom() < 0) continue;
        // right() is x + width - 1: a control 20 wide at x = -20 ends at -1 and was passed over
        // above, while one at -19 gets here and is reported as outside its holder.
        shown << c;
        // The control stays inside what holds it (a main window's menu bar
        // and central widget are placed by the window itself).
        if (!holder->rect().contains(c->geometry()))
            faults << QString("%1: %2 outside %3 (%4)")
                          .arg(Where(c), Box(c->geometry()), Where(holder), Box(holder->rect()));
        // Goes down into panels, so their controls are checked against the panel and one another,
        // not against the window.
        if (HoldsControls(c)) Walk(c, overlay, faults);
    }
    // Takes each pair once. Only siblings are compared, as their rectangles share the holder's
    // coordinates. Neighbours that touch do not overlap: one at x = 0, 100 wide, ends at 99, and
    // the next may start at 100.
    for (int a = 0; a < shown.size(); ++a)
        for (int b = a + 1; b < shown.size(); ++b) {
            // One overlay in the pair is enough to excuse it; an empty function excuses none.
            if (overlay && (overlay(shown[a]) || overlay(shown[b]))) continue;
            if (shown[a]->geometry().intersects(shown[b]->geometry()))
                faults << QString("%1 (%2) overlaps %3 (%4)")
                              .arg(Where(shown[a]), Box(shown[a]->geometry()), Where(shown[b]),
                                   Box(shown[b]->geometry()));
        }
}

} // namespace

QStringList LayoutFaults(QWidget* window, QSize screen,
                         const std::function<bool(const QWidget*)>& overlay) {
    QStringList faults = CaptionsThatDoNotFit({window});
    // The frame's size counts the title bar and borders, which take up room on the screen too.
    const QSize size = window->frameGeometry().size();
    if (size.width() > screen.width() || size.height() > screen.height())
        faults << QString("%1: %2x%3 larger than the screen %4x%5")
                      .arg(window->objectName())
                      .arg(size.width())
                      .arg(size.height())
                      .arg(screen.width())
                      .arg(screen.height());
    // Finds a window that has been made small enough for the screen but whose contents ask for
    // more.
    const QSize least = window->minimumSizeHint();
    if (least.width() > screen.width() || least.height() > screen.height())
        faults << QString("%1: needs %2x%3, more than the screen %4x%5")
                      .arg(window->objectName())
                      .arg(least.width())
                      .arg(least.height())
                      .arg(screen.width())
                      .arg(screen.height());
    Walk(window, overlay, faults);
    return faults;
}

void UseLanguageFiles(TestEnv& env) {
    // Without the variable nothing is changed, the owner's name included.
    if (!std::getenv("VELTRANO_SOURCE_DIR")) return;
    (void)UseShippedLanguageFiles(env);
    prefs().OwnerName = "ACME CRANES";
}

void UseLanguage(int lng) {
    // Goes through the main menu's own handler, so the language changes as it does for a user.
    MainMenu().MMmnuLanguage_Click(lng);
}

// Returns null, with the shared sizes untouched, when no screen has this size; the caller must
// test for it.
QScreen* UseScreen(QSize size) {
    for (QScreen* s : QGuiApplication::screens()) {
        if (s->geometry().size() != size) continue;
        app().TwipsPerPixelX = app().TwipsPerPixelY = 15;
        // At 15 twips a pixel, 1920 pixels give 28800, but 2560 would give 38400, more than 16
        // bits hold, so the value stops at 32767.
        app().MainWindowWidth =
            static_cast<std::int16_t>(std::min(32767, s->geometry().width() * 15));
        app().MainWindowHeight =
            static_cast<std::int16_t>(std::min(32767, s->availableGeometry().height() * 15));
        return s;
    }
    return nullptr;
}

void ShowOn(QWidget* window, QScreen* screen) {
    window->setScreen(screen);
    window->move(screen->geometry().topLeft());
    window->show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void FillWorkArea(QWidget* window, QScreen* screen) {
    window->setScreen(screen);
    // setGeometry places the inside of the window, so the frame's margins are taken off the work
    // area. With margins of 8 left, right and below and 30 above, a work area of 1920 by 1040
    // leaves 1904 by 1002 inside. The margins are known only once the window has been shown;
    // before that they may count as 0.
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    window->setGeometry(screen->availableGeometry().adjusted(
        inner.left() - frame.left(), inner.top() - frame.top(), inner.right() - frame.right(),
        inner.bottom() - frame.bottom()));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void AddLanguageAndScreenRows() {
    QTest::addColumn<int>("lng");
    QTest::addColumn<QSize>("size");
    // The language number is also the index of its name, so a language added to the list needs a
    // name at that index.
    for (int l : kLayoutLanguages)
        for (QSize s : {kLaptopScreen, kWideScreen})
            QTest::newRow(qPrintable(
                QString("%1 %2x%3").arg(kLayoutLanguageNames[l]).arg(s.width()).arg(s.height())))
                << l << s;
}

} // namespace veltrano::test
