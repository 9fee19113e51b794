#include "liftview/input_tool_state.h"

namespace veltrano {

namespace {
InputToolState g_tool;
LiftViewServices g_services;
} // namespace

InputToolState& inputTool() {
    return g_tool;
}
void ResetInputToolState() {
    g_tool = InputToolState{};
}

LiftViewServices& liftViewServices() {
    return g_services;
}
void ResetLiftViewServices() {
    g_services = LiftViewServices{};
}

} // namespace veltrano
