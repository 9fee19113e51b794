#include "app/ui/program_setup.h"

#include "app/program_exit.h"
#include "app/ui/frmMainMenu.h"
#include "app/ui/qt_print_font_port.h"
#include "cranedata/ui/data_folder_watch.h"
#include "platform/event_pump.h"
#include "platform/folders.h"
#include "platform/qt/qsettings_store.h"
#include "platform/qt/qt_dialog_port.h"
#include "platform/qt/qt_number_locale.h"
#include "platform/qt/qt_outside_port.h"
#include "platform/qt/qt_picture_reader.h"
#include "platform/qt/qt_printer_port.h"
#include "platform/qt/qt_sound_port.h"
#include "print/ui/app_printer.h"
#include "search/ui/frmProgress.h"

#include <cstdlib>
#include <QApplication>

namespace veltrano {

void InstallQtPlatform(QApplication& qapp) {
    if (!std::getenv("VELTRANO_PROGRAM_DIR"))
        SetProgramFolder(QCoreApplication::applicationDirPath().toStdString());
    setSettingsStore(std::make_unique<QSettingsStore>());
    setDialogPort(std::make_unique<QtDialogPort>());
    InstallQtNumberLocale();
    SetMainMenuVisibleQuery([] { return MainMenuExists() && MainMenu().isVisible(); });
    static QtPrinterPort printer;
    // The page is laid out for the printer the program prints on, the one
    // Print Setup chose, not the system's default.
    printer.currentPrinter = [] { return &CurrentPrinter(); };
    SetPrinterPort(&printer);
    setOutsidePort(std::make_unique<QtOutsidePort>());
    setPrintFontPort(std::make_unique<QtPrintFontPort>());
    setSoundPort(MakeQtSoundPort());
    SetPictureReader(MakeQtPictureReader());
    SetWindowEventPump([] { QCoreApplication::processEvents(); });
    InstallIndexRebuildNotice();
    // The caches check the crane data files once per user action and after
    // each change on disk the watch reports.
    new DataFolderWatch(&qapp);
}

} // namespace veltrano
