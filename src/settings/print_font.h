#pragma once
// The printout font (info box and print pages) and the drawing font, how the
// user picks them, and how start-up makes sure one is set. The printer and the
// font dialog are reached through a port, so tests script them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct FontSpec {
    std::string name;
    std::int16_t size = 0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

struct PrintFontState {
    std::string InfoBoxFontName;
    std::int16_t InfoBoxFontSize = 0;
    bool InfoBoxFontBold = false;
    bool InfoBoxFontItalic = false;
    std::string DrawingFontName;
    std::int16_t DrawingFontSize = 0;
    bool DrawingFontBold = false;
    bool DrawingFontItalic = false;
};

PrintFontState& printFonts();
void ResetPrintFontState();

FontSpec InfoBoxFont();
// Both the printout and the drawing font take `font` (size as given).
void SetPrintAndDrawingFont(const FontSpec& font);

// The printer and the font dialog as the font choice sees them.
class PrintFontPort {
public:
    virtual ~PrintFontPort() = default;
    virtual bool HasPrinter() = 0;
    // The current printer's font; nothing when there is no printer or it reports none.
    virtual std::optional<FontSpec> PrinterFont() = 0;
    virtual void SetPrinterFont(const FontSpec& font) = 0;
    // The installed screen font families, in the desktop's order.
    virtual std::vector<std::string> ScreenFonts() = 0;
    // The font dialog, preset when `preset` is given; nothing when cancelled.
    virtual std::optional<FontSpec> ShowFontDialog(const std::optional<FontSpec>& preset) = 0;
    // The sans face the program's own windows are drawn in, when the desktop
    // has one; empty when it is not known.
    virtual std::string InterfaceFontName() { return {}; }
};

// A scripted port for tests: answers the font dialog from `dialogAnswers`
// (nothing = Cancel; cancelled when the script runs dry) and counts the showings.
class ScriptedPrintFontPort : public PrintFontPort {
public:
    bool hasPrinter = true;
    std::optional<FontSpec> printerFont;
    std::vector<std::string> screenFonts{"Sans", "DejaVu Sans", "Serif"};
    std::string interfaceFont; // none known unless a test names one
    std::vector<std::optional<FontSpec>> dialogAnswers;
    std::vector<std::optional<FontSpec>> presets; // what each showing was preset with
    int dialogShown = 0;

    bool HasPrinter() override { return hasPrinter; }
    std::optional<FontSpec> PrinterFont() override {
        return hasPrinter ? printerFont : std::nullopt;
    }
    void SetPrinterFont(const FontSpec& font) override { printerFont = font; }
    std::vector<std::string> ScreenFonts() override { return screenFonts; }
    std::string InterfaceFontName() override { return interfaceFont; }
    std::optional<FontSpec> ShowFontDialog(const std::optional<FontSpec>& preset) override;
};

PrintFontPort& printFontPort();
void setPrintFontPort(std::unique_ptr<PrintFontPort> port);

// True when `name` is among the screen fonts.
bool IsScreenFontInstalled(PrintFontPort& port, const std::string& name);

// The font dialog, preset with the printout font when one is set. A font that
// is not a screen font is refused with slot 1128 and the dialog comes again;
// Cancel keeps the font that was set (or none). With a font and a printer the
// choice goes to the printer and to both fonts; the chosen font is returned so
// that the caller can restyle its own drawing.
std::optional<FontSpec> ChoosePrintFont(PrintFontPort& port);

// Start-up's printer-font step: keeps an installed printout font; else takes
// the printer's font, else a screen font; and when there is still none asks the
// user (slot 187, then the font dialog) at most four times. false: no font was
// chosen and the program must end.
bool SettleStartupPrintFont(PrintFontPort& port);

// The two messages for a system without a printer.
void ReportNoPrinter();

} // namespace veltrano
