#pragma once
// The value-adjust tool's bar: which value, limits and step each quantity
// has, and how a bar position stands for a value. One bar unit is one step of
// the quantity around the middle of its limits; lengths in metric mode are
// placed in metres with the centre kept in feet. Vertical bars of the boom
// angle, boom length and hook height are reversed: the largest value lies at
// the top, which on a scroll bar is its Min end, so their Min is the larger
// number.
#include <cstdint>
#include <optional>
#include <string>

namespace veltrano {

struct Crane;

// The quantities of the tool (InputQuantity).
enum InputQuantityIndex : int {
    kQuantityX = 0,
    kQuantityZ = 1,
    kQuantitySwing = 2,
    kQuantityBoomAngle = 3,
    kQuantityBoomLength = 4,
    kQuantityOffset = 5,
    kQuantityHookHeight = 6,
    kQuantityTrolley = 7,
};

enum class BarDirection { Horizontal, Normal, Reversed };

struct QuantityBar {
    bool valid = false; // false for a quantity outside 0..7
    int quantity = -1;
    bool carrier = false; // quantity 2 turning the carrier: one degree per unit
    bool length = false;  // a length: shown and placed in metres in metric mode
    bool metric = false;  // metric mode applies (length and MetricUnits 1)
    float lo = 0, hi = 0; // limits, feet or degrees
    float step = 1;       // feet or degrees per bar unit
    float value = 0;      // the present value
    BarDirection direction = BarDirection::Normal;
    int captionSlot = 0; // window caption text slot
    bool operator==(const QuantityBar&) const = default;
};

// The bar of a quantity of `crane` (its limits and present value, the
// program's steps and units, the caption); the swing's bar turns the carrier
// when `carrierMode` (the tool's Carrier box). The trolley's range is the one
// its limits hold: TakeTrolleyRangeFromModel brings it up to date.
QuantityBar DescribeQuantity(const Crane& crane, int quantity, bool carrierMode = false);

// Middle of the limits rounded to a whole number, halves to the even one.
int BarCentre(float lo, float hi);
// The position standing for `value`; nothing when it lies outside the
// Integer range of a scroll bar (a step very small against the limits, or 0).
std::optional<int> EncodeBar(const QuantityBar& bar, float value);
// The value a position stands for (feet or degrees), the exact inverse of
// EncodeBar before its rounding.
float DecodeBar(const QuantityBar& bar, int position);

// A scroll bar's ends as the tool sets them: Min at the top or the left.
struct BarEnds {
    std::optional<int> Min, Max;
};
BarEnds BarEndsOf(const QuantityBar& bar);
// `position` held within the ends (either order).
int ClampToEnds(int position, int a, int b);

// "##0.0#" of the value in display units; a swing or carrier angle above 180
// is shown less 360.
std::string QuantityLabel(const QuantityBar& bar, float value);

// One tick of a held arrow: code 1 down, 2 up (vertical bar), 3 left, 4 right
// (horizontal bar) moves the bar 10 units when the whole step fits within its
// ends, else nothing. vbMin and vbMax are the scroll bar's Min and Max as the
// tool set them (Min above Max on a reversed bar).
std::optional<int> ArrowTick(int code, int position, int vbMin, int vbMax);

} // namespace veltrano
