/*
 * Keeps a record of where texts and ink lie on one device and answers whether a box is still free
 * there. Reset gives the device its size; the ink calls then mark cells of a coarse grid, which
 * EnsureGrid builds when ink first needs it, while the boxes of texts are kept exactly. Free tests
 * a box against the texts first and then, if asked, against the grid through InkUnder. FirstFree
 * runs that test over a list of shifts such as AsideShifts builds. Before a Reset with a real size
 * the device is 0 by 0, and ink is dropped.
 */
#include "scene/text_places.h"

#include "scene/drawing_target.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace veltrano {

namespace {

// About this many cells along the longer side of the device: fine enough
// beside a text a few cells high, coarse enough to mark quickly.
constexpr double kCellsAlongLongSide = 640;
// Boxes touching within this many pixels do not count as overlapping.
constexpr double kTouch = 0.5;

} // namespace

// The strict comparisons let boxes share up to half a pixel: a box ending at 10 overlaps one
// starting at 9.4 (9.4 < 9.5) but not one starting at 9.6. Both directions must overlap for the
// boxes to do so.
bool DeviceBox::Overlaps(const DeviceBox& o) const {
    return left < o.right - kTouch && o.left < right - kTouch && top < o.bottom - kTouch &&
           o.top < bottom - kTouch;
}

void TextPlaces::Reset(int pixelWidth, int pixelHeight) {
    width_ = std::max(0, pixelWidth);
    height_ = std::max(0, pixelHeight);
    texts_.clear();
    anyInk_ = false;
    // Zero columns is what tells EnsureGrid to build again, so the next ink gets cells that fit
    // the new size.
    columns_ = rows_ = 0;
    ink_.clear();
    notesInk = false;
}

// A positive column count means the grid stands. False means the device has no area, and callers
// must then mark nothing.
bool TextPlaces::EnsureGrid() {
    if (columns_ > 0) return true;
    if (width_ <= 0 || height_ <= 0) return false;
    // A 1920 by 1080 device gets cells of 3 pixels, 640 by 360 of them; a device up to 640 pixels
    // long gets cells of one pixel, never finer. Rounding the counts up keeps a partly covered
    // last column or row.
    cell_ = std::max(1.0, std::max(width_, height_) / kCellsAlongLongSide);
    columns_ = static_cast<int>(std::ceil(width_ / cell_));
    rows_ = static_cast<int>(std::ceil(height_ / cell_));
    ink_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    return true;
}

// Marks a square of cells around the point, not a disc. With cells of 3 pixels, x = 10 and radius
// 1.5 reach from 8.5 to 11.5, which is columns 2 to 3. The bits are or-ed in, so one cell can hold
// both kinds of ink. The grid must exist already.
void TextPlaces::Mark(double x, double y, double radius, std::uint8_t of) {
    const int c0 = static_cast<int>(std::floor((x - radius) / cell_));
    const int c1 = static_cast<int>(std::floor((x + radius) / cell_));
    const int r0 = static_cast<int>(std::floor((y - radius) / cell_));
    const int r1 = static_cast<int>(std::floor((y + radius) / cell_));
    for (int r = std::max(0, r0); r <= std::min(rows_ - 1, r1); ++r)
        for (int c = std::max(0, c0); c <= std::min(columns_ - 1, c1); ++c)
            ink_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                 static_cast<std::size_t>(c)] |= of;
    anyInk_ = true;
}

void TextPlaces::AddInkLine(double x1, double y1, double x2, double y2, double width, InkOf of) {
    // A NaN would slip through the comparisons below, and a value that is not finite cannot be
    // turned into a cell number.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Wholly off the device: nothing to keep clear of.
    if (std::max(x1, x2) < 0 || std::min(x1, x2) > width_ || std::max(y1, y2) < 0 ||
        std::min(y1, y2) > height_)
        return;
    if (!EnsureGrid()) return;
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double radius = std::max(0.0, width / 2);
    // Half a cell a step, so no cell the line crosses is passed over; a line
    // much longer than the device is cut to it first.
    const double limit = 4.0 * (width_ + height_);
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (length > limit) {
        // Narrows t0..t1, the stretch of the line kept as fractions of its length, to where one
        // coordinate lies between lo and hi; false when nothing is left. On a device 1000 wide, a
        // line from x = -9000 to 11000 keeps 0.45 to 0.5, which is x = 0 to 1000.
        const auto clampT = [](double p, double d, double lo, double hi, double& t0, double& t1) {
            // A line that does not move in this direction is either inside for its whole length or
            // outside; dividing by d would fail.
            if (d == 0) return p >= lo && p <= hi;
            double a = (lo - p) / d, b = (hi - p) / d;
            // A line running towards smaller coordinates meets the far bound first.
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a), t1 = std::min(t1, b);
            return t0 <= t1;
        };
        double t0 = 0, t1 = 1;
        if (!clampT(x1, x2 - x1, 0, width_, t0, t1) || !clampT(y1, y2 - y1, 0, height_, t0, t1))
            return;
        ax = x1 + (x2 - x1) * t0, ay = y1 + (y2 - y1) * t0;
        bx = x1 + (x2 - x1) * t1, by = y1 + (y2 - y1) * t1;
    }
    const double run = std::hypot(bx - ax, by - ay);
    // At least one step, so a line of no length still marks its point and the division below has
    // no zero. A run of 30 pixels over cells of 3 takes 20 steps.
    const int steps = std::max(1, static_cast<int>(std::ceil(run / (cell_ / 2))));
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        Mark(ax + (bx - ax) * t, ay + (by - ay) * t, radius, static_cast<std::uint8_t>(of));
    }
}

void TextPlaces::AddInkPolygon(std::span<const PixelPoint> points, InkOf of) {
    if (points.size() < 2 || !EnsureGrid()) return;
    double top = points[0].y, bottom = top;
    for (const PixelPoint& p : points)
        top = std::min<double>(top, p.y), bottom = std::max<double>(bottom, p.y);
    // The outline, then the cells whose centres lie inside (even-odd).
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint& a = points[i];
        // The remainder joins the last corner back to the first, so callers need not repeat it.
        const PixelPoint& b = points[(i + 1) % points.size()];
        AddInkLine(a.x, a.y, b.x, b.y, 1, of);
    }
    const int r0 = std::max(0, static_cast<int>(std::floor(top / cell_)));
    const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor(bottom / cell_)));
    std::vector<double> crossings;
    for (int r = r0; r <= r1; ++r) {
        // Each row is judged by the line through the middle of its cells.
        const double y = (r + 0.5) * cell_;
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PixelPoint& a = points[i];
            const PixelPoint& b = points[(i + 1) % points.size()];
            // A corner exactly on the line counts as above it, so an outline passing through a
            // corner crosses once, not twice, and the crossings stay even in number. Level edges
            // are skipped here too, which keeps the division below from having a zero divisor.
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Between the first and second crossing is inside, between the second and third outside,
        // and so on.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Cell c has its centre at (c + 0.5) cells. Crossings at 10 and 20 with cells of 3
            // give columns 3 to 6, whose centres run from 10.5 to 19.5.
            const int c0 = std::max(0, static_cast<int>(std::ceil(crossings[k] / cell_ - 0.5)));
            const int c1 = std::min(columns_ - 1,
                                    static_cast<int>(std::floor(crossings[k + 1] / cell_ - 0.5)));
            for (int c = c0; c <= c1; ++c)
                ink_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                     static_cast<std::size_t>(c)] |= static_cast<std::uint8_t>(of);
        }
    }
}

void TextPlaces::AddInkBox(const DeviceBox& r, bool filled, double width, InkOf of) {
    if (!filled) {
        AddInkLine(r.left, r.top, r.right, r.top, width, of);
        AddInkLine(r.right, r.top, r.right, r.bottom, width, of);
        AddInkLine(r.right, r.bottom, r.left, r.bottom, width, of);
        AddInkLine(r.left, r.bottom, r.left, r.top, width, of);
        return;
    }
    // Polygon corners are 32-bit integers, so the box is cut to the device before its corners are
    // converted; a far larger coordinate would not fit.
    const auto clampX = [&](double v) { return std::clamp(v, 0.0, double(width_)); };
    const auto clampY = [&](double v) { return std::clamp(v, 0.0, double(height_)); };
    const PixelPoint corners[4] = {
        {static_cast<std::int32_t>(clampX(r.left)), static_cast<std::int32_t>(clampY(r.top))},
        {static_cast<std::int32_t>(clampX(r.right)), static_cast<std::int32_t>(clampY(r.top))},
        {static_cast<std::int32_t>(clampX(r.right)), static_cast<std::int32_t>(clampY(r.bottom))},
        {static_cast<std::int32_t>(clampX(r.left)), static_cast<std::int32_t>(clampY(r.bottom))}};
    AddInkPolygon(corners, of);
}

bool TextPlaces::InkUnder(const DeviceBox& r, std::uint8_t of) const {
    if (!anyInk_ || columns_ <= 0) return false;
    // The cells whose centres lie inside the box.
    const int c0 = std::max(0, static_cast<int>(std::ceil(r.left / cell_ - 0.5)));
    // The same rounding as in the polygon fill, so both agree on which centres lie between two
    // edges.
    const int c1 = std::min(columns_ - 1, static_cast<int>(std::floor(r.right / cell_ - 0.5)));
    const int r0 = std::max(0, static_cast<int>(std::ceil(r.top / cell_ - 0.5)));
    const int r1 = std::min(rows_ - 1, static_cast<int>(std::floor(r.bottom / cell_ - 0.5)));
    for (int row = r0; row <= r1; ++row) {
        const std::uint8_t* line =
            ink_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_);
        for (int c = c0; c <= c1; ++c)
            if (line[c] & of) return true;
    }
    return false;
}

bool TextPlaces::Free(const DeviceBox& r, TextKeepsClearOf what, const DeviceBox* within) const {
    // Comparisons with NaN are false, so such a box would otherwise seem to overlap nothing.
    if (!std::isfinite(r.left) || !std::isfinite(r.top) || !std::isfinite(r.right) ||
        !std::isfinite(r.bottom))
        return false;
    if (within && (r.left < within->left - kTouch || r.right > within->right + kTouch ||
                   r.top < within->top - kTouch || r.bottom > within->bottom + kTouch))
        return false;
    for (const DeviceBox& t : texts_)
        if (t.Overlaps(r)) return false;
    switch (what) {
    case TextKeepsClearOf::Texts:
        // Leaves without looking at the grid, so ink has no say in this case.
        return true;
    case TextKeepsClearOf::TextsAndLines:
        return !InkUnder(r, static_cast<std::uint8_t>(InkOf::Lines));
    case TextKeepsClearOf::TextsAndInk:
        break;
    }
    return !InkUnder(r, static_cast<std::uint8_t>(InkOf::Lines) |
                            static_cast<std::uint8_t>(InkOf::Crane));
}

// Each shift is applied to the original box, not to the one tried before. The result points into
// the caller's list and is good only as long as that list is; the box found is not taken, which is
// left to the caller.
const PixelShift* TextPlaces::FirstFree(const DeviceBox& r, std::span<const PixelShift> shifts,
                                        TextKeepsClearOf what, const DeviceBox* within) const {
    for (const PixelShift& s : shifts)
        if (Free(r.Moved(s.dx, s.dy), what, within)) return &s;
    return nullptr;
}

// With steps of 10 across and 4 down, the directions "dr" and 3 steps, the order is down 4, down
// 8, right 10, down 12, right 20, right 30.
std::vector<PixelShift> AsideShifts(double stepX, double stepY, const char* directions, int steps) {
    struct Entry {
        PixelShift shift;
        double distance;
        std::size_t order;
    };
    const std::size_t n = directions ? std::strlen(directions) : 0;
    // A caption's few shifts are sorted in room of their own.
    std::array<Entry, 32> room;
    std::vector<Entry> more;
    // A negative number of steps counts as none, and null directions have length 0, so either
    // gives an empty list.
    const std::size_t most = static_cast<std::size_t>(std::max(steps, 0)) * n;
    if (most > room.size()) more.resize(most);
    // Up to 32 entries, such as 8 steps in 4 directions, need no allocation for sorting; 9 steps
    // make 36 and use the vector.
    Entry* const entries = most > room.size() ? more.data() : room.data();
    std::size_t count = 0;
    // A step under one pixel is raised to one, so that every step really moves the box.
    const double sy = std::max(1.0, stepY);
    const double sx = std::max(1.0, stepX);
    for (int k = 1; k <= steps; ++k)
        for (std::size_t d = 0; d < n; ++d) {
            PixelShift s;
            switch (directions[d]) {
            case 'd':
                s.dy = k * sy;
                break;
            case 'u':
                s.dy = -k * sy;
                break;
            case 'r':
                s.dx = k * sx;
                break;
            case 'l':
                s.dx = -k * sx;
                break;
            default:
                // Goes on to the next direction without adding an entry, so count can end below
                // the room set aside.
                continue;
            }
            entries[count++] = {s, std::hypot(s.dx, s.dy), d};
        }
    const auto before = [](const Entry& a, const Entry& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.order < b.order;
    };
    // Nearest first, in the directions' order at one distance. No two
    // entries tie (a direction's steps all lie at different distances), so
    // any sort gives this one order.
    std::sort(entries, entries + count, before);
    std::vector<PixelShift> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(entries[i].shift);
    return out;
}

} // namespace veltrano
