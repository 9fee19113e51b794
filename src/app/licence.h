#pragma once
// The program's licence as About names it: GPL-3.0-or-later, and where the
// user finds its text on this system.
#include <filesystem>
#include <string>

namespace veltrano {

inline constexpr const char* kLicenceName = "GPL-3.0-or-later";

// The first of these that exists: the text Debian keeps for every package
// (/usr/share/common-licenses/GPL-3), the licence beside the program (an
// unpacked or built tree: LICENSE in the program folder or one above it);
// else the licence's address on the web. `commonLicences` is the system's
// folder of licence texts.
std::string
LicenceTextLocation(const std::filesystem::path& programFolder,
                    const std::filesystem::path& commonLicences = "/usr/share/common-licenses");

// The lines About shows: the copyright holder, the licence and where its
// text is.
std::string LicenceNotice(const std::string& textLocation);

} // namespace veltrano
