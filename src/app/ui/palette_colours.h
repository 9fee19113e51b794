#pragma once
// The colours windows set by hand, taken from the palette where it has a
// role for them, so a window reads on a dark desktop as on a light one.
// On a light palette each gives the colour the windows have always shown.
#include <QColor>
#include <QPalette>
#include <QString>

namespace veltrano {

// Whether the application's palette (or `p`) shows light text on a dark
// window, as a dark desktop theme gives it.
bool IsDarkPalette();
bool IsDarkPalette(const QPalette& p);

// The style-sheet colours of a box that shows a value (white paper, black
// text on a light desktop): the palette's base and text.
QString ValueBoxColours();

// A window face the classic windows paint in a fixed light grey or tint:
// that colour on a light palette, the palette's own window colour on a dark
// one.
QColor FaceColour(const QColor& light);

// A text colour chosen to stand out (a blue note, a red warning) made to
// read on `background`: unchanged where it does, lightened or darkened
// toward the text colour where it does not. Without a background, on the
// palette's window.
QColor ReadableColour(const QColor& wanted, const QColor& background);
QColor ReadableColour(const QColor& wanted);

// The palette's link colour, made to read on its window: the blue of a
// link on a light desktop.
QColor LinkColour();

// "rgb(r,g,b)" for a style sheet.
QString CssColour(const QColor& c);

} // namespace veltrano
