#pragma once
// The platform's folder picker, through the dialog port.
#include <string>

namespace veltrano {

// Shows the folder picker with `title` (empty for none) and `initialFolder`
// selected; returns the chosen folder, or the empty text when cancelled or
// when the choice has no file-system path. A cancel while the main menu is not
// yet shown (at start-up) ends the program.
std::string PickFolder(const std::string& initialFolder, const std::string& title);
// As PickFolder, except that a cancel at start-up tells the user that no
// valid outrigger folder was chosen and the program goes on.
std::string PickOutriggerFolder(const std::string& initialFolder, const std::string& title);

inline constexpr const char* InvalidOutriggerFolderMessage =
    "You did not select a valid Outrigger Directory";

} // namespace veltrano
