#pragma once
// Where the texts of one drawing went, so that a text written later can be
// set beside those written before it, and beside the crane and the
// dimension lines, rather than over them. It keeps the box of every text
// laid out so far and the cells of the device the crane's parts and the
// dimension lines were drawn through, in device pixels of the target (y
// down), whatever coordinate window was set while each was drawn.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace veltrano {

struct PixelPoint;

// A box in device pixels, y growing downwards: left <= right, top <= bottom.
struct DeviceBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    DeviceBox Moved(double dx, double dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    bool Overlaps(const DeviceBox& o) const;
};

// A displacement of a box, in device pixels.
struct PixelShift {
    double dx = 0, dy = 0;
};

// What a text keeps clear of.
enum class TextKeepsClearOf {
    Texts,         // the texts laid out before it
    TextsAndLines, // those and the dimension lines
    TextsAndInk,   // those, the dimension lines and the crane
};

// What ink is of.
enum class InkOf : std::uint8_t { Crane = 1, Lines = 2 };

class TextPlaces {
public:
    // Forgets every text and all ink, for a device of that many pixels.
    void Reset(int pixelWidth, int pixelHeight);
    int PixelWidth() const { return width_; }
    int PixelHeight() const { return height_; }

    // While set, what the target draws is noted as the crane's ink: its
    // parts, its hook and lines, while the scene draws them.
    bool notesInk = false;

    // A line of that width, a filled polygon, a box's outline or its area.
    void AddInkLine(double x1, double y1, double x2, double y2, double width,
                    InkOf of = InkOf::Crane);
    void AddInkPolygon(std::span<const PixelPoint> points, InkOf of = InkOf::Crane);
    void AddInkBox(const DeviceBox& r, bool filled, double width, InkOf of = InkOf::Crane);

    // The box of a text written.
    void Take(const DeviceBox& r) { texts_.push_back(r); }
    const std::vector<DeviceBox>& Texts() const { return texts_; }

    // True when the box overlaps no text taken (and, when asked, no ink) and,
    // when `within` is given, lies inside it.
    bool Free(const DeviceBox& r, TextKeepsClearOf what, const DeviceBox* within = nullptr) const;

    // The first of the shifts (the nearest first) that leaves the box free;
    // none when none does.
    const PixelShift* FirstFree(const DeviceBox& r, std::span<const PixelShift> shifts,
                                TextKeepsClearOf what, const DeviceBox* within = nullptr) const;

private:
    bool InkUnder(const DeviceBox& r, std::uint8_t of) const;
    void Mark(double x, double y, double radius, std::uint8_t of);
    bool EnsureGrid();

    int width_ = 0, height_ = 0;
    double cell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> ink_; // one byte a cell, the InkOf bits of what was drawn there
    bool anyInk_ = false;
    std::vector<DeviceBox> texts_;
};

// While it lives, what is drawn on the target whose layout it is given is
// noted as ink: the crane, its hook and lines, and its load.
class InkScope {
public:
    explicit InkScope(TextPlaces& places) : places_(places), was_(places.notesInk) {
        places_.notesInk = true;
    }
    ~InkScope() { places_.notesInk = was_; }
    InkScope(const InkScope&) = delete;
    InkScope& operator=(const InkScope&) = delete;

private:
    TextPlaces& places_;
    bool was_;
};

// Shifts that move a box aside: `steps` steps in each of the directions, a
// step being stepX pixels sideways and stepY up and down, ordered by the
// distance moved and, at equal distances, by the order of the directions
// given. The direction codes are 'd' down, 'u' up, 'l' left and 'r' right.
std::vector<PixelShift> AsideShifts(double stepX, double stepY, const char* directions, int steps);

} // namespace veltrano
