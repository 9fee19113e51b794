/*
 * Lays the title block out against a target that stores drawing calls instead of painting them,
 * then makes the stored calls again on a real page. Lay runs the layout once and keeps the calls,
 * copies of the blocks it read, the text measures and the target's state before and after.
 * DrawIfLaidOutWith compares the kept blocks with the source and replays through DrawOn only when
 * they match. Since a call carries its whole drawing state, the replay does not depend on what the
 * page drew before.
 */
#include "print/ui/laid_out_title_block.h"

#include "scene/ui/qpainter_target.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace veltrano {

namespace {

using Call = LaidOutTitleBlock::Call;

// Reads the same fields that SetState writes back; a field added to one has to be added to the
// other, or the replay draws with the page's own value.
Call StateOf(const DrawingTarget& t, Call::Kind kind) {
    Call c;
    c.kind = kind;
    c.scaleLeft = t.ScaleLeft;
    c.scaleTop = t.ScaleTop;
    c.scaleWidth = t.ScaleWidth;
    c.scaleHeight = t.ScaleHeight;
    c.drawWidth = t.DrawWidth;
    c.drawStyle = t.drawStyle;
    c.fillStyle = t.fillStyle;
    c.fillColour = t.FillColor;
    c.foreColour = t.ForeColor;
    c.font = t.Font;
    return c;
}

void SetState(DrawingTarget& t, const Call& c) {
    t.ScaleLeft = c.scaleLeft;
    t.ScaleTop = c.scaleTop;
    t.ScaleWidth = c.scaleWidth;
    t.ScaleHeight = c.scaleHeight;
    t.DrawWidth = c.drawWidth;
    t.drawStyle = c.drawStyle;
    t.fillStyle = c.fillStyle;
    t.FillColor = c.fillColour;
    t.ForeColor = c.foreColour;
    t.Font = c.font;
}

// Measures texts as the page does (the painter's device has the page's
// resolution) and keeps every call in place of drawing it.
class LayoutTarget : public QPainterTarget {
public:
    LayoutTarget(QPainter& painter, QSize pixels, std::vector<Call>& calls, bool& complete)
        : QPainterTarget(painter, pixels, TargetKind::Printer, CanvasOwner::PrintPreview),
          calls_(calls), complete_(complete) {}

    // A call with no Kind to store clears the flag behind Complete(), as do the circle, polygon,
    // segment and picture overrides below.
    void Cls() override { complete_ = false; }
    void Line(double x1, double y1, double x2, double y2, Rgb colour) override {
        Call c = StateOf(*this, Call::Kind::Line);
        c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.colour = colour;
        calls_.push_back(std::move(c));
    }
    void Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override {
        Call c = StateOf(*this, Call::Kind::Box);
        c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.colour = colour, c.filled = filled;
        calls_.push_back(std::move(c));
    }
    void Circle(double, double, double, Rgb, double, double, double) override { complete_ = false; }
    void FillPolygonPixels(std::span<const PixelPoint>, Rgb, bool) override { complete_ = false; }
    void StyledSegmentPixels(PixelPoint, PixelPoint, Rgb, int, bool) override { complete_ = false; }
    void PaintPicture(const Picture&, double, double, double, double, bool) override {
        complete_ = false;
    }

protected:
    void DrawText(double x, double y, const std::string& text, double angle) override {
        Call c = StateOf(*this, Call::Kind::Text);
        c.x1 = x, c.y1 = y, c.text = text, c.angle = angle;
        calls_.push_back(std::move(c));
    }

private:
    std::vector<Call>& calls_;
    bool& complete_;
};

// Hands the blocks on and keeps a copy of each.
class KeepingSource : public TitleBlockSource {
public:
    KeepingSource(TitleBlockSource& source, std::vector<CraneBlock>& kept)
        : source_(source), kept_(kept) {}
    int CraneCount() override { return source_.CraneCount(); }
    int CurrentCrane() override { return source_.CurrentCrane(); }
    CraneBlock Block(int i) override {
        CraneBlock block = source_.Block(i);
        // Kept in the order the layout asks, which LaidOutWith takes to be crane 1, 2, 3; a block
        // asked for twice would be kept twice and the count would no longer match.
        kept_.push_back(block);
        return block;
    }
    void Restore(int i) override { source_.Restore(i); }

private:
    TitleBlockSource& source_;
    std::vector<CraneBlock>& kept_;
};

} // namespace

LaidOutTitleBlock LaidOutTitleBlock::Lay(int dpi, QSize pixels, float pageWidthUnits,
                                         const CanvasFont& font, const TitleBlockLayout& layout,
                                         TitleBlockSource& source, const LogoPort* logo) {
    LaidOutTitleBlock out;
    out.dpi_ = dpi > 0 ? dpi : 1200;
    out.pixels_ = pixels;
    out.layout_ = layout;
    out.font_ = font;
    // A text's measure depends on the device's resolution only.
    QImage device(1, 1, QImage::Format_RGB32);
    // Qt takes the resolution per metre and an inch is 0.0254 m: 1200 dpi is 47244.09, set as
    // 47244. A dpi of zero or less has become 1200 by here.
    const int dotsPerMeter = int(std::lround(out.dpi_ / 0.0254));
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&device);
    // The target writes straight into out, as do the logo lambda and the block source below, so
    // all three have to stay local to this function.
    LayoutTarget target(painter, pixels, out.calls_, out.complete_);
    target.keptMeasures = out.measures_.get();
    target.Font = font;
    target.Scale(0, 6540, pageWidthUnits, 0);
    // Taken after the font and window are set, so that a difference between before_ and after_ is
    // the layout's own doing.
    out.before_ = StateOf(target, Call::Kind::Line);
    // The logo is sized as the page sizes it and painted where it is drawn.
    LogoPort kept;
    if (logo) {
        kept.NaturalSize = logo->NaturalSize;
        kept.Paint = [&out](DrawingTarget& t, const std::string& path, double left, double top,
                            double width, double height) {
            Call c = StateOf(t, Call::Kind::Logo);
            c.x1 = left, c.y1 = top, c.x2 = width, c.y2 = height, c.text = path;
            out.calls_.push_back(std::move(c));
        };
    }
    KeepingSource blocks(source, out.blocks_);
    (void)PrintNewInfobox(target, layout, blocks, logo ? &kept : nullptr);
    out.after_ = StateOf(target, Call::Kind::Line);
    out.afterX_ = target.CurrentX;
    out.afterY_ = target.CurrentY;
    // The window runs from 6540 at the top down to 0, so a step down the page can be negative;
    // callers get its size.
    out.unitsPerPixelX_ = std::abs(target.UnitsPerPixelX());
    out.unitsPerPixelY_ = std::abs(target.UnitsPerPixelY());
    return out;
}

bool LaidOutTitleBlock::LaidOutWith(TitleBlockSource& source) const {
    const int count = source.CraneCount();
    const int entry = source.CurrentCrane();
    bool same = count == static_cast<int>(blocks_.size());
    // Cranes count from 1 and the kept blocks from 0. A differing count skips the loop, and the
    // first differing block ends it.
    for (int i = 1; same && i <= count; ++i)
        same = source.Block(i) == blocks_[static_cast<std::size_t>(i - 1)];
    // Runs on a mismatch too, as asking for blocks may have changed the current crane.
    source.Restore(entry);
    return same;
}

bool LaidOutTitleBlock::DrawIfLaidOutWith(DrawingTarget& target, TitleBlockSource& source,
                                          const LogoPort* logo) const {
    if (!LaidOutWith(source)) return false;
    DrawOn(target, logo);
    return true;
}

void LaidOutTitleBlock::DrawOn(DrawingTarget& t, const LogoPort* logo) const {
    const double startX = t.CurrentX, startY = t.CurrentY;
    Call entry = StateOf(t, Call::Kind::Line);
    bool moved = false;
    for (const Call& c : calls_) {
        SetState(t, c);
        switch (c.kind) {
        case Call::Kind::Line:
            t.Line(c.x1, c.y1, c.x2, c.y2, c.colour);
            break;
        case Call::Kind::Box:
            t.Box(c.x1, c.y1, c.x2, c.y2, c.colour, c.filled);
            break;
        case Call::Kind::Text:
            t.CurrentX = c.x1;
            t.CurrentY = c.y1;
            t.Print(c.text, c.angle);
            moved = true;
            break;
        case Call::Kind::Logo:
            if (logo && logo->Paint) logo->Paint(t, c.text, c.x1, c.y1, c.x2, c.y2);
            break;
        }
    }
    // What the layout changed stays changed; what it kept, the target keeps.
    const auto pick = [](const auto& before, const auto& after, const auto& mine) {
        return after == before ? mine : after;
    };
    // With a draw width of 1 before the layout and 1 after, a target that came in with 3 gets 3
    // back; with 1 before and 2 after it gets 2. A value the layout changed and put back counts as
    // kept.
    entry.scaleLeft = pick(before_.scaleLeft, after_.scaleLeft, entry.scaleLeft);
    entry.scaleTop = pick(before_.scaleTop, after_.scaleTop, entry.scaleTop);
    entry.scaleWidth = pick(before_.scaleWidth, after_.scaleWidth, entry.scaleWidth);
    entry.scaleHeight = pick(before_.scaleHeight, after_.scaleHeight, entry.scaleHeight);
    entry.drawWidth = pick(before_.drawWidth, after_.drawWidth, entry.drawWidth);
    entry.drawStyle = pick(before_.drawStyle, after_.drawStyle, entry.drawStyle);
    entry.fillStyle = pick(before_.fillStyle, after_.fillStyle, entry.fillStyle);
    entry.fillColour = pick(before_.fillColour, after_.fillColour, entry.fillColour);
    entry.foreColour = pick(before_.foreColour, after_.foreColour, entry.foreColour);
    entry.font = pick(before_.font, after_.font, entry.font);
    SetState(t, entry);
    // Only a replayed text counts as moving the position, which then ends where the layout's own
    // target ended; with no text call the entry position returns.
    t.CurrentX = moved ? afterX_ : startX;
    t.CurrentY = moved ? afterY_ : startY;
}

} // namespace veltrano
