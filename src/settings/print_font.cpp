#include "settings/print_font.h"

#include "platform/dialog_port.h"
#include "text/ui_text.h"
#include "util/number_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

static PrintFontState g_fonts;

PrintFontState& printFonts() {
    return g_fonts;
}
void ResetPrintFontState() {
    g_fonts = PrintFontState{};
}

FontSpec InfoBoxFont() {
    return {g_fonts.InfoBoxFontName, g_fonts.InfoBoxFontSize, g_fonts.InfoBoxFontBold,
            g_fonts.InfoBoxFontItalic};
}

void SetPrintAndDrawingFont(const FontSpec& f) {
    g_fonts.InfoBoxFontName = g_fonts.DrawingFontName = f.name;
    g_fonts.InfoBoxFontSize = g_fonts.DrawingFontSize = f.size;
    g_fonts.InfoBoxFontBold = g_fonts.DrawingFontBold = f.bold;
    g_fonts.InfoBoxFontItalic = g_fonts.DrawingFontItalic = f.italic;
}

std::optional<FontSpec>
ScriptedPrintFontPort::ShowFontDialog(const std::optional<FontSpec>& preset) {
    presets.push_back(preset);
    std::size_t i = static_cast<std::size_t>(dialogShown++);
    return i < dialogAnswers.size() ? dialogAnswers[i] : std::nullopt;
}

namespace {
std::unique_ptr<PrintFontPort>& installed() {
    static std::unique_ptr<PrintFontPort> port;
    return port;
}

// A system with no printer and no fonts: what a machine without a desktop offers.
class NoPrinterPort : public PrintFontPort {
public:
    bool HasPrinter() override { return false; }
    std::optional<FontSpec> PrinterFont() override { return std::nullopt; }
    void SetPrinterFont(const FontSpec&) override {}
    std::vector<std::string> ScreenFonts() override { return {}; }
    std::optional<FontSpec> ShowFontDialog(const std::optional<FontSpec>&) override {
        return std::nullopt;
    }
};
} // namespace

PrintFontPort& printFontPort() {
    if (!installed()) installed() = std::make_unique<NoPrinterPort>();
    return *installed();
}
void setPrintFontPort(std::unique_ptr<PrintFontPort> port) {
    installed() = std::move(port);
}

bool IsScreenFontInstalled(PrintFontPort& port, const std::string& name) {
    return !TrimBlanks(name).empty() && IsFontInstalled(name, port.ScreenFonts());
}

std::optional<FontSpec> ChoosePrintFont(PrintFontPort& port) {
    std::optional<FontSpec> preset;
    if (!TrimBlanks(g_fonts.InfoBoxFontName).empty()) preset = InfoBoxFont();
    FontSpec chosen;
    for (;;) {
        std::optional<FontSpec> answer = port.ShowFontDialog(preset);
        if (!answer) {
            // Cancel keeps the font that was set. Without one there is nothing
            // to apply; a caller that needs a font asks again in its own way.
            if (!preset || !IsScreenFontInstalled(port, preset->name)) return std::nullopt;
            chosen = *preset;
            break;
        }
        if (IsScreenFontInstalled(port, answer->name)) {
            chosen = *answer;
            break;
        }
        MsgBox(UIText(1128), mb::OKOnly, UIText(1142));
    }
    if (TrimBlanks(chosen.name).empty() || !port.HasPrinter()) return std::nullopt;
    port.SetPrinterFont(chosen);
    SetPrintAndDrawingFont(chosen);
    return chosen;
}

void ReportNoPrinter() {
    MsgBox(UIText(936), mb::OKOnly);
    MsgBox(UIText(1522), mb::OKOnly, UIText(1523));
}

bool SettleStartupPrintFont(PrintFontPort& port) {
    if (IsScreenFontInstalled(port, g_fonts.InfoBoxFontName)) return true;
    bool fallback = false;
    std::optional<FontSpec> pf = port.HasPrinter() ? port.PrinterFont() : std::nullopt;
    if (pf && !TrimBlanks(pf->name).empty()) {
        port.SetPrinterFont(*pf);
        SetPrintAndDrawingFont(*pf);
    } else {
        fallback = true;
    }
    std::vector<std::string> screen = port.ScreenFonts();
    if ((!IsScreenFontInstalled(port, g_fonts.InfoBoxFontName) || fallback) && !screen.empty()) {
        // The second font of the list: the first is often a symbol or
        // fallback face. A list of one takes that one.
        // The drawing's text is meant for the sans face of the windows: that
        // one when the desktop names it.
        std::string name = screen.size() > 1 ? screen[1] : screen[0];
        const std::string face = port.InterfaceFontName();
        if (!face.empty() && std::find(screen.begin(), screen.end(), face) != screen.end())
            name = face;
        SetPrintAndDrawingFont({name, 10, false, false});
    }
    if (TrimBlanks(g_fonts.InfoBoxFontName).empty()) {
        // Asked at most four times: the first request and three repeats.
        for (int request = 0; request < 4; ++request) {
            MsgBox(UIText(187), mb::OKOnly);
            ChoosePrintFont(port);
            if (!TrimBlanks(g_fonts.InfoBoxFontName).empty()) return true;
        }
        return false;
    }
    if (port.HasPrinter())
        port.SetPrinterFont(InfoBoxFont());
    else
        ReportNoPrinter();
    return true;
}

} // namespace veltrano
