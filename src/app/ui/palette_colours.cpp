#include "app/ui/palette_colours.h"

#include "util/colour_contrast.h"

#include <QApplication>

namespace veltrano {

namespace {
SrgbColour ToRgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}
} // namespace

bool IsDarkPalette(const QPalette& p) {
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

bool IsDarkPalette() {
    return IsDarkPalette(QApplication::palette());
}

QString ValueBoxColours() {
    return "background: palette(base); color: palette(text);";
}

QColor FaceColour(const QColor& light) {
    return IsDarkPalette() ? QApplication::palette().color(QPalette::Window) : light;
}

// A little above the 4.5:1 that text needs: the edges of drawn letters
// blend into the background, so their strokes read a shade weaker than the
// colour itself.
constexpr double kReadableWithMargin = 5.0;

QColor ReadableColour(const QColor& wanted, const QColor& background) {
    const SrgbColour c = ReadableOn(ToRgb(wanted), ToRgb(background), kReadableWithMargin);
    return QColor(c.r, c.g, c.b);
}

QColor ReadableColour(const QColor& wanted) {
    return ReadableColour(wanted, QApplication::palette().color(QPalette::Window));
}

QColor LinkColour() {
    return ReadableColour(QApplication::palette().color(QPalette::Link));
}

QString CssColour(const QColor& c) {
    return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace veltrano
