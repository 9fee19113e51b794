#pragma once
// The crane configuration files whose luffing jib (type 223) holds its
// pendant within 160.77 ft of the jib pivot when the jib has no angled head
// section. Names are compared in any letter case; the list is empty unless
// the crane data asks for it.
#include <string>
#include <vector>

namespace veltrano {

std::vector<std::string>& CappedPendantConfigurations();

} // namespace veltrano
