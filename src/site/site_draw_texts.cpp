// Text labels and dimension lines.
#include "scene/canvas_texts.h"
#include "site/site_draw_parts.h"
#include "site/site_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

// Where a level label's lines go, as a shift of their block in pixels. The
// site editor shows the label where its box is, which is what it selects
// and moves. Elsewhere, on the printer, a block that would run past the
// frame's right side comes left as far as the frame allows; then a label
// that would lie over a text written before it goes down (or up, or aside)
// to the nearest place clear of them.
PixelShift PlaceLabelBlock(const SiteDrawContext& c, const DeviceBox& block, double lineHeight) {
    DrawingTarget& t = *c.target;
    TextPlaces& places = t.TextLayout();
    PixelShift shift;
    if (!c.isPrinter && t.owner() == CanvasOwner::DrawJobsite) {
        places.Take(block);
        return shift;
    }
    const DeviceBox room = TextRoomOf(t);
    if (c.isPrinter && block.right > room.right)
        shift.dx = -std::max(0.0, std::min(block.right - room.right, block.left - room.left));
    const DeviceBox at = block.Moved(shift.dx, 0);
    if (!places.Free(at, TextKeepsClearOf::Texts)) {
        const double step = std::max(1.0, lineHeight / 2);
        const int steps = std::clamp(
            static_cast<int>(std::ceil((2 * at.Height() + 8 * lineHeight) / step)), 1, 200);
        const std::vector<PixelShift> shifts = AsideShifts(2 * step, step, "dulr", steps);
        if (const PixelShift* s = places.FirstFree(at, shifts, TextKeepsClearOf::Texts, &room))
            shift.dx += s->dx, shift.dy = s->dy;
    }
    places.Take(block.Moved(shift.dx, shift.dy));
    return shift;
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
    // A level label longer than its room is broken into lines, alike on
    // every canvas and on the page: the room runs from its start to the
    // drawing's right edge at the canvases' size and is no wider than the
    // page's frame at the page's size.
    const float points = o.FontName.empty() ? (c.infoFont.size > 0 ? c.infoFont.size : 8.0f)
                                            : static_cast<float>(o.FontSize);
    const double ems = LabelLineEms(p.px1, points, c.view.DrawingScale, c.labelMeasures);
    const std::vector<std::string> lines = WrapTextToEms(*t, o.Text, ems);
    const PixelExtent line = t->MeasureTextPixels("Ag");
    double widest = 0;
    for (const std::string& l : lines)
        widest = std::max<double>(widest, t->MeasureTextPixels(l).cx);
    const DeviceBox block =
        TextBoxAt(*t, p.px1, top, widest, static_cast<double>(line.cy) * lines.size());
    const PixelShift shift = PlaceLabelBlock(c, block, line.cy);
    const double x = p.px1 + shift.dx * t->UnitsPerPixelX();
    const double y = top + shift.dy * t->UnitsPerPixelY();
    const double step = line.cy * std::abs(t->UnitsPerPixelY());
    for (std::size_t k = 0; k < lines.size(); ++k)
        DrawRotatedText(t, lines[k], static_cast<float>(x), static_cast<float>(y - k * step), 0);
    return Status{};
}

namespace {

// One dimension object on the page: the ends and the line of its kind.
struct DimensionGeometry {
    bool horizontal = true;
    // Along the line: from `start` (U1, or S of a vertical kind) to `end`
    // (U2, or E); across it: the line's place `across` (Vc, or Uc).
    double start = 0, end = 0, across = 0;
    double gapWidth = 0, textOffset = 0; // g and t of the spacing fields
    double w = 0, h = 0;                 // the caption's extent, units
};

// How the caption stands to its line.
enum class CaptionStand {
    InGap,  // in the gap of the line, the gap at `gapStart`
    Beside, // off the line, which is drawn whole
};

struct CaptionPlace {
    CaptionStand stand = CaptionStand::InGap;
    double gapStart = 0; // Ugs or Vgs
    double X = 0, Y = 0; // the caption's top left
};

CaptionPlace InGapAt(const DimensionGeometry& d, double gapStart) {
    CaptionPlace c;
    c.gapStart = gapStart;
    if (d.horizontal) {
        c.X = gapStart + 10 * d.gapWidth;
        c.Y = d.across + d.h / 2 + 10 * d.textOffset;
    } else {
        c.X = d.across - d.w / 2 + 10 * d.textOffset;
        c.Y = gapStart - 10 * d.gapWidth;
    }
    return c;
}

CaptionPlace BesideAt(double X, double Y) {
    CaptionPlace c;
    c.stand = CaptionStand::Beside;
    c.X = X, c.Y = Y;
    return c;
}

// The caption's places, its own first: then further along its line (the
// gap going with it) while it stays between the extension lines, nearest
// first; then past either end of the line; then beside the line on either
// side at its own place along it.
std::vector<CaptionPlace> CaptionPlaces(const DimensionGeometry& d, double gapStart,
                                        double margin) {
    std::vector<CaptionPlace> out{InGapAt(d, gapStart)};
    const double g = d.gapWidth;
    if (d.horizontal) {
        const double lo = d.start + margin - 10 * g, hi = d.end - margin - 10 * g - d.w;
        const double step = std::max(d.h / 2, std::abs(d.end - d.start) / 200);
        for (int k = 1; step > 0 && k <= 400; ++k) {
            bool any = false;
            for (const double a : {gapStart + k * step, gapStart - k * step})
                if (a >= lo && a <= hi) out.push_back(InGapAt(d, a)), any = true;
            if (!any && gapStart + k * step > hi && gapStart - k * step < lo) break;
        }
        const double Y = out.front().Y;
        out.push_back(BesideAt(d.end + margin + 10 * g, Y));
        out.push_back(BesideAt(d.start - margin - 10 * g - d.w, Y));
        out.push_back(BesideAt(out.front().X, d.across + margin + d.h));
        out.push_back(BesideAt(out.front().X, d.across - margin));
    } else {
        // Down the page from S to E.
        const double hi = d.start - margin + 10 * g, lo = d.end + margin + 10 * g + d.h;
        const double step = std::max(d.h / 2, std::abs(d.start - d.end) / 200);
        for (int k = 1; step > 0 && k <= 400; ++k) {
            bool any = false;
            for (const double a : {gapStart - k * step, gapStart + k * step})
                if (a <= hi && a >= lo) out.push_back(InGapAt(d, a)), any = true;
            if (!any && gapStart - k * step < lo && gapStart + k * step > hi) break;
        }
        const double X = out.front().X;
        out.push_back(BesideAt(X, d.end - margin - 10 * g));
        out.push_back(BesideAt(X, d.start + margin + 10 * g + d.h));
        out.push_back(BesideAt(d.across + margin, out.front().Y));
        out.push_back(BesideAt(d.across - margin - d.w, out.front().Y));
    }
    return out;
}

// The first of the caption's places that keeps clear of the texts written
// before it, of the crane and of the other dimensions' lines, else the first
// that keeps clear of the texts, staying on the device (on the printer,
// inside the frame); its own place when none does. The place chosen is
// taken.
CaptionPlace ChooseCaptionPlace(DrawingTarget& t, const DimensionGeometry& d, double gapStart,
                                double wPixels, double hPixels) {
    const double margin = 2 * std::abs(t.UnitsPerPixelX());
    const std::vector<CaptionPlace> tries = CaptionPlaces(d, gapStart, margin);
    std::vector<UnitPoint> tops;
    tops.reserve(tries.size());
    for (const CaptionPlace& c : tries)
        tops.push_back({c.X, c.Y});
    const int chosen = TakeFirstFreeTextPlace(t, tops, wPixels, hPixels);
    if (chosen >= 0) return tries[static_cast<std::size_t>(chosen)];
    t.TextLayout().Take(TextBoxAt(t, tries.front().X, tries.front().Y, wPixels, hPixels));
    return tries.front();
}

// The lines of one dimension, drawn as they come and kept as ink the texts
// written after the dimension keep clear of. Its own caption may stand over
// its extension lines (a caption longer than its line does), so they are
// noted only once it is placed.
class DimensionLines {
public:
    DimensionLines(DrawingTarget& t, Rgb colour) : t_(t), colour_(colour) {}
    void Line(double x1, double y1, double x2, double y2) {
        t_.Line(x1, y1, x2, y2, colour_);
        drawn_.push_back({t_.ToPixelX(x1), t_.ToPixelY(y1), t_.ToPixelX(x2), t_.ToPixelY(y2)});
    }
    void KeepAsInk() {
        TextPlaces& places = t_.TextLayout();
        const double width = std::max(1.0f, t_.DrawWidth);
        for (const auto& l : drawn_)
            places.AddInkLine(l[0], l[1], l[2], l[3], width, InkOf::Lines);
    }

private:
    DrawingTarget& t_;
    Rgb colour_;
    std::vector<std::array<double, 4>> drawn_;
};

} // namespace

Status DrawDimensionObject(const SiteDrawContext& c, const PreparedObject& p, const SiteObject& o) {
    if (!LabelsShown(c, o)) return Status{};
    DrawingTarget* t = c.target;
    const bool fontOk = SetTextFont(c, o);
    const SiteObjectKind& kind = *p.kind;
    // Drawn in elevation, the dimension spans heights; in plan, depths.
    const bool onY = kind.DrawnIn == SiteKindViews::ElevationOnly;
    const double U1 = p.px1, U2 = p.px2;
    const double V1 = onY ? p.py1 : p.pz1;
    const double V2 = onY ? p.py2 : p.pz2;
    const PixelExtent px = fontOk ? t->MeasureTextPixels(o.Text) : PixelExtent{};
    const TextExtent ext = fontOk ? TextExtentFromPixels(*t, px) : TextExtent{};
    const double L = o.ArrowLength / c.view.DrawingScale;
    const double H = o.ArrowLength / 2 / c.view.DrawingScale;
    const Rgb col = p.color;

    DimensionGeometry d;
    d.horizontal = kind.Axis == SiteAxis::X;
    d.w = ext.width, d.h = ext.height;
    const float savedWidth = t->DrawWidth;
    // On the printer a pixel of the outline is one of a 300 dpi page, as the
    // page's text sizes are, so the lines and arrowheads keep their weight
    // on a printer of finer resolution.
    const float quality = t->printedPage.PrintQualityFactor;
    t->DrawWidth = std::max<float>(0, o.OutlineWidth) * (c.isPrinter && quality > 1 ? quality : 1);
    double gapStart = 0;
    DimensionLines lines(*t, col);
    if (d.horizontal) {
        lines.Line(U1, V1, U1, V2);
        lines.Line(U2, V1, U2, V2);
        d.gapWidth = o.GapWidthOrTextLeft, d.textOffset = o.TextTopOrGapWidth;
        d.start = U1, d.end = U2;
        d.across = V1 + o.CenterLine / 100.0 * (V2 - V1);
        gapStart = U1 + o.GapStart / 100.0 * (U2 - U1);
    } else {
        lines.Line(U1, V1, U2, V1);
        lines.Line(U1, V2, U2, V2);
        const bool alongZ = kind.Axis == SiteAxis::Z;
        d.start = alongZ ? V1 : V2;
        d.end = alongZ ? V2 : V1;
        d.gapWidth = o.TextTopOrGapWidth, d.textOffset = o.GapWidthOrTextLeft;
        d.across = U1 + o.CenterLine / 100.0 * (U2 - U1);
        gapStart = d.start - o.GapStart / 100.0 * (d.start - d.end);
    }
    // The caption aside from the texts, the crane and the lines before it,
    // when its own place lies over them.
    CaptionPlace at = InGapAt(d, gapStart);
    if (fontOk && std::isfinite(at.X) && std::isfinite(at.Y))
        at = ChooseCaptionPlace(*t, d, gapStart, px.cx, px.cy);
    const double g = d.gapWidth, w = d.w, h = d.h;
    const double S = d.start, E = d.end, Uc = d.across, Vc = d.across;
    if (d.horizontal) {
        const double Ugs = at.gapStart;
        if (at.stand == CaptionStand::Beside) {
            lines.Line(U1, Vc, U2, Vc);
        } else {
            lines.Line(U1, Vc, Ugs, Vc);
            if (g == 0) {
                lines.Line(U1, Vc, U2, Vc);
            } else {
                const double Uge = static_cast<float>(Ugs + w + 20 * g);
                if (Uge < U2) lines.Line(Uge, Vc, U2, Vc);
            }
        }
        if (o.ArrowLength > 0) {
            lines.Line(U1, Vc, U1 + L, Vc + H);
            lines.Line(U1, Vc, U1 + L, Vc - H);
            lines.Line(U2, Vc, U2 - L, Vc + H);
            lines.Line(U2, Vc, U2 - L, Vc - H);
        }
    } else {
        const double Vgs = at.gapStart;
        if (at.stand == CaptionStand::Beside) {
            lines.Line(Uc, E, Uc, S);
        } else {
            lines.Line(Uc, S, Uc, Vgs);
            if (g == 0) {
                lines.Line(Uc, E, Uc, S);
            } else {
                const double Vge = static_cast<float>(Vgs - h - 20 * g);
                if (Vge > E) lines.Line(Uc, E, Uc, Vge);
            }
        }
        if (o.ArrowLength > 0) {
            lines.Line(Uc, S, Uc + H, S - L);
            lines.Line(Uc, S, Uc - H, S - L);
            lines.Line(Uc, E, Uc + H, E + L);
            lines.Line(Uc, E, Uc - H, E + L);
        }
    }
    lines.KeepAsInk();
    const double X = at.X, Y = at.Y;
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
