#pragma once
// The grey dotted box over the scene that shows what the printed page will
// hold at the printer scale, the layout lines of its title block and the
// "Print Area" caption; and the edges it publishes for fit to page and for the
// caption's click test.
#include "scene/drawing_target.h"
#include "util/app_error.h"

#include <optional>

namespace veltrano {

struct PreferencesState;
struct PrintFontState;
struct SceneState;
struct ViewState;

struct PrintAreaState {
    float PrinterPixelWidth = 0.0f;
    float g_PrintWindowLeft = 0.0f;
    float g_PrintWindowRight = 0.0f;
    float g_PrintWindowBottom = 0.0f;
    float g_PrintWindowTop = 0.0f; // top of the free region below the title-block lines
    float PrintAreaTop = 0.0f;
    float PrintAreaLabelX = 0.0f, PrintAreaLabelY = 0.0f;
    float PrintAreaCornerX = 0.0f, PrintAreaCornerY = 0.0f;
    // The page's print window on the lift view's canvas (canvas units, Y up),
    // when the lift view has laid the page out as Print Entire Drawing will
    // print it: the box on that canvas is then the page's frame there.
    bool PagePlaced = false;
    float PageLeft = 0.0f, PageBottom = 0.0f, PageRight = 0.0f, PageTop = 0.0f;
};

PrintAreaState& printArea();
void ResetPrintAreaState();

// The frame of the page laid out over the lift (PagePlaced): the page's print
// window less the 30-unit margin the page's frame keeps on every side, in
// canvas units; nothing while no page is laid out.
struct PrintAreaFrame {
    double left = 0, bottom = 0, right = 0, top = 0;
};
std::optional<PrintAreaFrame> PlacedPrintAreaFrame();

inline constexpr Rgb kPrintAreaColour = RgbColor(130, 130, 130);

// What the box is drawn from: the view's drawing scale, the preferences
// (the info-box layout, the default title block and printer scale), the
// job's cranes (their own title block and printer scale), the number of
// cranes (one info-box block each), the large-fonts setting that moves the
// caption, and the print fonts the target is left in.
struct PrintAreaInputs {
    const ViewState* View = nullptr;
    const PreferencesState* Preferences = nullptr;
    const SceneState* Cranes = nullptr;
    int CraneCount = 0;
    bool LargeFonts = false;
    const PrintFontState* Fonts = nullptr;
};

// Draws the box on a canvas from `inputs`. Without a printer nothing is
// drawn, the published edges keep their values, the user is told once (not on
// every redraw) and the error is returned.
Status DrawPrintArea(DrawingTarget* target, const PrintAreaInputs& inputs);

// True when (x, y) on the canvas lies on the caption of the last box drawn.
bool IsOnPrintAreaCaption(float x, float y);

} // namespace veltrano
