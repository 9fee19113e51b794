#pragma once
// The title block laid out once for a page. Framing the drawing needs what
// the block covers before the page is drawn, and the page draws the block
// last: the layout made for the framing is kept, call by call, and drawn on
// the page as it stands, with no text measured or broken into lines again.
#include "print/title_block.h"
#include "scene/drawing_target.h"
#include "scene/ui/qpainter_target.h"

#include <QSize>

#include <memory>
#include <string>
#include <vector>

namespace veltrano {

class LaidOutTitleBlock : public LaidOutBlocks {
public:
    // One call the layout made on its target, with the target's window,
    // pen, fill and font as they stood for it.
    struct Call {
        enum class Kind { Line, Box, Text, Logo };
        Kind kind = Kind::Line;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Logo: left, top, width, height
        Rgb colour = 0;
        bool filled = false;
        double angle = 0;
        std::string text; // Text: the text; Logo: the picture's file
        double scaleLeft = 0, scaleTop = 0, scaleWidth = 1, scaleHeight = 1;
        float drawWidth = 1;
        DrawStyle drawStyle = DrawStyle::Solid;
        FillStyle fillStyle = FillStyle::Transparent;
        Rgb fillColour = 0, foreColour = 0;
        CanvasFont font;
    };

    // Lays every crane's block out for a page of `pixels` at `dpi` whose
    // window is (0, 6540)-(pageWidthUnits, 0), its texts in `font` measured
    // as the page measures them; nothing is painted.
    static LaidOutTitleBlock Lay(int dpi, QSize pixels, float pageWidthUnits,
                                 const CanvasFont& font, const TitleBlockLayout& layout,
                                 TitleBlockSource& source, const LogoPort* logo);

    const std::vector<Call>& Calls() const { return calls_; }
    // Device pixels to page units across and down.
    double UnitsPerPixelX() const { return unitsPerPixelX_; }
    double UnitsPerPixelY() const { return unitsPerPixelY_; }
    int Dpi() const { return dpi_; }
    QSize Pixels() const { return pixels_; }
    const TitleBlockLayout& Layout() const { return layout_; }
    const CanvasFont& Font() const { return font_; }
    // False when the layout drew something the calls do not keep: the page
    // lays the block out again.
    bool Complete() const { return complete_; }
    // The texts the layout measured, for the page's own measures.
    TextMeasures* Measures() const { return measures_.get(); }

    // True when `source` gives the blocks the layout was made with (the
    // crane current on entry is current again afterwards).
    bool LaidOutWith(TitleBlockSource& source) const;
    bool DrawIfLaidOutWith(DrawingTarget& target, TitleBlockSource& source,
                           const LogoPort* logo) const override;
    // Makes the calls again on `target`, the logo through `logo`; the
    // target's pen, fill, font and text position are left as the layout
    // left its own where the layout changed them.
    void DrawOn(DrawingTarget& target, const LogoPort* logo) const;

private:
    std::vector<Call> calls_;
    double unitsPerPixelX_ = 0, unitsPerPixelY_ = 0;
    int dpi_ = 0;
    QSize pixels_;
    TitleBlockLayout layout_;
    CanvasFont font_;
    bool complete_ = true;
    std::vector<CraneBlock> blocks_; // crane 1 first
    std::shared_ptr<TextMeasures> measures_ = std::make_shared<TextMeasures>();
    // The target's state before the layout and after it.
    Call before_, after_;
    double afterX_ = 0, afterY_ = 0;
};

} // namespace veltrano
