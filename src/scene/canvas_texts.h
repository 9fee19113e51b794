#pragma once
// Texts on the lift canvas, the job-site editor, the print preview and the
// printer: the origin markers, text measuring in target units, texts kept
// inside the printed page, and turned texts.
#include "geometry/crane_pose.h"
#include "scene/drawing_target.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace veltrano {

struct AppState;
struct ViewState;

struct TextExtent {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Factors by which marker sizes follow the design screen.
struct MarkerScale {
    float fx = 15.0f;
    float fy = 15.0f;
};
// The factors for the main window and twips of `a` on a screen
// `screenWidthPixels` wide.
MarkerScale ComputeMarkerScale(const AppState& a, std::int32_t screenWidthPixels);

// The origin label: the word for the origin and " (X,Y)" or " (X,Z)".
std::string OriginLabel(std::int16_t viewMode);

// Marks the job-site origin of the view `v` with axis strokes and its
// label, sized by `s`.
void DrawAxisIndicator(std::int16_t viewMode, DrawingTarget* target, const ViewState& v,
                       const MarkerScale& s);
// With an empty text marks the origin at the crane posed as `crane` in
// blue; another text (the crane letter) is written alone at the crane.
void DrawCraneLabel(std::int16_t viewMode, DrawingTarget* target, const std::string& text,
                    const CranePose& crane, const ViewState& v, const MarkerScale& s);
// The letters of the cranes `drawn` (1-based numbers into `cranes`, A for
// crane 1), each at its crane as the records pose them. Written last, over
// the cranes and every site object, so that each reads alike.
void DrawCraneLetters(std::int16_t viewMode, DrawingTarget* target,
                      std::span<const CranePose* const> cranes, std::span<const int> drawn,
                      const ViewState& v, const MarkerScale& s);

// The text's size in the units of the target it will be written on.
TextExtent TextExtentForTarget(const DrawingTarget& target, const std::string& text);
// The same for a text already measured on the target.
TextExtent TextExtentFromPixels(const DrawingTarget& target, PixelExtent px);
// The text broken into lines that each cover at most `width` units across on
// the target in its present font: at blanks, and inside a word only where the
// word alone is wider. One line when it fits or when width is not positive.
std::vector<std::string> WrapTextToWidth(const DrawingTarget& target, const std::string& text,
                                         double width);
// The same by the target's size-free measure (TextEmWidth): lines at most
// `ems` times the font's size wide, broken alike at every size and on every
// target.
std::vector<std::string> WrapTextToEms(const DrawingTarget& target, const std::string& text,
                                       double ems);
// Writes the text with its top left at (x, y); on the printer only when the
// whole text lies inside the page.
void DrawClippedText(DrawingTarget* target, const std::string& text, float x, float y, Rgb colour);
// Writes the text at (x, y) turned counter-clockwise by angle degrees.
void DrawRotatedText(DrawingTarget* target, const std::string& text, float x, float y, float angle);

} // namespace veltrano
