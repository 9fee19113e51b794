#pragma once
// The crane configuration files of the telescopic carriers with six sections
// (types 224 and 225) that carry a heavy-duty jib: their boom-head pins sit
// at the level of the jib's lower foot pin. Names are compared exactly,
// letter case included; the list is empty unless the crane data asks for it.
#include <string>
#include <vector>

namespace veltrano {

std::vector<std::string>& HeavyDutyJibConfigurations();

} // namespace veltrano
