#pragma once
// The sizes and places the editor writes beside a rectangle being drawn and
// an object being resized or moved, as data: texts with their anchor and the
// dimension lines with arrowheads, in drawing units (Y up). The window
// paints them over the scene.
#include "geometry/view_state.h"
#include "site/editor/editor_state.h"
#include "site/site_objects.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace veltrano {

struct FeedbackText {
    std::string text;
    // Where the text's box stands: its left, and its top (Y up, so the text
    // hangs below it).
    double left = 0, top = 0;
    double width = 0, height = 0;
    double value = 0; // the number shown (display units); a point's first
    double value2 = 0;
};

struct FeedbackSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct DragFeedback {
    std::vector<FeedbackText> texts;
    std::vector<FeedbackSegment> lines;
};

using TextMeasure = std::function<std::pair<double, double>(const std::string&)>;

// "0.0#": one decimal at least, two at most.
std::string FormatFeedbackNumber(double value);

// Arrowhead length for a window `pixels` wide.
double FeedbackArrowLength(int windowPixels);

// Kinds 1 and 5 (a point), 6 (horizontal extent), 8 (vertical extent); the
// arrows sized for an editor window `windowPixels` wide.
void DrawDimensionText(DragFeedback& out, const SiteObject* object, int kind, double v1, double v2,
                       bool flip, const EditorState& e, int windowPixels, const ViewState& view,
                       bool metric, const TextMeasure& measure);

// The rectangle being drawn with the current tool, in an editor window
// `windowPixels` wide.
DragFeedback ShowDrawingDimensions(const EditorState& e, int windowPixels, const ViewState& view,
                                   bool metric, const TextMeasure& measure);
// Object `o` being resized or moved by ActiveSizePoint.
DragFeedback ShowObjectDimensions(const SiteObject& o, const EditorState& e, int windowPixels,
                                  const ViewState& view, bool metric, const TextMeasure& measure);

} // namespace veltrano
