#include "search/results_layout.h"

#include <algorithm>
#include <cmath>

namespace veltrano {

namespace {
// Designed sizes in pixels.
constexpr int kRow = 17;                        // headings and values
constexpr int kPictureW = 199, kPictureH = 167; // the preview
constexpr int kArrow = 17, kZoom = 21;          // pan and zoom buttons
constexpr int kViewLabelW = 101;                // the view name and its heading
constexpr int kButtonH = 33, kButtonW = 86;     // the four buttons
constexpr int kHeadingW = 137;

int Scaled(int v, double f) {
    return static_cast<int>(std::lround(v * f));
}
} // namespace

ResultsLayout LayOutResults(int W, int H, int designScreenWidth, bool largeFonts,
                            int label7Height) {
    ResultsLayout L;
    L.wide = designScreenWidth >= 1024;
    const bool wide = L.wide;
    // (W - 634) / 2, halves to the even neighbour.
    const int X = static_cast<int>(std::nearbyint((W - 634) / 2.0));

    L.Label2 = {8, 4, W - 14, kRow};
    L.lblTopDescr0 = {8, 28, W - 14, kRow};
    int gridH = wide ? (largeFonts ? 340 : 350) : (largeFonts ? H - 312 : H - 280);
    // A window taller than the design one gives the grid its share of the
    // extra height.
    const double taller = wide ? std::max(1.0, H / static_cast<double>(kDesignInnerHeight)) : 1.0;
    gridH = Scaled(gridH, taller);
    L.Grid1 = {8, 44, W - 14, gridH};
    const int G = wide ? (largeFonts ? 20 : 30) : (largeFonts ? 23 : 20);

    int pw = kPictureW, ph = kPictureH;
    if (wide && !largeFonts) {
        ph = Scaled(ph, 1.5);
        pw = Scaled(pw, 1.5);
    } else if (!wide && largeFonts) {
        ph = Scaled(ph, 0.8);
        pw = Scaled(pw, 0.8);
    }
    const int pLeft = wide ? X + (largeFonts ? 548 : 458) : W - 206;
    if (taller > 1.0) {
        // The preview takes the room to the window's right and bottom edges,
        // keeping the drawing's proportions.
        const int roomW = W - 8 - pLeft, roomH = H - 8 - (L.Grid1.bottom() + G);
        const double aspect = static_cast<double>(pw) / ph;
        const int fitH = std::min(roomH, static_cast<int>(roomW / aspect));
        if (fitH > ph) {
            ph = fitH;
            pw = static_cast<int>(std::lround(fitH * aspect));
        }
    }
    L.Picture1 = {pLeft, L.Grid1.bottom() + G, pw, ph};

    const int col2 = 8 + kHeadingW + (wide ? 8 : 3);
    for (int c = 0; c < 2; ++c) {
        int top = L.Grid1.bottom() + G;
        for (int r = 0; r < 3; ++r) {
            const int k = c * 3 + r;
            const int left = c == 0 ? 8 : col2;
            L.label3[k] = {left, top, kHeadingW, kRow};
            L.Label4[k] = {left, top + kRow - 1, kHeadingW, kRow};
            top = L.Label4[k].bottom() + 3;
        }
    }
    const int label6Gap = wide ? G : (largeFonts ? 10 : 16);
    const int label6W = wide ? pLeft - G : pLeft - 16;
    L.Label6 = {8, L.Label4[2].bottom() + label6Gap, label6W, kRow};
    L.Label7 = {8, L.Label6.bottom() - 1, label6W, label7Height};

    const int arrow = largeFonts ? Scaled(kArrow, 0.8) : kArrow;
    const int zoom = largeFonts ? Scaled(kZoom, 0.8) : kZoom;
    L.arrow_up_sm = {pLeft - 75, L.Picture1.top, arrow, arrow};
    L.arrow_dn_sm = {L.arrow_up_sm.left, L.arrow_up_sm.top + 32, arrow, arrow};
    L.arrow_lt_sm = {L.arrow_up_sm.left - 17, L.arrow_up_sm.top + 16, arrow, arrow};
    L.arrow_rt_sm = {L.arrow_up_sm.left + 17, L.arrow_up_sm.top + 16, arrow, arrow};
    L.cmdScreenMinus = {L.arrow_dn_sm.left - 17, L.arrow_dn_sm.top + 20, zoom, zoom};
    L.cmdScreenPlus = {L.arrow_dn_sm.left + 13, L.cmdScreenMinus.top, zoom, zoom};
    L.lblCurView1 = {pLeft - (largeFonts ? 136 : 116), L.cmdScreenMinus.bottom() + 5, kViewLabelW,
                     kRow};
    L.lblCurView2 = {L.lblCurView1.left, L.lblCurView1.bottom(), kViewLabelW, kRow};

    const int top = wide ? H - kButtonH - 20 : L.Label7.bottom() + 10;
    const int C = wide ? pLeft - 330 : W / 2;
    L.Command2 = {C - 235, top, kButtonW, kButtonH};
    L.Command3 = {C - 107, top, kButtonW, kButtonH};
    L.Command4 = {C + 21, top, kButtonW, kButtonH};
    L.Command1 = {C + 149, top, kButtonW, kButtonH};
    return L;
}

} // namespace veltrano
