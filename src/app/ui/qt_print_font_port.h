#pragma once
// The printer and the font dialog with Qt: QPrinterInfo for the printers,
// QFontDatabase for the screen fonts, QFontDialog for the choice.
#include "settings/print_font.h"

class QWidget;

namespace veltrano {

class QtPrintFontPort : public PrintFontPort {
public:
    bool HasPrinter() override;
    // The font last given to the printer; a printer reports none before that.
    std::optional<FontSpec> PrinterFont() override;
    void SetPrinterFont(const FontSpec& font) override;
    std::vector<std::string> ScreenFonts() override;
    std::optional<FontSpec> ShowFontDialog(const std::optional<FontSpec>& preset) override;
    std::string InterfaceFontName() override;

private:
    std::optional<FontSpec> printerFont_;
};

} // namespace veltrano
