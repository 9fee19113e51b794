#pragma once
// The windows keep the design sizes of their controls; captions that the
// desktop's font draws wider than their control are drawn a little smaller
// rather than cut off.
class QAbstractButton;
class QLabel;
class QWidget;

namespace veltrano {

// The compact font the design sizes were made for.
void UseCompactFont(QWidget* window);
void FitToWidth(QAbstractButton* button);
// A one-line label fits its width; a wrapped one keeps its lines inside its
// height.
void FitToWidth(QLabel* label);

} // namespace veltrano
