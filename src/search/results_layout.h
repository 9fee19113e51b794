#pragma once
// How the results window arranges its controls: the wide arrangement of a
// design screen 1024 pixels wide or more, the narrow one below it, each with
// normal or large fonts. The window's layouts give the pixels; this says
// what goes where and how large the preview and its buttons are drawn.

namespace veltrano {

struct ResultsArrangement {
    // A design screen 1024 pixels wide or more.
    bool Wide = true;
    // The preview's size against its designed 199 x 167 pixels.
    double PreviewScale = 1.0;
    // The pan and zoom buttons' size against their designed one.
    double PadScale = 1.0;
    // The four buttons: at the window's foot under the values and the
    // description (wide), or under the description and the preview,
    // across the window's middle (narrow).
    bool ButtonsAtFoot = true;
    // Between the two columns of values (pixels).
    int ValueColumnGap = 8;
};

ResultsArrangement ArrangeResults(int designScreenWidth, bool largeFonts);

// The description's height after a row-height choice of `lines` (1 or 2):
// the narrow arrangement halves it for one line and doubles it for two; the
// wide one keeps it.
double DescriptionHeightAfterRowChoice(double height, int lines, bool wide);

// The preview's designed size in pixels; the drawing keeps these proportions.
inline constexpr int kPreviewDesignedWidth = 199, kPreviewDesignedHeight = 167;

// The description's designed height in pixels.
inline constexpr int kLabel7DesignedHeight = 29;

} // namespace veltrano
