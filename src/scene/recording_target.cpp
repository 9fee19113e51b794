#include "scene/recording_target.h"

#include "scene/picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace veltrano {

RecordingTarget::RecordingTarget(TargetKind kind, CanvasOwner owner, int pixelWidth,
                                 int pixelHeight, double twipsPerPixel)
    : DrawingTarget(kind, owner), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight),
      twips_(twipsPerPixel) {
    SetPixelScaleMode();
}

RecordingTarget::RecordingTarget(CadRecording& document) : RecordingTarget(TargetKind::Cad) {
    cad_ = &document;
    cad_->ClearScreen();
}

RecordedPrimitive& RecordingTarget::Add(PrimitiveKind kind) {
    RecordedPrimitive& p = primitives.emplace_back();
    if (nextSpare_ < spare_.size()) {
        // The lists trade places with the fresh ones, which hold no room; a
        // caption short enough to be held in the string itself leaves no
        // room to take.
        RecordedPrimitive& room = spare_[nextSpare_++];
        // Each kind of primitive sets its points whole.
        p.xs.swap(room.xs);
        p.ys.swap(room.ys);
        if (room.text.capacity() > p.text.capacity()) p.text.swap(room.text);
        p.text.clear();
    }
    p.kind = kind;
    return p;
}

namespace {

// The list as {a, b}: written over when it holds two already (the room
// of a line before), else assigned.
void SetTwo(std::vector<double>& v, double a, double b) {
    if (v.size() == 2) {
        v[0] = a;
        v[1] = b;
    } else {
        v = {a, b};
    }
}

} // namespace

void RecordingTarget::Cls() {
    // The primitives let go become the rooms taken in order: the first
    // primitive drawn again takes the room of the first one drawn before.
    // Rooms not taken since the last clear follow them. The two lists trade
    // places, so that nothing is moved but those rooms.
    primitives.insert(
        primitives.end(),
        std::make_move_iterator(spare_.begin() + static_cast<std::ptrdiff_t>(nextSpare_)),
        std::make_move_iterator(spare_.end()));
    primitives.swap(spare_);
    nextSpare_ = 0;
    primitives.clear();
    ++clearCount;
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

void RecordingTarget::Line(double x1, double y1, double x2, double y2, Rgb colour) {
    if (NotesInk())
        NoteInkLine(ToPixelX(x1), ToPixelY(y1), ToPixelX(x2), ToPixelY(y2),
                    std::max(1.0f, DrawWidth));
    RecordedPrimitive& p = Add(PrimitiveKind::Line);
    SetTwo(p.xs, x1, x2);
    SetTwo(p.ys, y1, y2);
    p.colour = colour;
    p.width = DrawWidth;
    p.drawStyle = drawStyle;
}

void RecordingTarget::Box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) {
    if (NotesInk())
        NoteInkBox(ToPixelX(x1), ToPixelY(y1), ToPixelX(x2), ToPixelY(y2), filled,
                   std::max(1.0f, DrawWidth));
    RecordedPrimitive& p = Add(PrimitiveKind::Box);
    SetTwo(p.xs, x1, x2);
    SetTwo(p.ys, y1, y2);
    p.colour = colour;
    p.width = DrawWidth;
    p.drawStyle = drawStyle;
    p.filled = filled;
}

void RecordingTarget::Circle(double x, double y, double radius, Rgb colour, double start,
                             double end, double aspect) {
    if (NotesInk()) {
        const double rx = std::abs(radius / UnitsPerPixelX()), ry = rx * aspect;
        const double px = ToPixelX(x), py = ToPixelY(y);
        NoteInkBox(px - rx, py - ry, px + rx, py + ry, fillStyle == FillStyle::Solid,
                   std::max(1.0f, DrawWidth));
    }
    RecordedPrimitive& p = Add(PrimitiveKind::Circle);
    p.xs = {x};
    p.ys = {y};
    p.colour = colour;
    p.width = DrawWidth;
    p.drawStyle = drawStyle;
    p.radius = radius;
    p.start = start;
    p.end = end;
    p.aspect = aspect;
    p.filled = fillStyle == FillStyle::Solid;
}

PixelExtent RecordingTarget::MeasureTextPixels(const std::string& text) const {
    return PixelExtent{static_cast<std::int32_t>(text.size()) * charWidth, lineHeight};
}

double RecordingTarget::TextEmWidth(const std::string& text) const {
    // The cells are those of an 8 point font, whatever the size set.
    const double pixelsPerPoint = twips_ > 0 ? 20.0 / twips_ : 1.0;
    return static_cast<double>(text.size()) * charWidth / (8.0 * pixelsPerPoint);
}

void RecordingTarget::DrawText(double x, double y, const std::string& text, double angle) {
    RecordedPrimitive& p = Add(PrimitiveKind::Text);
    p.xs = {x};
    p.ys = {y};
    p.colour = ForeColor;
    p.text = text;
    p.font = Font;
    p.angle = angle;
}

void RecordingTarget::FillPolygonPixels(std::span<const PixelPoint> points, Rgb fill,
                                        bool withPen) {
    NoteInkPolygon(points);
    RecordedPrimitive& p = Add(PrimitiveKind::FillPolygon);
    p.xs.clear();
    p.ys.clear();
    for (const PixelPoint& q : points) {
        p.xs.push_back(q.x);
        p.ys.push_back(q.y);
    }
    p.colour = fill;
    p.filled = withPen;
}

void RecordingTarget::StyledSegmentPixels(PixelPoint from, PixelPoint to, Rgb colour, int width,
                                          bool dashed) {
    NoteInkLine(from.x, from.y, to.x, to.y, width);
    RecordedPrimitive& p = Add(PrimitiveKind::StyledSegment);
    SetTwo(p.xs, from.x, to.x);
    SetTwo(p.ys, from.y, to.y);
    p.colour = colour;
    p.width = static_cast<float>(width);
    p.dashed = dashed;
}

CadSink* RecordingTarget::Cad() {
    return kind() == TargetKind::Cad ? cad_ : nullptr;
}

std::vector<RecordedPrimitive> RecordingTarget::Only(PrimitiveKind kind) const {
    std::vector<RecordedPrimitive> out;
    for (const auto& p : primitives)
        if (p.kind == kind) out.push_back(p);
    return out;
}

void RecordingTarget::PaintPicture(const Picture& picture, double x, double y, double width,
                                   double height, bool keepScale) {
    if (kind() == TargetKind::Cad) return;
    RecordedPrimitive& p = Add(PrimitiveKind::Picture);
    SetTwo(p.xs, x, x + width);
    SetTwo(p.ys, y, y + height);
    p.pictureWidth = picture.width;
    p.pictureHeight = picture.height;
    p.keepScale = keepScale;
}

} // namespace veltrano
