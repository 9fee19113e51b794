/*
 * Measures the screen for start-up and carries out its steps on the one main menu window. Sizes
 * arrive in twips and become pixels by the scale in the application state, so that must be set
 * before sizing. Placing centres the size the window has then, so sizing comes before it.
 */
#include "app/ui/qt_startup_host.h"

#include "app/ui/forms.h"
#include "app/ui/frmMainMenu.h"
#include "settings/app_state.h"

#include <QGuiApplication>
#include <QScreen>

namespace veltrano {

ScreenMetrics QtStartupHost::Screen() {
    ScreenMetrics m;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        // At 96 dots per inch a pixel is 1440 / 96 = 15 twips; a screen reporting no density
        // counts as 96.
        double dpiX = s->logicalDotsPerInchX() > 0 ? s->logicalDotsPerInchX() : 96.0;
        double dpiY = s->logicalDotsPerInchY() > 0 ? s->logicalDotsPerInchY() : 96.0;
        m.twipsPerPixelX = 1440.0 / dpiX;
        m.twipsPerPixelY = 1440.0 / dpiY;
        m.widthPx = s->geometry().width();
        m.heightPx = s->geometry().height();
        m.workAreaHeightPx = s->availableGeometry().height();
    }
    return m;
}

void QtStartupHost::TranslateMainMenuCaptions() {
    MainMenu().TranslateCaptions();
}

void QtStartupHost::SizeMainMenu(std::int32_t widthTwips, std::int32_t heightTwips) {
    const auto& a = app();
    int w = a.TwipsPerPixelX > 0 ? widthTwips / a.TwipsPerPixelX : 800;
    int h = a.TwipsPerPixelY > 0 ? heightTwips / a.TwipsPerPixelY : 600;
    MainMenu().resize(std::max(w, 320), std::max(h, 240));
}

void QtStartupHost::PlaceMainMenu(bool centerOverCurrentForm) {
    QWidget& w = MainMenu();
    QRect area;
    if (centerOverCurrentForm && forms().CurrentForm)
        area = forms().CurrentForm->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    // With neither a current form nor a screen the area stays invalid, and the window is not
    // moved.
    if (area.isValid()) w.move(area.center() - w.rect().center());
}

void QtStartupHost::MakeMainMenuCurrent() {
    forms().CurrentForm = &MainMenu();
}

bool QtStartupHost::MainMenuStartup() {
    return MainMenu().startup();
}

void QtStartupHost::ShowMainMenu() {
    MainMenu().show();
}

} // namespace veltrano
