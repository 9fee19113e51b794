#include "app/ui/frmMainMenu.h"

#include "app/app_state.h"

#include <memory>

namespace veltrano {

frmMainMenu::frmMainMenu(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMainMenu");
}

void frmMainMenu::TranslateCaptions() {
    setWindowTitle(QString::fromStdString(app().AppTitle));
}

bool frmMainMenu::startup() {
    return true;
}

namespace {
std::unique_ptr<frmMainMenu>& slot() {
    static std::unique_ptr<frmMainMenu> window;
    return window;
}
} // namespace

frmMainMenu& MainMenu() {
    if (!slot()) slot() = std::make_unique<frmMainMenu>();
    return *slot();
}
bool MainMenuExists() {
    return slot() != nullptr;
}
void DestroyMainMenu() {
    slot().reset();
}

} // namespace veltrano
