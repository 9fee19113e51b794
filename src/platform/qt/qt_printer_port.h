#pragma once
// The default printer's page, asked of the system's printer list; without a
// printer, the page of the default paper as a PDF printer lays it out.
#include "scene/print_page.h"
#include "settings/preferences_state.h"

#include <functional>
#include <optional>

class QPrinter;

namespace veltrano {

class QtPrinterPort : public PrinterPort {
public:
    // Describes the program's current printer when one is given (the page
    // printed after Print Setup), else the system's default printer.
    std::function<QPrinter*()> currentPrinter;

    std::optional<PrinterPage> DefaultPrinterPage() override;

    // The page of the default paper (prefs().DefaultPaperSize) on a PDF
    // printer, portrait: what the page layout works on while no printer is
    // installed, since a PDF can always be printed.
    std::optional<PrinterPage> DefaultPaperPage();

private:
    std::optional<PrinterPage> paperPage_; // for paperSize_
    PaperSize paperSize_ = PaperSize::ByLocale;
};

// The printable area of a printer in its orientation; nothing when it has none.
std::optional<PrinterPage> PrinterPageOf(const QPrinter& printer);

// The paper the default paper size names, the locale deciding for ByLocale:
// A4 where it measures in metric units, else Letter.
PaperSize ResolvedDefaultPaperSize();

} // namespace veltrano
