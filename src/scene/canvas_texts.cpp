/*
 * Draws labels on a drawing target and measures and wraps text for it. The axis indicator and the
 * crane labels both end in DrawMarker, which prints a haloed text with optional axis strokes,
 * using a MarkerScale that the caller passes in. Crane letters also claim their place in the
 * target's text layout, so what was registered there earlier decides where they go. The two
 * wrapping functions share one algorithm and differ only in how they judge that a line fits. The
 * drawing functions do nothing for a null or CAD target.
 */
#include "scene/canvas_texts.h"

#include "geometry/angles.h"
#include "geometry/crane_pose.h"
#include "geometry/view_state.h"
#include "scene/text_layout.h"
#include "settings/app_state.h"
#include "settings/design_screen.h"
#include "text/ui_text.h"

#include <cmath>
#include <vector>

namespace veltrano {

namespace {

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kCraneLabelColour = RgbColor(50, 50, 200);

// Design width over the 640-pixel design, in twips per pixel: how much wider
// the main window was designed than the smallest design.
double DesignRatio(const AppState& a, double twipsPerPixel) {
    const double mww = a.MainWindowWidth;
    // A window width or pixel size that is not set gives 1, which leaves extents unscaled and
    // avoids a division by zero.
    if (mww <= 0.0 || twipsPerPixel <= 0.0) return 1.0;
    // For example, a window of 19200 twips at 15 twips per pixel gives 19200 / 9600 = 2, and
    // screen extents are then halved.
    return mww / (twipsPerPixel * 640.0);
}

// In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4. The value
// must fit in 32 bits, since the cast checks nothing.
std::int32_t RoundLong(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

struct Point2 {
    double x, y;
};

// The letter's place, aside from the texts and the dimension lines drawn
// before it when it would lie over them (never from its crane, which it
// marks): left of the crane's centre first (the measures start at the
// centre and run to the right), then right, then lower down.
Point2 PlaceCraneLetter(DrawingTarget& t, Point2 at, const std::string& text) {
    // In drawing units, equal to the offsets of the white copies in DrawMarker; change both
    // together, or the box kept clear no longer covers the halo.
    constexpr double kHalo = 15;
    const PixelExtent e = t.MeasureTextPixels(text);
    const double ux = std::abs(t.UnitsPerPixelX()), uy = std::abs(t.UnitsPerPixelY());
    // Written as a negation so that NaN is caught too. The letter then stays where it is and
    // claims no place.
    if (!(ux > 0) || !(uy > 0)) return at;
    const double haloX = kHalo / ux, haloY = kHalo / uy;
    const DeviceBox box = TextBoxAt(t, at.x, at.y, e.cx, e.cy);
    const DeviceBox haloed{box.left - haloX, box.top - haloY, box.right + haloX,
                           box.bottom + haloY};
    TextPlaces& places = t.TextLayout();
    const DeviceBox room = TextRoomOf(t);
    PixelShift chosen;
    // The preferences fall in steps: the marked spot itself, then a shift clear of texts and
    // lines, then one clear of texts alone.
    if (!places.Free(haloed, TextKeepsClearOf::TextsAndLines, &room)) {
        const std::vector<PixelShift> shifts =
            AsideShifts(haloed.Width() / 2, haloed.Height() / 2, "lrd", 6);
        const PixelShift* s =
            places.FirstFree(haloed, shifts, TextKeepsClearOf::TextsAndLines, &room);
        // A spot that crosses only lines is kept when no shift clears both; moving is worth it
        // here only to get off another text.
        if (!s && !places.Free(haloed, TextKeepsClearOf::Texts, &room))
            s = places.FirstFree(haloed, shifts, TextKeepsClearOf::Texts, &room);
        if (s) chosen = *s;
    }
    // Claimed even when no free place was found, so that later letters keep away from this one.
    places.Take(haloed.Moved(chosen.dx, chosen.dy));
    // The shift is in pixels, and the signed units per pixel turn it back into drawing units in
    // the right direction on either axis. The absolute values above serve for sizes only.
    return Point2{at.x + chosen.dx * t.UnitsPerPixelX(), at.y + chosen.dy * t.UnitsPerPixelY()};
}

// Prints the text five times, four white copies and then the coloured one on top, after the
// strokes if asked for. Font size, bold and text colour are put back at the end; the line width is
// left at 1 and the current position at the last print.
void DrawMarker(std::int16_t viewMode, DrawingTarget& t, Point2 o, Rgb colour, bool strokes,
                const std::string& text, const ViewState& v, const MarkerScale& s,
                bool placeAside = false) {
    if (strokes) {
        t.DrawWidth = 2;
        if (viewMode == kElevationView) {
            t.Line(o.x, o.y, o.x + 400.0 * s.fx, o.y, colour);
            t.Line(o.x, o.y, o.x, o.y + 400.0 * s.fy, colour);
        } else {
            // Outside the elevation the axes turn with the job site. At 0 degrees the first stroke
            // runs along x and the other two run 200 each way along y; at 90 degrees the first
            // runs along y instead.
            const double r = DegToRad(v.JobsiteRotation);
            const double c = std::cos(r), sn = std::sin(r);
            t.Line(o.x, o.y, o.x + 400.0 * s.fx * c, o.y + 400.0 * s.fx * sn, colour);
            t.Line(o.x, o.y, o.x - 200.0 * s.fy * sn, o.y + 200.0 * s.fy * c, colour);
            t.Line(o.x, o.y, o.x + 200.0 * s.fy * sn, o.y - 200.0 * s.fy * c, colour);
        }
    }
    const float keptSize = t.Font.size;
    const bool keptBold = t.Font.bold;
    const Rgb keptColour = t.ForeColor;
    // The font must be set before the letter is placed, because PlaceCraneLetter measures the text
    // to find its box.
    t.Font.size = 10;
    t.Font.bold = true;
    t.ForeColor = kWhite;
    double y = o.y - 5.0 * s.fy;
    if (placeAside) {
        const Point2 at = PlaceCraneLetter(t, Point2{o.x, y}, text);
        o.x = at.x, y = at.y;
    }
    // A white halo first, so the label reads over any background.
    const double halo[4][2] = {{-15, -15}, {-15, 15}, {15, -15}, {15, 15}};
    for (const auto& h : halo) {
        t.CurrentX = o.x + h[0];
        t.CurrentY = y + h[1];
        t.Print(text);
    }
    t.ForeColor = colour;
    t.CurrentX = o.x;
    t.CurrentY = y;
    t.Print(text);
    t.DrawWidth = 1;
    t.Font.size = keptSize;
    t.Font.bold = keptBold;
    t.ForeColor = keptColour;
}

} // namespace

// A 640 design takes the twips per pixel as they are; others shrink them by the design's size
// against 640 by 480. With 15 twips per pixel and a window of 15360 by 11520 twips (1024 by 768
// pixels) at design width 1024, fx is 15 * 640 / 1024 * 0.93 = 8.72 and fy is 15 * 480 / 768 *
// 0.95 = 8.91.
MarkerScale ComputeMarkerScale(const AppState& a, std::int32_t screenWidthPixels) {
    const std::int16_t w = GetDesignScreenWidth();
    MarkerScale s{static_cast<float>(a.TwipsPerPixelX), static_cast<float>(a.TwipsPerPixelY)};
    if (w == 640) return s;
    double c;
    if (w == 800)
        c = 0.95;
    else if (w == 1024)
        c = 0.93;
    else
        c = screenWidthPixels > 1024 ? 0.93 : 0.95;
    const double designW = static_cast<double>(a.MainWindowWidth) / a.TwipsPerPixelX;
    const double designH = static_cast<double>(a.MainWindowHeight) / a.TwipsPerPixelY;
    s.fx = static_cast<float>(a.TwipsPerPixelX * 640.0 / designW * c);
    // Without a window height, fy keeps the plain twips per pixel.
    if (designH > 0.0) s.fy = static_cast<float>(a.TwipsPerPixelY * 480.0 / designH * 0.95);
    return s;
}

std::string OriginLabel(std::int16_t viewMode) {
    return UIText(1046) + (viewMode == kElevationView ? " (X,Y)" : " (X,Z)");
}

// The label is printed at the origin without consulting the text layout, so it neither moves aside
// nor claims a place.
void DrawAxisIndicator(std::int16_t viewMode, DrawingTarget* target, const ViewState& v,
                       const MarkerScale& s) {
    if (!target || target->kind() == TargetKind::Cad) return;
    const Point2 o{v.ViewOriginX, viewMode == kElevationView ? v.ViewOriginY : v.ViewOriginZ};
    DrawMarker(viewMode, *target, o, 0, true, OriginLabel(viewMode), v, s);
}

void DrawCraneLabel(std::int16_t viewMode, DrawingTarget* target, const std::string& text,
                    const CranePose& p, const ViewState& v, const MarkerScale& s) {
    if (!target || target->kind() == TargetKind::Cad) return;
    // The crane's site position is turned by the job-site rotation, divided by the drawing scale
    // and set off from the view origin. With X 100, Z 0, a rotation of 90 degrees and a scale of
    // 0.5, xr is 0 and zr is -100, so in plan the label sits 200 units above ViewOriginZ in value.
    // In elevation it stays on ViewOriginY.
    const double r = DegToRad(v.JobsiteRotation);
    const double xr = p.CranePositionX * std::cos(r) + p.CranePositionZ * std::sin(r);
    Point2 o{xr / v.DrawingScale + v.ViewOriginX, v.ViewOriginY};
    if (viewMode != kElevationView) {
        const double zr = -p.CranePositionX * std::sin(r) + p.CranePositionZ * std::cos(r);
        o.y = v.ViewOriginZ - zr / v.DrawingScale;
    }
    // An empty text draws the axis strokes and the origin label at the crane instead, and only a
    // real letter may move aside.
    DrawMarker(viewMode, *target, o, kCraneLabelColour, text.empty(),
               text.empty() ? OriginLabel(viewMode) : text, v, s, !text.empty());
}

void DrawCraneLetters(std::int16_t viewMode, DrawingTarget* target,
                      std::span<const CranePose* const> cranes, std::span<const int> drawn,
                      const ViewState& v, const MarkerScale& s) {
    for (const int n : drawn) {
        const auto k = static_cast<std::size_t>(n);
        // Crane numbers start at 1, so slot 0 is not drawn and 1 becomes A, 2 becomes B. Testing n
        // first also rejects a negative number, which the cast has turned into a huge index.
        // Numbers past the end and null poses are skipped.
        if (n < 1 || k >= cranes.size() || !cranes[k]) continue;
        DrawCraneLabel(viewMode, target, std::string(1, static_cast<char>('A' + n - 1)), *cranes[k],
                       v, s);
    }
}

TextExtent TextExtentForTarget(const DrawingTarget& t, const std::string& text) {
    return TextExtentFromPixels(t, t.MeasureTextPixels(text));
}

// Turns a pixel size into the target's units, by a rule that depends on where it is drawn. For 100
// pixels and a ratio rx of 2, an ordinary canvas gives 100 * 15 / 2 = 750 and the results canvas
// 750 * 2.6 = 1950.
TextExtent TextExtentFromPixels(const DrawingTarget& t, PixelExtent px) {
    const AppState& a = app();
    const double rx = DesignRatio(a, a.TwipsPerPixelX);
    const double ry = DesignRatio(a, a.TwipsPerPixelY);
    TextExtent e;
    if (t.isPrinter()) {
        // The share of the page width is scaled to the page's units: 100 pixels on a page 10000
        // twips and 20000 units wide give 500 / 10000 * 20000 = 1000. The design ratio plays no
        // part in print.
        e.width = RoundLong(t.ScaleWidth * (px.cx * 5.0 / t.WidthTwips()));
        // The minus sign makes the height positive where ScaleHeight is negative, that is, where y
        // grows upwards.
        e.height = RoundLong(-t.ScaleHeight * (px.cy * 5.0 / t.HeightTwips()));
        const float q = t.printedPage.PrintQualityFactor;
        // A quality factor of 2 halves the extent; zero or less is ignored, which avoids dividing
        // by it.
        if (q > 0.0f) {
            e.width = RoundLong(e.width / q);
            e.height = RoundLong(e.height / q);
        }
        return e;
    }
    switch (t.owner()) {
    case CanvasOwner::PrintPreview:
        e.width = RoundLong(t.ScaleWidth * (px.cx * 15.0 / t.WidthTwips()) / rx);
        e.height = RoundLong(-t.ScaleHeight * (px.cy * 15.0 / t.HeightTwips()) / ry);
        break;
    case CanvasOwner::Results:
        e.width = RoundLong(px.cx * 15.0 / rx * 2.6);
        e.height = RoundLong(px.cy * 15.0 / ry * 2.3);
        break;
    default:
        e.width = RoundLong(px.cx * 15.0 / rx);
        e.height = RoundLong(px.cy * 15.0 / ry);
        break;
    }
    return e;
}

// On a printer a text that would cross the edge is left out whole, not cut; other targets get it
// unconditionally. The text colour stays changed afterwards.
void DrawClippedText(DrawingTarget* target, const std::string& text, float x, float y, Rgb colour) {
    if (!target || target->kind() == TargetKind::Cad) return;
    if (target->isPrinter()) {
        const TextExtent e = TextExtentForTarget(*target, text);
        const double left = target->ScaleLeft, top = target->ScaleTop;
        const double right = left + target->ScaleWidth, bottom = top + target->ScaleHeight;
        // The test expects y to grow upwards: with top 1000 and ScaleHeight -1000, bottom is 0,
        // and a text at y 100 with height 150 would reach -50 and is dropped.
        if (!(x >= left && x + e.width <= right && y - e.height >= bottom && y <= top)) return;
    }
    target->CurrentX = x;
    target->CurrentY = y;
    target->ForeColor = colour;
    target->Print(text);
}

namespace {

// The text broken at blanks into lines that each fit, and inside a word only
// where the word alone does not.
template <class Fits> std::vector<std::string> WrapText(const std::string& text, Fits fits) {
    // A text that fits is returned untouched, its leading blanks included.
    if (fits(text)) return {text};
    // The start of the UTF-8 character before byte i.
    auto back = [&](std::size_t i) {
        // UTF-8 continuation bytes have the top bits 10; stepping back over them keeps a cut from
        // splitting a character.
        while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            --i;
        return i;
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        while (start < n && text[start] == ' ')
            ++start;
        if (start >= n) break;
        // Testing the whole rest here lets the search below look only at words followed by a
        // blank. With room for 7 characters, "one two three" gives "one two", and the next pass
        // takes "three" here.
        if (fits(text.substr(start))) {
            lines.push_back(text.substr(start));
            break;
        }
        // The longest run of whole words that fits.
        std::size_t end = start, blank = text.find(' ', start);
        while (blank != std::string::npos && fits(text.substr(start, blank - start))) {
            end = blank;
            blank = text.find(' ', blank + 1);
        }
        if (end == start) {
            // One word wider than the line: as many characters as fit, at least one.
            std::size_t cut = text.find(' ', start);
            if (cut == std::string::npos) cut = n;
            while (cut > start && !fits(text.substr(start, cut - start)))
                cut = back(cut - 1);
            // Not even one character fits, so one is taken regardless, with all its bytes.
            // Otherwise start would not advance and the loop would never end.
            if (cut == start) {
                cut = start + 1;
                while (cut < n && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
                    ++cut;
            }
            end = cut;
        }
        std::string line = text.substr(start, end - start);
        // Where words are parted by several blanks, the run may end on one of them.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        lines.push_back(line);
        start = end;
    }
    // A text of blanks alone that does not fit still yields one line, so callers get at least one.
    if (lines.empty()) lines.push_back(std::string());
    return lines;
}

} // namespace

std::vector<std::string> WrapTextToWidth(const DrawingTarget& t, const std::string& text,
                                         double width) {
    // A width that is zero, negative, NaN or infinite turns wrapping off.
    if (!(width > 0) || !std::isfinite(width)) return {text};
    const double perPixel = std::abs(t.UnitsPerPixelX());
    return WrapText(
        text, [&](const std::string& s) { return t.MeasureTextPixels(s).cx * perPixel <= width; });
}

std::vector<std::string> WrapTextToEms(const DrawingTarget& t, const std::string& text,
                                       double ems) {
    if (!(ems > 0) || !std::isfinite(ems)) return {text};
    return WrapText(text, [&](const std::string& s) { return t.TextEmWidth(s) <= ems; });
}

// The angle is rounded to a tenth of a degree, so 12.34 is drawn at 12.3. Colour and font are
// whatever the target has at the time.
void DrawRotatedText(DrawingTarget* target, const std::string& text, float x, float y,
                     float angle) {
    if (!target || target->kind() == TargetKind::Cad) return;
    // The font takes the angle in tenths of a degree.
    const double tenths = std::nearbyint(angle * 10.0);
    target->CurrentX = x;
    target->CurrentY = y;
    target->Print(text, tenths / 10.0);
}

} // namespace veltrano
