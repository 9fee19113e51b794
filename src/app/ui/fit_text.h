#pragma once
// The windows keep the design sizes of their controls; captions that the
// desktop's font draws wider than their control are drawn a little smaller
// rather than cut off.
class QAbstractButton;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace veltrano {

// The compact font the design sizes were made for.
void UseCompactFont(QWidget* window);
void FitToWidth(QAbstractButton* button);
// A button's caption that is wider than the button breaks at the blank that
// gives the shorter longest line, when two lines fit its height; a caption
// that fits on one line is put back on one. True when the caption fits.
bool BreakInTwoLines(QAbstractButton* button);
// A one-line label fits its width; a wrapped one keeps its lines inside its
// height.
void FitToWidth(QLabel* label);
// How many pixels a text box of a start screen grows by so that it shows
// twenty lines at a time, as far as the screen has room for the window
// (windowHeight, the window's height before the growth).
int ReadableTextGrowth(const QPlainTextEdit* box, int windowHeight);

} // namespace veltrano
