#pragma once
// Captions that fit their controls: a caption breaks into lines, or widens
// its control in its layout, rather than being cut or drawn smaller.
#include <QPushButton>
#include <QString>

class QFont;
class QPlainTextEdit;
class QWidget;

namespace veltrano {

// Breaks a caption into lines no wider than `width` pixels in `font`,
// keeping its own line breaks; a word longer than the width stays whole
// (a layout then widens the control for it). Windows laid out by layouts
// use this in place of making the type smaller.
QString BreakIntoLines(const QString& text, const QFont& font, int width);

// A push button at least its design size and as large as its caption
// needs: a longer translation widens it in its layout.
class DesignButton : public QPushButton {
public:
    DesignButton(QSize design, QWidget* parent) : QPushButton(parent), design_(design) {}
    QSize sizeHint() const override { return QPushButton::sizeHint().expandedTo(design_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QSize design_;
};

// The compact font the design sizes were made for.
void UseCompactFont(QWidget* window);
// How many pixels a text box of a start screen grows by so that it shows
// twenty lines at a time, as far as the screen has room for the window
// (windowHeight, the window's height before the growth).
int ReadableTextGrowth(const QPlainTextEdit* box, int windowHeight);

} // namespace veltrano
