#include "scene/print_area.h"

#include "geometry/view_state.h"
#include "platform/dialog_port.h"
#include "scene/print_page.h"
#include "scene/scene_state.h"
#include "settings/app_state.h"
#include "settings/design_screen.h"
#include "settings/preferences_state.h"
#include "settings/print_font.h"
#include "text/ui_text.h"
#include "util/text_edit.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {

PrintAreaState g_area;

bool Shown(const std::array<TitleBlockItem, kTitleBlockItemCount + 1>& items, int item) {
    return items[static_cast<std::size_t>(item)].shown == "1";
}

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' '; });
}

} // namespace

PrintAreaState& printArea() {
    return g_area;
}
void ResetPrintAreaState() {
    g_area = PrintAreaState{};
}

std::optional<PrintAreaFrame> PlacedPrintAreaFrame() {
    const PrintAreaState& a = g_area;
    if (!a.PagePlaced || !(a.PageRight > a.PageLeft) || !(a.PageTop > a.PageBottom))
        return std::nullopt;
    const double margin = 30.0 * (a.PageTop - a.PageBottom) / 6540.0;
    return PrintAreaFrame{a.PageLeft + margin, a.PageBottom + margin, a.PageRight - margin,
                          a.PageTop - margin};
}

Status DrawPrintArea(DrawingTarget* target, const PrintAreaInputs& in) {
    if (!target || target->hidePrintArea) return Status{};
    const double D = in.View->DrawingScale;
    const int craneCount = in.CraneCount;
    const PreferencesState& pp = *in.Preferences;

    const std::optional<PrinterPage> page =
        printerPort() ? printerPort()->DefaultPrinterPage() : std::nullopt;
    Result<double> pageScale = CalculateLiftDisplayScale(*in.Cranes, pp);
    // A redraw never speaks of printers: without a page (the printer port
    // lays one out on the default paper, so only when none is installed) the
    // box is left out and printing says why when the user asks for it.
    if (!pageScale.ok() || !page)
        return pageScale.ok() ? AppError{482, "No printer is installed."} : pageScale.error();
    const double P = pageScale.value();
    // The title block the job shows: its own, else the user's default one.
    const auto& items = TitleBlockItemsOf(*in.Cranes, pp);

    g_area.PrinterPixelWidth = static_cast<float>(page->pixelWidth);
    const double big = std::max(page->pixelWidth, page->pixelHeight);
    const double small = std::min(page->pixelWidth, page->pixelHeight);
    const double aspect = page->orientation == 1 ? small / big : big / small;
    float pageWidth = static_cast<float>(6540.0 * aspect);
    double f = 1.0;
    if (pageWidth > 9600.0f) {
        f = 9540.0 / pageWidth;
        pageWidth = 9540.0f;
    }

    double W = (pageWidth - 60.0) * P / D;
    // The page's units are square on paper (the page scale covers only the
    // part of a wide page they span), so the height needs no correction.
    (void)f;
    double H = 6480.0 * P / D;
    double left = (target->ScaleWidth - W) / 2.0;
    double bottom = (-target->ScaleHeight - H) / 2.0;
    // On the lift view's and the site editor's canvas the box is the frame of
    // the page where the page will be printed.
    const bool onWindowCanvas =
        target->kind() == TargetKind::Canvas && (target->owner() == CanvasOwner::LiftDisplay ||
                                                 target->owner() == CanvasOwner::DrawJobsite);
    if (const std::optional<PrintAreaFrame> frame = PlacedPrintAreaFrame();
        frame && onWindowCanvas) {
        left = frame->left;
        bottom = frame->bottom;
        W = frame->right - frame->left;
        H = frame->top - frame->bottom;
    }
    const double right = left + W;
    const double T = bottom + H;

    const DrawStyle keptStyle = target->drawStyle;
    const float keptWidth = target->DrawWidth;
    // The outline of the page is a thin line whatever width the last part
    // drawn left on the target.
    target->drawStyle = DrawStyle::Dot;
    target->DrawWidth = 1.0f;
    target->fillStyle = FillStyle::Transparent;
    const Rgb grey = kPrintAreaColour;
    target->Box(left, bottom, right, T, grey, false);

    const double U = 1080.0 / page->heightTwips * H; // three quarters of an inch
    const double X1 = left + 3.0 * U;
    double printWindowTop = T;

    if (pp.ShowInfoBox) {
        int K = 0;
        for (int item : {6, 7, 8, 9})
            if (Shown(items, item)) ++K;
        if (K > 0) ++K;
        if (Shown(items, 12) || Shown(items, 13)) K += 2;

        double Y = T, Yprev = T;
        for (int c = 1; c <= craneCount; ++c) {
            if (!pp.ShowInfoBoxAsList && K > 0) {
                if (craneCount == 1) {
                    Y = T - 2.0 * U;
                    target->Line(X1, Y, right, Y, grey);
                } else if (craneCount <= 3) {
                    Y = Yprev - 1.5 * U;
                    target->Line(X1, Y, right, Y, grey);
                } else {
                    Y = Yprev;
                }
            }
            if (pp.PrintDescription) {
                if (pp.ShowInfoBoxAsList || K == 0) Y = T;
                Y -= 1.3 * U / 2.0;
                target->Line(X1, Y, right, Y, grey);
            }
            Yprev = Y;
        }
        printWindowTop = Y;

        double Y2 = T;
        if (!Blank(pp.LogoFilename) && pp.PrintLogo) {
            Y2 = T - 2.0 * U;
            target->Line(left, Y2, X1, Y2, grey);
        }
        for (int c = 1; c <= craneCount; ++c) {
            int n = 0;
            for (int item = 1; item <= 30; ++item) {
                if (!Shown(items, item)) continue;
                if (c > 1 && (item == 1 || item == 2 || item == 5 || item >= 21)) continue;
                const bool rowItem = (item >= 6 && item <= 9) || item == 12 || item == 13;
                if (!pp.ShowInfoBoxAsList && rowItem) continue;
                ++n;
            }
            Y2 = Y2 - U / 7.5 - n * U / 3.0;
            target->Line(left, Y2, X1, Y2, grey);
            target->Line(X1, Y2, X1, T, grey);
        }
    }

    // Caption position by the design screen and the language.
    const std::int16_t design = GetDesignScreenWidth();
    double dx, dy, shiftGerman, shiftRomance;
    if (design == 640) {
        dx = 775, dy = 250, shiftGerman = 250, shiftRomance = 600;
    } else if (design == 800) {
        dx = 600, dy = 200, shiftGerman = 200, shiftRomance = 475;
    } else {
        dx = 450, dy = 150, shiftGerman = 150, shiftRomance = 350;
    }
    if (in.LargeFonts) {
        dx /= 0.8;
        shiftGerman /= 0.8;
        shiftRomance /= 0.8;
        dy = design == 640 ? 250 : design == 800 ? 200 : 165;
    }
    const std::int32_t language = texts().UILanguage;
    double shift = 0.0;
    if (language == 2)
        shift = shiftGerman;
    else if (language == 1 || language == 3 || language == 4 || language == 5)
        shift = shiftRomance;
    double labelX = right - dx - shift;
    const double labelY = bottom + dy;

    target->Font = CanvasFont{"MS Sans Serif", 8.0f, false, false};
    const std::string caption = StripAmpersand(UIText(1232));
    // A caption longer than the room its language is given, or a box that
    // reaches past the canvas, would cut the caption off at the edge: it
    // moves left until it ends a few pixels inside the box and the canvas.
    const double perPixel = std::abs(target->UnitsPerPixelX());
    const double wide = target->MeasureTextPixels(caption).cx * perPixel;
    const double edge = std::min(right, target->ScaleLeft + target->ScaleWidth) - 4.0 * perPixel;
    if (labelX + wide > edge) labelX = edge - wide;
    target->CurrentX = labelX;
    target->CurrentY = labelY;
    target->Print(caption);
    const PrintFontState& fonts = *in.Fonts;
    target->Font = CanvasFont{fonts.InfoBoxFontName, static_cast<float>(fonts.InfoBoxFontSize),
                              fonts.InfoBoxFontBold, fonts.InfoBoxFontItalic};
    target->drawStyle = keptStyle;
    target->DrawWidth = keptWidth;

    g_area.PrintAreaLabelX = static_cast<float>(labelX);
    g_area.PrintAreaLabelY = static_cast<float>(labelY);
    g_area.PrintAreaCornerX = static_cast<float>(right);
    g_area.PrintAreaCornerY = static_cast<float>(bottom);
    g_area.PrintAreaTop = static_cast<float>(T);
    g_area.g_PrintWindowLeft = static_cast<float>(left);
    g_area.g_PrintWindowRight = static_cast<float>(right);
    g_area.g_PrintWindowBottom = static_cast<float>(bottom);
    g_area.g_PrintWindowTop = static_cast<float>(printWindowTop);
    return Status{};
}

bool IsOnPrintAreaCaption(float x, float y) {
    return x >= g_area.PrintAreaLabelX && x <= g_area.PrintAreaCornerX &&
           y >= g_area.PrintAreaCornerY && y <= g_area.PrintAreaLabelY;
}

} // namespace veltrano
