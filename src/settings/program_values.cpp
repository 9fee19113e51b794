#include "settings/program_values.h"

namespace veltrano {

static ProgramValues g_values;

ProgramValues& programValues() {
    return g_values;
}
void ResetProgramValues() {
    g_values = ProgramValues{};
}

} // namespace veltrano
