#pragma once
// How the drawing's texts are laid out alike on the canvases and on the
// printed page: the room a long label is broken into lines to, the box of a
// text in device pixels, the part of the device a text moved aside stays
// inside, and where a clearance caption goes.
#include "scene/canvas_window.h"
#include "scene/drawing_target.h"
#include "scene/text_places.h"

#include <vector>

namespace veltrano {

// What a label's lines are measured against: the screen the canvases are
// drawn on, the design screen width their text sizes follow, and the
// printed page.
struct LabelWrapMeasures {
    double screenPixelsPerPoint = 96.0 / 72.0;
    int designScreenWidth = 800;
    double pageFrameInches = 0; // the width texts have inside the page's frame; 0: no page
};

// The program's screen, design width and current printer page.
LabelWrapMeasures ProgramLabelWrapMeasures();

// The widest a line of a level label may be, in units of its font size
// (ems): a label of `points` starting at x (drawing units, the drawing at
// drawingScale feet a unit) gets the room from x to the drawing's right edge
// (a fifth of the drawing when it starts nearer the edge) at the size a
// canvas writes it, and no more than the page's frame at the size the page
// writes it. It is the same for every target, so a label breaks into the
// same lines on the screen and on paper.
double LabelLineEms(double x, double points, double drawingScale, const LabelWrapMeasures& m);

// The box in device pixels of a text with its top left at (x, y) units,
// that many pixels across and down.
DeviceBox TextBoxAt(const DrawingTarget& t, double x, double y, double widthPixels,
                    double heightPixels);
// The top left, in units, of a box in device pixels.
UnitPoint TopLeftOf(const DrawingTarget& t, const DeviceBox& r);

// The part of the device a text moved aside stays inside: on the printer
// the inside of the page's frame less as much again, the whole device
// elsewhere.
DeviceBox TextRoomOf(const DrawingTarget& t);

// Where a clearance figure of that size (units, Y up) goes for the line
// from (x1, y1) to (x2, y2): beside the line's middle, the gap away from it.
struct LabelPlace {
    double left = 0, top = 0, width = 0, height = 0;
};
LabelPlace PlaceClearanceLabel(double x1, double y1, double x2, double y2, double width,
                               double height, double gap);

// The index of the first of the top lefts (units) where a text of that size
// in pixels keeps clear of the texts, the crane and the dimension lines, else
// of the first where it keeps clear of the texts, inside the target's text
// room; its box is taken. -1, nothing taken, when none is.
int TakeFirstFreeTextPlace(DrawingTarget& t, const std::vector<UnitPoint>& tops, double widthPixels,
                           double heightPixels);

// Where the caption of a clearance line goes, its box `widthPixels` by
// `heightPixels`: at `first` (its top left, units) when that keeps clear of
// the texts laid out before it and of the ink; else beside the line's
// middle on either side or beside the points a quarter along from either
// end; else the first of those clear of the texts only, or `first` moved a
// little aside from them; `first` when none is. The place chosen is taken.
UnitPoint PlaceClearanceCaption(DrawingTarget& t, double x1, double y1, double x2, double y2,
                                double widthPixels, double heightPixels, UnitPoint first);

// A canvas's caption of a clearance line: written in black with its top left
// at the line's middle, or where PlaceClearanceCaption moves it (on the
// printer only when it lies wholly inside the page).
void WriteClearanceCaption(DrawingTarget& t, const std::string& text, double x1, double y1,
                           double x2, double y2);

} // namespace veltrano
