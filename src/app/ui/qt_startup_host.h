#pragma once
// The window side of start-up: screen measures and the main menu.
#include "app/startup.h"

namespace veltrano {

class QtStartupHost : public StartupHost {
public:
    ScreenMetrics Screen() override;
    void TranslateMainMenuCaptions() override;
    void SizeMainMenu(std::int32_t widthTwips, std::int32_t heightTwips) override;
    void PlaceMainMenu(bool centerOverCurrentForm) override;
    void MakeMainMenuCurrent() override;
    bool MainMenuStartup() override;
    void ShowMainMenu() override;
};

} // namespace veltrano
