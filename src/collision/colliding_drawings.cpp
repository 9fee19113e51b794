/*
 * Remembers the lines and circles that make up each object's drawing and replays them while its
 * inputs stay the same. Draw gathers the inputs, looks up the object's index and, when the entry
 * is new or differs, runs DrawCollidingObject on a Capture that stores the calls. The stored calls
 * then go to the real target, so a first drawing and a repeated one take the same path. A drawing
 * that makes other drawing calls is not kept and goes to the target directly.
 */
#include "collision/colliding_drawings.h"

#include "collision/colliding_display.h"

#include <bit>

namespace veltrano {

namespace {

// Whatever DrawCollidingObject comes to read has to be added here and to Inputs, or a change in it
// would replay an old drawing. Floats are compared as bits: 0.0 and -0.0 count as different, and a
// NaN matches the same NaN, where == would redraw it each time.
CollidingObjectDrawings::Inputs InputsOf(const SiteObject& o, const ViewState& v, Rgb colour,
                                         std::int32_t width, float margin) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    CollidingObjectDrawings::Inputs in;
    in.type = o.TypeCode;
    in.flip = o.WedgeFlip;
    in.outlineWidth = o.OutlineWidth;
    in.mode = v.ViewMode;
    in.rotation = v.JobsiteRotation;
    in.drawStyle = v.SiteDrawStyle;
    const float corners[14] = {o.X1, o.Y1, o.Z1, o.X2, o.Y2, o.Z2,    o.X3,
                               o.Y3, o.Z3, o.X4, o.Y4, o.Z4, o.Angle, o.Tilt};
    for (int k = 0; k < 14; ++k)
        in.corners[k] = bits(corners[k]);
    in.scale = std::bit_cast<std::uint64_t>(v.DrawingScale);
    in.origin[0] = bits(v.ViewOriginX);
    in.origin[1] = bits(v.ViewOriginY);
    in.origin[2] = bits(v.ViewOriginZ);
    in.colour = colour;
    in.width = width;
    in.margin = bits(margin);
    return in;
}

// A target that keeps the lines and circles drawn on it. Anything else drawn
// marks the drawing as one not to keep.
class Capture final : public DrawingTarget {
public:
    // Writes straight into the caller's list, which must outlive the capture.
    explicit Capture(std::vector<CollidingObjectDrawings::Primitive>& out)
        : DrawingTarget(TargetKind::Canvas, CanvasOwner::LiftDisplay), out_(out) {}
    bool other = false;

    // Fixed measures, not the real target's, so a drawing that is kept must not depend on them.
    int PixelWidth() const override { return 0; }
    int PixelHeight() const override { return 0; }
    double TwipsPerPixelX() const override { return 15; }
    double TwipsPerPixelY() const override { return 15; }
    void Cls() override { other = true; }
    void Line(double x1, double y1, double x2, double y2, Rgb colour) override {
        // The width is stored with each call because a drawing may change it on the way, as a
        // segment with a wide line of its own does.
        out_.push_back({false, DrawWidth, colour, {x1, y1, x2, y2, 0, 0, 0}});
    }
    void Box(double, double, double, double, Rgb, bool) override { other = true; }
    void Circle(double x, double y, double radius, Rgb colour, double start, double end,
                double aspect) override {
        out_.push_back({true, DrawWidth, colour, {x, y, radius, start, end, aspect, 0}});
    }
    PixelExtent MeasureTextPixels(const std::string&) const override { return {}; }
    void FillPolygonPixels(std::span<const PixelPoint>, Rgb, bool) override { other = true; }
    void StyledSegmentPixels(PixelPoint, PixelPoint, Rgb, int, bool) override { other = true; }
    void PaintPicture(const Picture&, double, double, double, double, bool) override {
        other = true;
    }

protected:
    void DrawText(double, double, const std::string&, double) override { other = true; }

private:
    std::vector<CollidingObjectDrawings::Primitive>& out_;
};

} // namespace

void CollidingObjectDrawings::Draw(DrawingTarget* target, std::int32_t index,
                                   const SiteObject& object, const ViewState& view, Rgb colour,
                                   std::int32_t width, float margin) {
    if (!target) return;
    const Inputs inputs = InputsOf(object, view, colour, width, margin);
    auto it = kept_.find(index);
    if (it == kept_.end() || !(it->second.inputs == inputs)) {
        if (it == kept_.end()) {
            // A site edited much keeps no more than this many objects' drawings.
            constexpr std::size_t kMostKept = 4096;
            // The whole store is emptied, not just one entry: with 4096 kept, a new index leaves a
            // single drawing. The iterator is set again right after, as clearing invalidates it.
            if (kept_.size() >= kMostKept) kept_.clear();
            it = kept_.try_emplace(index).first;
        }
        Kept& k = it->second;
        k.inputs = inputs;
        k.drawn.clear();
        Capture capture(k.drawn);
        capture.DrawWidth = target->DrawWidth;
        DrawCollidingObject(&capture, object, view, colour, width, margin);
        // The entry goes, so an incomplete drawing is not replayed later, and the object is drawn
        // in full on the target. The iterator is dead after the erase, hence the return.
        if (capture.other) {
            kept_.erase(it);
            DrawCollidingObject(target, object, view, colour, width, margin);
            return;
        }
    }
    const float saved = target->DrawWidth;
    for (const Primitive& p : it->second.drawn) {
        target->DrawWidth = p.drawWidth;
        if (p.circle)
            target->Circle(p.v[0], p.v[1], p.v[2], p.colour, p.v[3], p.v[4], p.v[5]);
        else
            target->Line(p.v[0], p.v[1], p.v[2], p.v[3], p.colour);
    }
    target->DrawWidth = saved;
}

} // namespace veltrano
