/*
 * Holds one shared page state; references to it survive a reset.
 */
#include "scene/printed_page.h"

namespace veltrano {

static PrintPageState g_page;

PrintPageState& printPage() {
    return g_page;
}
void ResetPrintPageState() {
    g_page = PrintPageState{};
}

} // namespace veltrano
