#pragma once
// Print Zoom Box on a drawing of the site, as the lift view and the site
// editor both pick it: once armed, the next drag draws a box that keeps the
// printed page's proportions, and its release either chooses the box to
// print or refuses it as too fine. The window the box is drawn on owns its
// pick; the corners are in that window's drawing units.
#include "scene/printed_page.h"

namespace veltrano {

// What the release of a zoom box did.
enum class ZoomBoxRelease {
    None,    // no box was being dragged
    Chosen,  // at least 5 ft across: the box is the part to print
    TooFine, // under 5 ft: refused with the message, the pick ended
};

class PrintZoomBoxPick {
public:
    // The next press starts the box.
    void Start() { picking_ = true; }
    // The pick left, the box printed or given up.
    void End() {
        picking_ = false;
        dragging_ = false;
    }
    bool Picking() const { return picking_; }
    // From the press that starts the box to its release.
    bool Dragging() const { return picking_ && dragging_; }
    const PrintZoomBox& Box() const { return box_; }

    // The press that starts the box at (x, y), both corners there; the box
    // keeps `pageProportion` (the printed page's height over its width) until
    // it is released. False when no pick is armed.
    bool Press(float x, float y, float pageProportion);
    // A move with the button held: the far corner follows the pointer across,
    // and the box's height follows its width, towards the pointer. False when
    // no box is being dragged.
    bool Drag(float x, float y);
    // The release. A box at least 5 ft across at the view's drawing scale
    // (feet per drawing unit) is
    // chosen and the pick lasts until End, so that the print can take the
    // box; a smaller one is refused with the too-fine message and ends the
    // pick.
    ZoomBoxRelease Release(double drawingScale);

private:
    bool picking_ = false;
    bool dragging_ = false;
    float proportion_ = 0.75f;
    PrintZoomBox box_;
};

// File > Print > Zoom, before the pick is armed: with no printer installed
// the two no-printer messages and false; otherwise the prompt to draw the
// box, titled "Print Zoom Box", and true.
bool PromptForPrintZoomBox(bool printerInstalled);

} // namespace veltrano
