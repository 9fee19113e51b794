#pragma once
#include <string>

namespace veltrano {

// Today's date as mm-dd-yyyy (the title block's date form).
std::string TodayMmDdYyyy();

} // namespace veltrano
