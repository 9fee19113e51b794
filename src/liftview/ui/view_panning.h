#pragma once
// The view shifts every pan control calls, named after the movement of the
// picture, each followed by a redraw of the canvas of the window CallerForm
// names (the lift view for every name this version has a canvas for).
namespace veltrano {

void ShiftViewUp(float amount);
void ShiftViewDown(float amount);
void ShiftViewRight(float amount);
void ShiftViewLeft(float amount);
void RedrawActiveView();

} // namespace veltrano
