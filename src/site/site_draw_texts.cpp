// Text labels and dimension lines.
#include "scene/canvas_texts.h"
#include "site/site_draw_parts.h"
#include "site/site_drawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace veltrano {

namespace {

bool Elevation(const SiteDrawContext& c) {
    return c.view.ViewMode == kElevationView;
}

// The font of a label or caption on this target; false when its size cannot
// be worked out (the print preview without a printer scale).
bool SetTextFont(const SiteDrawContext& c, const SiteObject& o) {
    DrawingTarget* t = c.target;
    CanvasFont f;
    float size = 0;
    if (o.FontName.empty()) {
        f = c.infoFont;
        size = LineWidthForTarget(c.infoFont.size > 0 ? c.infoFont.size : 8.0f, c.printLike);
    } else {
        f.name = o.FontName;
        f.bold = o.FontBold != 0;
        f.italic = o.FontItalic != 0;
        size = LineWidthForTarget(o.FontSize, c.printLike);
    }
    if (c.printLike && !c.isPrinter) size *= c.printFontScale;
    // The small preview of the results keeps its own reduction instead.
    if (!c.printLike && t->owner() != CanvasOwner::Results) size *= CanvasTextScale(*t);
    if (!c.isPrinter && t->owner() == CanvasOwner::Results) size /= 1.5f;
    if (!std::isfinite(size) || size < 0 || size > 5000) return false;
    f.size = size;
    t->Font = f;
    return true;
}

bool LabelsShown(const SiteDrawContext& c, const SiteObject& o) {
    if (!ShownAtSiteRotation(o, c.view.JobsiteRotation)) return false;
    if (!c.showsLabels || !c.textLabelsOn) return false;
    return !c.isCad;
}

} // namespace

Status DrawTextLabelObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    const bool elev = Elevation(c);
    if (elev ? !(o.Z1 == kViewLabelPlane && o.Z2 == kViewLabelPlane)
             : !(o.Y1 == kViewLabelPlane && o.Y2 == kViewLabelPlane))
        return Status{};
    if (!LabelsShown(c, o)) return Status{};
    if (!SetTextFont(c, o))
        return AppError{errnum::Overflow, "The label's text size is out of range"};
    DrawingTarget* t = c.target;
    const float y1 = elev ? p.py1 : p.pz1;
    const float y2 = elev ? p.py2 : p.pz2;
    if (o.Selected) {
        if (o.Tilt != 0) {
            t->ForeColor = kSelectionColor;
        } else {
            t->Box(p.px1, y1, p.px2, y2, kSelectionColor, false);
        }
    }
    const float top = elev ? p.py2 : p.pz1;
    if (o.Tilt != 0) {
        DrawRotatedText(t, o.Text, p.px1, top, o.Tilt);
        return Status{};
    }
    // A level label longer than the room right of its start is wrapped at
    // the canvas's or the sheet's right edge, so all of it is seen. A label
    // that starts within a fifth of the edge is wrapped at that fifth.
    const double left = std::min(t->ScaleLeft, t->ScaleLeft + t->ScaleWidth);
    const double right = std::max(t->ScaleLeft, t->ScaleLeft + t->ScaleWidth);
    const double room = std::max(right - p.px1, (right - left) / 5);
    const std::vector<std::string> lines = WrapTextToWidth(*t, o.Text, room);
    const double step = t->MeasureTextPixels("Ag").cy * std::abs(t->UnitsPerPixelY());
    for (std::size_t k = 0; k < lines.size(); ++k)
        DrawRotatedText(t, lines[k], p.px1, static_cast<float>(top - k * step), 0);
    return Status{};
}

Status DrawDimensionObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    if (!LabelsShown(c, o)) return Status{};
    DrawingTarget* t = c.target;
    const bool fontOk = SetTextFont(c, o);
    const SiteObjectKind& kind = *p.kind;
    const bool horizontal = kind.Axis == SiteAxis::X;
    // Drawn in elevation, the dimension spans heights; in plan, depths.
    const bool onY = kind.DrawnIn == SiteKindViews::ElevationOnly;
    const double U1 = p.px1, U2 = p.px2;
    const double V1 = onY ? p.py1 : p.pz1;
    const double V2 = onY ? p.py2 : p.pz2;
    const TextExtent ext = fontOk ? TextExtentForTarget(*t, o.Text) : TextExtent{};
    const double w = ext.width, h = ext.height;
    const double L = o.ArrowLength / c.view.DrawingScale;
    const double H = o.ArrowLength / 2 / c.view.DrawingScale;
    const Rgb col = p.color;

    const float savedWidth = t->DrawWidth;
    t->DrawWidth = std::max<float>(0, o.OutlineWidth);
    double X = 0, Y = 0;
    if (horizontal) {
        t->Line(U1, V1, U1, V2, col);
        t->Line(U2, V1, U2, V2, col);
        const double g = o.GapWidthOrTextLeft, top = o.TextTopOrGapWidth;
        const double Vc = V1 + o.CenterLine / 100.0 * (V2 - V1);
        const double Ugs = U1 + o.GapStart / 100.0 * (U2 - U1);
        t->Line(U1, Vc, Ugs, Vc, col);
        if (g == 0) {
            t->Line(U1, Vc, U2, Vc, col);
        } else {
            const double Uge = static_cast<float>(Ugs + w + 20 * g);
            if (Uge < U2) t->Line(Uge, Vc, U2, Vc, col);
        }
        X = Ugs + 10 * g;
        Y = Vc + h / 2 + 10 * top;
        if (o.ArrowLength > 0) {
            t->Line(U1, Vc, U1 + L, Vc + H, col);
            t->Line(U1, Vc, U1 + L, Vc - H, col);
            t->Line(U2, Vc, U2 - L, Vc + H, col);
            t->Line(U2, Vc, U2 - L, Vc - H, col);
        }
    } else {
        t->Line(U1, V1, U2, V1, col);
        t->Line(U1, V2, U2, V2, col);
        const bool alongZ = kind.Axis == SiteAxis::Z;
        const double S = alongZ ? V1 : V2;
        const double E = alongZ ? V2 : V1;
        const double g = o.TextTopOrGapWidth, left = o.GapWidthOrTextLeft;
        const double Uc = U1 + o.CenterLine / 100.0 * (U2 - U1);
        const double Vgs = S - o.GapStart / 100.0 * (S - E);
        t->Line(Uc, S, Uc, Vgs, col);
        if (g == 0) {
            t->Line(Uc, E, Uc, S, col);
        } else {
            const double Vge = static_cast<float>(Vgs - h - 20 * g);
            if (Vge > E) t->Line(Uc, E, Uc, Vge, col);
        }
        X = Uc - w / 2 + 10 * left;
        Y = Vgs - 10 * g;
        if (o.ArrowLength > 0) {
            t->Line(Uc, S, Uc + H, S - L, col);
            t->Line(Uc, S, Uc - H, S - L, col);
            t->Line(Uc, E, Uc + H, E + L, col);
            t->Line(Uc, E, Uc - H, E + L, col);
        }
    }
    bool write = fontOk && std::isfinite(X) && std::isfinite(Y);
    if (write && c.printLike) {
        const double left = t->ScaleLeft, right = t->ScaleLeft + t->ScaleWidth;
        const double top = t->ScaleTop, bottom = t->ScaleTop + t->ScaleHeight;
        write = X > std::min(left, right) && X + w < std::max(left, right) &&
                Y < std::max(top, bottom) && Y - h > std::min(top, bottom);
    }
    if (write) {
        t->CurrentX = X;
        t->CurrentY = Y;
        t->Print(o.Text);
    }
    if (o.Selected) {
        t->DrawWidth = 1;
        t->Box(U1, V1, U2, V2, kSelectionColor, false);
    }
    t->DrawWidth = savedWidth;
    return fontOk ? Status{}
                  : AppError{errnum::Overflow, "The caption's text size is out of range"};
}

} // namespace veltrano
