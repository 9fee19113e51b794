#pragma once
// The main menu: the hub every road of the program starts from. It is made
// during start-up, prepared by `startup`, and then lives until the program
// ends, hiding itself while another main window is in use.
#include "app/disclaimer_repeat.h"
#include "app/main_menu_startup.h"

#include <array>
#include <cstdint>
#include <QMainWindow>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace veltrano {

class frmProgress;

class frmMainMenu : public QMainWindow, private MainMenuStartupHost {
    Q_OBJECT
public:
    explicit frmMainMenu(QWidget* parent = nullptr);
    ~frmMainMenu() override;

    // Sets the caption, every menu and button caption from the text slots.
    void TranslateCaptions();
    // The main menu's own start-up; false when it ended the program.
    bool startup();

    // Controls.
    QWidget* Picture1 = nullptr;
    QPushButton* Command1 = nullptr; // Specify A Job
    QPushButton* Command2 = nullptr; // Exit
    QPushButton* Command3 = nullptr; // Specify A Crane
    class frmCraneSpec* craneLibraryWindow_ = nullptr;
    QPushButton* Command4 = nullptr; // the duty-cycle calculator, never visible
    QLabel* imgKestrandLogo = nullptr;
    QTimer* Timer1 = nullptr;
    QListWidget* File1 = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;

    // Menus.
    QMenu *MMmnuFile = nullptr, *MMmnuEdit = nullptr, *MMmnuGoto = nullptr, *MMmnuOptions = nullptr,
          *MMmnuHelp = nullptr, *MMmnuProjectDir = nullptr, *MMmnuLanguage = nullptr,
          *MMmnuUnits = nullptr, *MMmnuWindowSize = nullptr, *MMmnuConfigValid = nullptr;
    QAction *MMmnuLoadJobsite = nullptr, *MMmnuLoadProject = nullptr, *MMmnuExit = nullptr,
            *MMmnuEditJobsite = nullptr, *MMmnuJobspec = nullptr, *MMmnuCraneSpec = nullptr,
            *MMmnuDefaultDir = nullptr, *MMmnuProjectDirAPP = nullptr,
            *MMmnuProjectDirDATA = nullptr, *MMmnuProjectDirCUSTOM = nullptr,
            *MMmnuLanguageCustom = nullptr, *MMmnuEnglish = nullptr, *MMmnuMetric = nullptr,
            *MMmnuFontSetup = nullptr, *MMmnuPrintSetup = nullptr,
            *MMmnuWindowSizeFullScreen = nullptr, *MMmnuWindowSize640_480 = nullptr,
            *MMmnuWindowSize800_600 = nullptr, *MMmnuWindowSize1024_768 = nullptr,
            *MMmnuConfigValidOn = nullptr, *MMmnuConfigValidOff = nullptr,
            *MMmnuChangeName = nullptr, *MMmnuChangeLogo = nullptr,
            *MMmnuDefaultGroundColor = nullptr, *MMmnuCustomizeLanguage = nullptr,
            *MMmnuDontUseData = nullptr, *MMmnuHelpContents = nullptr, *MMmnuHelpOnLine = nullptr,
            *MMmnuWebFAQ = nullptr, *MMmnuForums = nullptr, *MMmnuReinstallDLLs = nullptr,
            *MMmnuHelpAbout = nullptr;
    // English, French, German, Spanish, Italian, Brazilian Portuguese, by UILanguage.
    std::array<QAction*, 6> MMmnuLanguageItems{};

    // Form-level values.
    bool FromCommandLine = false;
    bool CtrlHeld = false;
    DisclaimerRepeat disclaimerRepeat;

public slots:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // True when the file was opened in its window.
    bool MMmnuLoadJobsite_Click();
    bool MMmnuLoadProject_Click();
    void MMmnuEdit_Click();
    void MMmnuEditJobsite_Click();
    void MMmnuJobspec_Click();
    void MMmnuOptions_Click();
    void MMmnuDefaultDir_Click();
    void ChooseWindowSize(int widthPx, int heightPx);
    void MMmnuWindowSizeFullScreen_Click();
    void MMmnuLanguage_Click(std::int32_t language);
    void MMmnuLanguageCustom_Click();
    void MMmnuEnglish_Click();
    void MMmnuMetric_Click();
    void MMmnuChangeName_Click();
    void MMmnuDefaultGroundColor_Click();
    void MMmnuConfigValidOn_Click();
    void MMmnuConfigValidOff_Click();
    void MMmnuDontUseData_Click();
    void MMmnuCustomizeLanguage_Click();
    void MMmnuHelpContents_Click();
    void MMmnuHelpOnLine_Click();
    void MMmnuReinstallDLLs_Click();
    void MMmnuHelpAbout_Click();
    void MMmnuFontSetup_Click();
    void MMmnuPrintSetup_Click();
    void MMmnuChangeLogo_Click();
    void MMmnuProjectDirAPP_Click();
    void MMmnuProjectDirDATA_Click();
    void MMmnuProjectDirCUSTOM_Click();
    // Every minute: shows the disclaimer again when it is due.
    void Timer1_Timer();
    // The request the command line left, at the first activation that finds one.
    void Form_Activate();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void Form_Load();
    void SetWindowSize(std::int32_t widthTwips, std::int32_t heightTwips, bool centre);
    void ShowOtherMainWindow(QWidget* window);
    void RefreshOwnerAndUnits();

    // The start-up host.
    int ScreenWidthPx() override;
    void SetMousePointer(int pointer) override;
    void SetWindowSizeMenu(const WindowSizeMenu& menu) override;
    void TickLanguage(std::int32_t uiLanguage) override;
    void TickCustomLanguage() override;
    void ShowProgressMessage() override;
    void CloseProgressMessage() override;
    void TickUnits(bool metric) override;
    void SetCaption(const std::string& caption) override;
    int ShowStartScreen(bool kestrand) override;
    void GlobalInitialize() override;
    void LoadDefaults() override;
    void ApplyCustomLanguage() override;
    void LoadTranslationFiles() override;
    bool ReadUserInfo() override;
    void SaveDefaults() override;
    bool UseCustomLanguage() override;
    std::int32_t MetricUnits() override;
    void SetUnits(std::int32_t metricUnits, const UnitFactors& factors) override;
    std::string OwnerName() override;
    void ExitProgram(bool allowCancel) override;

    frmProgress* progress_ = nullptr;
    int overrideCursors_ = 0;
};

// The one main menu window, created on first use.
frmMainMenu& MainMenu();
bool MainMenuExists();
void DestroyMainMenu();
// Closes every window of the program before the application object goes.
void DestroyProgramWindows();

} // namespace veltrano
