#include "app/ui/qt_print_font_port.h"

#include "app/ui/forms.h"
#include "print/ui/app_printer.h"

#include <cmath>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>

namespace veltrano {

bool QtPrintFontPort::HasPrinter() {
    // Printing to a PDF file is always offered, so a machine without an
    // installed printer still has a printer to set the printout font for.
    return true;
}

std::optional<FontSpec> QtPrintFontPort::PrinterFont() {
    return HasPrinter() ? printerFont_ : std::nullopt;
}

void QtPrintFontPort::SetPrinterFont(const FontSpec& font) {
    printerFont_ = font;
}

std::vector<std::string> QtPrintFontPort::ScreenFonts() {
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families())
        out.push_back(f.toStdString());
    return out;
}

std::string QtPrintFontPort::InterfaceFontName() {
    // The family the application font resolves to on this desktop.
    return QFontInfo(QGuiApplication::font()).family().toStdString();
}

std::optional<FontSpec> QtPrintFontPort::ShowFontDialog(const std::optional<FontSpec>& preset) {
    QFont initial;
    if (preset) {
        initial = QFont(QString::fromStdString(preset->name), preset->size > 0 ? preset->size : 10);
        initial.setBold(preset->bold);
        initial.setItalic(preset->italic);
    }
    bool ok = false;
    QFont f = QFontDialog::getFont(&ok, initial, forms().CurrentForm);
    if (!ok) return std::nullopt;
    double size = f.pointSizeF() > 0 ? f.pointSizeF() : 10.0;
    return FontSpec{f.family().toStdString(), static_cast<std::int16_t>(std::lround(size)),
                    f.bold(), f.italic()};
}

} // namespace veltrano
