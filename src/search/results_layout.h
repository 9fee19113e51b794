#pragma once
// Where the results window's controls go, in pixels, for its inner size:
// the wide layout from a design screen 1024 pixels wide, the narrow one
// below, each with normal or large fonts.
#include <array>

namespace veltrano {

struct LayoutRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const LayoutRect&) const = default;
};

struct ResultsLayout {
    bool wide = true;
    LayoutRect Label2, lblTopDescr0, Grid1, Picture1;
    std::array<LayoutRect, 6> label3{}, Label4{};
    LayoutRect Label6, Label7;
    LayoutRect arrow_up_sm, arrow_dn_sm, arrow_lt_sm, arrow_rt_sm;
    LayoutRect cmdScreenMinus, cmdScreenPlus;
    LayoutRect lblCurView1, lblCurView2;
    LayoutRect Command1, Command2, Command3, Command4;
};

// label7Height: the description's height as it stands (the narrow layout's
// row-height choice halves and doubles it).
ResultsLayout LayOutResults(int innerWidth, int innerHeight, int designScreenWidth, bool largeFonts,
                            int label7Height);

// The inner height of the window the wide layout was drawn for, pixels;
// a taller window grows the grid and the preview.
inline constexpr int kDesignInnerHeight = 700;

// The description's designed height in pixels.
inline constexpr int kLabel7DesignedHeight = 29;

} // namespace veltrano
