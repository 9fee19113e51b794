#include "app/ui/program_setup.h"

#include "app/program_exit.h"
#include "app/switch_files.h"
#include "app/ui/after_this_event.h"
#include "app/ui/frmHelpViewer.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/qt_print_font_port.h"
#include "app/user_info.h"
#include "cranedata/crane_data_state.h"
#include "cranedata/data_messages.h"
#include "cranedata/ui/data_folder_watch.h"
#include "platform/dialog_port.h"
#include "platform/event_pump.h"
#include "platform/folders.h"
#include "platform/outside_port.h"
#include "platform/picture_port.h"
#include "platform/qt/qsettings_store.h"
#include "platform/qt/qt_dialog_port.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_number_locale.h"
#include "platform/qt/qt_outside_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "platform/qt/qt_printer_port.h"
#include "platform/qt/qt_sound_port.h"
#include "platform/qt/qt_translations.h"
#include "platform/settings_store.h"
#include "platform/sound_port.h"
#include "print/ui/app_printer.h"
#include "scene/print_page.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"

#include <cstdlib>
#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace veltrano {

void InstallQtPlatform(QApplication& qapp) {
    if (!std::getenv("VELTRANO_PROGRAM_DIR"))
        SetProgramFolder(ProgramFolderFor(QCoreApplication::applicationDirPath().toStdString()));
    setSettingsStore(std::make_unique<QSettingsStore>());
    setDialogPort(std::make_unique<QtDialogPort>());
    // For "op_sys.txt": the platform Qt chose and the display it opened.
    std::string shownOn = QGuiApplication::platformName().toStdString();
    const char* named = shownOn.rfind("wayland", 0) == 0 ? "WAYLAND_DISPLAY"
                        : shownOn == "xcb"               ? "DISPLAY"
                                                         : nullptr;
    if (const char* value = named ? std::getenv(named) : nullptr)
        shownOn += std::string(" (") + named + "=" + value + ")";
    SetWindowSystemDescription(shownOn);
    InstallQtNumberLocale();
    InstallQtTranslations(qapp);
    SetMainMenuVisibleQuery([] { return MainMenuExists() && MainMenu().isVisible(); });
    SetProcessEnder([](int exitCode) {
        // No window gets a closing event: each is only hidden. Every event
        // loop running (the main one and any modal dialog's) returns, and
        // one started later returns at once.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        QCoreApplication::exit(exitCode);
    });
    static QtPrinterPort printer;
    // The page is laid out for the printer the program prints on, the one
    // Print Setup chose, not the system's default.
    printer.currentPrinter = [] { return &CurrentPrinter(); };
    SetPrinterPort(&printer);
    setOutsidePort(std::make_unique<QtOutsidePort>());
    InstallHelpWindow(qapp);
    setPrintFontPort(std::make_unique<QtPrintFontPort>());
    setSoundPort(MakeQtSoundPort());
    SetPictureReader(MakeQtPictureReader());
    SetWindowEventPump(MakeQtEventPump());
    // The caches check the crane data files once per user action and after
    // each change on disk the watch reports. It starts once the first window
    // is up and the events are answered; until then every lookup checks the
    // file itself.
    QTimer::singleShot(0, &qapp, [&qapp] { new DataFolderWatch(&qapp); });
    // A reader that meets the crane data folder gone tells it; the picker
    // the user asks for opens once that reader's event is over.
    dataFolderNotice().Tell = [](const std::string& folder) {
        if (OfferAnotherCraneDataFolder(folder))
            AfterThisEvent([] { (void)MMmnuDefaultDir_Click(prefs(), craneData().DataDir); });
    };
}

void ShutDownQtPlatform() {
    RemoveHelpWindow();
    DestroyProgramWindows();
    // The windows the areas keep (hidden or open): a window with a parent
    // goes with it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QList<QPointer<QWidget>> guarded(windows.begin(), windows.end());
    for (const QPointer<QWidget>& w : guarded)
        if (w && !w->parentWidget()) delete w.data();
    SetWindowEventPump(nullptr);
    dataFolderNotice().Tell = nullptr;
    SetPrinterPort(nullptr);
    SetPictureReader(nullptr);
    setSoundPort(nullptr);
    setPrintFontPort(nullptr);
    setOutsidePort(nullptr);
    setDialogPort(std::make_unique<ScriptedDialogPort>());
    setSettingsStore(std::make_unique<MemorySettingsStore>());
}

} // namespace veltrano
