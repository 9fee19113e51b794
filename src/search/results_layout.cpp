#include "search/results_layout.h"

namespace veltrano {

ResultsArrangement ArrangeResults(int designScreenWidth, bool largeFonts) {
    ResultsArrangement a;
    a.Wide = designScreenWidth >= 1024;
    a.ButtonsAtFoot = a.Wide;
    a.ValueColumnGap = a.Wide ? 8 : 3;
    // Half as large again on a wide screen with normal fonts, four fifths
    // on a narrow one with large fonts.
    a.PreviewScale = a.Wide ? (largeFonts ? 1.0 : 1.5) : (largeFonts ? 0.8 : 1.0);
    a.PadScale = largeFonts ? 0.8 : 1.0;
    return a;
}

double DescriptionHeightAfterRowChoice(double height, int lines, bool wide) {
    if (wide) return height;
    return lines == 1 ? height / 2 : height * 2;
}

} // namespace veltrano
